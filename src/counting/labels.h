#pragma once
// Kept-cards labels: the short text that names what one hold of a deal keeps
// ("Redraw", "Single Ace", "3RF Open (TJQs)", "Wild + Ace", "Dealt " and the
// hand name ...), shown under the best hold in the hand window and beside
// every entry of the strategy lists.
//
// Calling order: the deal's hand evaluator (leaves Module_Count::D, E, XJoker
// and Module1::HRank), then Module_Count::MaxEVstgy_2_holdcard(h) for the hold
// to label, then one of these routines; the caller reads Predrawhand at once.

namespace Module_Count {

// Label of a hold of a deal without wild cards. Reads Hold_EVstrategy, D, E,
// the rule flags, HighPair, gamekind, qualifiedquads and, when all five cards
// are kept, HRank with the catalogue and the paytable map. Writes Predrawhand
// (never left empty) and the kept ranks in position order into ND(1..k).
void Predraw_Description();

// Label of a hold of a deal with exactly one wild card: only the kept natural
// cards (positions not marked in XJoker) are looked at, and every label is
// worded for a hold that keeps the wild card. Reads F_KingsorBetter,
// F_ThreeJA, F_BonusQuads and F_Ranked3K only. Five kept natural cards (no
// wild position marked) leave Predrawhand empty.
void Predraw_Description_JW();

}  // namespace Module_Count
