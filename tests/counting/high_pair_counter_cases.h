/*
 * Expected draw counts for the AB and XB high-pair counters, and the helpers that replay a case
 * and compare the counter with brute force. A case's Rules either load a natural game, optionally
 * overriding its high-pair rank, or load a flag mask with a rank. Every check calls Load, then
 * Deal, then Drive, and only then asks TestSupport::FirstDifferenceFromBruteForce for the first
 * disagreement. The worked cases live in one static vector built on first use. CheckWorkedHolds
 * walks that vector with a stride, while RandomSets supplies parameters for CheckRandomDeals,
 * which seeds the platform generator per set so its deals repeat from run to run.
 */
#pragma once
// The worked counts of the high-pair counters AB (games 41, 43) and XB
// (games 42, 44), the rules each case is counted under and the sets of random
// deals; shared by the quick and the heavy tests.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "counting/high_pair_counter.h"
#include "platform/platform.h"
#include "state/rule_maps.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/oracle.h"

namespace HighPairCounterCases {

using namespace Module_Count;
using TestSupport::k2PJ;
using TestSupport::kAK;
using TestSupport::kBQ;
using TestSupport::kHK;
using TestSupport::kLK;
using TestSupport::kQD;
using TestSupport::kR3K;
using TestSupport::kWSF;

// The flags the AB counter reads, and the eight the XB counter reads (those
// of games 42 and 44).
inline constexpr unsigned kBase = kBQ | kWSF | kR3K;
// XB flag cases often use kAll with one flag removed, to watch that flag's categories fold back
// into a plainer one. For "7s 7d 2c 9h Kd" hold 6 under game 42, category 13 gets 19 draws and 21,
// 23 and 24 get 4, 11 and 11. Under XB(kAll & ~kAK) category 13 gets all 45 (19 + 4 + 11 + 11) and
// the other three get 0.
inline constexpr unsigned kAll = kBase | kHK | kLK | kAK | kQD | k2PJ;

// The family picks the counter that Drive runs, the prefix that Name and SetName print, and the
// flag set of the every-category rules in CheckWorkedHolds.
enum class Family { AB, XB };

// The rules a case is counted under: a high-pair game as its setter loads it
// (its high-pair rank replaced unless kGameRank), or (game 0) the flags of the
// mask with a paytable row for every category they switch on, valued by the
// family's counter.
inline constexpr int kGameRank = -1000;

// A plain value copied freely; CheckRandomDeals copies one per deal so it can change the rank
// without touching the set it came from.
struct Rules {
    // Non-zero selects a natural game and makes Load, Name and SetName ignore flags; 0 selects the
    // flag path.
    int game;
    // kGameRank keeps the game's own rank. The cases also use ranks outside 0..13 (such as -3, -1,
    // 14 and 20), which Accepted refuses and CheckWorkedHolds replaces with 10 for its brute-force
    // pass.
    int highPair;
    // Read only when game is 0, by Load and by the names.
    unsigned flags;
    // Set by Game from the game number, or fixed by AB and XB; it is not checked against the
    // flags.
    Family family;
};

// The default of kGameRank leaves the loaded game's rank in place, so Game(41) runs game 41
// exactly as its setter loads it.
inline Rules Game(int game, int highPair = kGameRank) {
    // Only 41 and 43 map to AB; 42, 44 and any other number map to XB.
    return {game, highPair, 0, game == 41 || game == 43 ? Family::AB : Family::XB};
}
// Flag rules default to rank 1, so a call without a rank, such as AB(kBQ | kWSF), counts with
// HighPair 1.
inline Rules AB(unsigned flags, int highPair = 1) { return {0, highPair, flags, Family::AB}; }
// The same as AB except for the family, which makes Drive run Seek_Strategy_XB on the same flag
// mask.
inline Rules XB(unsigned flags, int highPair = 1) { return {0, highPair, flags, Family::XB}; }

// Must run before Deal and Drive in every check, because the counters and the evaluator read the
// rules it leaves in place.
inline void Load(const Rules& rules) {
    if (rules.game != 0) {
        // A failed ASSERT here returns only from Load, as gtest fatal assertions do in a void
        // helper, so the caller goes on and reports its own mismatch as well.
        ASSERT_TRUE(TestSupport::LoadNaturalGame(rules.game)) << rules.game;
        // The override comes after the game is loaded so that the game's own setting does not
        // replace it; a rank of kGameRank skips it.
        if (rules.highPair != kGameRank) Module1::HighPair = rules.highPair;
    } else {
        // Flags and rank go to the support loader together, which per the comment above also fills
        // a paytable row for each category the flags switch on.
        TestSupport::LoadHighPairCounterRules(rules.flags, rules.highPair);
    }
}

// The counter is chosen by family and not by game number, so a flag case such as XB(kAll) runs the
// same XB counter as games 42 and 44.
inline void Drive(const Rules& rules) {
    if (rules.family == Family::AB)
        Seek_Strategy_AB();
    else
        Seek_Strategy_XB();
}

// The evaluator every case is classified with: the games' own, and under the
// flags the high-pair evaluator that the games use.
inline TestSupport::GameEvaluator Evaluator(const Rules& rules) {
    // Flag rules of either family, XB included, are checked against game 43's evaluator.
    return TestSupport::EvaluatorOfGame(rules.game != 0 ? rules.game : 43);
}

// The name labels failure messages and forms part of CheckWorkedHolds' key for spotting repeated
// checks. For example, Game(43, 10) gives "game 43 HighPair 10", Game(41) gives just "game 41",
// and AB(...) always carries a rank because its default is 1.
inline std::string Name(const Rules& rules) {
    std::string name = rules.game != 0 ? "game " + std::to_string(rules.game)
                                       : std::string(rules.family == Family::AB ? "AB" : "XB") + " flags " +
                                             std::to_string(rules.flags);
    // The rank is printed whenever it is not kGameRank, including values Accepted refuses, so
    // cases that differ only in rank get different names.
    if (rules.highPair != kGameRank) name += " HighPair " + std::to_string(rules.highPair);
    return name;
}

// As in Load, a hand the support code refuses fails here and returns only from this helper.
inline void Deal(const std::string& hand) { ASSERT_TRUE(TestSupport::DealHand(hand)) << hand; }

// One expectation: a hand as text, one hold numbered as in the comment below, the rules it is
// counted under and the draws expected per category.
struct WorkedCase {
    // Cards are written as rank and suit, separated by spaces; position p is the p-th card.
    const char* hand;
    // Used as both the first and last hold in the brute-force comparison of CheckWorkedHolds.
    int hold;
    Rules rules;
    // Only the categories a case names are pinned. "2s 2d 5c 9h Ks" hold 6 under Game(43, 3), for
    // instance, lists just category 9 with 0 draws.
    std::vector<std::pair<int, int>> counts;  // category, draws
};

// Holds: 0 discards all, p keeps position p, 6 (1,2), 10 (2,3), 16 (1,2,3),
// 18 (1,2,5), 22 (2,3,4), 26 (1,2,3,4).
inline const std::vector<WorkedCase>& Worked() {
    // A function-local static, so the table is built once, on the first call, and the returned
    // reference stays valid for the whole run. Cases that share a hand and hold but change the
    // rank split a fixed total between categories 9 and 10. For "As Ks Qs Js Ts" hold 0, 161940 +
    // 1255137, 32388 + 1384689 and 0 + 1417077 all make 1,417,077; for "As Kh 7d 4c 2h" hold 1,
    // every split makes 164,220.
    static const std::vector<WorkedCase> cases = {
        // ---- AB, discard all ----
        {"As Ks Qs Js Ts", 0, Game(41),
         {{1, 3}, {2, 31}, {3, 344}, {11, 0}, {12, 129}, {13, 215}, {14, 0}, {4, 2124}, {5, 3883}, {6, 7173},
          {7, 31502}, {8, 71802}, {9, 32388}, {10, 1384689}, {19, 0}, {25, 0}, {26, 0}, {28, 0}}},
        {"As Ks Qs Js Ts", 0, Game(43, 10), {{9, 161940}, {10, 1255137}, {3, 344}}},
        {"As Ks Qs Js Ts", 0, Game(43, 2), {{9, 645300}, {10, 771777}}},
        {"As Ks Qs Js Ts", 0, Game(43, 13), {{9, 64776}, {10, 1352301}}},
        {"As Ks Qs Js Ts", 0, Game(43, 14), {{9, 32388}, {10, 1384689}}},
        {"As Ks Qs Js Ts", 0, Game(43, 20), {{9, 32388}, {10, 1384689}}},
        {"As Ks Qs Js Ts", 0, Game(43, 0), {{9, 0}, {10, 1417077}}},
        {"As Ks Qs Js Ts", 0, Game(43, -3), {{9, 0}, {10, 1417077}}},
        {"Ah Ad Ac As 2d", 0, Game(41),
         {{9, 0}, {11, 0}, {1, 0}, {2, 31}, {3, 473}, {12, 86}, {13, 258}, {14, 129}, {10, 1396905}}},
        {"Ah Ad Ac As 2d", 0, Game(43, 10), {{9, 236160}, {10, 1160745}}},
        {"2s 3s 4s 5s 7s", 0, Game(41), {{2, 29}, {1, 4}, {5, 3884}, {6, 6555}}},
        {"As Ad Ac 7h 2d", 0, AB(kBQ | kWSF), {{19, 1}, {2, 26}, {5, 2810}, {6, 7076}}},
        {"As Ad Ac 7h 2d", 0, Game(41), {{19, 0}, {2, 27}, {5, 2810}, {6, 7076}}},
        {"Ks Kd 3c 8h Jd", 0, AB(kBQ | kR3K), {{25, 3380}, {26, 7645}, {7, 17785}, {28, 4265}}},
        {"Ks Kd 3c 8h Jd", 0, Game(41), {{7, 33075}}},
        {"Ks Kd 3c 8h Jd", 0, AB(0), {{3, 387}, {11, 0}, {12, 0}, {13, 0}, {14, 0}}},
        // ---- AB, keep one ----
        {"As Kh 7d 4c 2h", 1, Game(41),
         {{1, 1}, {2, 1}, {19, 0}, {3, 52}, {11, 44}, {12, 1}, {13, 5}, {14, 2}, {4, 288}, {7, 4102}, {5, 493},
          {6, 334}, {8, 8874}, {9, 32388}, {10, 131832}, {25, 0}, {26, 0}, {28, 0}}},
        {"As Kh 7d 4c 2h", 1, Game(43, 10), {{9, 47745}, {10, 116475}}},
        {"As Kh 7d 4c 2h", 1, Game(43, 2), {{9, 76392}, {10, 87828}}},
        {"As Kh 7d 4c 2h", 1, Game(43, 13), {{9, 34677}, {10, 129543}}},
        {"As Kh 7d 4c 2h", 1, Game(43, 14), {{9, 32388}, {10, 131832}}},
        {"As Kh 7d 4c 2h", 1, Game(43, 0), {{9, 0}, {10, 164220}}},
        {"As Kh 7d 4c 2h", 1, Game(43, -3), {{9, 0}, {10, 164220}}},
        {"As Kh 7d 4c 2h", 1, AB(kWSF | kR3K),
         {{19, 1}, {2, 0}, {7, 841}, {25, 2658}, {26, 242}, {28, 361}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {3, 52}}},
        {"Js Jh 7d 4c 2h", 1, Game(41),
         {{1, 1}, {2, 3}, {3, 9}, {11, 1}, {12, 1}, {13, 5}, {14, 2}, {4, 141}, {7, 2529}, {5, 491}, {6, 956},
          {8, 6993}, {9, 4578}, {10, 162664}}},
        {"Js Jh 7d 4c 2h", 1, Game(43, 10), {{9, 41430}, {10, 125812}}},
        {"7s 7h 7d 7c Kd", 1, Game(41),
         {{4, 0}, {3, 11}, {7, 1936}, {8, 2178}, {2, 5}, {5, 490}, {6, 1275}, {9, 5040}, {10, 167430}}},
        {"9s Kh 7d 4c 2h", 1, Game(41), {{1, 0}, {2, 5}}},
        {"Ts 9h 7d 4c 2h", 1, Game(41), {{1, 1}, {2, 4}}},
        {"Ks 9h 7d 4c 2h", 1, Game(41), {{1, 1}, {2, 1}, {6, 446}}},
        {"5s Ks Qs 2s 9h", 1, Game(41), {{2, 3}, {5, 123}, {6, 1085}}},
        {"5s Ks Qs 2s 9h", 1, AB(kBQ | kWSF), {{2, 3}, {19, 0}}},
        {"Ts 9s 8d 3c 3h", 4, Game(41), {{1, 0}, {2, 3}, {3, 9}, {5, 492}, {6, 765}, {9, 4578}, {10, 162855}}},
        {"Ts 9s 8d 3c 3h", 4, Game(43, 10), {{9, 20715}, {10, 146718}}},
        // ---- AB, keep two: suits and runs ----
        {"As Ks 2d 3c 4h", 6, Game(41), {{1, 1}, {2, 0}, {19, 0}, {5, 164}, {6, 63}}},
        {"Ah 5h 9c 9d Jc", 6, AB(kBQ | kWSF), {{19, 1}, {2, 0}, {5, 164}, {6, 63}}},
        {"Ah 5h 9c 9d Jc", 6, Game(41), {{19, 0}, {2, 1}, {5, 164}, {6, 63}}},
        {"4s 5s Kd Kc 2h", 6, Game(41), {{2, 4}, {5, 161}, {6, 220}}},
        {"4s 5s Kd Kc 2h", 6, AB(kBQ | kWSF), {{2, 3}, {19, 1}}},
        {"7s 7d 8s 9s Ts", 6, Game(41), {{1, 0}, {2, 0}, {19, 0}, {5, 0}, {6, 0}}},
        {"Td Jd Qd 2c 3c", 6, Game(41), {{1, 0}, {2, 1}, {5, 119}, {6, 207}}},
        {"As 6s 2s 3s 4s", 6, Game(41), {{2, 0}, {6, 0}, {5, 56}}},
        {"Qc Ah Kc Jc Tc", 10, Game(41), {{1, 0}, {2, 0}, {19, 0}, {5, 0}, {6, 27}}},
        {"2c 6c 3d 4h 5s", 6, Game(41), {{2, 1}, {5, 164}, {6, 26}}},
        // ---- AB, keep two: ranks ----
        {"As Ad 5c 9h Ks", 6, AB(0), {{3, 45}, {11, 0}, {4, 165}, {7, 1854}, {25, 0}, {8, 2592}}},
        {"As Ad 5c 9h Ks", 6, AB(kBQ | kR3K), {{3, 45}, {11, 45}, {4, 165}, {7, 0}, {25, 1854}, {8, 2592}}},
        {"As Ad Ac 5h 9c", 6, AB(0), {{3, 0}, {4, 108}, {7, 969}, {8, 2778}}},
        {"As Ad Ac Ah 5c", 6, AB(0), {{3, 0}, {4, 45}, {7, 0}, {8, 2970}}},
        {"3s 3d 3c Jh Jc", 6, AB(kBQ | kR3K), {{3, 0}, {4, 111}, {7, 0}, {26, 968}, {8, 2816}}},
        {"Js Jd 4c 4h 4s", 6, AB(kBQ | kR3K), {{3, 45}, {14, 45}, {4, 176}, {28, 1848}, {8, 2706}}},
        {"Ks Qd 2c 7h 9s", 6, AB(0), {{3, 2}, {14, 0}, {4, 18}, {7, 281}, {8, 711}}},
        {"Ks Qd 2c 7h 9s", 6, AB(kBQ | kR3K), {{3, 2}, {14, 2}, {4, 18}, {7, 18}, {25, 4}, {26, 9}, {28, 250}, {8, 711}}},
        {"Ks Qd Kc Kh Qc", 6, AB(0), {{3, 0}, {4, 1}, {7, 88}, {8, 286}}},
        {"Ks 5d Kc Kh Kd", 6, AB(kBQ | kR3K),
         {{3, 1}, {13, 1}, {4, 0}, {7, 152}, {25, 4}, {26, 12}, {28, 8}, {8, 198}}},
        // ---- AB, keep two: the paying pair ----
        {"As Ad 5c 9h Ks", 6, Game(41), {{9, 11559}, {10, 0}}},
        {"As Ad 5c 9h Ks", 6, Game(43, 14), {{9, 11559}, {10, 0}}},
        {"As Ad 5c 9h Ks", 6, Game(43, 0), {{9, 0}, {10, 11559}}},
        {"As Ad Ac 9h Ks", 6, Game(41), {{9, 12360}, {10, 0}}},
        {"5s 5d Ac 9h Ks", 6, Game(43), {{9, 0}, {10, 11559}}},
        {"5s 5d Ac 9h Ks", 6, Game(43, 2), {{9, 11559}, {10, 0}}},
        {"2s 2d 5c 9h Ks", 6, Game(43, 2), {{9, 11559}}},
        {"2s 2d 5c 9h Ks", 6, Game(43, 3), {{9, 0}}},
        {"Ks Kd Kc 9h 2s", 6, Game(43, 13), {{9, 12360}, {10, 0}}},
        {"Ks Kd Kc 9h 2s", 6, Game(41), {{9, 0}, {10, 12360}}},
        {"Ks Qd 5c 9h 2s", 6, Game(43), {{9, 5244}, {10, 9847}}},
        {"Ks Qd 5c 9h 2s", 6, Game(43, 13), {{9, 2511}, {10, 12580}}},
        {"Ks Qd 5c 9h 2s", 6, Game(43, 1), {{9, 222}, {10, 14869}}},
        {"Ks Qd 5c 9h 2s", 6, Game(43, 0), {{9, 0}, {10, 15091}}},
        {"5s 7d Ac 9h Ks", 6, Game(43), {{9, 894}, {10, 14133}}},
        {"5s 7d Ac 9h Ks", 6, Game(41), {{9, 114}, {10, 14913}}},
        {"As 7d 3c 9h Ks", 6, Game(41), {{9, 2289}, {10, 12914}}},
        {"As 7d 3c 9h Ks", 6, Game(43), {{9, 3069}, {10, 12134}}},
        {"7d As 3c 9h Ks", 6, Game(41), {{9, 2289}, {10, 12914}}},
        {"Js 4d 4c 4h 2s", 6, Game(43, 2), {{9, 5820}}},
        {"Js 4d 4c 4h 2s", 6, Game(43, 10), {{9, 3456}}},
        {"Js 4d 4c 4h 2s", 6, Game(43, 11), {{9, 3222}}},
        {"Js 4d 4c 4h 2s", 6, Game(43, 12), {{9, 702}}},
        {"Js 4d 4c 4h 4s", 6, Game(43, 2), {{9, 5280}}},
        {"Js 4d 4c 4h 4s", 6, Game(43, 10), {{9, 3600}}},
        {"Js 4d 4c 4h 4s", 6, Game(43, 11), {{9, 3360}}},
        {"Js 4d 4c 4h 4s", 6, Game(43, 12), {{9, 720}}},
        {"Js 4d 4c 4h 4s", 6, Game(43, 1), {{9, 240}}},
        // ---- AB, keep three ----
        {"Ts Js Qs 2d 7c", 16, Game(41), {{1, 1}, {2, 2}, {5, 42}}},
        {"Ah 2h 3h 4s 9d", 16, Game(41), {{2, 1}, {19, 0}, {5, 44}}},
        {"Ah 2h 3h 4s 9d", 16, AB(kBQ | kWSF), {{19, 1}, {2, 0}, {5, 44}}},
        {"2c 3c 5c 4h 9s", 16, Game(41), {{2, 2}, {5, 43}}},
        {"2c 3c 5c 4h 9s", 16, AB(kBQ | kWSF), {{2, 1}, {19, 1}, {5, 43}}},
        {"3d 4d 5d 6d 7d", 16, Game(41), {{2, 1}, {5, 27}}},
        {"3d 4d 5d 6d 7d", 22, Game(41), {{2, 0}, {5, 28}}},
        {"As Ks Qs 2d 3c", 16, Game(41), {{1, 1}, {5, 44}}},
        {"As Ks Qs Js Ts", 16, Game(41), {{1, 0}, {5, 28}}},
        {"9h Jh Kh Th 2s", 16, Game(41), {{2, 0}, {5, 36}}},
        {"7c 7d 7h 9s 9c", 16, Game(41), {{3, 46}, {13, 46}, {4, 67}}},
        {"7c 7d 7h 7s 2s", 16, Game(41), {{3, 0}, {4, 69}}},
        {"Ac Ad Ah 2s 3s", 16, Game(41), {{3, 46}, {11, 46}, {4, 66}}},
        {"5s 5d 9c 9h 5c", 16, Game(41), {{3, 0}, {4, 3}}},
        {"Ks Kd 4c 2h 8c", 16, Game(41), {{3, 1}, {14, 1}, {4, 9}}},
        {"4c 4d Kh 2s 8c", 16, Game(41), {{3, 1}, {12, 1}, {4, 9}}},
        {"4c Ks Kd 2h 8c", 16, Game(41), {{3, 1}, {14, 1}, {4, 9}}},
        {"5s 5d 9c 5h 5c", 16, Game(41), {{3, 0}, {4, 3}}},
        {"As Ks Qs 7d 2c", 16, Game(41), {{6, 15}, {7, 9}, {8, 27}, {1, 1}, {5, 44}, {9, 114}, {10, 871}}},
        {"As Ks Qs 7d 2c", 16, Game(43), {{9, 354}, {10, 631}}},
        {"As Ks Qs 7d 2c", 16, Game(43, 2), {{9, 396}, {10, 589}}},
        {"As Ks Qs 7d 2c", 16, Game(43, 0), {{9, 0}, {10, 985}}},
        {"5h 6h 7d Qc 2s", 16, Game(41), {{6, 48}, {9, 6}, {10, 991}}},
        {"5h 6h 7d Qc 2s", 16, Game(43), {{9, 27}}},
        {"Td Jd Qc Kh 4s", 16, Game(41), {{6, 40}}},
        {"Td Jd Qc Kh 4s", 16, Game(43, 13), {{9, 9}}},
        {"As 2d 3c 9h Kd", 16, Game(41), {{6, 16}}},
        {"Js Qs Ks 2d 3c", 16, Game(41), {{6, 30}}},
        {"2s 3s 4s 5s 6d", 16, Game(41), {{6, 21}}},
        {"9s Tc Jh 3d 3c", 16, Game(41), {{6, 48}, {9, 6}}},
        {"9s Tc Jh 3d 3c", 16, Game(43), {{9, 246}}},
        {"Jc Jd 4h 8s 2c", 16, Game(41), {{7, 84}, {8, 186}, {3, 1}, {14, 1}, {4, 9}, {9, 0}, {10, 801}}},
        {"Jc Jd 4h 8s 2c", 16, Game(43, 12), {{9, 0}, {10, 801}}},
        {"Jc Jd 4h 8s 2c", 16, Game(43), {{9, 801}, {10, 0}}},
        {"Jc Jd 4h 8s 2c", 16, Game(43, 11), {{9, 801}, {10, 0}}},
        {"8c 8d Kh Ks 2c", 16, Game(41), {{7, 86}, {8, 149}, {9, 0}}},
        {"8c 8d Kh Ks 2c", 16, Game(43), {{9, 0}}},
        {"8c 8d Kh Ks 2c", 16, Game(43, 2), {{9, 840}}},
        {"Qs Qd 9c 9h Qc", 16, Game(43), {{7, 44}, {8, 154}, {9, 880}}},
        {"Qs Qd 9c 9h Qc", 16, Game(41), {{9, 0}}},
        {"7c 7d 7h 2s Kc", 16, Game(41), {{7, 969}, {3, 46}, {4, 66}, {8, 0}, {9, 0}, {10, 0}}},
        {"3c 3d 3h 3s 9c", 16, Game(41), {{7, 1012}, {4, 69}}},
        {"Ac Ad Ah 2s 3s", 16, AB(kBQ | kR3K), {{25, 969}, {7, 0}}},
        {"Kc Kd 4h 8s 2c", 16, AB(kBQ | kR3K), {{28, 84}}},
        {"As 3d 9c Kh 2c", 16, AB(kBQ | kR3K), {{25, 3}, {26, 3}, {7, 3}}},
        // ---- AB, keep four ----
        {"Ts Js Qs Ks Ad", 26, Game(41), {{1, 1}, {2, 1}, {5, 7}}},
        {"Ts Js Qs Ks As", 26, Game(41), {{1, 0}, {2, 1}, {5, 7}}},
        {"Ts Js Qs Ks 9s", 26, Game(41), {{1, 1}, {2, 0}, {5, 7}}},
        {"Ac 2c 3c 4c 5d", 26, Game(41), {{2, 1}, {19, 0}, {5, 8}}},
        {"Ac 2c 3c 4c 5d", 26, AB(kBQ | kWSF), {{19, 1}, {2, 0}, {5, 8}}},
        {"Ac 2c 3c 4c 5c", 26, Game(41), {{1, 0}, {2, 0}, {19, 0}, {5, 8}}},
        {"2h 3h 4h 5h 9s", 26, Game(41), {{2, 2}, {5, 7}}},
        {"2h 3h 4h 5h 9s", 26, AB(kBQ | kWSF), {{19, 1}, {2, 1}}},
        {"9d Td Jd Qd 2s", 26, Game(41), {{2, 2}, {1, 0}, {5, 7}}},
        {"Ah Jh Qh Kh 2s", 26, Game(41), {{1, 1}, {2, 0}, {5, 8}}},
        {"As 2s 3s 5s 7d", 26, Game(41), {{2, 1}, {5, 8}}},
        {"As 2s 3s 5s 7d", 26, AB(kBQ | kWSF), {{19, 1}, {2, 0}}},
        {"7s 7d 7c 7h 2s", 26, Game(41), {{3, 47}, {13, 47}}},
        {"Js Jd Jc 4h Jh", 26, Game(41), {{3, 0}, {14, 0}, {4, 3}}},
        {"5s 5d 5c 9h 9d", 26, Game(41), {{3, 1}, {13, 1}, {4, 2}}},
        {"5s 5d 9c 9h 5c", 26, Game(41), {{4, 3}}},
        {"5s 5d 9c 9h 2c", 26, Game(41), {{4, 4}}},
        {"5s 6h 7d 8c Ks", 26, Game(41), {{6, 8}, {10, 39}}},
        {"5s 6h 7d 8c Ks", 26, Game(43, 2), {{9, 12}, {10, 27}}},
        {"5s 6s 7s 8s Kd", 26, Game(41), {{6, 6}, {2, 2}, {5, 7}, {10, 32}}},
        {"Ts Jh Qd Kc 2s", 26, Game(41), {{6, 8}, {9, 0}, {10, 39}}},
        {"Ts Jh Qd Kc 2s", 26, Game(43), {{9, 12}, {10, 27}}},
        {"Ts Jh Qd Kc 2s", 26, Game(43, 13), {{9, 3}, {10, 36}}},
        {"As 2h 3d 4c 9s", 26, Game(41), {{6, 4}, {9, 3}}},
        {"As 2h 3d 4c 9s", 26, Game(43, 0), {{9, 0}}},
        {"As Jh Qd Kc 4s", 26, Game(41), {{6, 4}, {9, 3}}},
        {"As Jh Qd Kc 4s", 26, Game(43, 13), {{9, 6}}},
        {"As Jh Qd Kc 4s", 26, Game(43), {{9, 12}}},
        {"As Ah 7d 9c 7s", 26, Game(41), {{7, 2}, {8, 5}, {9, 40}, {10, 0}}},
        {"As Ah 7d 9c 7s", 26, Game(43, 0), {{9, 0}, {10, 40}}},
        {"As Ah 7d 9c 7s", 26, AB(kBQ | kR3K), {{25, 2}, {7, 0}}},
        {"Ks Kh 7d 9c 7s", 26, Game(41), {{9, 0}, {10, 40}}},
        {"Ks Kh 7d 9c 7s", 26, Game(43, 13), {{9, 40}, {10, 0}}},
        {"Ks Kh 7d 9c 7s", 26, AB(kBQ | kR3K), {{28, 2}}},
        {"3s 3h 8d Jc 2s", 26, Game(43), {{9, 0}, {8, 6}, {7, 2}, {10, 39}}},
        {"3s 3h 8d Jc 2s", 26, Game(43, 2), {{9, 39}, {10, 0}}},
        {"3s 3h 8d Jc 2s", 26, AB(kBQ | kR3K), {{26, 2}}},
        {"7s 7h 7d Kc 7c", 26, Game(41), {{7, 44}, {4, 3}}},
        {"8s 8h Kd Kc Ks", 26, Game(41), {{8, 44}, {4, 3}}},
        {"9s 9h 9d 9c 2s", 26, Game(43, 2), {{6, 0}, {7, 0}, {8, 0}, {9, 0}, {3, 47}, {13, 47}, {10, 0}}},
        // ---- XB, discard all ----
        {"As 5d 9c Qh Ks", 0, Game(42),
         {{1, 2},      {2, 20},    {3, 344},  {4, 2124},  {5, 2814},   {6, 6408},  {7, 15308}, {8, 39933},
          {9, 32388},  {10, 1386533}, {11, 0}, {12, 66},   {13, 72},    {14, 22},   {15, 0},    {16, 24},
          {17, 0},     {18, 6},    {19, 2},   {20, 9},    {21, 12},    {22, 3},    {23, 48},   {24, 40},
          {25, 886},   {26, 10152}, {27, 31869}, {28, 5156}, {29, 30}, {30, 12}}},
        {"Qs Qd 5c 8h 3s", 0, Game(44),
         {{1, 2},       {2, 17},    {3, 387},   {4, 2271},  {5, 2817},   {6, 5803},  {7, 15290}, {8, 35127},
          {9, 131955},  {10, 1283927}, {11, 22}, {12, 44},  {13, 72},    {14, 44},   {15, 11},   {16, 14},
          {17, 10},     {18, 12},   {19, 2},    {20, 8},    {21, 16},    {22, 8},    {23, 44},   {24, 40},
          {25, 3380},   {26, 7645}, {27, 38556}, {28, 6760}, {29, 20},  {30, 22}}},
        {"7s 7d 7c 7h 2d", 0, Game(44),
         {{1, 4},       {2, 11},    {3, 473},   {4, 2838},  {5, 2820},   {6, 4590},  {7, 16800}, {8, 34524},
          {9, 177120},  {10, 1223100}, {11, 20}, {12, 40},  {13, 80},    {14, 60},   {15, 11},   {16, 14},
          {17, 12},     {18, 24},   {19, 3},    {20, 8},    {21, 20},    {22, 12},   {23, 55},   {24, 60},
          {25, 3360},   {26, 7600}, {27, 50616}, {28, 10080}, {29, 24}, {30, 33}}},
        {"Th Jh Qh Kh Ah", 0, Game(42), {{1, 3}, {2, 28}, {19, 3}}},
        // ---- XB, keep one ----
        {"As Ks Qd 5c 9h", 1, Game(42),
         {{1, 0}, {19, 1}, {2, 0}, {3, 52}, {11, 22}, {15, 12}, {17, 10}, {20, 3}, {21, 4}, {22, 1}}},
        {"3s 4s 7d 7c Qh", 1, Game(42), {{3, 53}, {12, 22}, {15, 1}, {16, 8}, {20, 4}, {23, 5}, {29, 11}, {30, 2}}},
        {"3s 4s 7d 7c Qh", 3, Game(42), {{3, 9}, {11, 1}, {12, 1}, {13, 5}, {14, 2}, {2, 5}}},
        {"Ts Js Qs 2d 9c", 1, Game(42),
         {{1, 0}, {2, 1}, {3, 52}, {11, 1}, {12, 2}, {13, 23}, {14, 1}, {21, 4}, {23, 11}, {24, 10}}},
        {"5s 6d 7c 8h 9s", 1, Game(42), {{2, 3}, {19, 1}}},
        {"5s 6d 7c 8h 9s", 1, XB(kAll & ~kWSF), {{2, 4}, {19, 0}}},
        {"Kd 8d 3d Ac 6h", 1, Game(42),
         {{1, 1}, {2, 1}, {3, 52}, {14, 22}, {18, 10}, {22, 3}, {24, 4}, {29, 2}, {30, 11}}},
        {"As Ad 7c 9h Qs", 1, Game(42),
         {{4, 141}, {5, 329}, {6, 447}, {25, 927}, {26, 492}, {7, 740}, {28, 370}, {8, 1017}, {27, 5976},
          {9, 23118}, {10, 144798}}},
        {"As Ad 7c 9h Qs", 1, Game(44), {{9, 30099}}},
        {"As Ad 7c 9h Qs", 1, XB(kAll & ~(kR3K | k2PJ)), {{7, 2529}, {8, 6993}}},
        {"As Ad 7c 9h Qs", 1, Game(44, 0), {{9, 0}}},
        {"Js 2d 7c 9h Qs", 1, Game(42),
         {{4, 288}, {5, 329}, {2, 1}, {6, 623}, {25, 160}, {26, 361}, {7, 722}, {28, 2859}, {27, 7983}, {8, 891},
          {9, 4356}, {10, 159740}}},
        {"Js 2d 7c 9h Qs", 1, Game(44), {{9, 11001}}},
        {"5s Jd 7c Ah Qs", 1, Game(42), {{27, 2583}, {8, 6291}, {6, 1019}, {9, 2289}}},
        {"5s Jd 7c Ah Qs", 1, Game(44), {{9, 8934}}},
        {"Kd Kc 5s 9h 4s", 1, Game(42),
         {{4, 141}, {5, 493}, {1, 1}, {2, 1}, {6, 446}, {28, 1255}, {27, 6102}, {8, 891}, {9, 4578}}},
        {"Kd Kc 5s 9h 4s", 1, Game(44), {{9, 32274}}},
        {"Th Jh Qh Kh Ah", 5, Game(42), {{5, 69}, {6, 336}, {25, 2658}, {27, 7722}, {8, 1152}, {9, 32388}}},
        {"3s 4s 5d 2c 6s", 3, Game(42), {{6, 628}, {5, 490}}},
        // ---- XB, keep two ----
        {"As Ks 2c 7h Qd", 6, Game(42), {{3, 2}, {10, 12702}}},
        {"As Ks 2c 7h Qd", 6, Game(44, 0), {{9, 0}, {10, 14991}}},
        {"5s 6s 2c 7h Kd", 6, Game(42), {{2, 4}, {5, 161}}},
        {"5s 6s 7s 2c Kd", 6, Game(42), {{2, 1}, {5, 119}}},
        {"As 5s 2c 7h Kd", 6, Game(42), {{19, 1}, {2, 0}, {5, 164}}},
        {"As 5s 2c 7h Kd", 6, XB(kAll & ~kWSF), {{19, 0}, {2, 1}, {5, 164}}},
        {"2s 3s 9c 7h Kd", 6, Game(42), {{2, 1}, {19, 1}, {5, 163}}},
        {"As Ts 2c 7h Kd", 6, Game(42), {{1, 1}, {2, 0}, {5, 164}}},
        {"Js Qs 2c 7h 3d", 6, Game(42), {{1, 1}, {2, 2}, {5, 162}}},
        {"Ts Ks 2c 7h Qs", 6, Game(42), {{1, 0}, {2, 0}, {5, 120}}},
        {"Qs Ks As 7h Ts", 6, Game(42), {{1, 0}, {2, 0}, {5, 84}}},
        {"9s Ks 2c 7h 3d", 6, Game(42), {{2, 1}, {5, 164}}},
        {"2s 6s 3s 7h Kd", 6, Game(42), {{2, 0}, {5, 120}}},
        {"As 6s 2c 7h Kd", 6, Game(42), {{1, 0}, {2, 0}, {19, 0}, {5, 165}}},
        {"As Kd 7c 7h 2s", 6, Game(42),
         {{3, 2}, {17, 1}, {22, 1}, {4, 18}, {25, 123}, {28, 131}, {26, 9}, {7, 20}, {27, 717}, {8, 0}}},
        {"Kd As 7c 7h 2s", 6, Game(42),
         {{3, 2}, {17, 1}, {22, 1}, {4, 18}, {25, 123}, {28, 131}, {26, 9}, {7, 20}, {27, 717}, {8, 0}}},
        {"3s 2d 9h Jc Qd", 6, Game(42),
         {{3, 2}, {16, 2}, {4, 18}, {26, 250}, {7, 21}, {28, 6}, {25, 4}, {8, 603}, {27, 108}}},
        {"3s 2d 9h Jc Qd", 6, XB(kAll & ~kLK), {{12, 2}, {16, 0}}},
        {"7s 3d As Kh Qc", 6, Game(42),
         {{3, 2}, {23, 1}, {12, 1}, {4, 18}, {7, 143}, {26, 131}, {28, 6}, {25, 1}, {8, 621}, {27, 90}}},
        {"7s 3d As Kh Qc", 6, XB(kAll & ~kAK), {{13, 1}, {23, 0}}},
        {"4s 6d 2c 8h Td", 6, Game(42),
         {{3, 2}, {12, 1}, {23, 1}, {4, 18}, {7, 137}, {26, 128}, {28, 12}, {25, 4}, {8, 567}, {27, 144}}},
        {"4s 6d 2c 8h Td", 6, XB(kAll & ~(kBQ | kR3K | k2PJ)), {{3, 2}, {4, 18}, {7, 281}, {8, 711}}},
        {"9s 5d 9d 9c 9h", 6, Game(42),
         {{3, 1}, {13, 1}, {4, 0}, {7, 148}, {25, 4}, {26, 12}, {28, 12}, {8, 126}, {27, 72}}},
        {"Qs Ad Qd Ac 5h", 6, Game(42), {{3, 0}, {4, 4}, {28, 51}, {25, 43}, {26, 12}, {7, 21}, {27, 424}, {8, 0}}},
        {"7s 7d 2c 9h Kd", 6, Game(42),
         {{3, 45}, {13, 19}, {21, 4}, {23, 11}, {24, 11}, {4, 165}, {7, 1854}, {8, 1728}, {27, 864}}},
        {"7s 7d 2c 9h Kd", 6, XB(kAll & ~kAK), {{13, 45}, {21, 0}, {23, 0}, {24, 0}}},
        {"7s 7d 2c 9h Kd", 6, XB(kAll & ~kBQ), {{3, 45}, {13, 0}, {21, 0}, {23, 0}, {24, 0}}},
        {"As Ad 3c 9h Kd", 6, Game(42), {{11, 23}, {17, 11}, {15, 11}, {4, 165}, {25, 1854}, {27, 2592}, {8, 0}}},
        {"3s 3d Ac 9h Kd", 6, Game(42), {{12, 23}, {16, 8}, {20, 3}, {29, 11}, {26, 1854}, {8, 1848}, {27, 744}}},
        {"3s 3d Ac 9h Kd", 6, XB(kAll & ~kLK), {{12, 31}, {20, 3}, {29, 11}, {16, 0}}},
        {"Qs Qd Ac 9h Kd", 6, Game(42), {{14, 23}, {18, 7}, {22, 3}, {30, 12}, {28, 1854}, {27, 2592}, {8, 0}}},
        {"Qs Qd Ac 9h Kd", 6, XB(kAll & ~(kHK | kR3K | k2PJ)),
         {{14, 30}, {22, 3}, {30, 12}, {7, 1854}, {8, 2592}}},
        {"7s 7d 7c 9h Kd", 6, Game(42), {{3, 0}, {13, 0}, {4, 108}, {7, 969}, {8, 1893}, {27, 885}}},
        {"7s 7d 7c 7h Kd", 6, Game(42), {{3, 0}, {7, 0}, {4, 45}, {8, 2064}, {27, 906}}},
        {"Js Jd Jc Qh Qd", 6, Game(42), {{4, 111}, {28, 968}, {27, 2816}, {8, 0}}},
        {"5s 9d 2c 7h Kd", 6, Game(42), {{6, 48}}},
        {"9s Kd 2c 7h 3d", 6, Game(42), {{6, 64}}},
        {"4s 8d 2c 7h Kd", 6, Game(42), {{6, 48}}},
        {"3s 7d 2c 9h Kd", 6, Game(42), {{6, 64}}},
        {"As Kd 2c 7h Qd", 6, Game(42), {{6, 48}}},
        {"As Ks 2c 7h Qd", 6, Game(42), {{6, 47}, {1, 1}}},
        {"Ts Ad 2c 7h 3d", 6, Game(42), {{6, 64}}},
        {"As 5s 2c 7h Qd", 6, Game(42), {{6, 47}}},
        {"As 6d 2c 7h Qd", 6, Game(42), {{6, 0}}},
        {"2s 3d 9c 7h Qd", 6, Game(42), {{6, 128}}},
        {"Js Qd 2c 7h 9d", 6, Game(42), {{6, 160}}},
        {"Qs Kd 2c 7h 3d", 6, Game(42), {{6, 128}}},
        {"Ts Jd 2c 7h 9d", 6, Game(42), {{6, 196}}},
        {"5s 9s 2c 7h Kd", 6, Game(42), {{6, 47}, {2, 1}}},
        {"Qs Qd 3c 9h 5d", 6, Game(44), {{9, 11559}}},
        {"Qs Qd 3c 9h 5d", 6, Game(44, 2), {{9, 11559}}},
        {"Qs Qd 3c 9h 5d", 6, Game(44, 13), {{9, 0}}},
        {"Qs Qd 3c 9h 5d", 6, Game(44, 1), {{9, 0}}},
        {"Qs Qd 3c 9h 5d", 6, Game(44, 14), {{9, 0}}},
        {"Qs Qd 3c 9h 5d", 6, Game(44, -1), {{9, 0}}},
        {"Ks Kd 3c 9h 5d", 6, Game(44, 13), {{9, 11559}}},
        {"Ks Kd 3c 9h 5d", 6, Game(44, 1), {{9, 0}}},
        {"As Ad 3c 9h Kd", 6, Game(44, 1), {{9, 11559}}},
        {"As Ad 3c 9h Kd", 6, Game(44, 14), {{9, 11559}}},
        {"As Ad 3c 9h Kd", 6, Game(44, 0), {{9, 0}}},
        {"Qs Qd Qc 9h 5d", 6, Game(44), {{9, 12360}}},
        {"Qs Qd Qc Qh 5d", 6, Game(44), {{9, 13200}}},
        {"As Kd 3c 9h 5d", 6, Game(44), {{9, 4800}}},
        {"As Kd 3c 9h 5d", 6, Game(44, 13), {{9, 4578}}},
        {"As Kd 3c 9h 5d", 6, Game(44, 1), {{9, 2289}}},
        {"As Kd 3c 9h 5d", 6, Game(44, 0), {{9, 0}}},
        {"Kd As 3c 9h 5d", 6, Game(44), {{9, 4800}}},
        {"Kd As Ac 9h 5d", 6, Game(44, 1), {{9, 1602}}},
        {"Kd As Ac 9h 5d", 6, Game(44), {{9, 4233}}},
        {"Kd As Ac Ah Ad", 6, Game(44, 1), {{9, 0}}},
        {"Kd As Ac Ah Ad", 6, Game(44), {{9, 2880}}},
        {"5s Kd 3c 9h 7d", 6, Game(44), {{9, 2733}}},
        {"5s Kd 3c 9h 7d", 6, Game(44, 13), {{9, 2511}}},
        {"5s Kd 3c 9h 7d", 6, Game(44, 1), {{9, 222}}},
        {"5s Kd 3c 9h 7d", 6, Game(44, 2), {{9, 6696}}},
        {"5s 7d 3c 9h 2d", 6, Game(44), {{9, 666}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 13), {{9, 444}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 1), {{9, 222}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 0), {{9, 0}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 8), {{9, 1446}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 7), {{9, 3735}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 6), {{9, 3957}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 5), {{9, 6246}}},
        {"5s 7d 3c 9h 2d", 6, Game(44, 2), {{9, 6696}}},
        {"2s 2d 3c 9h 5d", 6, Game(44, 2), {{9, 11559}}},
        {"2s 2d 3c 9h 5d", 6, Game(44, 3), {{9, 0}}},
        {"Qs Kd 3c 9h 5d", 6, Game(44), {{9, 4800}}},
        {"Qs Kd 3c 9h 5d", 6, Game(44, 13), {{9, 2511}}},
        {"Qs Kd 3c 9h 5d", 6, Game(44, 1), {{9, 222}}},
        {"Ks 5d Kc Kh Kd", 6, Game(44), {{9, 480}}},
        {"Ks 5d Kc Kh Kd", 6, Game(44, 1), {{9, 240}}},
        {"5s 9d As Ac Ah", 6, Game(44, 1), {{9, 0}}},
        {"5s 9d As Ac Ah", 6, Game(44), {{9, 444}}},
        // ---- XB, keep three ----
        {"As Ks Qs 7h 2d", 16, Game(42), {{1, 1}, {2, 0}, {5, 44}, {6, 15}}},
        {"As Ts Js Qs 2d", 16, Game(42), {{1, 0}, {5, 36}, {6, 12}}},
        {"Ts Js Qs 7h 2d", 16, Game(42), {{1, 1}, {2, 2}, {5, 42}, {6, 45}}},
        {"9s Ts Js Qs Ks", 16, Game(42), {{2, 1}, {5, 27}, {6, 36}}},
        {"3s 4s 5s 9h Kd", 16, Game(42), {{19, 1}, {2, 2}, {5, 42}, {6, 45}}},
        {"3s 4s 5s 9h Kd", 16, XB(kAll & ~kWSF), {{19, 0}, {2, 3}, {5, 42}, {6, 45}}},
        {"3s 4s 5s 6s Kd", 16, Game(42), {{19, 1}, {2, 0}, {5, 35}, {6, 39}}},
        {"As 2s 3s 9h Kd", 16, Game(42), {{19, 1}, {5, 44}, {6, 15}}},
        {"2s 3s 6s 9h Kd", 16, Game(42), {{2, 1}, {5, 44}, {6, 15}}},
        {"As Kd Qc 7h 2d", 16, Game(42), {{1, 0}, {2, 0}, {19, 0}, {5, 0}, {6, 16}}},
        {"As Td Kc 7h 2d", 16, Game(42), {{6, 16}}},
        {"As 3d 5c 7h Kd", 16, Game(42), {{6, 16}}},
        {"As 2d 6c 7h Kd", 16, Game(42), {{6, 0}}},
        {"9s Td Jc 7h 2d", 16, Game(42), {{6, 44}}},
        {"Js Qd Kc Ah Td", 16, Game(42), {{6, 21}}},
        {"7s 7d 7c 2h Kd", 16, Game(42), {{3, 46}, {21, 4}, {23, 11}, {24, 11}, {13, 20}, {4, 66}}},
        {"7s 7d 7c 2h Kd", 16, XB(kAll & ~kBQ), {{3, 46}, {13, 0}, {21, 0}, {23, 0}, {24, 0}}},
        {"As Ad Ac 3h Qd", 16, Game(42), {{3, 46}, {17, 11}, {15, 11}, {11, 24}, {4, 66}}},
        {"3s 3d 3c Ah 4d", 16, Game(42), {{3, 46}, {16, 7}, {20, 3}, {29, 12}, {12, 24}, {4, 66}}},
        {"3s 3d 3c Ah 4d", 16, XB(kAll & ~kLK), {{12, 31}, {16, 0}, {20, 3}, {29, 12}}},
        {"Ks Kd Kc Ah Qd", 16, Game(42), {{3, 46}, {18, 7}, {22, 3}, {30, 12}, {14, 24}, {4, 66}}},
        {"Ks Kd Kc Ah Qd", 16, XB(kAll & ~kHK), {{14, 31}, {18, 0}, {22, 3}, {30, 12}}},
        {"7s 7d 7c 7h Kd", 16, Game(42), {{3, 0}, {13, 0}, {4, 69}}},
        {"9s 9d 3c 2h Kd", 16, Game(42), {{3, 1}, {23, 1}, {4, 9}}},
        {"9s 9d 3c 2h Kd", 16, XB(kAll & ~kAK), {{13, 1}, {23, 0}}},
        {"9s 9d Qc 2h Kd", 16, Game(42), {{24, 1}}},
        {"9s 9d Ac 2h Kd", 16, Game(42), {{21, 1}}},
        {"9s 9d 6c 7h 2d", 16, Game(42), {{13, 1}}},
        {"2s 2d Ac 7h Kd", 16, Game(42), {{20, 1}, {4, 9}}},
        {"2s 2d Ac 7h Kd", 16, XB(kAll & ~kAK), {{16, 1}, {20, 0}}},
        {"2s 2d Ac 7h Kd", 16, XB(kAll & ~kLK), {{20, 1}}},
        {"2s 2d Ac 7h Kd", 16, XB(kAll & ~(kAK | kLK)), {{12, 1}}},
        {"Ks Kd Ac 7h 2d", 16, Game(42), {{22, 1}}},
        {"Ks Kd Ac 7h 2d", 16, XB(kAll & ~kAK), {{18, 1}}},
        {"Js Jd Qc 7h 2d", 16, Game(42), {{18, 1}}},
        {"As Ad 3c 7h Kd", 16, Game(42), {{15, 1}}},
        {"As Ad Kc 7h 2d", 16, Game(42), {{17, 1}}},
        {"4s 4d Jc 7h 2d", 16, Game(42), {{29, 1}}},
        {"Qs Qd 3c 7h 2d", 16, Game(42), {{30, 1}}},
        {"2s 2d Ac 2h Kd", 16, Game(42), {{3, 0}, {4, 6}}},
        {"9s 9d 3c 3h 2d", 16, Game(42), {{3, 1}, {23, 1}, {4, 5}}},
        {"As Ad 7c 9h Ks", 16, Game(42), {{25, 84}, {27, 186}, {8, 0}, {7, 0}, {26, 0}, {28, 0}}},
        {"As Ad 7c 9h Ks", 16, XB(kAll & ~(kR3K | k2PJ)), {{7, 84}, {8, 186}, {27, 0}}},
        {"5s 5d Kc 9h 2s", 16, Game(42), {{7, 84}, {27, 144}, {8, 42}}},
        {"3s Kd Kc 9h 2s", 16, Game(42), {{28, 84}, {27, 186}, {8, 0}}},
        {"7s 7d 7c 7h Ks", 18, Game(42), {{7, 0}, {8, 48}, {27, 150}}},
        {"Ks 7d 7c 7h 2s", 16, Game(42), {{7, 43}, {8, 45}, {27, 147}}},
        {"As Ad Ac 7h 9s", 16, Game(42), {{4, 66}, {25, 969}, {8, 0}, {27, 0}}},
        {"As Ad Ac Ah 7s", 16, Game(42), {{4, 69}, {25, 1012}}},
        {"As Kd 7c 9h 2s", 16, Game(42), {{25, 3}, {28, 3}, {7, 3}, {27, 27}, {8, 0}}},
        {"As Kd 7c 7h 2s", 16, Game(42), {{25, 3}, {28, 3}, {7, 1}, {27, 21}}},
        {"2s 5d 9c Th Js", 16, Game(42), {{26, 3}, {7, 6}, {8, 27}, {27, 0}}},
        {"As Ad 7c 9h Ks", 16, Game(44), {{9, 801}}},
        {"As Ad 7c 9h Ks", 16, Game(44, 1), {{9, 801}}},
        {"As Ad 7c 9h Ks", 16, Game(44, 0), {{9, 0}}},
        {"Qs Qd 4c 9h Js", 16, Game(44), {{9, 801}}},
        {"Qs Qd 4c 9h Js", 16, Game(44, 2), {{9, 801}}},
        {"Qs Qd 4c 9h Js", 16, Game(44, 1), {{9, 0}}},
        {"Qs Qd 4c 9h Js", 16, Game(44, 13), {{9, 0}}},
        {"7s 7d 7c 7h Ks", 18, Game(44, 7), {{9, 880}}},
        {"Ks 7d 7c 7h 2s", 16, Game(44, 13), {{9, 0}}},
        {"As Kd 7c 9h 2s", 16, Game(44, 1), {{9, 114}}},
        {"As Kd 7c 9h 2s", 16, Game(44, 14), {{9, 114}}},
        {"As Kd 7c 9h 2s", 16, Game(44), {{9, 234}}},
        {"As Kd 7c 9h 2s", 16, Game(44, 0), {{9, 0}}},
        {"As Kd 7c 7h 2s", 16, Game(44, 1), {{9, 117}}},
        {"2s 5d 9c Th Js", 16, Game(44), {{9, 18}}},
        {"2s 5d 9c Th Js", 16, Game(44, 1), {{9, 6}}},
        {"2s 5d 9c Th Js", 16, Game(44, 2), {{9, 396}}},
        {"As Ad Ac 7h 9s", 16, Game(44, 2), {{9, 0}}},
        // ---- XB, keep four ----
        {"5s 5d 5c 5h Kd", 26, Game(42), {{3, 47}, {13, 20}, {21, 4}, {23, 12}, {24, 11}, {10, 0}}},
        {"5s 5d 5c 5h Kd", 27, Game(42), {{4, 3}, {7, 44}, {10, 0}}},
        {"As Ks Qs Js 2d", 26, Game(42), {{1, 1}, {2, 0}, {5, 8}, {6, 3}}},
        {"As Ks Qs Js Ts", 26, Game(42), {{1, 0}, {5, 8}, {6, 3}}},
        {"Ts Js Qs Ks 2d", 26, Game(42), {{1, 1}, {2, 1}, {5, 7}, {6, 6}}},
        {"Ts Js Qs Ks 9s", 26, Game(42), {{1, 1}, {2, 0}, {5, 7}, {6, 6}}},
        {"9s Ts Js Ks 2d", 26, Game(42), {{2, 1}, {1, 0}, {5, 8}, {6, 3}}},
        {"5s 6s 8s 9s 2d", 26, Game(42), {{2, 1}, {5, 8}, {6, 3}}},
        {"2c 3c 4c 5c Kd", 26, Game(42), {{19, 1}, {2, 1}, {5, 7}, {6, 6}}},
        {"2c 3c 4c 5c Kd", 26, XB(kAll & ~kWSF), {{19, 0}, {2, 2}}},
        {"Ad 2d 3d 4d 5h", 26, Game(42), {{19, 1}, {2, 0}, {5, 8}, {6, 2}}},
        {"Ad 2d 3d 5d 4s", 26, Game(42), {{19, 1}, {2, 0}, {5, 8}, {6, 2}}},
        {"Ad 2d 3d 5d 4s", 26, XB(kAll & ~kWSF), {{2, 1}, {19, 0}}},
        {"2h 3h 4h 6h 5d", 26, Game(42), {{2, 1}, {19, 0}, {5, 8}, {6, 2}}},
        {"3h 4d 5c 6s 7h", 26, Game(42), {{6, 7}}},
        {"As 2d 3c 4h 9s", 26, Game(42), {{6, 4}}},
        {"As Kd Qc Jh 9s", 26, Game(42), {{6, 4}}},
        {"As 2d 3c Kh 9s", 26, Game(42), {{6, 0}}},
        {"Ks Kd Kc Kh Jd", 26, Game(42), {{3, 47}, {18, 7}, {22, 4}, {30, 12}, {14, 24}}},
        {"Js Jd Jc Jh As", 26, Game(42), {{3, 47}, {18, 8}, {22, 3}, {30, 12}, {14, 24}}},
        {"Js Jd Jc Jh As", 26, XB(kAll & ~kHK), {{22, 3}, {30, 12}, {14, 32}, {18, 0}}},
        {"7s 7d 7c 7h As", 26, Game(42), {{3, 47}, {21, 3}, {23, 12}, {24, 12}, {13, 20}}},
        {"7s 7d 7c 7h As", 26, XB(kAll & ~kHK), {{24, 0}, {13, 32}}},
        {"7s 7d 7c 7h As", 26, XB(kAll & ~kBQ), {{3, 47}, {13, 0}, {21, 0}, {23, 0}, {24, 0}}},
        {"Ts Td Tc Th Ks", 26, Game(42), {{21, 4}, {23, 12}, {24, 11}, {13, 20}}},
        {"Ts Td Tc Th Ks", 26, XB(kAll & ~kAK), {{13, 47}, {21, 0}, {23, 0}, {24, 0}}},
        {"3s 3d 3c 3h 4d", 26, Game(42), {{3, 47}, {16, 7}, {20, 4}, {29, 12}, {12, 24}}},
        {"4s 4d 4c 4h As", 26, Game(42), {{16, 8}, {20, 3}, {29, 12}, {12, 24}}},
        {"4s 4d 4c 4h As", 26, XB(kAll & ~kLK), {{20, 3}, {29, 12}, {12, 32}, {16, 0}}},
        {"As Ad Ac Ah 2d", 26, Game(42), {{3, 47}, {17, 12}, {15, 11}, {11, 24}}},
        {"8s 8d 8c 3h Kd", 26, Game(42), {{3, 1}, {23, 1}, {4, 3}, {7, 43}}},
        {"8s 8d 8c Kh 2d", 26, Game(42), {{3, 1}, {24, 1}, {4, 3}, {7, 43}}},
        {"8s 8d 8c Kh 2d", 26, XB(kAll & ~kAK), {{13, 1}, {24, 0}}},
        {"8s 8d 8c Ah 2d", 26, Game(42), {{21, 1}}},
        {"8s 8d 8c Kh 8h", 26, Game(42), {{3, 0}, {13, 0}, {24, 0}, {4, 3}, {7, 44}}},
        {"3s 3d 3c Ah 2d", 26, Game(42), {{3, 1}, {20, 1}, {4, 3}, {26, 43}}},
        {"3s 3d 3c Kh 2d", 26, Game(42), {{29, 1}, {26, 43}}},
        {"As Ad Ac 3h 2d", 26, Game(42), {{15, 1}, {4, 3}, {25, 43}}},
        {"As Ad Ac Kh 2d", 26, Game(42), {{17, 1}, {25, 43}}},
        {"Js Jd Jc Ah 2d", 26, Game(42), {{3, 1}, {22, 1}, {4, 3}, {28, 43}}},
        {"Js Jd Jc 3h 2d", 26, Game(42), {{30, 1}, {28, 43}}},
        {"5s 5d Jc Jh 9d", 26, Game(42), {{4, 4}, {3, 0}, {7, 0}, {28, 0}}},
        {"5s 5d Jc Jh 5h", 26, Game(42), {{4, 3}}},
        {"As Ad 7c 9h 2d", 26, Game(42), {{25, 2}}},
        {"As Ad 7c 9h 2d", 26, XB(kAll & ~kR3K), {{7, 2}, {25, 0}}},
        {"As Ad 7c 9h Ah", 26, Game(42), {{25, 1}}},
        {"3s 3d 7c 9h 2d", 26, Game(42), {{26, 2}}},
        {"Qs Qd 7c 9h 2d", 26, Game(42), {{28, 2}}},
        {"8s 8d 7c 9h 2d", 26, Game(42), {{7, 2}}},
        {"5s 5d 9h 9c Kd", 26, Game(42), {{8, 43}, {27, 0}}},
        {"5s 5d 9h 9c 9s", 26, Game(42), {{8, 44}}},
        {"Js Jd 5h 5c 5s", 26, Game(42), {{27, 44}, {8, 0}}},
        {"Js Jd 5h 5c 5s", 26, XB(kAll & ~k2PJ), {{8, 44}, {27, 0}}},
        {"Js Jd 5h 5c 2s", 26, Game(42), {{27, 43}}},
        {"5s 5d 9h Kc 2d", 26, Game(42), {{8, 3}, {27, 3}}},
        {"5s 5d 9h Kc 2d", 26, XB(kAll & ~k2PJ), {{8, 6}, {27, 0}}},
        {"5s 5d 9h Kc Kd", 26, Game(42), {{8, 3}, {27, 2}}},
        {"5s 9d 9h Kc 5d", 26, Game(42), {{8, 2}, {27, 3}}},
        {"4s 7d 9h 9c 4d", 26, Game(42), {{8, 5}, {27, 0}}},
        {"As Ad 4h 7c 9d", 26, Game(42), {{27, 6}, {8, 0}}},
        {"As Ad 4h 7c 9d", 26, XB(kAll & ~k2PJ), {{8, 6}}},
        {"As 2d 3h 4c 5d", 26, Game(42), {{8, 0}, {27, 0}}},
        {"5s 5d 5h 9c 9d", 26, Game(42), {{8, 0}, {27, 0}}},
        {"As Ad 4h 7c 9d", 26, Game(44, 1), {{9, 39}}},
        {"As Ad 4h 7c 9d", 26, Game(44), {{9, 39}}},
        {"As Ad 4h 7c 9d", 26, Game(44, 14), {{9, 39}}},
        {"As Ad 4h 7c 9d", 26, Game(44, 0), {{9, 0}}},
        {"As Ad 4h 7c Ah", 26, Game(44, 1), {{9, 40}}},
        {"Ks Kd 4h 7c 9d", 26, Game(44, 1), {{9, 0}}},
        {"Ks Kd 4h 7c 9d", 26, Game(44), {{9, 39}}},
        {"Qs Qd 4h 7c 4d", 26, Game(44), {{9, 40}}},
        {"Js Jd 4h 7c 4d", 26, Game(44), {{9, 0}}},
        {"Js Jd 4h 7c 4d", 26, Game(44, 11), {{9, 40}}},
        {"4h 7c Js Jd 4d", 26, Game(44, 11), {{9, 40}}},
        {"2s 2d 4h 7c 9d", 26, Game(44, 2), {{9, 39}}},
        {"2s 3d 4h 7c 9d", 26, Game(44, 2), {{9, 12}}},
        {"As Kd Qh 7c Kh", 26, Game(44), {{9, 8}}},
        {"As Kd Qh 7c Kh", 26, Game(44, 1), {{9, 3}}},
        {"As Kd Qh 7c Kh", 26, Game(44, 0), {{9, 0}}},
        {"4h 7c 8s Kd Kh", 26, Game(44), {{9, 2}}},
        {"9h Th Jh Qh 2c", 26, Game(44), {{9, 3}}},
        {"9h Th Jh Qh Qc", 26, Game(44), {{9, 2}}},
        {"As 3d 4h 7c 9d", 26, Game(44, 14), {{9, 3}}},
        {"Ks 3d 4h 7c 9d", 26, Game(44, 14), {{9, 0}}},
        {"Ks 3d 4h 7c 9d", 26, Game(44, -1), {{9, 0}}},
        {"As Ad Kh Kc 9d", 26, Game(44), {{9, 0}}},
        {"Qs Qd Qh 7c 9d", 26, Game(44), {{9, 0}}},
    };
    // Every caller indexes into this one vector, so its order fixes which cases a stride in
    // CheckWorkedHolds visits.
    return cases;
}

// The high-pair ranks the option and a chart import accept; the evaluator
// and the counters read the others differently.
inline bool Accepted(int highPair) { return highPair >= 0 && highPair <= 13; }

// The sets of random deals: the four games, game 41 and 42 at their fixed
// rank, 43 and 44 and the flag sets at every accepted rank in turn.
struct RandomSet {
    // For games 41 and 42 this keeps kGameRank, so Load leaves each game's own rank unless
    // sweepHighPair is set.
    Rules rules;
    // When true, CheckRandomDeals replaces the rank on every deal; the rank in rules is then only
    // a starting value that the first deal overwrites.
    bool sweepHighPair;
};

// Returned by value as eight sets, ready to be the values of a parameterized test; each test then
// gets its own RandomSet copy.
inline std::vector<RandomSet> RandomSets() {
    // The two AB flag sets differ in kBQ, and the two XB sets differ in kAK, so each pair shows
    // one flag switched on and off.
    return {
        {Game(41), false},          {Game(42), false},          {Game(43), true},
        {Game(44), true},           {AB(kBase), true},          {AB(kWSF | kR3K), true},
        {XB(kAll), true},           {XB(kAll & ~kAK), true},
    };
}

// gtest accepts only letters, digits and underscores in parameter names, so this omits the spaces
// Name uses. The rank is left out because a sweeping set changes it on every deal.
inline std::string SetName(const ::testing::TestParamInfo<RandomSet>& info) {
    // A reference into the parameter, used only to build the name.
    const Rules& r = info.param.rules;
    // Game sets are named by number alone, e.g. "game43", since their flags are not read.
    if (r.game != 0) return "game" + std::to_string(r.game);
    // Flag sets are named by family and mask value, so two sets of one family must differ in flags
    // to get distinct names.
    return std::string(r.family == Family::AB ? "AB" : "XB") + "flags" + std::to_string(r.flags);
}

// gtest finds this overload by argument-dependent lookup in the parameter's namespace and uses it
// to print a RandomSet in failure messages, instead of dumping its bytes.
inline void PrintTo(const RandomSet& set, std::ostream* os) { *os << Name(set.rules); }

// The worked hold of every `every`-th case against brute force, under the
// rules of the case and under a row for every category of its family.
inline void CheckWorkedHolds(std::size_t every) {
    // One counting run is started before any case is loaded; each Load, Deal and Drive below then
    // runs inside it.
    TestSupport::StartCountingRun();
    // A check already made in this call is skipped. Keys join the hand, the hold and Name, so the
    // same hand and hold under identical rules run once.
    std::set<std::string> seen;
    // A stride of 1 visits every case; a stride of 3 visits indexes 0, 3, 6 and so on, so larger
    // strides give quicker tests over a spread of the table.
    for (std::size_t i = 0; i < Worked().size(); i += every) {
        const WorkedCase& w = Worked()[i];
        // Game ranks and refused ranks fall back to 10 for the every-category rules. Game(43, 20)
        // and Game(43, 10) both give AB(kBase, 10), so for "As Ks Qs Js Ts" hold 0 the second of
        // them is caught by the key check.
        const int highPair = w.rules.highPair == kGameRank || !Accepted(w.rules.highPair) ? 10 : w.rules.highPair;
        // AB cases widen to kBase and XB cases to kAll, so every flagged category of the family
        // gets a row while the worked hold is counted again.
        const Rules everyCategory = w.rules.family == Family::AB ? AB(kBase, highPair) : XB(kAll, highPair);
        // The case's own rules come first, then the widened ones; both are copies held in a
        // temporary initializer list.
        for (const Rules& rules : {w.rules, everyCategory}) {
            // A case with a refused rank, such as Game(43, -3), is skipped under its own rules,
            // and only its rank-10 widening is compared with brute force. Game rules with
            // kGameRank always pass this test.
            if (rules.highPair != kGameRank && !Accepted(rules.highPair)) continue;
            // The insert's second member is false when the key was already in the set, which is
            // what skips the repeat.
            if (!seen.insert(std::string(w.hand) + std::to_string(w.hold) + Name(rules)).second) continue;
            // Rules, then hand, then counter; the counter reads both the rules and the dealt hand.
            Load(rules);
            Deal(w.hand);
            Drive(rules);
            // Only the case's hold is compared, as both ends of the range; the expectation passes
            // when no difference is reported as text. EXPECT keeps going after a mismatch, so
            // every later case is still checked.
            EXPECT_EQ(TestSupport::FirstDifferenceFromBruteForce(Evaluator(rules), w.hold, w.hold), "")
                << w.hand << " hold " << w.hold << " " << Name(rules);
        }
    }
}

// Every hold of the first `deals` seeded random deals of a set against brute
// force; the discard-all hold (1,533,939 draws) on the first deal only.
inline void CheckRandomDeals(const RandomSet& set, int deals) {
    // Started once per set, before the generator is seeded and any deal is made.
    TestSupport::StartCountingRun();
    // The seed depends only on the game and the flag mask, not the rank. Game 43, for example,
    // always starts from 4100 + 43000 = 47100, so a failing deal comes back on a rerun, and a flag
    // set (game 0) seeds with 4100 plus its mask.
    Platform::SeedRandom(4100 + static_cast<std::uint64_t>(set.rules.game * 1000 + set.rules.flags));
    for (int deal = 0; deal < deals; ++deal) {
        // A per-deal copy, so the sweep never changes the set passed in.
        Rules rules = set.rules;
        // Because 3 and 14 share no factor, the first 14 deals already take every rank. Deals 0 to
        // 4 give 0, 3, 6, 9 and 12, and deal 5 gives 15 % 14 = 1.
        if (set.sweepHighPair) rules.highPair = (deal * 3) % 14;  // 0..13, each at least once in 19 deals
        // The rules are loaded again on each deal because the rank may have changed since the last
        // one.
        Load(rules);
        // The next hand from the seeded generator; its text is read back for the failure message.
        TestSupport::DealRandomHand();
        Drive(rules);
        // The first deal compares from hold 0 and later deals from hold 1. ASSERT returns from
        // this helper at the first mismatch, so later deals of the set are not run and the message
        // names the rules and the deal that failed.
        ASSERT_EQ(TestSupport::FirstDifferenceFromBruteForce(Evaluator(rules), deal == 0 ? 0 : 1), "")
            << Name(rules) << " " << TestSupport::DealText();
    }
}

}  // namespace HighPairCounterCases
