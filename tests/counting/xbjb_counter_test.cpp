// The XBJB draw counter of game 61 "Js,Jc Bonus": worked counts of every hold
// size, brute force under the game's rules, under each of its flags cleared
// and under the high-pair ranks, the invariants of every hold, and the best
// holds the black-jack kicker decides.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/xbjb_counter.h"
#include "rules/evaluators.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace {

using namespace Module_Count;
using TestSupport::DealText;
using TestSupport::k2PJ;
using TestSupport::kBQ;
using TestSupport::kR3K;
using TestSupport::kWSF;

// The four flags the counter reads, all set in game 61.
constexpr unsigned kAll = kBQ | kWSF | kR3K | k2PJ;

// The rules a case is counted under: game 61 as its setter loads it, or a
// row for every category of the flags of the mask; both at a high-pair rank.
struct Rules {
    bool game = true;
    unsigned flags = kAll;
    int highPair = 11;
};

Rules Game61(int highPair = 11) { return {true, kAll, highPair}; }
Rules Flags(unsigned flags, int highPair = 11) { return {false, flags, highPair}; }

void Load(const Rules& rules) {
    if (rules.game) {
        ASSERT_TRUE(TestSupport::LoadNaturalGame(61));
        Module1::HighPair = rules.highPair;
    } else {
        TestSupport::LoadBlackJackCounterRules(rules.flags, rules.highPair);
    }
}

std::string Name(const Rules& rules) {
    return (rules.game ? std::string("game 61") : "flags " + std::to_string(rules.flags)) + " HighPair " +
           std::to_string(rules.highPair);
}

// Whether a pair of rank r pays under the high-pair rank hp: aces from 1 up,
// and hp..king from 2 to 13; nothing at 0 or below.
bool PairPays(int r, int hp) { return hp >= 1 && (r == 1 || (hp >= 2 && r >= hp)); }

// Game 61's evaluator pays jacks or better by its pair flag. At another
// high-pair rank one pair is classified again here: 11 when its rank pays at
// that rank, 1 when it does not.
TestSupport::GameEvaluator Evaluator(const Rules& rules) {
    if (rules.highPair == 11) return TestSupport::EvaluatorOfGame(61);
    const int hp = rules.highPair;
    return {[hp] {
        Module1::Description_BJB();
        if (Module1::HRank != 1 && Module1::HRank != 11) return;
        std::array<int, 14> ofRank{};
        for (int i = 1; i <= 5; ++i) ++ofRank[static_cast<std::size_t>((Module1::D_cards(i) - 1) % 13 + 1)];
        const auto pair = std::find(ofRank.begin(), ofRank.end(), 2) - ofRank.begin();
        Module1::HRank = PairPays(static_cast<int>(pair), hp) ? 11 : 1;
    }};
}

void Deal(const std::string& hand) { ASSERT_TRUE(TestSupport::DealHand(hand)) << hand; }

struct WorkedCase {
    const char* hand;
    int hold;
    Rules rules;
    std::vector<std::pair<int, int>> counts;  // category, draws
};

