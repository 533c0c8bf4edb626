// The one-joker games' strategy read back, re-rated and adopted, over
// planted stores valued by game 14's own driver and, for the bookkeeping of
// many elements, a stand-in driver.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/chart_reader.h"
#include "analysis/game_analysis.h"
#include "analysis/strategy_build.h"
#include "analysis/strategy_rerate.h"
#include "counting/dead_cards.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "joker/joker_tables.h"
#include "platform/format.h"
#include "rules/cards.h"
#include "rules/joker_pay.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/joker_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"
#include "support/recording_host.h"
#include "joker_totals_checks.h"
#include "text_files.h"

namespace {

using namespace Module_Count;
using JokerTotalsChecks::FourTotals;
using JokerTotalsChecks::JokerReturn;

// Both sections of the element store.
struct Store {
    // Per-hold element lists for the natural section and, with the J suffix, the joker section.
    std::vector<std::vector<std::string>> hands, handsJ;
    std::vector<std::vector<Integer>> weights, weightsJ;
    std::vector<std::vector<double>> evs, evsJ;
    bool operator==(const Store&) const = default;
};

// Snapshots holds 0 to 32 of both sections in element order. Tests use it to show that a refused
// read leaves the store untouched and that re-rating or adoption keeps hands, weights and EVs.
Store TakeStore() {
    Store s;
    for (Integer h = 0; h <= 32; ++h) {
        s.hands.emplace_back();
        s.weights.emplace_back();
        s.evs.emplace_back();
        s.handsJ.emplace_back();
        s.weightsJ.emplace_back();
        s.evsJ.emplace_back();
        for (Integer n = 1; n <= N_Strategy_lastEV(h); ++n) {
            s.hands.back().push_back(hand_Strategy(h, n));
            s.weights.back().push_back(count(h, n));
            s.evs.back().push_back(lastEV(h, n));
        }
        for (Integer n = 1; n <= N_Strategy_lastEV_J(h); ++n) {
            s.handsJ.back().push_back(hand_Strategy_J(h, n));
            s.weightsJ.back().push_back(count_J(h, n));
            s.evsJ.back().push_back(lastEV_J(h, n));
        }
    }
    return s;
}

// Natural deals of varied kinds, and joker deals with the joker at varied
// positions.
const std::vector<std::vector<Integer>> kNaturalDeals = {
    {3, 17, 32, 47, 10},  // 3s 4d 6c 8h Ts
    {1, 15, 29, 45, 10},  // As 2d 3c 6h Ts
    {11, 24, 33, 46, 2},  // Js Jd 7c 7h 2s
    {10, 11, 12, 13, 1},  // Ts Js Qs Ks As
    {13, 26, 8, 21, 40},  // Ks Kd 8s 8d Ac
};
// Each deal holds card 53 exactly once, in position 1, 2, 3 or 5 in turn.
const std::vector<std::vector<Integer>> kJokerDeals = {
    {53, 1, 13, 12, 11},  // W As Ks Qs Js
    {2, 53, 29, 45, 10},  // 2s W 3c 6h Ts
    {9, 22, 53, 48, 5},   // 9s 9d W 9h 5s
    {3, 17, 32, 47, 53},  // 3s 4d 6c 8h W
};

class JokerRerate : public testing::Test {
protected:
    // Brings the state back to a fresh game-14 load with an empty element store and no messages,
    // so each case in a loop starts alike.
    void Load(Integer game) {
        Module1::Main_Steps();
        gamekind = game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = false;
        Module_Count_J::V_Showstatus = 0;
        Analyze_Initialize_J();
        Record_Totals(false);
        host.messages.clear();
    }
    void SetUp() override { Load(14); }
    void TearDown() override {
        Window2::k_Strategies = 50000;
        Window2::F_AllowBackgroundJobs = true;
        Module_Count_J::V_Showstatus = 0;
    }

