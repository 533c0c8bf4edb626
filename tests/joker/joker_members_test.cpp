// The JK (game 15) and JX (game 16) joker members: the joker counter's body
// with its rank splits. Worked deals per member, the splits over every set of
// four kept naturals, and the splits merged back into the J2 member's counts.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "counting/holds.h"
#include "joker/joker_counter.h"
#include "joker/joker_driver.h"
#include "joker/joker_tables.h"
#include "joker_fixture.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"

namespace {

using JokerTest::Deal;
using Module_Count_J::C_Count_J;

// Sentinel for the flag fields of Worked: -1 leaves the flag as LoadJokerGame left it, and any
// other value overwrites it with value != 0, so 0 clears it.
constexpr int kAsLoaded = -1;

// One case worked by hand: a deal, the positions kept, and the draws expected in some categories
// of the hold's joker row. With othersZero, every category from 1 to the member's last that is not
// listed, except 9, must read 0.
struct Worked {
    const char* deal;
    const char* kept;  // positions kept, the joker's included
    std::vector<std::pair<int, int>> counts;  // category, draws after the driver's widening
    bool othersZero = false;  // every other category the member writes is 0
    int bonusQuads = kAsLoaded, ranked3K = kAsLoaded;  // 0: the flag cleared
};

// Builds a bitmask from position digits, with '1' as bit 0 and '5' as bit 4, and turns it into the
// hold's pattern number. For example, "123" gives mask 7, and "" gives mask 0, the hold that draws
// all five.
int PatternOf(const std::string& kept) {
    std::uint8_t mask = 0;
    for (char c : kept) mask |= static_cast<std::uint8_t>(1u << (c - '1'));
    return Holds::PatternOfMask(mask);
}

// Does not derive from JokerWild and has no SetUp, so each case loads its game itself; host_
// collects the messages of the runs.
class JokerMembers : public ::testing::Test {
protected:
    // Values each deal with the game's driver and compares the joker row of
    // the hold against the worked counts.
    void CheckWorked(Integer game, void (*driver)(), int lastCategory, const std::vector<Worked>& table) {
        // Reloads the game for every case, so a flag one case overrides never reaches the next
        // case.
        for (const Worked& w : table) {
            SCOPED_TRACE(std::string(w.deal) + " keeping " + w.kept);
            JokerTest::LoadJokerGame(game);
            // The overrides come after loading and before the driver runs, so the driver's count
            // sees the overridden flags.
            if (w.bonusQuads != kAsLoaded) Module1::F_BonusQuads = w.bonusQuads != 0;
            if (w.ranked3K != kAsLoaded) Module1::F_Ranked3K = w.ranked3K != 0;
            Deal(w.deal);
            driver();
            const int h = PatternOf(w.kept);
            // With a joker dealt, the hold reaches its C_Count_J row through Comp_JW; without one,
            // the hold's pattern is its own row. Comp_JW gives 32 for holds with no row, so a case
            // that drops a dealt joker fails here instead of reading a wrong row.
            const Integer row = Module1::HN_Jokers != 0 ? Module_Count::Comp_JW(h) : h;
            ASSERT_NE(row, 32);
            // Indexed by category, so categories up to 30 can be marked as listed.
            std::array<bool, 31> listed{};
            for (const auto& [category, draws] : w.counts) {
                listed[static_cast<std::size_t>(category)] = true;
                EXPECT_EQ(C_Count_J(row, category), draws) << "category " << category;
            }
            // Without othersZero, only the listed categories are checked, and the member may write
            // anything elsewhere.
            if (!w.othersZero) continue;
            for (int c = 1; c <= lastCategory; ++c) {
                // Category 9 is never required to be zero.
                if (c != 9 && !listed[static_cast<std::size_t>(c)]) {
                    EXPECT_EQ(C_Count_J(row, c), 0) << "category " << c;
                }
            }
        }
    }
    TestSupport::RecordingHost host_;
};

TEST_F(JokerMembers, WorkedDealsOfTheJKMember) {
    // The cases with bonusQuads 0 expect the four-of-a-kind categories 11-14 to fold into 3 and
    // five of a kind (15-18) into 8. For example, drawing all five of "2d 7c 9d Jh Kc":
    // 172+388+776+260 = 1596 in category 3, and 1+2+4+1 = 8 in category 8.
    const std::vector<Worked> kTable = {
        // no natural kept
        {"2d 7c 9d Jh Kc", "", {{1, 12}, {2, 93}, {4, 1818}, {5, 1765}, {6, 6999}, {7, 53898}, {11, 172}, {12, 388},
                                {13, 776}, {14, 260}, {15, 1}, {16, 2}, {17, 4}, {18, 1}, {10, 112176}}, true},
        {"7s 7d 7c 7h 2c", "", {{17, 5}, {6, 5859}, {10, 108486}}},
        {"Ts Js Qs Ks As", "", {{1, 15}, {2, 125}}},
        {"2d 7c 9d Jh Jk", "5", {{6, 7320}, {7, 58968}, {10, 122486}}},
        {"2d 7c 9d Jh Kc", "", {{3, 1596}, {8, 8}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}},
         false, 0},
        // one natural kept
        {"2d 7c 9d Jh Kc", "5", {{1, 4}, {2, 3}, {4, 180}, {5, 158}, {6, 321}, {7, 5070}, {11, 4}, {12, 9}, {13, 18},
                                 {14, 137}, {18, 1}, {10, 10310}}, true},
        {"2d 7c 9d Jh Kc", "2", {{2, 16}, {4, 180}, {5, 149}, {6, 856}, {7, 5070}, {11, 4}, {12, 9}, {13, 149},
                                 {14, 6}, {17, 1}, {10, 9775}}, true},
        {"2d 7c 9d Jh As", "5", {{1, 4}, {2, 4}, {5, 212}, {6, 408}, {11, 132}, {15, 1}, {10, 10168}}},
        {"7s 7d 7c 7h 2c", "1", {{2, 16}, {5, 204}, {6, 1008}, {7, 2970}, {11, 4}, {12, 9}, {13, 20}, {14, 12},
                                 {10, 11972}}, true},
        {"7s 7d 7c 7h 5c", "5", {{6, 567}, {10, 9828}}},
        {"Qs Qd Qc Qh Ac", "5", {{1, 1}, {6, 315}, {10, 10080}}},
        {"2d 7c 9d Jh Jk", "45", {{1, 4}, {2, 9}, {4, 189}, {6, 667}, {7, 5373}, {10, 10672}}},
        // two naturals kept
        {"Js Qs 2d 7c 9h", "12", {{1, 3}, {2, 4}, {5, 48}, {14, 6}, {4, 9}, {7, 303}, {6, 93}, {10, 615}}, true},
        {"Js Qs Jk 2d 7c", "123", {{1, 3}, {2, 4}, {5, 48}, {14, 6}, {4, 9}, {7, 312}, {6, 105}, {10, 641}}, true},
        {"7s 7d 7c 2h Kh", "12", {{13, 46}, {4, 66}, {7, 969}, {10, 0}}, true},
        {"7s 7d 2c 2h Kh", "12", {{17, 1}, {13, 90}, {4, 64}, {7, 926}, {10, 0}}, true},
        {"7s 7d Jk 7c Kh", "123", {{13, 47}, {4, 69}, {7, 1012}, {10, 0}}, true},
        {"As 4s 9d Jc Kh", "12", {{2, 3}, {5, 52}, {6, 45}, {11, 3}, {12, 3}, {4, 9}, {7, 303}, {10, 663}}, true},
        {"Ad Kc 2s 7h 9s", "12", {{6, 48}, {11, 3}, {14, 3}, {4, 9}, {7, 303}, {10, 715}}, true},
        {"Ts Ks As Qd 3c", "12", {{1, 1}, {2, 2}, {5, 42}, {6, 58}, {13, 3}, {14, 3}, {4, 9}, {7, 303}, {10, 660}}, true},
        {"5h 9h 2s 7c Jd", "12", {{2, 3}, {5, 52}, {6, 37}, {13, 6}, {4, 9}, {7, 303}, {10, 671}}, true},
        {"2c 3c Tc 8h Kd", "12", {{2, 5}, {5, 40}, {6, 75}, {12, 6}, {4, 9}, {7, 303}, {10, 643}}, true},
        {"7s 9d 7c 7h 2s", "12", {{13, 3}, {4, 3}, {7, 235}, {6, 112}, {10, 728}}, true},
        // three naturals kept
        {"As Ks Qs 5d 7c", "123", {{1, 2}, {5, 8}, {6, 6}, {7, 9}, {10, 22}}, true},
        {"As Ks Qs Js 7c", "123", {{1, 1}, {5, 8}, {6, 6}, {7, 9}, {10, 23}}, true},
        {"Kh Qh Jh Th 2c", "123", {{1, 1}, {2, 1}, {5, 7}, {6, 9}, {7, 9}, {10, 20}}, true},
        {"Ah 2h 3h 4h 9s", "123", {{2, 1}, {5, 8}, {6, 6}, {7, 9}, {10, 23}}, true},
        {"2h 3h 4h Qs 9s", "123", {{2, 3}, {5, 7}, {6, 9}, {7, 9}, {10, 19}}, true},
        {"6d 7d 9d Qs Ks", "123", {{2, 3}, {5, 7}, {6, 9}, {7, 9}, {10, 19}}, true},
        {"9s 9d 9c 5d 7c", "123", {{17, 1}, {13, 46}, {10, 0}}, true},
        {"9s 9d 9c 9h 7c", "123", {{13, 47}}, true},
        {"As Ad Ac 5d 7c", "123", {{8, 1}, {3, 46}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0}, {17, 0}, {18, 0}},
         false, 0},
        {"9s 9d Kd 5d 7c", "123", {{13, 2}, {4, 3}, {7, 42}, {10, 0}}, true},
        {"9s 9d Kd 9h Kc", "123", {{13, 1}, {4, 2}, {7, 44}}, true},
        {"5s 9d 9c 5d 7c", "123", {{13, 2}, {4, 2}, {7, 43}, {10, 0}}, true},
        {"Kh Qh Jh 3h 2h", "123", {{1, 2}, {2, 1}, {5, 5}, {6, 9}, {7, 9}, {10, 21}}, true},
        {"5s 6d 8c Kd 2c", "123", {{6, 12}, {7, 9}, {10, 26}}, true},
        {"9s 9d 9c Jk 7c", "1234", {{17, 1}, {13, 47}, {10, 0}}, true},
        {"9s 9d 4c Jk 7c", "1234", {{13, 2}, {4, 3}, {7, 43}, {10, 0}}, true},
        // three naturals kept: straights
        {"5s 6d 7s 4c 8d", "123", {{1, 0}, {2, 0}, {6, 14}}},
        {"5s 6s 7s 2c Kd", "123", {{1, 0}, {2, 4}, {6, 12}}},
        {"5s 6s 7s 3s 9d", "123", {{1, 0}, {2, 3}, {6, 11}}},
        {"Th Jh Qh 2c 3c", "123", {{1, 2}, {2, 2}, {6, 12}}},
        {"Th Jh Qh Kh 2s", "123", {{1, 1}, {2, 2}, {6, 12}}},
        {"Th Jh Qh 9h Ah", "123", {{1, 1}, {2, 1}, {6, 12}}},
        {"Ac Qc Kc Tc Jd", "123", {{1, 1}, {2, 0}, {6, 5}}},
        {"2d 3d 4d Jk Ad", "1234", {{1, 0}, {2, 2}, {6, 9}}},
        // four naturals kept: one hand
        {"As Ad Ac Ah 2s", "1234", {{15, 1}}, true},
        {"Qs 5d Qc Qh 2s", "1234", {{14, 1}}, true},
        {"Qs 5d Qc Qh 2s", "1234", {{3, 1}, {14, 0}}, false, 0},
        {"2s 2d Kc 2h 9s", "1234", {{12, 1}}, true},
        {"Ts Js Qs Ks 2d", "1234", {{1, 1}}, true},
        {"9s Ts Js Qs 2d", "1234", {{2, 1}}, true},
        {"3s 3d 9c 9h 2d", "1234", {{4, 1}}, true},
        {"2s 2d 7c Kh 9d", "1234", {{7, 1}}, true},
    };
    // Game 15 with its own driver, checking categories 1 to 18 on the othersZero cases.
    CheckWorked(15, Module_Count::Seek_Strategy_JK, 18, kTable);
}