// Holds: 0 discards all, p keeps position p, 6 keeps (1,2), 16 (1,2,3), 26
// (1,2,3,4).
const std::vector<WorkedCase>& Worked() {
    static const std::vector<WorkedCase> cases = {
        // ---- discard all ----
        {"Js Jd Jc As Ad", 0, Game61(),
         {{15, 0}, {16, 0}, {17, 0}, {18, 0}, {11, 0}, {20, 0}, {12, 129}, {13, 258}, {14, 86}, {1, 1}, {19, 2},
          {2, 23}, {9, 130480}, {10, 1273823}}},
        {"2s 3s 4s 5s 6d", 0, Game61(),
         {{11, 41}, {15, 2}, {13, 164}, {17, 8}, {14, 82}, {18, 4}, {20, 43}, {12, 0}, {16, 0}, {1, 4}, {19, 3},
          {2, 23}, {27, 45288}, {8, 26514}, {9, 241680}}},
        {"As Ts Js Qs Ks", 0, Game61(),
         {{12, 126}, {16, 3}, {13, 210}, {17, 5}, {11, 0}, {14, 0}, {15, 0}, {18, 0}, {20, 0}, {1, 3}}},
        {"2s 3s 4s 5s 6d", 0, Flags(kAll & ~kBQ),
         {{3, 344}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}, {20, 0}}},
        {"2s 3s 4s 5s 6d", 0, Flags(kAll & ~kWSF), {{19, 0}, {2, 26}}},
        {"2s 3s 4s 5s 6d", 0, Flags(kAll & ~k2PJ), {{27, 0}, {8, 71802}}},
        {"Js Jd Jc As Ad", 0, Game61(0), {{9, 0}}},
        // ---- keep one ----
        {"Js 2d 7c 9h Kd", 1, Game61(),
         {{20, 44}, {15, 1}, {16, 2}, {17, 4}, {18, 1}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {3, 52}, {1, 1}, {2, 3},
          {27, 7983}, {8, 891}, {9, 43389}, {10, 120497}}},
        {"As 5d 8c Th Qd", 1, Game61(),
         {{11, 42}, {15, 2}, {12, 3}, {13, 3}, {14, 1}, {20, 1}, {19, 1}, {2, 0}, {25, 2658}, {27, 7983}, {8, 891}}},
        {"Ks 5d 8c Th 3s", 1, Game61(), {{14, 43}, {18, 2}, {27, 8100}, {8, 774}}},
        {"7s 5d 8c Th 3s", 1, Game61(), {{27, 3960}, {8, 4914}}},
        {"Js Jd Jc As Ad", 4, Game61(), {{25, 924}, {9, 32000}, {19, 1}, {27, 6096}, {8, 1296}, {3, 11}}},
        // ---- keep two: frame, suits and rank patterns ----
        {"Ah Js 2d 7c 9h", 6, Game61(),
         {{3, 2}, {15, 1}, {20, 1}, {11, 0}, {14, 0}, {4, 18}, {25, 123}, {28, 131}, {27, 711}, {8, 0}}},
        {"Ks Kh 3d 8c Td", 6, Game61(), {{3, 45}, {14, 43}, {18, 2}, {4, 165}, {28, 1854}, {27, 2592}, {8, 0}}},
        {"Ks Kh Jc 8c Td", 6, Game61(), {{14, 44}, {18, 1}}},
        {"Jd Jh 3s 8c Td", 6, Game61(), {{3, 45}, {20, 45}, {14, 0}, {28, 1854}}},
        {"Jd Jh Js 8c Td", 6, Game61(), {{3, 0}, {20, 0}, {4, 108}, {28, 969}, {27, 2778}}},
        {"7d 7c 3s 5h Th", 6, Game61(), {{3, 45}, {13, 43}, {17, 2}, {4, 165}, {7, 1854}, {27, 984}, {8, 1608}}},
        {"Ts Js 3d 8c Th", 6, Game61(), {{1, 1}, {2, 3}, {5, 161}}},
        {"Ad 5d 3s 8c Th", 6, Game61(), {{19, 1}, {2, 0}, {5, 164}}},
        {"Ad 5d 3s 8c Th", 6, Flags(kAll & ~kWSF), {{19, 0}, {2, 1}, {5, 164}}},
        {"2s 4s 3d 4c Th", 6, Game61(), {{2, 1}, {19, 1}, {5, 163}}},
        {"Ac 9c 3s 4d Th", 6, Game61(), {{1, 0}, {2, 0}, {19, 0}, {5, 165}}},
        {"Js 7d 3s 4c Th", 6, Game61(), {{3, 2}, {17, 1}, {20, 1}, {27, 594}, {8, 117}}},
        {"5c 9d 3s 4c Th", 6, Game61(), {{3, 2}, {13, 2}, {27, 144}, {8, 567}}},
        // ---- keep two: straights, paying pairs, remainder ----
        {"As Ks 2h 3d 4c", 6, Game61(), {{6, 63}, {9, 5022}, {10, 9953}}},
        {"As Kd 2h 3d 4c", 6, Game61(), {{6, 64}}},
        {"As 5s 9h Td Jc", 6, Game61(), {{6, 63}}},
        {"As 5d 9h Td Jc", 6, Game61(), {{6, 64}}},
        {"As 6d 9h Td Jc", 6, Game61(), {{6, 0}}},
        {"6s 9s 2h 3d Kc", 6, Game61(), {{6, 126}}},
        {"6s 9d 2h 3d Kc", 6, Game61(), {{6, 128}}},
        {"Ts Jd 2h 3d 4c", 6, Game61(), {{6, 256}}},
        {"Ts Js 2h 3d 4c", 6, Game61(), {{6, 252}}},
        {"7s 8d 2h 3d 4c", 6, Game61(), {{6, 240}}},
        {"Qs Qd 2h 3d 4c", 6, Game61(), {{6, 0}, {9, 11559}}},
        {"Ts Td 2h 3d 4c", 6, Game61(), {{9, 0}}},
        {"Ts Td 2h 3d 4c", 6, Game61(10), {{9, 11559}}},
        {"As Ad 2h 3d 4c", 6, Game61(1), {{9, 11559}}},
        {"Ks Kd 2h 3d 4c", 6, Game61(1), {{9, 0}}},
        {"7s 8d 2h 3d 4c", 6, Game61(1), {{9, 222}}},
        {"As 8d 2h 3d 4c", 6, Game61(1), {{9, 2289}}},
        {"Qs Qd 2h 3d 4c", 6, Game61(0), {{9, 0}}},
        {"Ks Qd 2h 3d 4c", 6, Game61(20), {{9, 222}}},
        // ---- keep three ----
        {"As Ks Qs 2d 7c", 16, Game61(),
         {{1, 1}, {2, 0}, {5, 44}, {6, 15}, {25, 3}, {28, 6}, {27, 27}, {8, 0}, {9, 348}, {10, 637}}},
        {"As Ks Qs 2d 7c", 16, Game61(1), {{9, 114}, {10, 871}}},
        {"As Ks Qs 2d 7c", 16, Game61(0), {{9, 0}, {10, 985}}},
        {"3h 4h 5h 9d Qc", 16, Game61(), {{2, 2}, {19, 1}, {5, 42}, {6, 45}}},
        {"3h 4h 5h 9d Qc", 16, Flags(kAll & ~kWSF), {{2, 3}, {19, 0}}},
        {"Tc Jc Qc 2d 5h", 16, Game61(), {{1, 1}, {2, 2}, {5, 42}}},
        {"2s 3s 4s As 9h", 16, Game61(), {{2, 1}, {19, 0}, {5, 35}}},
        {"As 2s 3s 2d 5h", 16, Game61(), {{19, 1}, {2, 0}, {5, 44}}},
        {"As 2s 3s 2d 5h", 16, Flags(kAll & ~kWSF), {{19, 0}, {2, 1}}},
        {"Ks Kd Kh 2d 5h", 16, Game61(), {{3, 46}, {14, 44}, {18, 2}, {4, 66}}},
        {"Js Jd Jh 2d 5h", 16, Game61(), {{3, 46}, {20, 46}, {14, 0}, {18, 0}}},
        {"7s 7h 7d 7c Ks", 16, Game61(), {{3, 0}, {13, 0}, {17, 0}, {4, 69}}},
        {"Ad Ah Jc 2d 5h", 16, Game61(), {{3, 1}, {11, 0}, {15, 1}, {4, 9}}},
        {"Jc Qd Qh 2d 5h", 16, Game61(), {{3, 1}, {18, 1}, {14, 0}, {4, 9}}},
        {"Jd Jh Ks 2d 5h", 16, Game61(), {{20, 1}, {14, 0}}},
        {"5s 5d 5c 9h Ks", 16, Game61(), {{7, 969}, {10, 0}}},
        {"Qs Qd Qh Qc Ks", 16, Game61(), {{28, 1012}}},
        {"Qs Qd Qh Qc Ks", 16, Flags(kAll & ~kR3K), {{7, 1012}, {28, 0}}},
        {"4c Js Jd 4h 9d", 16, Game61(), {{28, 86}, {27, 149}, {9, 840}}},
        {"4c Js Jd 4h 9d", 16, Flags(kAll & ~k2PJ), {{8, 149}, {27, 0}}},
        {"4c Js Jd 4h 9d", 16, Game61(1), {{9, 0}}},
        {"5s 5d Kc 2h 9d", 16, Game61(), {{7, 84}, {27, 144}, {8, 42}, {9, 0}}},
        {"5s 5d Kc 5h 5c", 16, Game61(), {{7, 0}, {27, 150}, {8, 48}}},
        {"Ts Td 4c 2h 9d", 16, Game61(), {{9, 0}}},
        {"Ts Td 4c 2h 9d", 16, Game61(10), {{9, 801}}},
        {"As Ad 7c Ks 2d", 16, Game61(), {{25, 84}, {27, 186}, {9, 801}}},
        {"As 7d 9c Ah Ad", 16, Game61(), {{7, 6}, {25, 0}, {9, 58}}},
        {"As 7d 9c Ah Ad", 16, Game61(1), {{9, 40}}},
        {"As 7d 9c Ah Ad", 16, Game61(14), {{9, 40}}},
        {"As 7d 9c Ah Ad", 16, Game61(10), {{9, 64}}},
        {"9s Td Kc 5h 2d", 16, Game61(), {{6, 16}, {9, 132}}},
        {"9s Td Kc 5h 2d", 16, Game61(2), {{9, 396}}},
        {"9s Td Kc 5h 2d", 16, Game61(1), {{9, 6}}},
        {"Ts Jd Kc Qh 2d", 16, Game61(), {{6, 24}}},
        {"2c 3d 5s 9h Jd", 16, Game61(), {{6, 32}}},
        {"As 2d 3c 4h 9d", 16, Game61(), {{6, 12}, {25, 3}, {26, 6}, {27, 18}, {8, 9}}},
        {"4c 6d 8h 5s 7d", 16, Game61(), {{6, 9}}},
        // ---- keep four ----
        {"As Ks Qs Js 3d", 26, Game61(), {{1, 1}, {5, 8}}},
        {"Ts Js Qs Ks 9s", 26, Game61(), {{1, 1}, {2, 0}, {5, 7}}},
        {"As Ts Js Qs Ks", 26, Game61(), {{1, 0}, {5, 8}}},
        {"2h 3h 4h 5h Kc", 26, Game61(), {{19, 1}, {2, 1}, {5, 7}}},
        {"2h 3h 4h 5h Kc", 26, Flags(kAll & ~kWSF), {{19, 0}, {2, 2}, {5, 7}}},
        {"2h 3h 4h 6h 5h", 26, Game61(), {{2, 0}, {19, 0}, {5, 8}}},
        {"Ad 2d 3d 4d 5d", 26, Game61(), {{2, 0}, {19, 0}, {5, 8}}},
        {"6c 7c 8c 9c Ts", 26, Game61(), {{2, 2}, {5, 7}}},
        {"5c 7c 8c 9c 2d", 26, Game61(), {{2, 1}, {5, 8}}},
        {"As Ad Ac Ah Jc", 26, Game61(), {{3, 47}, {11, 46}, {15, 1}}},
        {"As Ad Ac Ah Js", 26, Game61(), {{3, 47}, {11, 46}, {15, 1}}},
        {"As Ad Ac Ah Jh", 26, Game61(), {{3, 47}, {11, 45}, {15, 2}}},
        {"As Ad Ac Ah Jc", 26, Flags(kAll & ~kBQ), {{3, 47}, {11, 0}, {15, 0}}},
        {"2s 2d 2c 2h 5h", 26, Game61(), {{3, 47}, {12, 45}, {16, 2}}},
        {"Js Jd Jc Jh 5h", 26, Game61(), {{3, 47}, {20, 47}, {14, 0}, {18, 0}}},
        {"Ks Kd Kc Js 5d", 26, Game61(), {{3, 1}, {18, 1}, {14, 0}}},
        {"Ks Kd Kc Jd 5d", 26, Game61(), {{3, 1}, {14, 1}, {18, 0}}},
        {"7s 7d 7c Jc 2d", 26, Game61(), {{3, 1}, {17, 1}}},
        {"As Ad Ac Jc Js", 26, Game61(), {{3, 1}, {15, 1}}},
        {"Ks Kd Kc 5d Kh", 26, Game61(), {{3, 0}, {14, 0}, {18, 0}}},
        {"7s 7d 7c Kh 7h", 26, Game61(), {{4, 3}, {7, 44}}},
        {"7s 7d 7c Kh 7h", 26, Flags(kAll & ~kR3K), {{4, 3}, {7, 44}}},
        {"4s Qd Qc Qh 4d", 26, Game61(), {{4, 2}, {28, 44}}},
        {"5s 5d 9c 9h 9s", 26, Game61(), {{4, 3}, {8, 44}, {27, 0}}},
        {"As Ad Ks Kd 5c", 26, Game61(), {{27, 43}, {8, 0}, {4, 4}, {10, 0}}},
        {"As Ad Ks Kd 5c", 26, Flags(kAll & ~k2PJ), {{27, 0}, {8, 43}}},
        {"Qs Qd Ks Kd Qc", 26, Game61(), {{27, 44}}},
        {"5s 9d Jc Jh 2d", 26, Game61(), {{27, 6}, {9, 39}, {28, 2}, {10, 0}}},
        {"5s 5d 9c Jh 2d", 26, Game61(), {{8, 3}, {27, 3}, {9, 0}, {7, 2}, {10, 39}}},
        {"As 3d 7c Qh Kd", 26, Game61(), {{9, 6}}},
        {"As 3d 7c Qh Kd", 26, Game61(1), {{9, 3}}},
        {"As 3d 7c Qh Kd", 26, Game61(0), {{9, 0}}},
        {"As 3d 7c Qh Kd", 26, Game61(2), {{9, 12}}},
        {"As Ad 5c 9h 9d", 26, Game61(), {{9, 40}, {27, 5}, {8, 0}, {25, 2}, {10, 0}}},
        {"2s 5s 9s Ks 7d", 26, Game61(), {{5, 9}, {9, 3}, {10, 35}}},
        {"2s 3d 4h 5c 6s", 26, Game61(), {{6, 7}}},
        {"Ts Jd Qh Kc 2s", 26, Game61(), {{6, 8}}},
        {"5s 6s 7s 8s 9s", 26, Game61(), {{6, 6}}},
        {"Js Qs Ks As 2d", 26, Game61(), {{6, 3}}},
        {"4s 5d 5h 7c 2d", 26, Game61(), {{6, 0}}},
    };
    return cases;
}