    // Values the deal with the driver and files it under `hold` (the best
    // hold when -1), natural or joker by the deal, with that hold's EV.
    Integer Plant(const std::vector<Integer>& cards, Integer weight, Integer hold = -1) {
        // Discards are reset before placing the cards so the driver values this deal alone.
        Initialize_Discards();
        for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = cards[static_cast<std::size_t>(p - 1)];
        Joker_Wild_Driver().Value();
        // A hold of -1 means the best hold the driver just chose; any other value files the deal
        // under a hold that may not be best.
        const Integer h = hold < 0 ? maxEVstrategy : hold;
        const bool joker = std::find(cards.begin(), cards.end(), 53) != cards.end();
        // The section is chosen by whether card 53 is present. The pre-increment appends, giving
        // the new 1-based index; for example, the first joker element under hold 1 gets i=1.
        const Integer i = ++(joker ? N_Strategy_lastEV_J : N_Strategy_lastEV)(h);
        String text;
        for (Integer c : cards) text += Fmt::Str(c) + "\t";
        // Textize_5Cards fills Dealthand_long, which follows the tab-separated card numbers in the
        // stored hand text.
        Module1::Textize_5Cards();
        (joker ? hand_Strategy_J : hand_Strategy)(h, i) = text + Module1::Dealthand_long;
        (joker ? count_J : count)(h, i) = weight;
        (joker ? lastEV_J : lastEV)(h, i) = C_EV(h);
        return h;
    }
    // Every deal filed under its best hold; the weights add up to `total`.
    void PlantAll(long total = 0) {
        // Weights rise by 137 for naturals (1137 to 1685, sum 7055) and by 71 for jokers (1756 to
        // 1969, sum 7450), 14505 in all.
        Integer w = 1000;
        long sum = 0;
        // The comma expression plants the deal and then yields w, so sum adds each weight just
        // used.
        for (const auto& d : kNaturalDeals) sum += (Plant(d, w += 137), w);
        for (const auto& d : kJokerDeals) sum += (Plant(d, w += 71), w);
        // A natural filler deal makes up the rest only when total exceeds the planted sum. With
        // total 2869685, its weight is 2869685-14505=2855180.
        if (total > sum) Plant({4, 18, 33, 49, 11}, static_cast<Integer>(total - sum));
    }
    // Binary mode writes each "\n" as a single byte, so the bytes the reader sees are exactly the
    // test's text.
    void WriteFile(const std::string& text) { std::ofstream(host.folder / "Strategy_F", std::ios::binary) << text; }

