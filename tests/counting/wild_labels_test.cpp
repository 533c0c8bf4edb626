// Kept-cards labels of hands with two and more wild cards, and the choice of
// the labeller by the wild cards dealt.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "counting/holds.h"
#include "counting/labels.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "support/recording_host.h"

namespace {

// Bits for Case::flags: Put turns kKB into Module1::F_KingsorBetter and kBQ into
// Module1::F_BonusQuads, so cases can combine them, and kNone clears both.
enum Flags : unsigned { kNone = 0, kKB = 1, kBQ = 2 };

// A deal as the wild-card evaluators leave it: ranks and suits in D and E,
// the positions `wild` ("12") marked in XJoker whatever card they hold.
struct Case {
    unsigned flags;
    // Five cards as ten characters, rank then suit, which Put parses with Inv_Textize_5Cards.
    const char* deal;
    const char* wild;
    // Positions kept, as digits 1 to 5; an empty string keeps no card.
    const char* kept;
    // The text that Predrawhand must hold after the labeller runs; an empty string means the
    // labeller must clear it.
    const char* label;
    // Written to Module1::HRank; only the cases labelled "Dealt ..." set it, and the others leave
    // it 0.
    Integer hrank = 0;
};

// Puts every global a labeller reads into the case's state, so each case starts the same whatever
// ran before it.
void Put(const Case& c) {
    ASSERT_TRUE(Module1::Inv_Textize_5Cards(c.deal)) << c.deal;
    Module1::Textize_5Cards();
    for (int p = 1; p <= 5; ++p) Module_Count::XJoker(p) = 0;
    // Each digit marks one position as wild, so "12" marks the first two cards even though they
    // are a natural pair of nines.
    for (const char* w = c.wild; *w; ++w) Module_Count::XJoker(*w - '0') = 1;
    std::uint8_t mask = 0;
    // Digit d sets bit d-1: "34" gives bits 2 and 3, mask 12, which PatternOfMask turns into the
    // hold pattern that the labeller reads.
    for (const char* k = c.kept; *k; ++k) mask |= static_cast<std::uint8_t>(1u << (*k - '1'));
    Module_Count::MaxEVstgy_2_holdcard(Holds::PatternOfMask(mask));
    Module1::F_KingsorBetter = (c.flags & kKB) != 0;
    Module1::F_BonusQuads = (c.flags & kBQ) != 0;
    Module1::HRank = c.hrank;
    // A non-empty leftover, so a labeller that writes nothing fails every case, including those
    // that expect "".
    Module_Count::Predrawhand = "label of an earlier hold";
}

class WildLabels : public ::testing::Test {
protected:
    // Fills the hand names once for the suite; the "Dealt Five of a Kind" case reads name 9
    // through HRank.
    static void SetUpTestSuite() { Module1::Set_Hands(); }
    // Drives both labellers through the same loop. SCOPED_TRACE adds the deal, wild positions and
    // kept cards to every failure message.
    void Run(const std::vector<Case>& cases, void (*labeller)()) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.deal) + " wild " + c.wild + " keep " + c.kept);
            Put(c);
            labeller();
            EXPECT_EQ(Module_Count::Predrawhand, c.label);
        }
    }
    TestSupport::RecordingHost host;
};

