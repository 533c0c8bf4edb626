// The "Expert Features" actions without their window: which games they
// serve, what they read and the files they leave.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "platform/run_control.h"
#include "rules/rule_loading.h"
#include "session/routes.h"
#include "session/startup.h"
#include "session/window2_run.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using Window2::ExpertAction;

const char* const kWritten[] = {"Strategy_F_R", "Elem_Strategy_R", "Strategy_F_R_Ad", "Elem_Strategy_R_Ad",
                                "Detail_R",     "Detail_R_Ad",     "RefurbishLog", "Strategy_Genius_R",
                                "RefurbishLog_Genius"};

class ExpertActions : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        // The chart names of a run without a batch job (a batch run names them
        // after its job).
        Module2::fname_str_elem = "Elem_Strategy";
        Module2::fname_str_genius = "Strategy_Genius";
        Load(1);
        Window2::k_Strategies = 50000;
        Window2::F_CreateRefurbishLog = false;
        Module2::F_ArrayMethod = false;
        Module2::fname_str_genius = "Strategy_Genius";
        Module_Count::Analyze_Initialize();
        Module_Count::Strategy_Game = 0;
        // The chart names of a run without batch jobs (a batch run names them
        // after its job).
        Module2::fname_str_elem = "Elem_Strategy";
        Module2::fname_str_genius = "Strategy_Genius";
        // Two elements of game 1: a dealt royal kept whole and a hand of
        // nothing thrown away; the weights cover the deck.
        std::ofstream(host.folder / "Strategy_F", std::ios::binary)
            << "JACKS OR BETTER\t1\n---\n"
               "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
               "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598956\t0\t3.e-1\n"
               "//end\n";
        host.messages.clear();
    }
    void TearDown() override {
        Window2::F_CreateRefurbishLog = false;
        Module2::F_ArrayMethod = false;
        Module_Count::Totals_Record = {};  // the totals of a one-joker action are not the next test's
        Module_Count::totalstrategycount_J = 0;
    }
    void Load(Integer game) {
        Module_Count::gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
    }
    std::vector<std::string> Written() const {
        std::vector<std::string> out;
        for (const char* f : kWritten)
            if (std::filesystem::exists(host.folder / f)) out.push_back(f);
        return out;
    }

    TestSupport::RecordingHost host;
};

TEST_F(ExpertActions, RefurbishAndAdoptWriteTheirChartsAndDetail) {
    Window2::F_CreateRefurbishLog = true;
    Module1::F_Game_Busy = true;
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::Refurbish));
    EXPECT_FALSE(Module1::F_Game_Busy);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Written(), (std::vector<std::string>{"Strategy_F_R", "Elem_Strategy_R", "Detail_R", "RefurbishLog"}));
    EXPECT_EQ(Module_Count::N_Strategy_lastEV(31), 1);
    EXPECT_TRUE(Window2::LastRunCounted());
    Window2::F_CreateRefurbishLog = false;
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::AdoptStrategy));
    EXPECT_EQ(Written().size(), 7u);
    EXPECT_EQ(Window2::k_Progress, -1);
}

TEST_F(ExpertActions, ReadStrategyOnlyFillsTheStoreAndBuildDetailUsesIt) {
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::ReadStrategy));
    EXPECT_EQ(Module_Count::N_Strategy_lastEV(0), 1);
    EXPECT_EQ(Module_Count::Strategy_Game, 1);
    EXPECT_EQ(Written(), std::vector<std::string>{});
    std::filesystem::remove(host.folder / "Strategy_F");
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::BuildDetail));
    EXPECT_EQ(Written(), (std::vector<std::string>{"Strategy_F_R", "Elem_Strategy_R", "Detail_R"}));
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(ExpertActions, BuildDetailRefusesElementsOfAnotherGame) {
    ASSERT_TRUE(Window2::run_expert_action(ExpertAction::ReadStrategy));
    Load(2);
    EXPECT_FALSE(Window2::run_expert_action(ExpertAction::BuildDetail));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0],
              "No strategy of this game in memory: analyze the game with a strategy build or read its strategy "
              "first.");
    EXPECT_EQ(Written(), std::vector<std::string>{});
    EXPECT_FALSE(Window2::LastRunCounted());
}