    TestSupport::RecordingHost host;
};

// An element line of the file: five cards, a text, the weight, the hold.
std::string Line(const std::vector<Integer>& cards, long weight, Integer hold) {
    std::string s;
    for (Integer c : cards) s += Fmt::Str(c) + "\t";
    // For example, Line({1,2,3,4,5},685,4) gives "1\t2\t3\t4\t5\tx\t685\t4\t1.5e+0\n".
    return s + "x\t" + Fmt::Str(static_cast<std::int64_t>(weight)) + "\t" + Fmt::Str(hold) + "\t1.5e+0\n";
}

TEST_F(JokerRerate, BuiltChartReadsBackBothSections) {
    PlantAll();
    Build_Strategy_JW(Joker_Wild_Driver());
    host.messages.clear();
    const std::string written = TextFiles::Read(host.folder / "Strategy_F");
    Store before = TakeStore();
    // The expected EVs go through the printed format because the reader only gets the printed
    // values.
    for (auto* evs : {&before.evs, &before.evsJ})
        for (auto& hold : *evs)
            for (double& ev : hold) ev = Fmt::Val(Fmt::FormatMask(ev, "#.########e+"));
    // A planted hit value checks that reading resets lastHit_J to 0.
    lastHit_J(1, 1) = 0.5;
    ASSERT_TRUE(Read_Chart_JW());
    // The planted weights add up to only 14505, so the reader reports a possibly corrupt file, yet
    // it still loads the elements.
    EXPECT_EQ(host.messages, std::vector<std::string>{"This Strategy File maybe Corrupt."});  // a few deals only
    EXPECT_EQ(TakeStore(), before);
    EXPECT_EQ(lastHit_J(1, 1), 0.0);
    EXPECT_EQ(Strategy_Game, 14);
    EXPECT_EQ(Window2::k_Progress, -1);
    // Rewriting from the read store must reproduce the built file from the first separator onward.
    ASSERT_TRUE(Write_Chart_Full("Strategy_F"));
    const std::string again = TextFiles::Read(host.folder / "Strategy_F");
    EXPECT_EQ(again.substr(again.find("\n---\n")), written.substr(written.find("\n---\n")));
}

TEST_F(JokerRerate, ReaderChecksTheSectionsAndTheWeightSum) {
    const std::vector<Integer> natural = {1, 2, 3, 4, 5}, joker = {1, 2, 53, 4, 5};
    struct Case {
        const char* what;
        std::string file;
        bool read;
        std::vector<std::string> messages;
        Integer naturals, jokers;
    };
    const std::string corrupt = "This Strategy File maybe Corrupt.";
    // The accepted cases add up to 2869685 (2869000+685, 1+2869684, or the joker line alone). The
    // no-joker case's 2598960 still draws the message, as does an unterminated joker section. In
    // the refused cases the 9 planted elements per section stay.
    const Case cases[] = {
        {"split one way", "h\n---\n" + Line(natural, 2869000, 3) + "---\n" + Line(joker, 685, 4) + "//end\n", true, {}, 1, 1},
        {"split the other", "h\n---\n" + Line(natural, 1, 3) + "---\n" + Line(joker, 2869684, 4) + "//end\n", true, {}, 1, 1},
        {"empty natural section", "h\n---\n---\n" + Line(joker, 2869685, 4) + "//end\n", true, {}, 0, 1},
        {"no joker section", "h\n---\n" + Line(natural, 2598960, 3) + "//end\n", true, {corrupt}, 1, 0},
        {"end of file in the joker section", "h\n---\n---\n" + Line(joker, 5, 0), true, {corrupt}, 0, 1},
        {"no section", "h\n" + Line(natural, 2869685, 3), false, {"Strategy_F holds no strategy elements."}, 9, 9},
        {"joker deal without the joker", "h\n---\n---\n" + Line(natural, 2869685, 4) + "//end\n", false,
         {"Strategy_F line 4 is not a strategy element line."}, 9, 9},
        {"natural deal with the joker", "h\n---\n" + Line(joker, 2869685, 4) + "---\n//end\n", false,
         {"Strategy_F line 3 is not a strategy element line."}, 9, 9},
        {"two jokers", "h\n---\n---\n" + Line({53, 2, 53, 4, 5}, 1, 4) + "//end\n", false,
         {"Strategy_F line 4 is not a strategy element line."}, 9, 9},
        {"card 54", "h\n---\n---\n" + Line({54, 2, 53, 4, 5}, 1, 4) + "//end\n", false,
         {"Strategy_F line 4 is not a strategy element line."}, 9, 9},
        {"third section line", "h\n---\n---\n---\n//end\n", false,
         {"Strategy_F line 4 is not a strategy element line."}, 9, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(14);
        // Nine empty elements per section under hold 7: an accepted read must replace them, and a
        // refused read must leave them.
        for (Integer i = 0; i < 9; ++i) {
            ++N_Strategy_lastEV(7);
            ++N_Strategy_lastEV_J(7);
        }
        const Store planted = TakeStore();
        WriteFile(c.file);
        EXPECT_EQ(Read_Chart_JW(), c.read);
        EXPECT_EQ(host.messages, c.messages);
        Integer naturals = 0, jokers = 0;
        for (Integer h = 0; h <= 32; ++h) {
            naturals += N_Strategy_lastEV(h);
            jokers += N_Strategy_lastEV_J(h);
        }
        EXPECT_EQ(naturals, c.naturals);
        EXPECT_EQ(jokers, c.jokers);
        if (!c.read) {
            EXPECT_EQ(TakeStore(), planted);
        }
        // Progress ends at -1 whether the read succeeds or fails.
        EXPECT_EQ(Window2::k_Progress, -1);
    }
}

// A chart cut inside its last line is refused at that line; one cut after a
// whole line is read with the message of a short file, though its weights
// cover the deck.
TEST_F(JokerRerate, AChartCutShortIsRefusedOrReportedAsCorrupt) {
    const std::vector<Integer> natural = {1, 2, 3, 4, 5}, joker = {1, 2, 53, 4, 5};
    const std::string sections = "h\n---\n" + Line(natural, 2869000, 3) + "---\n" + Line(joker, 685, 4);
    std::string cutEV = sections;
    cutEV.resize(cutEV.size() - 4);  // "1.5e+0\n" cut to "1.5"
    const std::string corrupt = "This Strategy File maybe Corrupt.";
    struct Case {
        const char* what;
        std::string file;
        bool read;
        std::vector<std::string> messages;
    };
    const Case cases[] = {
        {"whole", sections + "//end\n", true, {}},
        {"cut inside the last EV", cutEV, false, {"Strategy_F line 5 is not a strategy element line."}},
        {"no end line", sections, true, {corrupt}},
        {"no line end after the end line", sections + "//end", true, {corrupt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(14);
        // One planted joker element under hold 7; an accepted read must drop it.
        ++N_Strategy_lastEV_J(7);
        const Store planted = TakeStore();
        WriteFile(c.file);
        EXPECT_EQ(Read_Chart_JW(), c.read);
        EXPECT_EQ(host.messages, c.messages);
        if (c.read) {
            EXPECT_EQ(N_Strategy_lastEV(3), 1);
            ASSERT_EQ(N_Strategy_lastEV_J(4), 1);
            EXPECT_EQ(lastEV_J(4, 1), 1.5);
            EXPECT_EQ(N_Strategy_lastEV_J(7), 0);
        } else {
            EXPECT_EQ(TakeStore(), planted);
        }
    }
}

TEST_F(JokerRerate, StoreIsSizedToTheFile) {
    // The read grows the lists beyond this room to 3 natural elements under hold 6 and 4 joker
    // elements under hold 7.
    Window2::k_Strategies = 10;  // room for two natural and one joker element per hold
    std::string file = "h\n---\n";
    for (Integer i = 0; i < 3; ++i) file += Line({1 + i, 20, 30, 40, 50}, 1, 6);
    file += "---\n";
    for (Integer i = 0; i < 4; ++i) file += Line({1 + i, 20, 53, 40, 50}, 1, 7);
    WriteFile(file + "//end\n");
    ASSERT_TRUE(Read_Chart_JW());
    EXPECT_EQ(N_Strategy_lastEV(6), 3);
    EXPECT_EQ(N_Strategy_lastEV_J(7), 4);
    // The stored hand text keeps the five cards and the text field only; the weight, hold and EV
    // go to their own arrays.
    EXPECT_EQ(hand_Strategy_J(7, 4), "4\t20\t53\t40\t50\tx");
    EXPECT_EQ(count_J(7, 4), 1);
}

// Under the pays the elements were filed with, every filed hold stays best,
// and re-rating and adoption agree to the bit.
TEST_F(JokerRerate, SamePaysReRatingAndAdoptionAgreeBitForBit) {
    for (double multiplier : {1.0, 2.0}) {
        SCOPED_TRACE(multiplier);
        Load(14);
        Module1::SetJokerMultiplier(multiplier);
        // The weights are made to add up to the full deck so the deal total can be checked at
        // 2869685.
        PlantAll(2869685);
        const Store filed = TakeStore();
        Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), false);
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        Store rerated = TakeStore();
        // Re-rating recomputes each filed hold's EV; equality with the filed store means each
        // filed hold stays best, with its EV reproduced bit for bit.
        EXPECT_EQ(rerated, filed);  // the EVs of the filed holds
        const std::vector<double> totals = FourTotals();
        const double ret = JokerReturn();
        // The list counts the planted natural elements (five deals plus the filler) minus any
        // filed under hold 0, and likewise for the joker list.
        EXPECT_EQ(totalstrategycount, static_cast<Integer>(kNaturalDeals.size() + 1) - N_Strategy_lastEV(0));
        EXPECT_EQ(totalstrategycount_J, static_cast<Integer>(kJokerDeals.size()) - N_Strategy_lastEV_J(0));
        double deals = 0;
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
            deals += Total_Count(r);
            double natural = 0, wild = 0;
            for (Integer c = 0; c <= 5; ++c) {
                natural += Total_Count_d(r, c);
                wild += Total_Count_d_J(r, c);
            }
            // The tolerance is scaled by the deck size, 1e-9*2869685.
            EXPECT_NEAR(natural, Total_Count(r) - Total_Count_J(r), 1e-9 * 2869685) << r;
            EXPECT_NEAR(wild, Total_Count_J(r), 1e-9 * 2869685) << r;
        }
        EXPECT_NEAR(deals, 2869685, 1e-6);
        Adopt_Strategy_JW(Joker_Wild_Driver());
        EXPECT_EQ(host.messages, std::vector<std::string>{});
        EXPECT_EQ(FourTotals(), totals);
        EXPECT_NEAR(JokerReturn(), ret, 1e-12 * ret);
        EXPECT_EQ(TakeStore(), filed);
        EXPECT_EQ(Window2::k_Progress, -1);
        // Both re-rating and adoption leave their chart and element files.
        for (const char* f : {"Strategy_F_R", "Elem_Strategy_R", "Strategy_F_R_Ad", "Elem_Strategy_R_Ad"})
            EXPECT_TRUE(std::filesystem::exists(host.folder / f)) << f;
    }
}

// A hold left in the hand window's "Show Joker Freq." changes nothing: every
// draw counts.
TEST_F(JokerRerate, TheHandWindowsDrawFilterChangesNoTotal) {
    PlantAll();
    Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), false);
    const std::vector<double> all = FourTotals();
    const Store rated = TakeStore();
    for (Integer shown : {1, 2}) {
        // Values 1 and 2 of the hand window's filter must change no total and no stored element.
        Module_Count_J::V_Showstatus = shown;
        Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), false);
        EXPECT_EQ(FourTotals(), all) << shown;
        EXPECT_EQ(TakeStore(), rated) << shown;
        Adopt_Strategy_JW(Joker_Wild_Driver());
        EXPECT_EQ(FourTotals(), all) << shown;
    }
}