TEST(XbjbCounter, WorkedCounts) {
    TestSupport::StartCountingRun();
    for (const WorkedCase& w : Worked()) {
        Load(w.rules);
        Deal(w.hand);
        Seek_Strategy_XBJB();
        for (const auto& [category, draws] : w.counts)
            EXPECT_EQ(C_Count(w.hold, category), draws)
                << w.hand << " hold " << w.hold << " " << Name(w.rules) << " category " << category;
    }
}

// The worked hold of every case against brute force, under the rules of the
// case and under a row for every category of the game.
TEST(XbjbCounter, WorkedHoldsAgreeWithBruteForce) {
    TestSupport::StartCountingRun();
    std::set<std::string> seen;
    for (const WorkedCase& w : Worked()) {
        const Rules everyCategory = Flags(kAll, w.rules.highPair);
        for (const Rules& rules : {w.rules, everyCategory}) {
            if (!seen.insert(std::string(w.hand) + std::to_string(w.hold) + Name(rules)).second) continue;
            Load(rules);
            Deal(w.hand);
            Seek_Strategy_XBJB();
            EXPECT_EQ(TestSupport::FirstDifferenceFromBruteForce(Evaluator(rules), w.hold, w.hold), "")
                << w.hand << " hold " << w.hold << " " << Name(rules);
        }
    }
}