TEST_F(ExpertActions, GamesWithoutAStrategyDriverAreRefused) {
    for (Integer game : {10, 17, 21, 31}) {
        Load(game);
        for (ExpertAction a : {ExpertAction::ReadStrategy, ExpertAction::Refurbish, ExpertAction::BuildDetail,
                               ExpertAction::AdoptStrategy}) {
            host.messages.clear();
            Module_Count::N_Strategy_lastEV(5) = 3;
            EXPECT_FALSE(Window2::run_expert_action(a)) << game;
            EXPECT_EQ(host.messages, std::vector<std::string>{Session::RefusalText(game, Session::Method::Ordinary, Session::Surface::GameRun)}) << game;
            EXPECT_EQ(Module_Count::N_Strategy_lastEV(5), 3) << game;  // nothing read
            EXPECT_EQ(Window2::k_Progress, -1);
        }
    }
    EXPECT_EQ(Written(), std::vector<std::string>{});
}

// Game 14 reads, re-rates and adopts both sections; "Build Detail" re-rates
// the joker elements in memory too.
TEST_F(ExpertActions, OneJokerGamesWorkOnBothSections) {
    Load(14);
    const Integer rows = Module1::N_HandswithReturn;
    // A dealt royal and nothing thrown away; W As Ks Qs Js and a joker with
    // nothing: the weights cover the 53-card deck.
    std::ofstream(host.folder / "Strategy_F", std::ios::binary)
        << "JOKER WILD\t14\n---\n"
           "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
           "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598956\t0\t3.e-1\n"
           "---\n"
           "53\t1\t13\t12\t11\tW AsKsQsJs\t5\t31\t8.e+2\n"
           "3\t17\t32\t47\t53\t3s4d6c8hW \t270720\t1\t3.e-1\n"
           "//end\n";
    Window2::F_CreateRefurbishLog = true;
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::Refurbish));
    EXPECT_EQ(host.messages, std::vector<std::string>{});
    EXPECT_EQ(Written(), (std::vector<std::string>{"Strategy_F_R", "Elem_Strategy_R", "Detail_R", "RefurbishLog"}));
    EXPECT_EQ(Module_Count::N_Strategy_lastEV_J(31), 1);
    EXPECT_EQ(Module_Count::totalstrategycount, 1);
    EXPECT_GE(Module_Count::totalstrategycount_J, 1);
    double deals = 0, wild = 0;
    for (Integer r = 1; r <= rows; ++r) {
        deals += Module_Count::Total_Count(r);
        wild += Module_Count::Total_Count_J(r);
    }
    EXPECT_NEAR(deals, 2869685, 1e-6);
    EXPECT_GT(wild, 0);
    const auto detail = [&](const char* name) {
        std::ifstream in(host.folder / name);
        std::size_t lines = 0;
        for (std::string line; std::getline(in, line);) ++lines;
        return lines;
    };
    EXPECT_EQ(detail("Detail_R"), static_cast<std::size_t>(2 * rows + 7));
    Window2::F_CreateRefurbishLog = false;
    std::filesystem::remove(host.folder / "Detail_R");
    Module_Count::totalstrategycount_J = 0;
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::BuildDetail));
    EXPECT_GE(Module_Count::totalstrategycount_J, 1);
    EXPECT_TRUE(std::filesystem::exists(host.folder / "Detail_R"));
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::AdoptStrategy));
    EXPECT_EQ(Written().size(), 7u);
    EXPECT_EQ(detail("Detail_R_Ad"), static_cast<std::size_t>(2 * rows + 7));
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

