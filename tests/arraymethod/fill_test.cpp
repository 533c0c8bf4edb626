// The table fill and the preparation on game 1: cell values, sums, brute
// force, re-use, and the failures that leave the tables stale.
#include <gtest/gtest.h>

#include "analysis/deal_run.h"
#include "array_fixture.h"
#include "platform/run_control.h"

namespace ArrayTest {
namespace {

class Fill : public ::testing::Test {
protected:
    void SetUp() override { Prepared(1); }
    TestSupport::RecordingHost host;
};

TEST_F(Fill, Game1CellsOfTheWorkedValues) {
    const Int64 a1[] = {4, 36, 624, 3744, 5108, 10200, 54912, 123552, 337920, 2062860};
    for (Integer e = 1; e <= 10; ++e) EXPECT_EQ(Module2::Array1(e), a1[e - 1]) << e;
    EXPECT_EQ(Module2::Q_Results, 10);
    EXPECT_EQ(Module2::D_Cards, 52);
    EXPECT_EQ(Cell({1, 14, 27, 40}, 3), 48);  // the four aces: four of a kind
    for (Integer e = 1; e <= 10; ++e) {
        if (e != 3) {
            EXPECT_EQ(Cell({1, 14, 27, 40}, e), 0) << e;
        }
    }
    EXPECT_EQ(Cell({1}, 1), 1);
    EXPECT_EQ(Cell({2}, 1), 0);
    EXPECT_EQ(Cell({1, 10}, 1), 1);
    EXPECT_EQ(Module2::k_drawLCM(31), 7669695);
    EXPECT_EQ(Module2::C_Count.UBound1(), 32);
    EXPECT_EQ(Module2::C_Count.UBound2(), 10);
}

TEST_F(Fill, Game1SumsOverEverySetAndResult) { ExpectInvariants(1); }

TEST_F(Fill, Game1CellsEqualBruteForce) {
    std::mt19937 rng(1901);
    for (int k = 1; k <= 4; ++k)
        for (int i = 0; i < (k == 1 ? 1 : 3); ++i) ExpectCellMatchesBruteForce(1, RandomSet(rng, k));
}

TEST_F(Fill, ValidTablesAreUsedAgainWithoutAFill) {
    int calls = 0;
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = 10 * i;
    ASSERT_TRUE(Module2::Prepare_Genius([&](Integer) { ++calls; }));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Module2::F_AlreadyFillArray);
    EXPECT_FALSE(Module2::TablesNeedFill());
    for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), 10 * i);
}

// The failures: a message (none for an abort), the tables stale, nothing of
// the caller's hand lost, and the next preparation fills completely.
TEST_F(Fill, FailuresLeaveTheTablesStaleAndTheNextFillIsWhole) {
    enum class How { Abort, Memory, Unmapped };
    for (How how : {How::Abort, How::Memory, How::Unmapped}) {
        LoadGame(1);
        host.messages.clear();
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = 3 * i;
        std::vector<Integer> percents;
        bool ok = false;
        if (how == How::Abort) {
            Platform::ResetRunRequests();
            bool threw = false;
            try {
                Module2::Prepare_Genius([&](Integer p) {
                    percents.push_back(p);
                    Platform::RequestAbort();
                });
            } catch (const Platform::AnalysisAborted&) {
                threw = true;
            }
            Platform::ResetRunRequests();
            EXPECT_TRUE(threw);
            EXPECT_EQ(percents, std::vector<Integer>{0});
            EXPECT_TRUE(host.messages.empty());
        } else if (how == How::Memory) {
            Module2::InjectAllocationFailure();
            ok = Module2::Prepare_Genius();
            EXPECT_EQ(host.messages, std::vector<std::string>{"Not enough memory for the array-method tables."});
        } else {
            Module1::InvRH(8) = 0;  // the first hand of the deck, A-5 of spades, is a straight flush
            ok = Module2::Prepare_Genius();
            EXPECT_EQ(host.messages, std::vector<std::string>{
                                         "Internal error in the array-method tables: game 1, hand id 8 has no result index."});
        }
        EXPECT_FALSE(ok);
        EXPECT_FALSE(Module2::F_AlreadyFillArray);
        for (int i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), 3 * i);
    }
    LoadGame(1);
    host.messages.clear();
    ASSERT_TRUE(Module2::Prepare_Genius());
    EXPECT_TRUE(host.messages.empty());
    ExpectInvariants(1);
}