// Adoption plays the filed hold whatever is best now; its outcomes, with and
// without the joker, go to the filed hold's cards-kept column.
TEST_F(JokerRerate, AdoptionPlaysTheFiledHoldAndReRatingFindsTheBest) {
    // W As Ks Qs Js filed as "keep the joker alone" (hold 1, position 1).
    ASSERT_EQ(Holds::CardsKept(1), 1);
    ASSERT_TRUE(Holds::Keeps(1, 1));
    Plant({53, 1, 13, 12, 11}, 10, 1);
    Adopt_Strategy_JW(Joker_Wild_Driver());
    const double adopted = lastEV_J(1, 1);
    double kept1 = 0, other = 0;
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r)
        for (Integer c = 0; c <= 5; ++c) (c == 1 ? kept1 : other) += Total_Count_d(r, c) + Total_Count_d_J(r, c);
    EXPECT_NEAR(kept1, 10.0, 1e-9);
    EXPECT_EQ(other, 0.0);
    ASSERT_EQ(totalstrategycount_J, 1);
    // The text after the first tab of a listed element is its kept-card pattern, here the joker
    // and four dashes.
    EXPECT_EQ(elem_Strategy_J(1).substr(elem_Strategy_J(1).find('\t') + 1), "W----");
    Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), false);
    EXPECT_GT(lastEV_J(1, 1), adopted);
    // The re-rated best hold keeps the joker: "W" in its pattern, and the
    // one-joker label of its kept cards.
    ASSERT_EQ(totalstrategycount_J, 1);
    const std::string pattern = elem_Strategy_J(1).substr(elem_Strategy_J(1).find('\t') + 1);
    EXPECT_EQ(pattern.size(), 5u);
    EXPECT_EQ(pattern[0], 'W');
    // The deal is replayed to get the best hold's kept cards. The joker-aware description must
    // match the listed label, while the natural description must differ.
    Initialize_Discards();
    for (Integer p = 1; p <= 5; ++p) Module1::D_cards(p) = std::vector<Integer>{53, 1, 13, 12, 11}[p - 1];
    Joker_Wild_Driver().Value();
    MaxEVstgy_2_holdcard(maxEVstrategy);
    Predraw_Description_JW();
    EXPECT_EQ(elem_predrawhand_J(1), Predrawhand);
    Predraw_Description();
    EXPECT_NE(elem_predrawhand_J(1), Predrawhand);
}