TEST_F(JokerMembers, WorkedDealsOfTheJXMember) {
    // With both flags cleared, JX's rank groups fold back as well. For the all-five draw of "2s 3s
    // Ts Ks Kh", 5070+10380+28005+11067 = 54522 in category 7, 172+260+904+344 = 1680 in 3, and
    // 1+1+5+2 = 9 in 8.
    const std::vector<Worked> kTable = {
        // no natural kept
        {"2s 3s Ts Ks Kh", "", {{1, 11}, {2, 116}, {15, 1}, {16, 1}, {17, 5}, {18, 2}, {11, 172}, {12, 260}, {13, 904},
                                {14, 344}, {4, 1872}, {5, 1924}, {6, 7601}, {19, 5070}, {21, 10380}, {7, 28005},
                                {20, 11067}, {10, 110630}}, true},
        {"7s 7d 7c 7h 9s", "", {{6, 5733}, {4, 2178}, {13, 732}, {10, 108612}}},
        {"As Ks Qs Js Ts", "", {{1, 15}, {15, 0}, {18, 0}}},
        {"Td Jd Qd Kd Jk", "5", {{1, 15}, {2, 129}, {18, 0}, {4, 1998}, {6, 7965}, {10, 121605}}},
        {"2s 3s Ts Ks Kh", "", {{8, 9}, {3, 1680}, {7, 54522}, {11, 0}, {12, 0}, {13, 0}, {14, 0}, {15, 0}, {16, 0},
                                {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 0}}, false, 0, 0},
        // one natural kept
        {"As 2h 7d 7c 9c", "1", {{1, 4}, {2, 4}, {4, 183}, {5, 212}, {6, 456}, {7, 1125}, {11, 132}, {12, 9}, {13, 17},
                                 {14, 12}, {15, 1}, {19, 2655}, {20, 720}, {21, 603}, {10, 10082}}, true},
        {"As Ts Js Qs Ks", "1", {{2, 4}, {4, 180}, {5, 52}, {6, 360}, {7, 1323}, {11, 132}, {12, 12}, {13, 21},
                                 {14, 3}, {15, 1}, {19, 2658}, {20, 369}, {21, 720}, {10, 10380}}, true},
        {"Ts Jd Qc Kh 2s", "1", {{1, 4}, {2, 12}, {4, 180}, {5, 149}, {6, 711}, {7, 3858}, {11, 4}, {12, 9}, {13, 152},
                                 {14, 3}, {17, 1}, {19, 240}, {20, 369}, {21, 603}, {10, 9920}}, true},
        {"9s 9d 9c 9h 3s", "1", {{2, 16}, {5, 149}, {6, 1008}, {7, 1290}, {11, 4}, {12, 9}, {13, 20}, {14, 12},
                                 {19, 258}, {20, 774}, {21, 648}, {10, 12027}}, true},
        {"5s 5d 5c 5h 6s", "5", {{2, 7}, {4, 198}, {5, 158}, {6, 441}, {7, 3600}, {11, 4}, {12, 12}, {13, 148},
                                 {14, 12}, {17, 1}, {19, 240}, {20, 720}, {21, 720}, {10, 9954}}, true},
        {"5s 5d 5c 5h 2h", "5", {{2, 2}, {6, 126}}},
        {"8d 8c 3s 4h Ks", "1", {{3, 84}, {7, 4446}}, false, 0, 0},
        {"7s 8s Kd 2c Jk", "15", {{2, 7}, {4, 189}, {5, 158}, {6, 873}, {7, 3891}, {11, 4}, {12, 9}, {13, 152},
                                  {14, 9}, {17, 1}, {19, 246}, {20, 618}, {21, 618}, {10, 10521}}, true},
        // two naturals kept
        {"As Ad 5c 9h Ks", "12", {{15, 1}, {11, 90}, {4, 63}, {19, 927}, {10, 0}}, true},
        {"As Ks 5c 9h Qd", "12", {{1, 3}, {5, 52}, {4, 9}, {11, 3}, {14, 3}, {19, 123}, {20, 132}, {21, 18}, {7, 30},
                                  {6, 37}, {10, 671}}, true},
        {"2s 6s 5c 9h Qd", "12", {{2, 3}, {5, 52}, {6, 37}, {10, 671}}},
        {"2s 7s 5c 9h Qd", "12", {{2, 0}, {5, 55}, {10, 708}}},
        {"As 5s 7c 9h Qd", "12", {{2, 3}, {5, 52}}},
        {"Ts Js 5c 9h Qd", "12", {{1, 3}, {2, 6}, {5, 46}, {6, 104}, {10, 604}}},
        {"Ts Js 5c 9h Qd", "12", {{3, 6}, {7, 303}}, false, 0, 0},
        {"7s 9d 7c 7h Qd", "12", {{4, 3}}},
        {"Js Jd Jc 9h 2d", "12", {{14, 46}, {4, 66}, {20, 969}, {10, 0}}, true},
        {"7s 7d Jk 5c 9h", "123", {{17, 1}, {13, 92}, {4, 66}, {7, 969}, {10, 0}}, true},
        // two naturals kept: straights
        {"5s 5d 7c 7d 7h", "12", {{6, 0}}},
        {"5s 6d Kc Kd Qh", "12", {{6, 144}}},
        {"5s 6s Kc Kd Qh", "12", {{6, 135}}},
        {"5s 6d 7c 7d 7h", "12", {{6, 96}}},
        {"As 5d 9c 9d 9h", "12", {{6, 48}}},
        {"As 7d 9c 9d 9h", "12", {{6, 0}}},
        {"As Kd 2c 3d 4h", "12", {{6, 48}}},
        {"As Ks 2c 3d 4h", "12", {{6, 45}}},
        {"4s 8d Kc Kd Kh", "12", {{6, 48}}},
        {"4s 9d Kc Kd Kh", "12", {{6, 0}}},
        {"2s 3d 9c 9d 9h", "12", {{6, 80}}},
        {"3s 7d Kc Kd Kh", "12", {{6, 48}}},
        {"Js Qd 2c 3d 4h", "12", {{6, 112}}},
        {"Ts Kd 2c 3d 4h", "12", {{6, 80}}},
        {"Ts Ks 2c 3d 4h", "12", {{6, 75}}},
        {"9s Ks 2c 3d 4h", "12", {{6, 45}}},
        {"Qs Ks As Ac Ad", "12", {{6, 53}}},
        {"5s 6d Kc Kd Jk", "125", {{6, 144}}},
        // three naturals kept
        {"As Ad 5s 4c 5h", "123", {{11, 2}, {4, 2}, {19, 43}, {10, 0}}, true},
        {"9s 9d Kd 5d 7c", "123", {{13, 2}, {4, 3}, {7, 42}, {10, 0}}, true},
        {"Qs Qd 3c 7d 8h", "123", {{14, 2}, {4, 3}, {20, 42}, {10, 0}}, true},
        {"Qs Qd 3c Qh 3h", "123", {{14, 1}, {4, 2}, {20, 44}}, true},
        {"3s 4d 4c 4h 8d", "123", {{12, 1}, {4, 3}, {21, 43}}, true},
        {"2s 9d Jc 9h 5c", "123", {{21, 3}, {7, 2}, {20, 3}, {10, 39}}, true},
        {"As Kd 4c 8h 7d", "123", {{19, 3}, {20, 3}, {21, 3}, {10, 38}}, true},
        {"As 2d 3c 4h 9s", "123", {{6, 7}, {19, 3}, {21, 6}, {10, 31}}, true},
        {"Ah Kh Qh 2c 3d", "123", {{1, 2}, {5, 8}, {6, 6}, {19, 3}, {20, 6}, {10, 22}}, true},
        {"5s 6d 8c Kd 2c", "123", {{6, 12}, {7, 9}, {10, 26}}, true},
        {"Ks Kd Kc 5d 7c", "123", {{18, 1}, {14, 46}}, true},
        {"Qs Qd 3c Jk 7c", "1234", {{14, 2}, {4, 3}, {20, 43}, {10, 0}}, true},
        {"2s 9d Jc Jk 5c", "1234", {{21, 3}, {7, 3}, {20, 3}, {10, 39}}, true},
        {"As Ad 5s 4c 5h", "123", {{7, 43}, {19, 0}, {20, 0}, {21, 0}}, false, kAsLoaded, 0},
        {"2s 9d Jc 9h 5c", "123", {{7, 8}, {19, 0}, {20, 0}, {21, 0}}, false, kAsLoaded, 0},
        // four naturals kept: one hand
        {"As Ad Ac Ah 2s", "1234", {{15, 1}}, true},
        {"7s 7d 7c 7h 2s", "1234", {{17, 1}}, true},
        {"As Ad Ac Ks 2d", "1234", {{11, 1}}, true},
        {"Ks Kd Kc As 2d", "1234", {{14, 1}}, true},
        {"Ks Kd Kc As 2d", "1234", {{3, 1}, {14, 0}}, false, 0},
        {"Ks Kd 5c 5h 2d", "1234", {{4, 1}}, true},
        {"Js Jd 2c 5h 9d", "1234", {{20, 1}}, true},
        {"Js Jd 2c 5h 9d", "1234", {{7, 1}}, true, kAsLoaded, 0},
        {"As Ad 2c 5h 9d", "1234", {{19, 1}}, true},
        {"3s 3d 7c Kh 2d", "1234", {{21, 1}}, true},
        {"Ts Td 2c 5h 9d", "1234", {{7, 1}}, true},
        {"Ts Js Qs Ks 2d", "1234", {{1, 1}}, true},
        {"As Ts Js Ks 2d", "1234", {{1, 1}}, true},
        {"9s Ts Js Qs 2d", "1234", {{2, 1}}, true},
        {"9s Ts Js Ks 2d", "1234", {{2, 1}}, true},
        {"As 2s 3s 4s 9d", "1234", {{2, 1}}, true},
        {"As 2s 3s 6s 9d", "1234", {{5, 1}}, true},
        {"As Td Jc Qh 2d", "1234", {{6, 1}}, true},
        {"2s 3d 4c 7h 9d", "1234", {{10, 1}}, true},
        {"As 2d Qc Kh 9d", "1234", {{10, 1}}, true},
    };
    // Game 16 with its own driver, checking categories 1 to 21.
    CheckWorked(16, Module_Count::Seek_Strategy_JX, 21, kTable);
}

