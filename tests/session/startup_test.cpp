/*
 * Checks the start-up, Main_Steps, from a fresh host. With no Pref1 file it reports the missing
 * file, loads game 1 and rebuilds the shared tables over the stale values SetUp plants. With a
 * Pref1 file it loads the game named there, or game 1 when that number is not accepted. In the
 * StartUp tests CheckMarks is the rule listener and records the games checked and the labels
 * shown. Separate tests cover the default palette and Main running the start-up only on its first
 * call.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "joker/joker_tables.h"
#include "rules/catalogue.h"
#include "rules/rule_events.h"
#include "session/startup.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/tables.h"
#include "support/recording_host.h"

namespace {

// Records, in call order, every game number the rules check and every label they show. The
// constructor installs it as the listener and keeps whatever SetRuleListener returns; the
// destructor puts that back, so listeners nest.
class CheckMarks final : public Module1::RuleListener {
public:
    CheckMarks() { previous_ = Module1::SetRuleListener(this); }
    ~CheckMarks() override { Module1::SetRuleListener(previous_); }
    void GameChecked(Integer gamekind) override { checked.push_back(gamekind); }
    void OptionItemsEnabled(const Module1::OptionItemStates&) override {}
    void GameLabel(const String& ruleName) override { labels.push_back(ruleName); }
    std::vector<Integer> checked;
    std::vector<String> labels;

private:
    Module1::RuleListener* previous_;
};

class StartUp : public ::testing::Test {
protected:
    void SetUp() override {
        // Leftovers of an earlier start that the start-up must not keep.
        Module1::LogString = "old log";
        Module1::A_PayMulti.Fill(9.5);
        Module1::B_PayAdd.Fill(3);
        Module1::PenColor(1) = {1, 2, 3};
        Module1::F_Show_AdvancedWindow = true;
        // Both tables are emptied so that the later checks of K_SF(0, 0) and
        // n_phase_multiplier(17) show the start-up refilled them.
        Module_Count::K_SF.Clear();
        Module_Count::n_phase_multiplier.Clear();
    }
    // Writes Pref1 as a header line with the default game number on the second line. Each call
    // truncates the file, so the last call wins.
    void Preferences(Integer defaultGame) const {
        std::ofstream out(host.folder / "Pref1");
        out << "//Tessarine QUIL Preferences\n" << defaultGame << "\n";
    }

    TestSupport::RecordingHost host;
    CheckMarks marks;
};

TEST_F(StartUp, WithoutPreferencesLoadsJacksOrBetterAndBuildsTheTables) {
    Module_Count::Discards.Clear();
    Module1::Main_Steps();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Pref1 is not exsist."});
    EXPECT_EQ(Module1::V_StrategyArraySize, 50000);
    EXPECT_EQ(Module_Count::gamekind, 1);
    EXPECT_EQ(Module1::Rule_Name, "JACKS OR BETTER");
    EXPECT_EQ(marks.checked, std::vector<Integer>{1});
    EXPECT_EQ(marks.labels, std::vector<String>{"JACKS OR BETTER"});

    EXPECT_EQ(Module1::HS(0), "Garbage");
    EXPECT_EQ(Module1::PenColor(1), (RGBColor{255, 63, 63}));
    EXPECT_FALSE(Module1::F_Show_AdvancedWindow);
    EXPECT_EQ(Module_Count::CombinB(13, 5), 1287);
    EXPECT_EQ(Module_Count::C_Variation(0), 1533939);
    EXPECT_EQ(Module_Count_J::C_Variation_J(0), 1712304.0);
    EXPECT_EQ(Module_Count_2J::C_Variation_2J(0), 1906884);
    EXPECT_EQ(Module_Count_2J::C_Variation_3J(0), 2118760);
    EXPECT_EQ(Module_Count::K_SF(0, 0), 9);
    EXPECT_EQ(Module_Count::K_SF_J(0, 0), 36);
    EXPECT_EQ(Module_Count::n_phase_multiplier(17), 1);
    EXPECT_EQ(Module1::LogString, "");
    // SetUp filled every multiplier with 9.5 and every additive pay with 3. The start-up writes 1,
    // 2, 4, 8, 16 into slots 0 to 4 and zeroes slots 0 to 60.
    const double multipliers[] = {1, 2, 4, 8, 16};
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(Module1::A_PayMulti(i), multipliers[i]) << i;
    for (int i = 0; i <= 60; ++i) EXPECT_EQ(Module1::B_PayAdd(i), 0) << i;
    // No phantom dead cards are left in the shared matrix.
    EXPECT_EQ(Module_Count::Discards, decltype(Module_Count::Discards){});
}

TEST_F(StartUp, PreferredGame) {
    // Accepted numbers load as given. 0, -5 and 92 fall outside; 20 and 59 lie between accepted
    // numbers yet still fall back to game 1, so the check is not a plain range.
    const struct {
        Integer preferred;
        Integer loaded;
    } cases[] = {{0, 1}, {-5, 1}, {20, 1}, {59, 1}, {92, 1}, {3, 3}, {14, 14}, {91, 91}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preferred);
        Preferences(c.preferred);
        // The listener lives across all passes, so its record is cleared to hold only this pass's
        // single check.
        marks.checked.clear();
        Module1::Main_Steps();
        // The messages are never cleared between passes, so this holds only if no pass reports
        // anything.
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(Module_Count::gamekind, c.loaded);
        EXPECT_EQ(marks.checked, std::vector<Integer>{c.loaded});
        EXPECT_GT(Module1::N_HandswithReturn, 0);
        // The setting is written back as read, whatever was loaded.
        EXPECT_EQ(Module1::V_DefaultGameKind, c.preferred);
    }
}

TEST_F(StartUp, MultipliersAreSetAfterTheRules) {
    // Game 58's setter writes its own power-card multipliers; the start-up
    // values come after and win.
    Preferences(58);
    Module1::Main_Steps();
    EXPECT_EQ(Module_Count::gamekind, 58);
    EXPECT_EQ(Module1::A_PayMulti(1), 2.0);
    EXPECT_EQ(Module1::A_PayMulti(2), 4.0);
}

TEST(Palette, DefaultColours) {
    // Filling with {9, 9, 9} first lets the loop over 0 to 20 catch any entry that Set_Color
    // leaves unwritten.
    Module1::PenColor.Fill({9, 9, 9});
    Module1::Set_Color();
    EXPECT_EQ(Module1::PenColor(0), (RGBColor{0, 0, 0}));
    EXPECT_EQ(Module1::PenColor(1), (RGBColor{255, 63, 63}));
    EXPECT_EQ(Module1::PenColor(2), (RGBColor{0, 63, 207}));
    EXPECT_EQ(Module1::PenColor(9), (RGBColor{111, 159, 255}));
    EXPECT_EQ(Module1::PenColor(19), (RGBColor{111, 111, 111}));
    EXPECT_EQ(Module1::PenColor(20), (RGBColor{255, 255, 255}));
    EXPECT_EQ(Module1::PenColor(7), Module1::PenColor(15));
    for (int i = 0; i <= 20; ++i) EXPECT_NE(Module1::PenColor(i), (RGBColor{9, 9, 9})) << i;
}

TEST(MainRoutine, RunsOncePerProcess) {
    TestSupport::RecordingHost host;
    Module1::Main();  // the first call in this process runs the start-up
    Module1::LogString = "kept";
    Module_Count::gamekind = 14;
    // Whatever the first call returned, a second call returns false and keeps the values set in
    // between, so the start-up did not run again.
    EXPECT_FALSE(Module1::Main());
    EXPECT_EQ(Module1::LogString, "kept");
    EXPECT_EQ(Module_Count::gamekind, 14);
}

}  // namespace