TEST_F(JokerRerate, LogHasBothPassesAndItsValuesAddUpToTheTotals) {
    const Integer rows = Module1::N_HandswithReturn;
    // With 12 rows, each element line has 11+2*12=35 fields.
    ASSERT_EQ(rows, 12);  // element lines of 35 fields
    PlantAll();
    // One extra natural element filed under hold 6 whatever its best hold, so the log includes a
    // non-best element.
    Plant({11, 24, 33, 46, 2}, 7, 6);  // filed away from its best hold
    Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), true);
    const std::string first = TextFiles::Read(host.folder / "RefurbishLog");
    const auto lines = TextFiles::Lines(first);
    Integer naturals = 0, jokers = 0;
    for (Integer h = 0; h <= 31; ++h) {
        naturals += N_Strategy_lastEV(h);
        jokers += N_Strategy_lastEV_J(h);
    }
    // Beyond one line per element there are three more lines: the header, the "---" separator and
    // "//end".
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(naturals + jokers + 3));
    EXPECT_EQ(lines.front(), Module1::Rule_Name + "\t14");
    EXPECT_EQ(lines[static_cast<std::size_t>(naturals + 1)], "---");
    EXPECT_EQ(lines.back(), "//end");
    std::vector<double> natural(static_cast<std::size_t>(rows), 0.0), wild(natural);
    // Index 0 is the header and the last line is "//end"; the loop skips both and the separator.
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        if (i == static_cast<std::size_t>(naturals + 1)) continue;
        std::vector<std::string> f;
        std::size_t at = 0;
        for (std::size_t tab; (tab = lines[i].find('\t', at)) != std::string::npos; at = tab + 1)
            f.push_back(lines[i].substr(at, tab - at));
        f.push_back(lines[i].substr(at));
        // The fields are the five cards, five more fields, an empty f[10], the natural value of
        // each row in f[11..10+rows], then the wild values in the next rows fields.
        ASSERT_EQ(f.size(), static_cast<std::size_t>(11 + 2 * rows)) << lines[i];
        EXPECT_EQ(f[10], "");
        const bool joker = i > static_cast<std::size_t>(naturals + 1);
        // A line belongs to the joker section exactly when one of its five card fields is "53".
        EXPECT_EQ(std::count(f.begin(), f.begin() + 5, "53"), joker ? 1 : 0) << lines[i];
        for (Integer r = 1; r <= rows; ++r) {
            natural[static_cast<std::size_t>(r - 1)] += Fmt::Val(f[static_cast<std::size_t>(10 + r)]);
            wild[static_cast<std::size_t>(r - 1)] += Fmt::Val(f[static_cast<std::size_t>(10 + rows + r)]);
        }
    }
    for (Integer r = 1; r <= rows; ++r) {
        const double n = Total_Count(r) - Total_Count_J(r), w = Total_Count_J(r);
        EXPECT_NEAR(natural[static_cast<std::size_t>(r - 1)], n, 1e-8 * (1 + n)) << r;
        EXPECT_NEAR(wild[static_cast<std::size_t>(r - 1)], w, 1e-8 * (1 + w)) << r;
    }
    // A second run must write the identical log.
    Build_Strategy_Refurbish_JW(Joker_Wild_Driver(), true);
    EXPECT_EQ(TextFiles::Read(host.folder / "RefurbishLog"), first);
    // The detail file: a natural and a wild table.
    ASSERT_TRUE(Write_Detail("Detail_R"));
    // The detail file has 2*rows+7 lines, which is 31 with 12 rows.
    EXPECT_EQ(TextFiles::Lines(TextFiles::Read(host.folder / "Detail_R")).size(),
              static_cast<std::size_t>(2 * rows + 7));
}