// Every set of four kept naturals draws the joker once: the split members
// file its one hand where the J2 member does, four and five of a kind and
// (JX) three of a kind moved to the category of their rank group.
TEST_F(JokerMembers, FourKeptNaturalsSplitByRankGroup) {
    // Loads game 16 once; the three members are called directly with explicit split tables,
    // writing rows 26, 27 and 28 of C_Count_J for the same kept cards.
    JokerTest::LoadJokerGame(16);
    // Per-category totals of the JK and JX rows over every set of four, in long.
    std::array<long, 31> jk{}, jx{};
    // Positions 1 to 4 of D and E, where ForEachFourNaturals places each set.
    const Integer kept[4] = {1, 2, 3, 4};
    // Copies categories 1 to 21 of one C_Count_J row into an array indexed by category.
    const auto row = [](Integer r) {
        std::array<Integer, 31> counts{};
        for (int c = 1; c <= 21; ++c) counts[static_cast<std::size_t>(c)] = C_Count_J(r, c);
        return counts;
    };
    // Adds categories first..last into `into` and zeroes them, working on a copy. For example,
    // merge(k, 3, 11, 14) folds JK's four-of-a-kind split back into category 3.
    const auto merge = [](std::array<Integer, 31> counts, int into, int first, int last) {
        for (int c = first; c <= last; ++c) {
            counts[static_cast<std::size_t>(into)] += counts[static_cast<std::size_t>(c)];
            counts[static_cast<std::size_t>(c)] = 0;
        }
        return counts;
    };
    // Clears once before the walk; the rows are read back after each set's three calls.
    C_Count_J.Clear();
    JokerTest::ForEachFourNaturals([&](const int (&a)[4]) {
        // The same four kept cards counted three ways: without splits (J2), then with the JK and
        // JX split tables.
        Module_Count_J::CountJokerRow(26, 4, kept);
        Module_Count_J::CountJokerRow(27, 4, kept, Module_Count_J::kJokerSplitsJK);
        Module_Count_J::CountJokerRow(28, 4, kept, Module_Count_J::kJokerSplitsJX);
        const auto j2 = row(26), k = row(27), x = row(28);
        // Folds JK back to the J2 layout: 11-14 into 3 and 15-18 into 8; the next line then moves
        // 3 and 8 into the remainder 10.
        std::array<Integer, 31> merged = merge(merge(k, 3, 11, 14), 8, 15, 18);
        // No row of game 16 names 3 or 8: the J2 remainder holds them.
        merged[10] += merged[3] + merged[8];
        // Two chained checks: JK merged must equal J2, and JX with 19-21 folded into 7 must equal
        // JK.
        EXPECT_EQ(merged, j2) << JokerTest::Where(a);
        EXPECT_EQ(merge(x, 7, 19, 21), k) << JokerTest::Where(a);
        for (int c = 1; c <= 21; ++c) {
            jk[static_cast<std::size_t>(c)] += k[static_cast<std::size_t>(c)];
            jx[static_cast<std::size_t>(c)] += x[static_cast<std::size_t>(c)];
        }
        // A false return stops the walk at the first set that differs, instead of failing for each
        // of the C(52,4) = 270725 sets.
        return merged == j2 && merge(x, 7, 19, 21) == k;
    });
    // Four of a kind: A, 2-4, 5-10, J-K; five of a kind the same.
    EXPECT_EQ((std::array<long, 4>{jk[11], jk[12], jk[13], jk[14]}), (std::array<long, 4>{192, 576, 1152, 576}));
    // Each rank's four suits form one set, so five of a kind counts 1 for A, 3 for 2-4, 6 for 5-10
    // and 3 for J-K. The four-of-a-kind totals above are 4 trips × 48 fourth cards = 192 per rank:
    // A 192, 2-4 576, 5-10 1152, J-K 576.
    EXPECT_EQ((std::array<long, 4>{jk[15], jk[16], jk[17], jk[18]}), (std::array<long, 4>{1, 3, 6, 3}));
    // With game 16 loaded as is, no set files anything under the unsplit categories 3 or 8.
    EXPECT_EQ(jk[3] + jk[8], 0);
    // Three of a kind comes from a pair plus two other distinct ranks: 13 ranks × 6 pairs ×
    // C(12,2) = 66 rank pairs × 16 suit choices = 82368.
    EXPECT_EQ(jk[7], 82368);
    // JX three of a kind: A 19, 2-4 21, 5-10 7, J-K 20.
    EXPECT_EQ((std::array<long, 4>{jx[19], jx[21], jx[7], jx[20]}), (std::array<long, 4>{6336, 19008, 38016, 19008}));
    // The categories neither member splits total the same in JX as in JK. The JX three-of-a-kind
    // totals above follow the same count per rank group, for example aces 6 × 66 × 16 = 6336.
    for (int c : {1, 2, 4, 5, 6, 10}) EXPECT_EQ(jx[static_cast<std::size_t>(c)], jk[static_cast<std::size_t>(c)]) << c;
}