// Pays the exact scale cannot hold, block pays included, are refused by the
// preparation with the evaluator's message: before any fill when the tables
// are stale (nothing is counted, the tables stay stale), and with valid
// tables, which stay valid for the pays once mended.
TEST_F(Fill, PaysTheScaleCannotHoldAreRefused) {
    const auto jokerMulti = Module1::J_PayMulti;
    const auto powerMulti = Module1::A_PayMulti;
    const struct {
        Integer game;
        Double pay;         // of row 1
        Double multiplier;  // of one joker or one power card
        Integer block;      // row 1 of this block is the first refused
    } cases[] = {
        {1, 2e9, 1, 0},          // 2e9 x 7,669,695 passes 2^53
        {14, 1e9, 1e9, 1},       // one joker: 10^18
        {45, 1e9, 1e9, 1},       // power cards: 10^18
        {28, 425116543, 1, 0},   // the least whole pay that 21,187,600 cannot hold
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        LoadGame(c.game);
        Module1::RHO(1) = c.pay;
        Module1::J_PayMulti(1) = c.multiplier;
        Module1::A_PayMulti(1) = c.multiplier;
        host.messages.clear();
        int passes = 0;
        EXPECT_FALSE(Module2::Prepare_Genius([&](Integer) { ++passes; }));
        EXPECT_EQ(host.messages, std::vector<std::string>{"The pay of result " +
                                                          std::to_string(1 + c.block * Module1::N_HandswithReturn) +
                                                          " cannot be valued exactly."});
        EXPECT_EQ(passes, 0);
        EXPECT_FALSE(Module2::F_AlreadyFillArray);
        EXPECT_EQ(Module2::Q_Results, 0);  // no tables kept for rules that were refused
    }
    Module1::J_PayMulti = jokerMulti;
    Module1::A_PayMulti = powerMulti;

    Prepared(1);
    const Double royal = Module1::RHO(1);
    Module1::RHO(1) = 2e9;
    host.messages.clear();
    EXPECT_FALSE(Module2::Prepare_Genius());
    EXPECT_EQ(host.messages, std::vector<std::string>{"The pay of result 1 cannot be valued exactly."});
    EXPECT_TRUE(Module2::F_AlreadyFillArray);
    Module1::RHO(1) = royal;
    int passes = 0;
    EXPECT_TRUE(Module2::Prepare_Genius([&](Integer) { ++passes; }));
    EXPECT_EQ(passes, 0);
    ExpectInvariants(1);
}

TEST_F(Fill, AGameWithoutAMemberIsRefused) {
    Module_Count::gamekind = 20;
    EXPECT_FALSE(Module2::Prepare_Genius());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Not Support: 20"});
    EXPECT_FALSE(Module2::F_AlreadyFillArray);
    Module_Count::gamekind = Module1::LoadedGameKind;
}

TEST_F(Fill, ProgressRisesOncePerPassOfTheSecondCard) {
    LoadGame(1);
    std::vector<Integer> percents;
    Module_Count::SetRunThreads(1);
    const bool filled = Module2::Prepare_Genius([&](Integer p) { percents.push_back(p); });
    Module_Count::SetRunThreads(0);
    ASSERT_TRUE(filled);
    ASSERT_EQ(percents.size(), 1177u);  // 1,176 passes and the end
    EXPECT_EQ(percents.front(), 0);
    EXPECT_EQ(percents.back(), 100);
    EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
}

}  // namespace
}  // namespace ArrayTest