// Seeded deals that hold given cards at random positions, the other cards
// drawn from the rest of the deck.
class Dealer {
public:
    explicit Dealer(std::uint32_t seed) : rng_(seed) {}

    void Deal(const std::vector<int>& forced) {
        std::vector<int> cards = forced;
        std::uniform_int_distribution<int> any(1, 52);
        while (cards.size() < 5) {
            const int c = any(rng_);
            const bool blackJack = c == 11 || c == 37;
            // Which black jacks a deal holds is the set's choice.
            if (std::find(cards.begin(), cards.end(), c) == cards.end() && (!avoidBlackJacks_ || !blackJack))
                cards.push_back(c);
        }
        std::shuffle(cards.begin(), cards.end(), rng_);
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
    }
    void AvoidBlackJacks(bool avoid) { avoidBlackJacks_ = avoid; }
    int Card(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

private:
    std::mt19937 rng_;
    bool avoidBlackJacks_ = false;
};

// Sets of seeded deals: which black jacks they hold and the rules they are
// counted under.
enum class Kind { BothBlackJacks, OneBlackJack, NoBlackJack, FourJacks, FourOfAKind, Any };

struct DealSet {
    const char* name;
    Kind kind;
    Rules rules;
};

std::vector<DealSet> DealSets() {
    return {
        {"game61_both", Kind::BothBlackJacks, Game61()},
        {"game61_one", Kind::OneBlackJack, Game61()},
        {"game61_none", Kind::NoBlackJack, Game61()},
        {"game61_fourJacks", Kind::FourJacks, Game61()},
        {"game61_quads", Kind::FourOfAKind, Game61()},
        {"hp0", Kind::Any, Game61(0)},
        {"hp1", Kind::Any, Game61(1)},
        {"hp2", Kind::Any, Game61(2)},
        {"hp10", Kind::Any, Game61(10)},
        {"hp13", Kind::Any, Game61(13)},
        {"hp14", Kind::Any, Game61(14)},
        {"noBonusQuads", Kind::OneBlackJack, Flags(kAll & ~kBQ)},
        {"noWheel", Kind::Any, Flags(kAll & ~kWSF)},
        {"noRanked3K", Kind::Any, Flags(kAll & ~kR3K)},
        {"no2PwJB", Kind::Any, Flags(kAll & ~k2PJ)},
        {"noFlags", Kind::BothBlackJacks, Flags(0, 13)},
    };
}

// Deals of the set's kind: both black jacks, one of them (the jack of spades
// on even deals), none, four jacks, or four of a rank beside a black jack.
void DealOfKind(Dealer& dealer, Kind kind, int deal) {
    dealer.AvoidBlackJacks(kind != Kind::Any && kind != Kind::FourJacks);
    switch (kind) {
        case Kind::BothBlackJacks: dealer.Deal({11, 37}); break;
        case Kind::OneBlackJack: dealer.Deal({deal % 2 == 0 ? 11 : 37}); break;
        case Kind::NoBlackJack: dealer.Deal({}); break;
        case Kind::FourJacks: dealer.Deal({11, 24, 37, 50}); break;
        case Kind::FourOfAKind: {
            int r = dealer.Card(1, 13);
            if (r == 11) r = 1;
            if (deal % 3 == 2)
                dealer.Deal({r, r + 13, r + 26, r + 39});
            else
                dealer.Deal({r, r + 13, r + 26, r + 39, deal % 3 == 0 ? 11 : 37});
            break;
        }
        case Kind::Any: dealer.Deal({}); break;
    }
}

void PrintTo(const DealSet& set, std::ostream* os) { *os << set.name << " " << Name(set.rules); }

class XbjbCounterDeals : public ::testing::TestWithParam<DealSet> {};

// Every hold and row of seeded deals against brute force; the discard-all
// hold (1,533,939 draws) on the first deal of a set only.
TEST_P(XbjbCounterDeals, AgreeWithBruteForce) {
    const DealSet& set = GetParam();
    TestSupport::StartCountingRun();
    Load(set.rules);
    Dealer dealer(6100 + static_cast<std::uint32_t>(set.kind) * 31 + set.rules.flags +
                  static_cast<std::uint32_t>(set.rules.highPair));
    for (int deal = 0; deal < 4; ++deal) {
        DealOfKind(dealer, set.kind, deal);
        Seek_Strategy_XBJB();
        // Keeping all five is paid as the evaluator classifies the dealt
        // hand, jacks or better whatever the high-pair rank.
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(Evaluator(set.rules), deal == 0 ? 0 : 1, 30), "")
            << Name(set.rules) << " " << DealText();
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(TestSupport::EvaluatorOfGame(61), 31, 31), "")
            << Name(set.rules) << " " << DealText();
    }
}