// On seeded deals, the three members on every hold: the split categories
// merged give the J2 member's counts (the remainder apart, which takes the
// categories the paytable rows name and is checked against brute force).
TEST_F(JokerMembers, MergedSplitsGiveTheJ2Counts) {
    // Game 16 is loaded once, and all three drivers then run on each deal.
    JokerTest::LoadJokerGame(16);
    std::vector<std::string> deals = {"2d 7c 9d Jh Kc", "7s 7d 7c 7h 2c", "Jk 7s 7d 7c 7h", "9s 9d 9c Jk 7c",
                                      "As Ad 5s 4c 5h", "Qs Qd Jk 3c Qh"};
    // A fixed seed keeps the 40 random deals the same on every run.
    std::mt19937 rng(1516);
    for (int i = 0; i < 40; ++i) {
        std::vector<Integer> pool;
        for (Integer c = 1; c <= 52; ++c) pool.push_back(c);
        std::shuffle(pool.begin(), pool.end(), rng);
        // Every odd deal has its card at position i % 5 replaced by the joker; the pool holds only
        // 1 to 52, so a deal never has two jokers.
        if (i % 2 == 1) pool[static_cast<std::size_t>(i % 5)] = JokerTest::kJoker;
        // Writes the deal back as text for Deal, inverting JokerTest::Card's 13*s + r + 1. For
        // example, card 40 gives rank index 0 and suit index 3, "Ah".
        std::string text;
        static const char* kRanks = "A23456789TJQK";
        static const char* kSuits = "sdch";
        for (int p = 0; p < 5; ++p) {
            const Integer c = pool[static_cast<std::size_t>(p)];
            if (c == JokerTest::kJoker) {
                text += "Jk ";
            } else {
                text += kRanks[(c - 1) % 13];
                text += kSuits[(c - 1) / 13];
                text += ' ';
            }
        }
        deals.push_back(text);
    }
    using Rows = std::array<std::array<Integer, 22>, 32>;
    // Runs one driver on the cards already dealt and copies categories 1 to 21 of the rows for
    // holds 0 to 30. Holds whose Comp_JW row is 32 stay all zero in every member, so they compare
    // equal.
    const auto rowsOf = [](void (*driver)()) {
        driver();
        Rows rows{};
        for (int h = 0; h <= 30; ++h) {
            const Integer r = Module1::HN_Jokers != 0 ? Module_Count::Comp_JW(h) : h;
            if (r == 32) continue;
            for (int c = 1; c <= 21; ++c) rows[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)] = C_Count_J(r, c);
        }
        return rows;
    };
    for (const std::string& text : deals) {
        SCOPED_TRACE(text);
        Deal(text);
        // Deal was called once, so the three drivers run in turn on the same D_cards, J2 first.
        const Rows j2 = rowsOf(Module_Count::Seek_Strategy_JW);
        const Rows k = rowsOf(Module_Count::Seek_Strategy_JK);
        const Rows x = rowsOf(Module_Count::Seek_Strategy_JX);
        for (int h = 0; h <= 30; ++h) {
            const auto& a = j2[static_cast<std::size_t>(h)];
            const auto& b = k[static_cast<std::size_t>(h)];
            const auto& c = x[static_cast<std::size_t>(h)];
            // JK's four-of-a-kind groups (11-14) sum to J2's category 3, and its five-of-a-kind
            // groups (15-18) sum to J2's category 8.
            EXPECT_EQ(b[11] + b[12] + b[13] + b[14], a[3]) << "hold " << h;
            EXPECT_EQ(b[15] + b[16] + b[17] + b[18], a[8]) << "hold " << h;
            // JX splits JK's category 7 into 19, 20, 21 and the part it keeps in 7, so the four
            // must sum to JK's 7.
            EXPECT_EQ(c[7] + c[19] + c[20] + c[21], b[7]) << "hold " << h;
            // Categories no member splits must agree across all three members.
            for (int cat : {1, 2, 4, 5, 6}) {
                EXPECT_EQ(b[static_cast<std::size_t>(cat)], a[static_cast<std::size_t>(cat)]) << "hold " << h << " category " << cat;
                EXPECT_EQ(c[static_cast<std::size_t>(cat)], a[static_cast<std::size_t>(cat)]) << "hold " << h << " category " << cat;
            }
            // JK leaves three of a kind whole, so its category 7 equals J2's.
            EXPECT_EQ(b[7], a[7]) << "hold " << h;
            // JX takes JK's four- and five-of-a-kind groups unchanged.
            for (int cat = 11; cat <= 18; ++cat) EXPECT_EQ(c[static_cast<std::size_t>(cat)], b[static_cast<std::size_t>(cat)]) << "hold " << h;
            // With game 16's flags as loaded, neither split member files anything under 3 or 8 on
            // any hold.
            EXPECT_EQ(b[3] + b[8] + c[3] + c[8], 0) << "hold " << h;
        }
    }
}

}  // namespace