// Predraw_Description_2J over two wild positions. Its last case marks only one wild position, and
// the labeller must then write an empty label.
TEST_F(WildLabels, TwoWildCards) {
    Run({
            {kNone, "9d9c7hKs4c", "12", "12", "2 Wilds Only"},
            {kNone, "9d9c7hKs4c", "12", "", "2 Wilds Only"},  // the wild cards count as kept
            {kNone, "9d9cAs7h4c", "12", "3", "2 Wilds + Ace"},
            {kNone, "9d9c2s7h4c", "12", "13", "2 Wilds + Deuce"},
            {kNone, "9d9c3s7h4c", "12", "3", "2 Wilds + Three"},
            {kNone, "9d9c3s7h4c", "12", "5", "2 Wilds + Four"},
            {kNone, "9d9c3s7h4c", "12", "4", "2 Wilds + 5-9"},
            {kNone, "9d9cTsJhQc", "12", "3", "2 Wilds + Ten"},
            {kNone, "9d9cTsJhQc", "12", "4", "2 Wilds + Jack"},
            {kNone, "9d9cTsJhQc", "12", "5", "2 Wilds + Queen"},
            {kNone, "Ks9d9cJhQc", "23", "1", "2 Wilds + King"},
            // two suited: the named pairs, else by the gap
            {kNone, "9d9c2s3s8h", "12", "34", "4SF 2gaps (WW + 23s)"},
            {kNone, "9d9c2s4s8h", "12", "34", "4SF 2gaps (WW + 24s)"},
            {kNone, "9d9c3s4s8h", "12", "34", "4SF 1gap (WW + 34s)"},
            {kNone, "9d9c4s5s8h", "12", "34", "4SF Open (2w)"},
            {kNone, "9d9c5s7s8h", "12", "34", "4SF 1gap (2w)"},
            {kNone, "9d9c2s5s8h", "12", "34", "4SF 2gaps (2w)"},
            {kNone, "9d9c9sKs8h", "12", "34", "4SF 3gaps (2w)"},
            {kNone, "9d9c5sKs8h", "12", "34", "4FL (2w)"},
            {kNone, "9d9cAs5s8h", "12", "34", "4SF 3gaps (WW + A5s)"},
            {kNone, "9d9cAs7s8h", "12", "34", "4FL (WW + AXs)"},
            {kNone, "9d9cAsTs8h", "12", "34", "4RF 3gaps (WW + ATs)"},
            {kNone, "9d9cAsJs8h", "12", "34", "4RF 3gaps (WW + AJs)"},
            {kNone, "9d9cAsQs8h", "12", "34", "4RF 3gaps (WW + AQs)"},
            {kKB, "9d9cAsKs8h", "12", "34", "4RF 3gaps 2Hi (WW + AKs)"},
            {kNone, "9d9cAsKs8h", "12", "34", "4RF 3gaps (WW + AKs)"},
            {kNone, "9d9cTsJs8h", "12", "34", "4RF Open (WW + TJs)"},
            {kKB, "9d9cTsQs8h", "12", "34", "4RF 1gap (WW + TQs,JQs)"},
            {kKB, "9d9cJsQs8h", "12", "34", "4RF 1gap (WW + TQs,JQs)"},
            {kNone, "9d9cTsQs8h", "12", "34", "4RF 1gap (WW + TQs)"},
            {kNone, "9d9cJsQs8h", "12", "34", "4RF 1gap (WW + JQs)"},
            {kKB, "9d9cQsKs8h", "12", "34", "4RF 2gaps 1Hi (WW + TKs,JKs,QKs)"},
            {kNone, "9d9cTsKs8h", "12", "34", "4RF 2gaps (WW + TKs)"},
            {kNone, "9d9cJsKs8h", "12", "34", "4RF 2gaps (WW + JKs,QKs)"},
            // a pair, by rank group with bonus quads
            {kBQ, "9d9cKsKh8c", "12", "34", "Four Js thru Ks (2w)"},
            {kNone, "9d9cKsKh8c", "12", "34", "Four of a Kind (2w)"},
            {kBQ, "9d9cTsTh8c", "12", "34", "Four 5s thru Tens (2w)"},
            {kBQ, "9d9c3s3h8c", "12", "34", "Four 2s thru 4s (2w)"},
            {kBQ, "9d9cAsAh8c", "12", "34", "Four Aces (2w)"},
            // unsuited, the ace low only
            {kNone, "9d9c7s8h2c", "12", "34", "4ST Open (2w)"},
            {kNone, "9d9c7s9h2c", "12", "34", "4ST 1gap (2w)"},
            {kNone, "9d9c6s9h2c", "12", "34", "4ST 2gaps (2w)"},
            {kNone, "9d9cAs5h8c", "12", "34", "4ST 3gaps (2w)"},
            {kNone, "9d9cAsKh8c", "12", "34", "4gaps+ (2w)"},
            // three natural cards: the dealt hand, its jokers' blocks taken off
            {kNone, "9d9c3s4h5c", "12", "345", "Dealt  Straight (2w)", 204},
            {kNone, "9d9cKsKhKc", "12", "12345", "Dealt Five of a Kind (2w)", 9},
            // four natural cards: not a hand of two wild cards
            {kNone, "9d9c3s4h5c", "1", "12345", ""},
        },
        Module_Count::Predraw_Description_2J);
    // Confirms the name table behind the hrank-9 case, so a failure there can be told apart from a
    // wrong table.
    EXPECT_EQ(Module1::HandName(9), "Five of a Kind");
}

// Predraw_Description_NJ, which writes "3Wilds" with no space. The last case marks only two wild
// positions and expects an empty label.
TEST_F(WildLabels, ThreeOrMoreWildCards) {
    Run({
            {kNone, "9d9c9h5s7c", "123", "", "3Wilds"},
            {kNone, "9d9c9h5s7c", "123", "12", "3Wilds"},  // a wild card thrown away still counts
            {kNone, "9d9c9h5sKc", "123", "5", "3Wilds + King"},
            {kNone, "9d9c9h5sKc", "123", "4", "3Wilds + 5-9"},
            {kNone, "9d9c9h9sAc", "1234", "5", "4Wilds + Ace"},
            {kNone, "9d9c9h9s8c", "12345", "", "5Wilds"},
            {kBQ, "9d9c9hKsKc", "123", "45", "Dealt Five of a Kind (3w)", 309},
            {kNone, "9d9c9h5s7s", "123", "12345", "Dealt  Straight (3w)", 4},
            {kNone, "9d9c5s7s8c", "12", "345", ""},
        },
        Module_Count::Predraw_Description_NJ);
}

// The labeller follows the wild cards dealt, jokers and wild-rank cards alike.
TEST_F(WildLabels, TheLabellerFollowsTheWildCardsDealt) {
    // The dealt counts choose the labeller, but the label itself is built from the two XJoker
    // marks that Put sets. Two jokers and one deuce give three wild cards, which selects the NJ
    // labeller, and its text then reads "2Wilds + Ace".
    const struct {
        Integer jokers, deuces;
        const char* label;
    } kCases[] = {
        {0, 0, "Single Ace"}, {1, 0, "Wild + Ace"}, {0, 1, "Wild + Ace"},
        {1, 1, "2 Wilds + Ace"}, {0, 2, "2 Wilds + Ace"}, {2, 1, "2Wilds + Ace"},
    };
    Module_Count::gamekind = 14;
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.jokers) + " jokers " + std::to_string(c.deuces) + " deuces");
        // Each case reuses the same deal with the ace of spades kept, so only the wild counts
        // differ between the expected labels.
        Put({kNone, "9d9cAs7h4c", "12", "3", ""});
        Module1::HN_Jokers = c.jokers;
        Module1::HN_Deuces = c.deuces;
        Module_Count::Predraw_Description_ByWilds();
        EXPECT_EQ(Module_Count::Predrawhand, c.label);
    }
    // Clears the counts so later tests do not start with wild cards dealt.
    Module1::HN_Jokers = 0;
    Module1::HN_Deuces = 0;
}

}  // namespace