// The flags each category needs besides its parent's; a category whose flags
// are not all set holds no draw. The counter makes no kicker category the
// game does not have.
bool SwitchedOn(int c) {
    using namespace Module1;
    switch (c) {
        case 11: case 12: case 13: case 14: case 15: case 16: case 17: case 18: case 20: return F_BonusQuads;
        case 19: return F_WheelSF;
        case 21: case 22: case 23: case 24: case 29: case 30: return false;
        case 25: case 26: case 28: return F_Ranked3K;
        case 27: return F_2PwJB;
        default: return true;
    }
}

class XbjbCounterInvariants : public ::testing::TestWithParam<DealSet> {};

// Over seeded deals and every hold: the rows share out all the draws, no count
// is negative, the split quads add up to category 3, the categories of a
// cleared flag are empty, the best hold's row probabilities add up to 1.
TEST_P(XbjbCounterInvariants, HoldsAddUp) {
    const DealSet& set = GetParam();
    TestSupport::StartCountingRun();
    Load(set.rules);
    Dealer dealer(6200 + static_cast<std::uint32_t>(set.kind) * 31 + set.rules.flags +
                  static_cast<std::uint32_t>(set.rules.highPair));
    for (int deal = 0; deal < 100; ++deal) {
        DealOfKind(dealer, set.kind, deal);
        F_Count.Clear();
        Seek_Strategy_XBJB();
        const std::string where = Name(set.rules) + " " + DealText();
        ASSERT_EQ(TestSupport::FirstHoldNotAddingUp(), "") << where;
        ASSERT_EQ(TestSupport::FirstHoldWithStrayCounts(SwitchedOn), "") << where;
        double total = 0.0;
        for (int row = 1; row <= Module1::N_HandswithReturn; ++row) total += F_Count(row);
        ASSERT_NEAR(total, 1.0, 1e-12) << where;
    }
}