// The "Strategies" field is held to the most room any action makes, so
// "Build Detail", which orders the list by it without a run's set-up, never
// asks for more; below that it reads as typed (letters give 0).
TEST_F(ExpertActions, TheStrategiesFieldIsHeldToTheLargestRoom) {
    const struct {
        const char* text;
        Integer read;
    } cases[] = {{"99999999999", 2000000}, {"1e999", 2000000}, {"2000001", 2000000}, {"2000000", 2000000},
                 {"50000", 50000},         {"12.9", 12},        {"abc", 0},           {"-5", -5}};
    for (const auto& c : cases) EXPECT_EQ(Window2::Strategies_Field(c.text), c.read) << c.text;

    ASSERT_TRUE(Window2::run_expert_action(ExpertAction::ReadStrategy));
    Window2::k_Strategies = Window2::Strategies_Field("99999999999");
    EXPECT_TRUE(Window2::run_expert_action(ExpertAction::BuildDetail));
    EXPECT_EQ(Module_Count::sortlabels.UBound(), 2000000);
    EXPECT_EQ(Module_Count::totalstrategycount, 1);
    EXPECT_EQ(host.messages, std::vector<std::string>{});
}

// "Refurbish" keeps its running time for the Payout status line, with
// either method: the ticks from its start to the end of the re-rating, less
// the time it stood paused. "Build Detail" and "Adopt Strategy" keep no time:
// the last run's stays.
TEST_F(ExpertActions, RefurbishKeepsItsRunningTimeTheOtherActionsKeepNone) {
    std::ofstream(host.folder / "Strategy_Genius", std::ios::binary)
        << "JACKS OR BETTER\t1\n---\n"
           "1\t10\t11\t12\t13\tAsTsJsQsKs\t4\t31\t0\n"
           "3\t10\t17\t32\t47\t3sTs4d6c8h\t2598956\t0\t0\n"
           "//end\n";
    const struct {
        ExpertAction action;
        bool array;
        double time;  // T_Analyze_Phase(30) afterwards
    } cases[] = {
        {ExpertAction::Refurbish, false, 5},
        {ExpertAction::Refurbish, true, 5},
        {ExpertAction::BuildDetail, false, 12345},
        {ExpertAction::AdoptStrategy, false, 12345},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.action)) + (c.array ? " array" : ""));
        Module2::F_ArrayMethod = c.array;
        Module_Count::T_Analyze_Phase(30) = 12345;  // the last run's
        // Once the re-rating has taken its first element: five ticks of work,
        // then ten seconds paused.
        Module_Count::handcount = 0;
        bool acted = false;
        host.onYield = [&] {
            if (acted || Module_Count::handcount < 1) return;
            acted = true;
            host.ticks += 5;
            const Platform::PausedSpan paused;
            host.ticks += 600;
        };
        EXPECT_TRUE(Window2::run_expert_action(c.action));
        host.onYield = nullptr;
        EXPECT_TRUE(acted);
        EXPECT_EQ(Module_Count::T_Analyze_Phase(30), c.time);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
    }
}

