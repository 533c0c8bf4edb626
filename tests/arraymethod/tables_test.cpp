// Shape, ranks, scale, result blocks and block rule tables of the array
// method, and the tables' key.
#include <gtest/gtest.h>

#include "array_fixture.h"
#include "arraymethod/block_rules.h"
#include "arraymethod/tables_key.h"
#include "counting/binomial.h"
#include "counting/holds.h"

namespace ArrayTest {
namespace {

using Module2::Calc_Adr;

TEST(ArrayRanks, WorkedExamplesAndEndsOfEachRange) {
    // Calc_Adr reads the binomial table that Make_CombinC builds, so the table is made before any
    // rank is asked for.
    Module2::Make_CombinC();
    EXPECT_EQ(Calc_Adr(5, 17, 30, 44, 52, 4), 85576);
    EXPECT_EQ(Calc_Adr(5, 17, 30, 0, 52, 3), 5268);
    // The rank counts every pair that comes before the set in lexicographic order. Pairs whose
    // first card is 1 to 4 number 51 + 50 + 49 + 48 = 198, and (5, 17) is the 12th pair starting
    // at 5, giving 210.
    EXPECT_EQ(Calc_Adr(5, 17, 0, 0, 52, 2), 210);
    EXPECT_EQ(Calc_Adr(1, 2, 0, 0, 52, 2), 1);
    // The last set of each size ranks C(52, k): 1326 pairs, 22100 triples and 270725 quads. So
    // ranks run 1..C(n, k), with no rank 0 for a real set.
    EXPECT_EQ(Calc_Adr(51, 52, 0, 0, 52, 2), 1326);
    EXPECT_EQ(Calc_Adr(1, 2, 3, 0, 52, 3), 1);
    EXPECT_EQ(Calc_Adr(50, 51, 52, 0, 52, 3), 22100);
    EXPECT_EQ(Calc_Adr(1, 2, 3, 4, 52, 4), 1);
    EXPECT_EQ(Calc_Adr(49, 50, 51, 52, 52, 4), 270725);
    // Only sizes 2 to 4 are ranked; any other k gives 0 whatever the cards.
    for (Integer k : {1, 5, 0, 6}) EXPECT_EQ(Calc_Adr(1, 2, 3, 4, 52, k), 0) << k;
    // The table holds 0 where the upper index is 0 or below the lower one, and where the lower
    // index is 0. C(55, 5) = 3478761 shows it reaches a 55-card deck.
    EXPECT_EQ(Module2::CombinC(3, 4), 0);
    EXPECT_EQ(Module2::CombinC(0, 2), 0);
    EXPECT_EQ(Module2::CombinC(7, 0), 0);
    EXPECT_EQ(Module2::CombinC(52, 4), 270725);
    EXPECT_EQ(Module2::CombinC(55, 5), 3478761);
}

// Listing the sets of a size in lexicographic order gives 1, 2, 3, ...
TEST(ArrayRanks, EverySetInOrderRanksWithoutGapOrRepeat) {
    Module2::Make_CombinC();
    for (Integer n : {10, 52, 55}) {
        Integer r2 = 0, r3 = 0, r4 = 0;
        // The checks are folded into one flag rather than an EXPECT per set, so a fault gives one
        // failure per deck size and not thousands among the 270725 quads of 52 cards.
        bool ok = true;
        for (Integer a = 1; a <= n; ++a)
            for (Integer b = a + 1; b <= n; ++b) {
                ok = ok && Calc_Adr(a, b, 0, 0, n, 2) == ++r2;
                for (Integer c = b + 1; c <= n; ++c) {
                    ok = ok && Calc_Adr(a, b, c, 0, n, 3) == ++r3;
                    for (Integer d = c + 1; d <= n; ++d) ok = ok && Calc_Adr(a, b, c, d, n, 4) == ++r4;
                }
            }
        EXPECT_TRUE(ok) << n;
        // Each counter ends at the number of sets of its size, so the highest rank equals C(n, k)
        // and no rank is skipped.
        EXPECT_EQ(r2, Module_Count::Combin(n, 2));
        EXPECT_EQ(r3, Module_Count::Combin(n, 3));
        EXPECT_EQ(r4, Module_Count::Combin(n, 4)) << n;  // 341,055 at 55 cards
    }
}

TEST(ArrayScale, FactorsByJokersPutEveryHoldOnTheScaleL) {
    // N_Jokers is global and is changed by every case, so it is saved and put back below.
    const Integer jokers = Module1::N_Jokers;
    const struct {
        Integer jokers;
        Int64 f[6];
    } cases[] = {
        {0, {5, 43, 473, 7095, 163185, 7669695}},
        {1, {5, 44, 495, 7590, 178365, 8561520}},
        {2, {2, 18, 207, 3243, 77832, 3813768}},
        {3, {10, 92, 1081, 17296, 423752, 21187600}},
    };
    for (const auto& c : cases) {
        Module1::N_Jokers = c.jokers;
        // Slot 32 is zeroed first, so the check at the end shows that Set_k_drawLCM leaves no
        // nonzero value there.
        Module2::k_drawLCM(32) = 0;
        Module2::Set_k_drawLCM();
        for (Integer h = 0; h <= 31; ++h) {
            const Integer kept = Holds::CardsKept(h);
            EXPECT_EQ(Module2::k_drawLCM(h), c.f[kept]) << c.jokers << " hold " << h;
            // Factor times draws is the same for every hold, so that product is the common scale
            // L. With one joker and two cards kept, 495 x C(48, 3) = 495 x 17296 = 8561520.
            EXPECT_EQ(Module2::k_drawLCM(h) * Module_Count::Combin(47 + c.jokers, 5 - kept), c.f[5]);
        }
        EXPECT_EQ(Module2::k_drawLCM(32), 0);
    }
    // The deck and scale of the tables in memory back: a later test may value
    // holds on them without a fill.
    Module1::N_Jokers = jokers;
    Module2::Set_k_drawLCM();
}

TEST(ArrayBlocks, ByGameAndPowerAces) {
    TestSupport::RecordingHost host;
    const struct {
        Integer game;
        bool powerAces;
        Integer blocks;
    } cases[] = {{12, false, 1}, {12, true, 3}, {13, true, 3}, {1, true, 1}, {28, true, 4},
                 {91, true, 1}, {45, false, 3}, {58, false, 3}, {14, false, 2}, {21, false, 3}};
    // Power aces give 3 blocks in games 12 and 13 but none extra in games 1 and 91. Game 28 has 4
    // blocks with them on, and games 14, 21, 45 and 58 have several blocks without them.
    for (const auto& c : cases) {
        LoadGame(c.game, c.powerAces);
        EXPECT_EQ(Module2::Blocks(), c.blocks) << c.game << " " << c.powerAces;
    }
    // LoadGame sets the power-aces flag from the case, so it is cleared before the next test.
    Module2::F_PowerAces = false;
}

TEST(ArrayBlocks, TheTwoIndexSpacesConvertBothWays) {
    // Result index j + N k and row id j + 100 k, game 21 (N = 21, 3 blocks).
    EXPECT_EQ(Module2::RowIdOfResultIndex(44, 21, 3), 202);
    EXPECT_EQ(Module2::RowIdOfResultIndex(21, 21, 3), 21);
    EXPECT_EQ(Module2::RowIdOfResultIndex(22, 21, 3), 101);
    // All 63 indexes of three 21-row blocks come back unchanged after the round trip.
    for (Integer e = 1; e <= 63; ++e)
        EXPECT_EQ(Module2::ResultIndexOfRowId(Module2::RowIdOfResultIndex(e, 21, 3), 21, 3), e);
    EXPECT_EQ(Module2::RowIdOfResultIndex(170, 170, 1), 170);
}

// ---- block rule tables ----

class BlockRules : public ::testing::Test {
protected:
    void TearDown() override {
        // Cases set these global flags, and they must not carry into later tests.
        Module2::F_PowerAces = false;
        Module2::F_SetFullPayTable = false;
    }
    TestSupport::RecordingHost host;
};

TEST_F(BlockRules, MapEntriesOfTheEdgeCases) {
    const struct {
        Integer game;
        bool powerAces;
        Integer id;
        Integer row;
    } cases[] = {
        {28, false, 350, 65}, {28, false, 312, 83}, {19, false, 198, 36}, {19, false, 189, 37},
        {14, false, 139, 24}, {15, false, 139, 36}, {16, false, 139, 42}, {17, false, 139, 42},
        {18, false, 139, 42}, {21, false, 139, 42}, {22, false, 139, 42}, {23, false, 139, 42},
        {28, false, 139, 42}, {19, false, 139, 46}, {21, false, 250, 44},
        {37, false, 118, 40}, {37, false, 115, 28}, {37, false, 107, 40}, {37, false, 100, 46},
        {37, false, 139, 46}, {40, false, 122, 59}, {40, false, 166, 69}, {40, false, 139, 70},
        {12, true, 118, 36}, {12, true, 218, 66}, {12, true, 111, 59}, {12, true, 211, 89},
        {12, true, 101, 60}, {12, true, 139, 60},
        // Every id block 0 maps gets its block entries, also 1 and 39.
        {45, false, 201, 90}, {45, false, 239, 90}, {58, false, 157, 42}, {58, false, 257, 63},
    };
    for (const auto& c : cases) {
        LoadGame(c.game, c.powerAces);
        Module2::ApplyBlockRules();
        // InvRH maps a row id to a result index. Ids are not rows: in game 37 both 118 and 107 map
        // to 40, and 100 and 139 both map to 46.
        EXPECT_EQ(Module1::InvRH(c.id), c.row) << "game " << c.game << " id " << c.id;
    }
}

TEST_F(BlockRules, Game45WithBothQualifiedCardsOfOneRankMapsTheirPair) {
    LoadGame(45);
    // The map is built from the qualified power cards, so they are set before ApplyBlockRules
    // runs.
    Module_Count::qualifiedpowercard(1) = 1;   // ace of spades
    Module_Count::qualifiedpowercard(2) = 27;  // ace of clubs
    Module2::ApplyBlockRules();
    EXPECT_EQ(Module1::InvRH(201), 90);
}

TEST_F(BlockRules, JokerBlocksRepeatBlock0TimesTheMultiplier) {
    LoadGame(14);
    Module2::ApplyBlockRules();
    for (Integer r = 1; r <= 12; ++r) {
        // Game 14 has 12 rows, so row r of block 1 is index 12 + r. Its pay matches block 0, and
        // id 100 + r takes the hand and multiplier of id r.
        EXPECT_EQ(Module1::RHO(12 + r), Module1::RHO(r)) << r;
        EXPECT_EQ(Module1::RH(100 + r), Module1::RH(r));
        EXPECT_EQ(Module1::RHOM(100 + r), Module1::RHOM(r));
    }
    LoadGame(16);
    Module1::J_PayMulti(1) = 2;
    Module2::ApplyBlockRules();
    // Game 16 has 21 rows, so block 1 pays twice block 0 once J_PayMulti(1) is 2.
    for (Integer r = 1; r <= 21; ++r) EXPECT_EQ(Module1::RHO(21 + r), 2 * Module1::RHO(r)) << r;
    EXPECT_EQ(Module1::RHO(42), 0);
    // Block pays are derived afresh each time: a second call changes nothing.
    const Double before = Module1::RHO(22);
    Module2::ApplyBlockRules();
    EXPECT_EQ(Module1::RHO(22), before);
}

TEST_F(BlockRules, WildJokerBlocksAndNames) {
    LoadGame(38);
    Module2::ApplyBlockRules();
    EXPECT_EQ(Module1::RHO(24), 1000);
    EXPECT_EQ(Module1::RH(101), 10);
    EXPECT_EQ(Module1::RHOM(101), 2.0);
    LoadGame(37);
    Module2::ApplyBlockRules();
    EXPECT_EQ(Module1::RHO(24), 800);
    EXPECT_EQ(Module1::RHO(25), 2000);
    LoadGame(39);
    // A pay entered in block 0 survives ApplyBlockRules and is carried into block 1 as 40 times
    // the joker multiplier, at index 33.
    Module1::RHO(3) = 40;
    Module2::ApplyBlockRules();
    EXPECT_EQ(Module1::RHO(3), 40);
    EXPECT_EQ(Module1::RHO(33), 40 * Module1::J_PayMulti(1));
    EXPECT_EQ(Module1::Rule_Name, "DEUCES WILD DELUXE + Joker w/BonusDraw");
    const struct {
        Integer game;
        const char* name;
        Integer jokers, rows;
    } names[] = {{22, "Ranked 3K DOUBLE JOKERS Aces+", 2, 21}, {23, "Ranked 3K DOUBLE JOKERS Kings+", 2, 21},
                 {14, "JOKER WILD", 1, 12}, {28, "Ranked 3K TRIPLE JOKERS", 3, 21}};
    for (const auto& c : names) {
        LoadGame(c.game);
        Module2::ApplyBlockRules();
        EXPECT_EQ(Module1::Rule_Name, c.name);
        // Loading the rules sets the joker count and the number of paying rows for each named
        // game.
        EXPECT_EQ(Module1::N_Jokers, c.jokers);  // what the rule setter loads
        EXPECT_EQ(Module1::N_HandswithReturn, c.rows);
    }
}

TEST_F(BlockRules, FullPaytableKeepsTheEnteredBlocksButMapsThem) {
    LoadGame(37);
    Module2::F_SetFullPayTable = true;
    // With a full paytable, the pays entered for every block row are kept as they are instead of
    // being derived from block 0. The id map is still built.
    for (Integer r = 24; r <= 46; ++r) Module1::RHO(r) = 7;
    Module1::RH(101) = 0;
    Module2::ApplyBlockRules();
    for (Integer r = 24; r <= 46; ++r) EXPECT_EQ(Module1::RHO(r), 7) << r;
    EXPECT_EQ(Module1::RH(101), 0);
    EXPECT_EQ(Module1::InvRH(118), 40);
    EXPECT_EQ(Module1::InvRH(139), 46);
}

TEST_F(BlockRules, PowerAcesKeepTheConstantsOutOfTheMultiplier) {
    LoadGame(12, true);
    Module1::A_PayMulti(1) = 2;
    Module1::A_PayMulti(2) = 4;
    // The adds are cleared first, so only rows 0 and 6 carry a constant in this case.
    Module1::B_PayAdd.Clear();
    Module1::B_PayAdd(6) = 25;
    Module1::B_PayAdd(0) = 3;
    Module1::RHO(6) = 165;
    Module1::RHO(29) = 1;
    Module2::ApplyBlockRules();
    // The constant is taken out before multiplying and added back after: 2 x (165 - 25) + 25 = 305
    // in block 1 and 4 x 140 + 25 = 585 in block 2.
    EXPECT_EQ(Module1::RHO(36), 305);
    EXPECT_EQ(Module1::RHO(66), 585);
    EXPECT_EQ(Module1::RH(106), Module1::RH(6));
    EXPECT_EQ(Module1::RH(206), Module1::RH(6));
    EXPECT_EQ(Module1::RHO(59), 2);
    EXPECT_EQ(Module1::RHO(89), 7);
    EXPECT_EQ(Module1::RHO(90), 3);  // row N of block 2 keeps the constant
    EXPECT_EQ(Module1::RHO(60), 0);
    // Game 45 multiplies the whole pay.
    LoadGame(45);
    Module1::RHO(6) = 160;
    Module2::ApplyBlockRules();
    // Game 45 has no constant taken out: block k pays the block-0 pay times A_PayMulti(k).
    EXPECT_EQ(Module1::RHO(36), 160 * Module1::A_PayMulti(1));
    EXPECT_EQ(Module1::RHO(66), 160 * Module1::A_PayMulti(2));
}

// ---- the key ----

class TablesKey : public ::testing::Test {
protected:
    // The key was recorded here without a fill: forget it, so that no later
    // test takes the tables in memory for the rules left loaded.
    void TearDown() override {
        Module2::F_PowerAces = false;
        Module2::F_AlreadyFillArray = false;
    }
    TestSupport::RecordingHost host;
};

// Each field of the key changed alone makes the tables stale; putting it
// back makes them valid again.
TEST_F(TablesKey, EachFieldAloneMakesTheTablesStale) {
    struct Field {
        const char* name;
        Integer game;
        std::function<void()> change, restore;
    };
    Integer keep = 0;
    // The change lambdas store the old value here by reference, so that restore puts back exactly
    // what was there.
    Double pay = 0;
    const Field fields[] = {
        {"game", 1, [] { Module_Count::gamekind = 2; }, [] { Module_Count::gamekind = 1; }},
        {"flag", 1, [] { Module1::F_WheelSF = !Module1::F_WheelSF; }, [] { Module1::F_WheelSF = !Module1::F_WheelSF; }},
        {"high pair", 43, [&] { keep = Module1::HighPair; Module1::HighPair = 3; }, [&] { Module1::HighPair = keep; }},
        {"qualified rank", 51, [&] { keep = Module_Count::qualifiedquads(2); Module_Count::qualifiedquads(2) = 12; },
         [&] { Module_Count::qualifiedquads(2) = keep; }},
        {"qualified card", 45, [&] { keep = Module_Count::qualifiedpowercard(1); Module_Count::qualifiedpowercard(1) = 40; },
         [&] { Module_Count::qualifiedpowercard(1) = keep; }},
        {"jokers", 14, [] { Module1::N_Jokers = 2; }, [] { Module1::N_Jokers = 1; }},
        {"rows", 1, [] { ++Module1::N_HandswithReturn; }, [] { --Module1::N_HandswithReturn; }},
        {"blocks", 12, [] { Module2::F_PowerAces = true; }, [] { Module2::F_PowerAces = false; }},
        {"order 3K", 21, [] { std::swap(Module1::RHO_Order_3K(1), Module1::RHO_Order_3K(2)); },
         [] { std::swap(Module1::RHO_Order_3K(1), Module1::RHO_Order_3K(2)); }},
        {"order 4K", 28, [] { std::swap(Module1::RHO_Order_4K(3), Module1::RHO_Order_4K(4)); },
         [] { std::swap(Module1::RHO_Order_4K(3), Module1::RHO_Order_4K(4)); }},
        {"compared pay", 31, [&] { pay = Module1::RHO(1); Module1::RHO(1) = pay + 1; }, [&] { Module1::RHO(1) = pay; }},
        {"compared pay", 28, [&] { pay = Module1::RHO(6); Module1::RHO(6) = pay + 1; }, [&] { Module1::RHO(6) = pay; }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.name);
        LoadGame(f.game);
        // Setting the flag records the key of the loaded rules. Each later read compares that key
        // with the current state, which is why the flag reads true again after restore without
        // being set.
        Module2::F_AlreadyFillArray = true;
        EXPECT_TRUE(Module2::F_AlreadyFillArray);
        f.change();
        EXPECT_FALSE(Module2::F_AlreadyFillArray);
        f.restore();
        EXPECT_TRUE(Module2::F_AlreadyFillArray);
    }
}

TEST_F(TablesKey, ARuleLoadMakesTheTablesStaleEvenForTheSameGame) {
    LoadGame(1);
    Module2::F_AlreadyFillArray = true;
    // Loading the rules again clears the flag even when nothing in the key differs.
    LoadGame(1);
    EXPECT_FALSE(Module2::F_AlreadyFillArray);
}

TEST_F(TablesKey, UncomparedPaysMultipliersAndFullPaytableKeepTheTables) {
    LoadGame(14);
    Module2::F_AlreadyFillArray = true;
    // Neither these pays and multipliers nor the two memory and paytable flags are part of the
    // key, so the tables stay valid.
    Module1::RHO(4) = 77;  // a pay no evaluator of the game compares
    Module1::J_PayMulti(1) = 3;
    Module1::RHOM(1) = 5;
    Module2::F_SetFullPayTable = !Module2::F_SetFullPayTable;
    Module2::F_CompressedMemory = !Module2::F_CompressedMemory;
    EXPECT_TRUE(Module2::F_AlreadyFillArray);
    // The two toggled flags are put back to false by hand, since the fixture's TearDown resets
    // only the power-aces and filled flags.
    Module2::F_SetFullPayTable = false;
    Module2::F_CompressedMemory = false;
}

}  // namespace
}  // namespace ArrayTest
