// The array method's strategy build from a planted element store on the
// prepared tables of game 1: replay sums, the list, progress texts, the
// list's capacity, the block layout of the chart, and an abort.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/text_files.h"
#include "array_fixture.h"
#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/hold_evaluator.h"
#include "arraymethod/strategy_build_genius.h"
#include "arraymethod/strategy_elements.h"
#include "platform/run_control.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "state/array_strategy_state.h"
#include "state/module2_state.h"
#include "state/strategy_state.h"
#include "state/window_state.h"

namespace {

using namespace Module2;

// Forwards to the recording host and notes the status line at the pause
// point after element `watch`.
class WatchingHost final : public Platform::Host {
public:
    explicit WatchingHost(TestSupport::RecordingHost& inner) : inner_(inner) { previous_ = Platform::Install(this); }
    ~WatchingHost() override { Platform::Install(previous_); }
    void MsgBox(const std::string& text) override { inner_.MsgBox(text); }
    void Beep() override {}
    void PlayEndSound() override {}
    std::int64_t Ticks() override { return 0; }
    void YieldPoint() override {}
    bool ShiftDown() override { return false; }
    bool KeyPolled(Platform::PollKey key) override {
        if (key == Platform::PollKey::Pause && Module_Count::handcount == watch) seen = Window2::Get_t_Progress();
        return false;
    }
    std::filesystem::path AppFolder() override { return inner_.folder; }

    Integer watch = 0;
    std::string seen;

private:
    TestSupport::RecordingHost& inner_;
    Platform::Host* previous_;
};

struct Planted {
    Integer h;
    std::vector<Integer> cards;
    Int64 weight, ev;
};

class BuildGenius : public testing::Test {
protected:
    void SetUp() override {
        ArrayTest::Prepared(1);
        Module_Count::Record_Totals(true);
        fname_str_genius = "Strategy_Genius";
        fname_str_elem = "Elem_Strategy";
        Window2::k_Strategies = 50000;
        Analyze_Initialize_Strategy_Genius();
    }
    void TearDown() override {
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = true;
        F_PowerAces = false;
        Platform::ResetRunRequests();
    }
    static void Plant(const Planted& p) {
        String text;
        for (Integer c : p.cards) text += std::to_string(c) + "\t";
        for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = p.cards[static_cast<std::size_t>(i)];
        Module1::Textize_5Cards();
        lastEV.Append(p.h, p.ev);
        lastMom.Append(p.h, 0);
        lastHit.Append(p.h, 0);
        lastNWild.Append(p.h, 0);
        count.Append(p.h, p.weight);
        hand_Strategy.Append(p.h, text + Module1::Dealthand_long);
        ++N_strategy_lastEV(p.h);
    }
    // `n` elements on random deals, element i under hold i mod 32, weight i.
    static std::vector<Planted> PlantMany(int n) {
        std::mt19937 rng(25);
        std::vector<Planted> all;
        for (int i = 1; i <= n; ++i) {
            all.push_back({i % 32, ArrayTest::RandomSet(rng, 5), i, 1000 * i});
            Plant(all.back());
        }
        return all;
    }
    bool Exists(const std::string& name) const { return std::filesystem::exists(host.folder / name); }