// A strategy whose elements miss deals (a hold was full when it was built,
// so its chart is short) would be re-rated or adopted to a return over part
// of the deals, which may lie above the game's optimum: every action that
// prices it says why and ends, nothing written and no return claimed. Read
// alone, such a chart is only warned about.
TEST_F(ExpertActions, AStrategyThatMissesDealsGivesNoReturn) {
    // Game 1 with a deal missing; game 14 with one missing from the joker
    // section.
    const std::string shortChart =
        "JACKS OR BETTER\t1\n---\n"
        "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
        "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598955\t0\t3.e-1\n"
        "//end\n";
    const std::string shortJokerChart =
        "JOKER WILD\t14\n---\n"
        "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
        "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598956\t0\t3.e-1\n"
        "---\n"
        "53\t1\t13\t12\t11\tW AsKsQsJs\t5\t31\t8.e+2\n"
        "3\t17\t32\t47\t53\t3s4d6c8hW \t270719\t1\t3.e-1\n"
        "//end\n";
    const std::string shortArrayChart =
        "JACKS OR BETTER\t1\n---\n"
        "1\t10\t11\t12\t13\tAsTsJsQsKs\t4\t31\t0\n"
        "3\t10\t17\t32\t47\t3sTs4d6c8h\t2598000\t0\t0\n"
        "//end\n";
    // The deck's deals, one of them filed under hold 32, which no action
    // plays: the reader sees every weight, the actions do not.
    const std::string hold32Chart =
        "JACKS OR BETTER\t1\n---\n"
        "10\t11\t12\t13\t1\tTsJsQsKsAs\t4\t31\t8.e+2\n"
        "3\t17\t32\t47\t10\t3s4d6c8hTs\t2598955\t0\t3.e-1\n"
        "3\t17\t32\t47\t11\t3s4d6c8hJs\t1\t32\t3.e-1\n"
        "//end\n";
    const std::string corrupt = "This Strategy File maybe Corrupt.";
    struct Case {
        const char* what;
        Integer game;
        bool array;
        ExpertAction action;
        bool readFirst;  // "Read Strategy" before the action ("Build Detail" re-rates what it read)
        const std::string& chart;
        bool warned;  // the reader warns of the chart
    };
    const Case cases[] = {
        {"Refurbish", 1, false, ExpertAction::Refurbish, false, shortChart, true},
        {"Adopt Strategy", 1, false, ExpertAction::AdoptStrategy, false, shortChart, true},
        {"Build Detail", 1, false, ExpertAction::BuildDetail, true, shortChart, true},
        {"Refurbish, one joker", 14, false, ExpertAction::Refurbish, false, shortJokerChart, true},
        {"Adopt Strategy, one joker", 14, false, ExpertAction::AdoptStrategy, false, shortJokerChart, true},
        {"Refurbish, array method", 1, true, ExpertAction::Refurbish, false, shortArrayChart, true},
        {"Refurbish, a deal under hold 32", 1, false, ExpertAction::Refurbish, false, hold32Chart, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* f : kWritten) std::filesystem::remove(host.folder / f);
        Load(c.game);
        std::ofstream(host.folder / (c.array ? "Strategy_Genius" : "Strategy_F"), std::ios::binary) << c.chart;
        Module2::F_ArrayMethod = c.array;
        host.messages.clear();
        if (c.readFirst) {
            EXPECT_TRUE(Window2::run_expert_action(ExpertAction::ReadStrategy));
            EXPECT_EQ(host.messages, std::vector<std::string>{corrupt});
            host.messages.clear();
        }
        EXPECT_FALSE(Window2::run_expert_action(c.action));
        std::vector<std::string> said;
        if (!c.readFirst && c.warned) said.push_back(corrupt);
        said.push_back(Window2::kStrategyMissesDeals);
        EXPECT_EQ(host.messages, said);
        EXPECT_FALSE(Window2::LastRunCounted());
        EXPECT_EQ(Written(), std::vector<std::string>{});
        EXPECT_EQ(Window2::k_Progress, -1);
    }
}

TEST_F(ExpertActions, ABadChartOrTheArrayMethodEndsTheActionWithNothingWritten) {
    std::ofstream(host.folder / "Strategy_F", std::ios::binary) << "x\n---\n1\t2\t3\n";
    EXPECT_FALSE(Window2::run_expert_action(ExpertAction::AdoptStrategy));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Strategy_F line 3 is not a strategy element line."});
    host.messages.clear();
    // With the array method "Refurbish" reads the array chart, which is
    // not there.
    Module2::F_ArrayMethod = true;
    EXPECT_FALSE(Window2::run_expert_action(ExpertAction::Refurbish));
    EXPECT_EQ(host.messages, std::vector<std::string>{"Strategy_Genius could not be read."});
    EXPECT_EQ(Written(), std::vector<std::string>{});
}

}  // namespace