std::string SetName(const ::testing::TestParamInfo<DealSet>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(, XbjbCounterDeals, ::testing::ValuesIn(DealSets()), SetName);
INSTANTIATE_TEST_SUITE_P(, XbjbCounterInvariants, ::testing::ValuesIn(DealSets()), SetName);

// The black-jack kicker decides the best hold: with the jack of hearts the
// four aces are kept for the two black jacks among 47 cards (2 x 800 + 45 x
// 160 = 8,800 / 47), with a black jack dealt the whole hand is kept.
TEST(XbjbCounter, BestHoldsOfWorkedDeals) {
    TestSupport::StartCountingRun();
    const struct {
        const char* hand;
        int best;
        double ev;
    } cases[] = {
        {"As Ad Ac Ah Jh", 26, 8800.0 / 47.0},
        {"Jh As Ad Ac Ah", 30, 8800.0 / 47.0},
        {"As Ad Ac Ah Js", 31, 800.0},
        {"As Ad Ac Ah Jc", 31, 800.0},
        {"Ts Js Qs Ks As", 31, 1000.0},
        {"As 2s 3s 4s 5s", 31, 200.0},
    };
    for (const auto& c : cases) {
        Load(Game61());
        Deal(c.hand);
        F_Count.Clear();
        Seek_Strategy_XBJB();
        EXPECT_EQ(maxEVstrategy, c.best) << c.hand;
        EXPECT_NEAR(C_EV(maxEVstrategy), c.ev, 1e-9) << c.hand;
        if (c.best != 31) {
            EXPECT_EQ(C_EV(31), 160.0) << c.hand;
        }
    }
}

}  // namespace