// When set, this hook is called after each stub valuation; the progress test uses it to sample
// k_Progress per deal.
void (*g_onDeal)() = nullptr;

// A stand-in driver for many elements: the best hold and its draws follow
// from the card numbers; every hold's draws split between rows 1 and 2,
// half of row 2's made with the joker.
void StubValue() {
    // Each hold's v draws split into v/4 in row 1 and the rest in row 2, half of which is joker.
    // For example, v=47 gives 11 and 36, with 18 joker. The best hold's fractions 11/47+36/47 add
    // to 1, so the row totals add up to the number of deals.
    Integer sum = 0;
    for (Integer i = 1; i <= 5; ++i) sum += Module1::D_cards(i);
    for (Integer h = 0; h <= 31; ++h) {
        const Integer v = static_cast<Integer>(Module_Count_J::C_Variation_J(h));
        C_Count_T(h, 1) = v / 4;
        C_Count_T(h, 2) = v - v / 4;
        C_Count_Multi(h, 1) = 0;
        C_Count_Multi(h, 2) = (v - v / 4) / 2;
        // EVs rise with h, yet the best hold is taken from the card sum, not the EV.
        C_EV(h) = 0.25 * h;
        C_Hit(h) = 0.25;
    }
    // The card sum modulo 32 gives a best hold from 0 to 31.
    maxEVstrategy = sum % 32;
    const Integer b = maxEVstrategy;
    for (Integer r = 1; r <= 2; ++r) {
        F_Count(r) += static_cast<double>(C_Count_T(b, r)) / Module_Count_J::C_Variation_J(b);
        F_Count_J(r) += static_cast<double>(C_Count_Multi(b, r)) / Module_Count_J::C_Variation_J(b);
    }
    if (g_onDeal) g_onDeal();
}
void StubStart() {}
// The stub's accumulation is empty because StubValue adds to F_Count and F_Count_J itself.
void StubAccumulated() {}  // StubValue adds to F_Count itself
constexpr DealDriver kStub = {StubStart, StubValue, StubAccumulated};

