/*
 * Binds each whole-game deck to its enumerator, its visit count and two phase tests, as DealSet
 * constants. The joker decks go through suit classes with ascending cards. The every-deal sets go
 * through each deal of 52 cards, or of 52 cards and one joker. The suit-class sets share
 * Phase8Nests as their second test, while the every-deal sets accept every phase in both tests.
 */
#include "arraymethod/deal_sets.h"

#include "analysis/suit_classes.h"

namespace Module2 {
namespace {

using Module_Count::DealLayout;
using Module_Count::SuitClassDeck;
using Module_Count::SuitClassVisitor;

void OneJoker(SuitClassVisitor& v) { Enumerate_Suit_Classes(DealLayout::Ascending, v, SuitClassDeck::OneJoker); }
void TwoJokers(SuitClassVisitor& v) { Enumerate_Suit_Classes(DealLayout::Ascending, v, SuitClassDeck::TwoJokers); }
void ThreeJokers(SuitClassVisitor& v) {
    Enumerate_Suit_Classes(DealLayout::Ascending, v, SuitClassDeck::ThreeJokers);
}
void Every52(SuitClassVisitor& v) { Module_Count::Enumerate_All_Deals(v); }
void Every53(SuitClassVisitor& v) { Module_Count::Enumerate_All_Deals(v, Module_Count::AllDealsDeck::OneJoker); }

// Phase 8's first two nests end with an outer pass; its third ends the phase.
bool Phase8Nests(Integer phase) { return phase == 8; }
// The one-joker run ends after phase 21 without a report.
bool BeforePhase21(Integer phase) { return phase >= 1 && phase <= 20; }
// Accepts every phase number.
bool Always(Integer) { return true; }

}  // namespace

// Only the one-joker set limits its first test to phases 1..20; every other set uses Always there.
const DealSet kSuitClassesOneJoker = {"suit classes of 53 cards", OneJoker, Module_Count::kOneJokerDeals,
                                      BeforePhase21, Phase8Nests};
const DealSet kSuitClassesTwoJokers = {"suit classes of 54 cards", TwoJokers, Module_Count::kTwoJokerVisits, Always,
                                       Phase8Nests};
const DealSet kSuitClassesThreeJokers = {"suit classes of 55 cards", ThreeJokers, Module_Count::kThreeJokerVisits,
                                         Always, Phase8Nests};
const DealSet kEveryDeal52 = {"every deal of 52 cards", Every52, Module_Count::kAllDeals, Always, Always};
const DealSet kEveryDeal53 = {"every deal of 53 cards", Every53, Module_Count::kAllDealsOneJoker, Always, Always};

}  // namespace Module2