    TestSupport::RecordingHost host;
};

TEST_F(BuildGenius, ReplaysEveryElementAndListsThoseThatKeepACard) {
    const std::vector<Planted> planted = PlantMany(250);
    Window2::F_AllowBackgroundJobs = false;
    WatchingHost watching(host);
    watching.watch = 17;
    Build_Strategy_Genius();
    EXPECT_EQ(watching.seen, "Building Strategy...(17/250)");

    // Replay order: holds 1..31 in filed order; hold 0 never listed.
    std::vector<const Planted*> listed;
    for (Integer h = 1; h <= 31; ++h)
        for (const Planted& p : planted)
            if (p.h == h) listed.push_back(&p);
    const Integer entries = static_cast<Integer>(listed.size());
    ASSERT_EQ(entries, 250 - 7);  // holds 0: elements 32, 64, .., 224
    EXPECT_EQ(Module_Count::totalstrategycount, entries);
    EXPECT_EQ(Module_Count::totalstrategycount_J, 0);
    EXPECT_EQ(Window2::Get_t_Progress(), "Sorting Strategy...(" + std::to_string(entries) + ")");
    EXPECT_EQ(Module_Count::handcount, 250);
    const double l = static_cast<double>(k_drawLCM(31));
    for (Integer i = 1; i <= entries; ++i) {
        const Planted& p = *listed[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(Module_Count::elem_count(i), p.weight) << i;
        EXPECT_EQ(Module_Count::elem_EV(i), static_cast<double>(p.ev) / l) << i;  // the stored EV, not the replay's
        const String& text = Module_Count::elem_Strategy(i);
        ASSERT_EQ(text.size(), 16u) << text;
        EXPECT_EQ(text[10], '\t');
        EXPECT_FALSE(Module_Count::elem_predrawhand(i).empty()) << i;
    }
    // Highest EV first: the list was planted with EVs rising in replay order
    // within a hold.
    for (Integer i = 1; i < entries; ++i)
        EXPECT_GE(Module_Count::elem_EV(Module_Count::sortlabels(i)), Module_Count::elem_EV(Module_Count::sortlabels(i + 1)));

    // Every deal counted in full at its weight: the sums add to L x weights,
    // and each row's split by cards kept adds to the row.
    Int64 weights = 0;
    for (const Planted& p : planted) weights += p.weight;
    Int64 sum = 0;
    for (Integer e = 1; e <= Q_Results; ++e) {
        Int64 split = 0;
        for (Integer d = 0; d <= 5; ++d) split += F_Count_d(e, d);
        EXPECT_EQ(split, F_Count(e)) << e;
        sum += F_Count(e);
    }
    EXPECT_EQ(sum, k_drawLCM(31) * weights);
    EXPECT_EQ(F_Count(0), 0);

    // Both files; the full chart's elements read back as planted.
    EXPECT_TRUE(Exists("Elem_Strategy"));
    ASSERT_TRUE(Exists("Strategy_Genius"));
    ASSERT_TRUE(Read_Chart_Genius("Strategy_Genius"));
    for (Integer h = 0; h <= 31; ++h) {
        Integer n = 0;
        for (const Planted& p : planted) {
            if (p.h != h) continue;
            ++n;
            ASSERT_LE(n, N_strategy_lastEV(h));
            EXPECT_EQ(count(h, n), p.weight);
            EXPECT_EQ(lastEV(h, n), p.ev);
        }
        EXPECT_EQ(n, N_strategy_lastEV(h));
    }
}

TEST_F(BuildGenius, TheListHoldsTheFirstEntriesItsCapacityAllows) {
    Window2::k_Strategies = 5;
    Analyze_Initialize_Strategy_Genius();
    ASSERT_EQ(k_strategy_size, 5);
    std::mt19937 rng(3);
    const Integer holds[] = {31, 0, 3, 3, 7, 12, 20, 30, 31};  // 8 that keep a card
    for (int i = 0; i < 9; ++i) {
        Planted p{holds[i], ArrayTest::RandomSet(rng, 5), 10 + i, 0};
        // Filed order within a hold follows the planting; replay goes by hold.
        Plant(p);
    }
    Build_Strategy_Genius();
    EXPECT_EQ(Module_Count::totalstrategycount, 5);
    EXPECT_EQ(Window2::Get_t_Progress(), "Sorting Strategy...(5)");
    // Replay order: hold 3 (weights 12, 13), 7 (14), 12 (15), 20 (16).
    const Integer expected[] = {12, 13, 14, 15, 16};
    for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(Module_Count::elem_count(i), expected[i - 1]) << i;
    // Every element still counts in the sums.
    Int64 sum = 0;
    for (Integer e = 1; e <= Q_Results; ++e) sum += F_Count(e);
    EXPECT_EQ(sum, k_drawLCM(31) * (10 + 11 + 12 + 13 + 14 + 15 + 16 + 17 + 18));
}

TEST_F(BuildGenius, PowerAcesLeftOnDoNotSplitAGameOfOneBlock) {
    PlantMany(3);
    F_PowerAces = true;
    Build_Strategy_Genius();
    const std::vector<std::string> lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_Genius"));
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[2].rfind(Module1::HS(Module1::RH(1)) + "\t", 0), 0u) << lines[2];
    EXPECT_EQ(lines.size(), 2u + Module1::N_HandswithReturn + 1 + 2 + Module1::N_HandswithReturn + 1 + 3 + 1);
}

TEST_F(BuildGenius, NoElementsStillWriteBothCharts) {
    Build_Strategy_Genius();
    EXPECT_EQ(Module_Count::totalstrategycount, 0);
    EXPECT_EQ(Window2::Get_t_Progress(), "Sorting Strategy...(0)");
    for (Integer e = 0; e <= Q_Results; ++e) EXPECT_EQ(F_Count(e), 0);
    const std::vector<std::string> lines = TextFiles::Lines(TextFiles::Read(host.folder / "Strategy_Genius"));
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "---");
    EXPECT_TRUE(Exists("Elem_Strategy"));
}

TEST_F(BuildGenius, AnAbortWritesNoFile) {
    PlantMany(40);
    Platform::RequestAbort();
    EXPECT_THROW(Build_Strategy_Genius(), Platform::AnalysisAborted);
    EXPECT_FALSE(Exists("Strategy_Genius"));
    EXPECT_FALSE(Exists("Elem_Strategy"));
}

}  // namespace