class JokerRerateBookkeeping : public JokerRerate {
protected:
    void SetUp() override {
        JokerRerate::SetUp();
        // Only rows 1 and 2 pay, matching the two rows the stub fills.
        Module1::N_HandswithReturn = 2;
    }
    void TearDown() override {
        g_onDeal = nullptr;
        JokerRerate::TearDown();
    }
    // n natural and nJ joker elements spread over holds 1..31.
    void Fill(Integer n, Integer nJ) {
        // Sizes each hold to k/31+1 columns; for example, 4200 elements need 136. Elements go
        // round-robin over holds 1 to 31, so hold 0 stays empty. Each has weight 1, and joker
        // elements have 53 as their fifth card.
        auto fill = [](Integer k, Arr<Integer, 32>& count_n, DynRows<String>& hand, DynRows<Integer>& weight,
                       DynRows<Double>& ev, DynRows<Double>& hit, bool joker) {
            const Integer need = k / 31 + 1;
            weight.Redim(32, need);
            hand.Redim(32, need);
            ev.Redim(32, need);
            hit.Redim(32, need);
            for (Integer i = 0; i < k; ++i) {
                const Integer h = 1 + i % 31;
                // The pre-increment appends after whatever the hold already holds, which is why
                // the refill below follows Analyze_Initialize_J.
                const Integer j = ++count_n(h);
                hand(h, j) = Fmt::Str(1 + i % 40) + "\t20\t30\t45\t" + (joker ? "53" : Fmt::Str(41 + i % 3)) + "\tx";
                weight(h, j) = 1;
            }
        };
        fill(n, N_Strategy_lastEV, hand_Strategy, count, lastEV, lastHit, false);
        fill(nJ, N_Strategy_lastEV_J, hand_Strategy_J, count_J, lastEV_J, lastHit_J, true);
    }
};

TEST_F(JokerRerateBookkeeping, ListCapsAreTheEntriesFilledAndEveryElementCounts) {
    Fill(4200, 1200);
    Build_Strategy_Refurbish_JW(kStub, false);
    // The lists stop at 4000 and 1000 entries, while handcount still sees all 4200+1200=5400
    // weight-1 elements.
    EXPECT_EQ(totalstrategycount, 4000);
    EXPECT_EQ(totalstrategycount_J, 1000);
    EXPECT_EQ(handcount, 5400);
    EXPECT_NEAR(Total_Count(1) + Total_Count(2), 5400, 1e-9 * 5400);
    Adopt_Strategy_JW(kStub);
    EXPECT_EQ(totalstrategycount, 3000);
    EXPECT_EQ(totalstrategycount_J, 1000);
    EXPECT_EQ(handcount, 5400);
    EXPECT_NEAR(Total_Count(1) + Total_Count(2), 5400, 1e-9 * 5400);
    // A list smaller than a cap takes what it has room for.
    Window2::k_Strategies = 1500;
    Analyze_Initialize_J();
    Fill(4200, 1200);
    Build_Strategy_Refurbish_JW(kStub, false);
    EXPECT_EQ(totalstrategycount, 1500);
    EXPECT_EQ(totalstrategycount_J, 750);
}

std::vector<Integer> g_seen;

TEST_F(JokerRerateBookkeeping, ProgressRunsOverBothPasses) {
    // With 100 elements per section, each run makes 200 valuations, so 200 samples.
    Fill(100, 100);
    g_onDeal = [] { g_seen.push_back(Window2::k_Progress); };
    for (bool adopt : {false, true}) {
        g_seen.clear();
        if (adopt)
            Adopt_Strategy_JW(kStub);
        else
            Build_Strategy_Refurbish_JW(kStub, false);
        ASSERT_EQ(g_seen.size(), 200u);
        // Re-rating samples progress 0 to 99 and adoption 1 to 100; both reach 50 once the 100
        // natural elements are done.
        EXPECT_EQ(g_seen[1], adopt ? 1 : 0);  // after the first
        EXPECT_EQ(g_seen[100], 50);           // after the 100th: the natural pass done
        EXPECT_EQ(g_seen[199], adopt ? 100 : 99);
        EXPECT_EQ(Window2::k_Progress, -1);
    }
    // No elements: empty lists, zero totals, the log's three lines.
    N_Strategy_lastEV.Clear();
    N_Strategy_lastEV_J.Clear();
    Window2::F_AllowBackgroundJobs = true;
    Build_Strategy_Refurbish_JW(kStub, true);
    EXPECT_EQ(totalstrategycount + totalstrategycount_J, 0);
    EXPECT_EQ(Total_Count(1) + Total_Count_J(2), 0.0);
    // With no elements, the log still has its header, separator and end line.
    EXPECT_EQ(TextFiles::Lines(TextFiles::Read(host.folder / "RefurbishLog")).size(), 3u);
}

}  // namespace
