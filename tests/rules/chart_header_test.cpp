// Importing a chart's header: the chart's game, its pays and its option
// values become current; a text that is no chart header changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "rules/chart_header.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "support/recording_host.h"

namespace {

namespace fs = std::filesystem;

// Everything an import may write.
struct State {
    Integer gamekind = 0, loaded = 0, highPair = 0;
    Arr<Double, Module1::kMaxRow> rho, rhom;
    Arr<Integer, 4> qq, qc;
    Arr<Double, 4> j, a;
    Arr<Integer, 60> b;
    bool powerAces = false, fullLayout = false;
    bool operator==(const State&) const = default;
};

State Now() {
    State s;
    s.gamekind = Module_Count::gamekind;
    s.loaded = Module1::LoadedGameKind;
    s.highPair = Module1::HighPair;
    s.rho = Module1::RHO;
    s.rhom = Module1::RHOM;
    s.qq = Module_Count::qualifiedquads;
    s.qc = Module_Count::qualifiedpowercard;
    s.j = Module1::J_PayMulti;
    s.a = Module1::A_PayMulti;
    s.b = Module1::B_PayAdd;
    s.powerAces = Module2::F_PowerAces;
    s.fullLayout = Module2::F_SetFullPayTable;
    return s;
}

void Load(Integer game) {
    Module_Count::gamekind = game;
    ASSERT_TRUE(Module1::Set_Rule_Batch());
}

// Rows of a result table: "name<Tab>pay<Tab>frequency", pays given per row.
std::vector<std::string> Rows(Integer count, Double (*pay)(Integer)) {
    std::vector<std::string> rows;
    for (Integer r = 1; r <= count; ++r) {
        rows.push_back("Hand " + std::to_string(r) + "\t" + std::to_string(pay(r)) + "\t0.0123");
    }
    return rows;
}

Double ChartPay(Integer r) { return 10.0 * r + 0.5; }

class ChartImport : public ::testing::Test {
protected:
    void SetUp() override { Load(1); }
    void TearDown() override {
        // The two switches a chart can set are left as other tests find them.
        Module2::F_PowerAces = false;
        Module2::F_SetFullPayTable = false;
    }

    // The game's own values after a fresh load; game 1 is loaded afterwards.
    State DefaultsOf(Integer game) {
        Load(game);
        const State s = Now();
        Load(1);
        return s;
    }
    // Option values no game sets, so that nothing passes by accident.
    static void Scramble() {
        Module1::HighPair = 11;
        Module_Count::qualifiedquads.Fill(7);
        Module_Count::qualifiedpowercard.Fill(9);
        Module1::J_PayMulti.Fill(6.0);
        Module1::A_PayMulti.Fill(5.0);
        Module1::B_PayAdd.Fill(3);
        Module1::RHOM.Fill(4.0);
    }
    bool Import(const std::vector<std::string>& lines, const std::string& eol = "\n") {
        const fs::path file = Write(lines, eol);
        Scramble();
        return Module1::ImportChartHeader(file);
    }
    Integer RowsOf(Integer game) {
        Load(game);
        const Integer n = Module1::N_HandswithReturn;
        Load(1);
        return n;
    }

    fs::path Write(const std::vector<std::string>& lines, const std::string& eol = "\n") {
        std::string text;
        for (const std::string& l : lines) text += l + eol;
        return WriteBytes(text);
    }
    fs::path WriteBytes(const std::string& bytes) {
        const fs::path file = host.folder / ("chart" + std::to_string(++files_) + ".txt");
        std::ofstream(file, std::ios::binary) << bytes;
        return file;
    }

    // A chart of `game` with N - 1 rows paying ChartPay, `heading` (if any)
    // before row 1, the option lines after "Garbage", then "---" and a
    // strategy line that would be read as options if the reader went on.
    std::vector<std::string> Chart(Integer game, const std::vector<std::string>& options,
                                   const std::string& heading = "") {
        std::vector<std::string> lines{"Tessarine QUIL\t" + std::to_string(game) + "\tGAME\t0.1.0\t42",
                                       "Hand Rank\tPay\tFrequency"};
        if (!heading.empty()) lines.push_back(heading);
        for (const std::string& r : Rows(RowsOf(game) - 1, ChartPay)) lines.push_back(r);
        lines.push_back("Garbage\t0\t0.5");
        for (const std::string& o : options) lines.push_back(o);
        lines.push_back("---");
        lines.push_back("HighPair H:\t2");
        lines.push_back("Joker Multiplier: \t9");
        lines.push_back("//end");
        return lines;
    }

    void ExpectChartPays() {
        const Integer n = Module1::N_HandswithReturn;
        for (Integer r = 1; r < n; ++r) EXPECT_EQ(Module1::RHO(r), ChartPay(r)) << "row " << r;
        EXPECT_EQ(Module1::RHO(n), 0.0);
    }

    TestSupport::RecordingHost host;
    int files_ = 0;
};

// A chart written before the multiplier lines were always written: it opens
// with the game's multiplier, and says that the wild pays it lists, which
// that multiplier does not give, are not in force.
TEST_F(ChartImport, JokerWildFullChartReadsTheNaturalBlockOnly) {
    const State defaults = DefaultsOf(14);
    const Integer n = RowsOf(14);
    std::vector<std::string> lines = Chart(14, {}, "(natural hand)");
    // The wild block follows "Garbage": its rows and heading are passed over.
    std::vector<std::string> wild{"(w/ wild hand)"};
    for (const std::string& r : Rows(n - 1, [](Integer) { return 999.0; })) wild.push_back(r);
    wild.push_back("Total\t\t1");
    const auto garbage = std::find(lines.begin(), lines.end(), "Garbage\t0\t0.5");
    lines.insert(garbage + 1, wild.begin(), wild.end());

    ASSERT_TRUE(Import(lines));
    EXPECT_EQ(Module_Count::gamekind, 14);
    EXPECT_EQ(Module1::LoadedGameKind, 14);
    ExpectChartPays();
    // No joker multiplier line: every row keeps the game's multiplier.
    for (Integer r = 1; r <= n; ++r) EXPECT_EQ(Module1::RHOM(r), defaults.rhom(r)) << r;
    EXPECT_EQ(Module1::HighPair, defaults.highPair);  // the line after "---" is not read
    EXPECT_FALSE(Module2::F_SetFullPayTable);
    EXPECT_EQ(host.messages, std::vector<std::string>{Module1::kJokerPaysNotImported});
}

// "Single Joker Multiplier:" (array charts) and "Joker Multiplier:"
// (ordinary charts) name one rule, the multiplier of a hand made with one
// joker: either line sets it for both methods (J_PayMulti(1) and every row
// multiplier), and of two lines the later wins.
TEST_F(ChartImport, EitherJokerMultiplierLineSetsItForBothMethods) {
    const std::vector<std::string> arrayLines{"Single Joker Multiplier: \t2", "2 Jokers Multiplier: \t3",
                                              "3 Jokers Multiplier: \t4.5"};
    const std::string ordinaryLine = "Joker Multiplier: \t1.5";
    struct Case {
        const char* what;
        std::vector<std::string> options;
        Double one;
        bool blocks;  // the two- and three-joker lines are there
    };
    std::vector<std::string> arrayThenOrdinary = arrayLines, ordinaryThenArray{ordinaryLine};
    arrayThenOrdinary.push_back(ordinaryLine);
    ordinaryThenArray.insert(ordinaryThenArray.end(), arrayLines.begin(), arrayLines.end());
    const Case cases[] = {
        {"array chart", arrayLines, 2.0, true},
        {"ordinary chart", {ordinaryLine}, 1.5, false},
        {"both, the ordinary line last", arrayThenOrdinary, 1.5, true},
        {"both, the array lines last", ordinaryThenArray, 2.0, true},
    };
    for (Integer game : {14, 21}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " of game " + std::to_string(game));
            Load(1);
            ASSERT_TRUE(Import(Chart(game, c.options, game == 14 ? "(natural hand)" : "0 Joker(s):")));
            EXPECT_EQ(Module_Count::gamekind, game);
            ExpectChartPays();
            EXPECT_EQ(Module1::J_PayMulti(1), c.one);
            for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) EXPECT_EQ(Module1::RHOM(r), c.one) << r;
            if (c.blocks) {
                EXPECT_EQ(Module1::J_PayMulti(2), 3.0);
                EXPECT_EQ(Module1::J_PayMulti(3), 4.5);
            }
            EXPECT_TRUE(host.messages.empty());
        }
    }
}

// Every kind of block heading, under every line end the writers use.
TEST_F(ChartImport, BlockHeadingsAreSkippedUnderEveryLineEnd) {
    struct Case {
        Integer game;
        std::string heading, eol;
    };
    const Case cases[] = {
        {14, "(natural hand)", "\n"},       {14, "0Joker(s):", "\r"},       {21, "0 Joker(s):", "\r\n"},
        {12, "0 Power Ace(s):", "\r"},       {45, "0 Qualified Card(s):", "\n"}, {58, "0Qualified Card(s):", "\r\n"},
        {14, "(NATURAL HAND)", "\r"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.heading + " in game " + std::to_string(c.game));
        Load(1);
        ASSERT_TRUE(Import(Chart(c.game, {}, c.heading), c.eol));
        EXPECT_EQ(Module_Count::gamekind, c.game);
        ExpectChartPays();
    }
}

TEST_F(ChartImport, QualifiedCardChartKeepsTheRanksItDoesNotCarry) {
    const State defaults = DefaultsOf(58);
    const auto lines = Chart(58, {"Qualified Power Card (1): \t14", "Qualified Power Card (2): \t27",
                                  "1 Qualified Power Card Multiplier: \t3", "2 Qualified Power Cards Multiplier: \t9"});
    ASSERT_TRUE(Import(lines));
    EXPECT_EQ(Module1::HighPair, defaults.highPair);
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(Module_Count::qualifiedquads(i), defaults.qq(i));
    EXPECT_EQ(Module_Count::qualifiedpowercard(1), 14);
    EXPECT_EQ(Module_Count::qualifiedpowercard(2), 27);
    EXPECT_EQ(Module1::A_PayMulti(1), 3.0);
    EXPECT_EQ(Module1::A_PayMulti(2), 9.0);
}

TEST_F(ChartImport, OptionLinesSetTheirTargetsWhereTheGameUsesThem) {
    struct Case {
        Integer game;
        std::vector<std::string> options;
        bool (*check)();
    };
    const Case cases[] = {
        {43, {"HighPair H:\t9.7"}, [] { return Module1::HighPair == 9; }},
        {43, {"highpair h:\t4"}, [] { return Module1::HighPair == 4; }},  // letter case ignored
        {51, {"X:\t8", "Y:\t5", "Z:\t13"},
         [] { return Module_Count::qualifiedquads(1) == 8 && Module_Count::qualifiedquads(2) == 5 &&
                     Module_Count::qualifiedquads(3) == 13; }},
        {12, {"4 Aces Constant: \t80.9", "3 Aces Constant: \t30", "As,Ac Constant: \t400"},
         [] { return Module1::B_PayAdd(4) == 80 && Module1::B_PayAdd(5) == 80 && Module1::B_PayAdd(6) == 80 &&
                     Module1::B_PayAdd(19) == 30 && Module1::B_PayAdd(23) == 30 && Module1::B_PayAdd(0) == 400; }},
        {12, {"1 Power Ace Multiplier: \t5", "1 Qualified Power Card Multiplier: \t7"},
         [] { return Module1::A_PayMulti(1) == 7.0; }},
        {12, {"1 Qualified Power Card Multiplier: \t7", "1 Power Ace Multiplier: \t5"},
         [] { return Module1::A_PayMulti(1) == 5.0; }},
        {12, {"2 Power Aces Multiplier: \t3", "2 Power Aces Multiplier: \t4"},
         [] { return Module1::A_PayMulti(2) == 4.0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options.front() + " in game " + std::to_string(c.game));
        ASSERT_TRUE(Import(Chart(c.game, c.options)));
        EXPECT_TRUE(c.check());
    }
}

TEST_F(ChartImport, OptionsOfOtherGamesAreNotApplied) {
    const State defaults = DefaultsOf(1);
    ASSERT_TRUE(Import(Chart(1, {"HighPair H:\t9", "X:\t8", "Y:\t5", "Z:\t13"})));
    EXPECT_EQ(Module1::HighPair, defaults.highPair);
    for (Integer i = 1; i <= 3; ++i) EXPECT_EQ(Module_Count::qualifiedquads(i), 7);
}

TEST_F(ChartImport, AllQuadsRestoresEveryPayingRow) {
    const Integer n = RowsOf(91);
    ASSERT_TRUE(Import(Chart(91, {})));
    EXPECT_EQ(Module1::N_HandswithReturn, n);
    ExpectChartPays();
}

TEST_F(ChartImport, TheCurrentGamesChartRestoresItsEditedPays) {
    for (Integer r = 1; r < Module1::N_HandswithReturn; ++r) Module1::RHO(r) = -1.0;
    ASSERT_TRUE(Import(Chart(1, {})));
    ExpectChartPays();
}

TEST_F(ChartImport, PaysLandOnRowsOneToNMinusOneOnly) {
    const Integer n = RowsOf(3);
    for (const Integer rows : {n - 3, n - 1, n, n + 5}) {
        SCOPED_TRACE(rows);
        Load(1);
        std::vector<std::string> lines{"x\t3", "Hand Rank\tPay"};
        for (const std::string& r : Rows(rows, ChartPay)) lines.push_back(r);
        lines.push_back("GARBAGE\t0");
        ASSERT_TRUE(Import(lines));
        for (Integer r = 1; r < n; ++r) EXPECT_EQ(Module1::RHO(r), r <= rows ? ChartPay(r) : 0.0) << r;
        EXPECT_EQ(Module1::RHO(n), 0.0);  // the "Garbage" row keeps paying nothing
    }
}

TEST_F(ChartImport, WithoutDashesTheOptionsRunToTheEndOfTheFile) {
    auto lines = Chart(43, {"HighPair H:\t6"});
    lines.resize(static_cast<std::size_t>(std::find(lines.begin(), lines.end(), "---") - lines.begin()));
    ASSERT_TRUE(Import(lines));
    EXPECT_EQ(Module1::HighPair, 6);
}

TEST_F(ChartImport, TextThatIsNoChartHeaderChangesNothing) {
    const Integer n = RowsOf(1);
    auto chartOf = [&](const std::string& first) {
        std::string text = first + "\nHand Rank\tPay\n";
        for (const std::string& r : Rows(n - 1, ChartPay)) text += r + "\n";
        return text + "Garbage\t0\n---\n";
    };
    std::string binary;
    for (int i = 0; i < 5000; ++i) binary.push_back(static_cast<char>((i * 37 + 11) % 256));
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"no Tab in line 1", chartOf("Tessarine QUIL 1 JACKS OR BETTER")},
        {"game number of no game", chartOf("Tessarine QUIL\t20\tGAME")},
        {"game number not a number", chartOf("Tessarine QUIL\tabc\tGAME")},
        {"no Garbage row", "Tessarine QUIL\t14\nHand Rank\tPay\nHand 1\t5\nHand 2\t3\n---\n"},
        {"empty file", ""},
        {"binary file", binary},
        {"binary file naming a game", "x\t14\n" + binary},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(3);
        Module1::RHO(1) = 123.0;  // an edited pay
        const State before = Now();
        host.messages.clear();
        EXPECT_FALSE(Module1::ImportChartHeader(WriteBytes(c.bytes)));
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(host.messages, std::vector<std::string>{Module1::kNotAChartHeader});
    }
}

TEST_F(ChartImport, AFileThatIsNotThereChangesNothingSilently) {
    const State before = Now();
    EXPECT_FALSE(Module1::ImportChartHeader(host.folder / "missing.txt"));
    EXPECT_EQ(Now(), before);
    EXPECT_TRUE(host.messages.empty());
}

// An option value outside what its dialog accepts is left out with a
// message; the option keeps the game's value, the rest is imported.
TEST_F(ChartImport, OutOfRangeOptionValuesAreSkippedWithAMessage) {
    struct Case {
        Integer game;
        std::string line;
        Integer (*read)();
    };
    const Case cases[] = {
        {43, "HighPair H:\t14", [] { return Module1::HighPair; }},
        {43, "HighPair H:\t-1", [] { return Module1::HighPair; }},
        {51, "X:\t0", [] { return Module_Count::qualifiedquads(1); }},
        {51, "Y:\t-3", [] { return Module_Count::qualifiedquads(2); }},
        {51, "Z:\t14", [] { return Module_Count::qualifiedquads(3); }},
        {58, "Qualified Power Card (1): \t53", [] { return Module_Count::qualifiedpowercard(1); }},
        {58, "Qualified Power Card (2): \t0", [] { return Module_Count::qualifiedpowercard(2); }},
        {45, "Qualified Power Card (2): \t99999999999", [] { return Module_Count::qualifiedpowercard(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Load(c.game);
        const Integer gameValue = c.read();
        Load(1);
        host.messages.clear();
        ASSERT_TRUE(Import(Chart(c.game, {c.line, "1 Qualified\t6"})));
        EXPECT_EQ(c.read(), gameValue);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_NE(host.messages[0].find(c.line.substr(c.line.find('\t') + 1)), std::string::npos);
        EXPECT_EQ(Module_Count::gamekind, c.game);
        ExpectChartPays();
        EXPECT_EQ(Module1::A_PayMulti(1), 6.0);  // the values in range are applied
    }
}

TEST_F(ChartImport, TheCheckComesBeforeTheGameIsLoaded) {
    int loads = 0;
    const fs::path bad = WriteBytes("x\t14\nHand Rank\tPay\n");
    EXPECT_FALSE(Module1::ImportChartHeader(bad, [&] { ++loads; }));
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(Module1::ImportChartHeader(Write(Chart(2, {})), [&] {
        ++loads;
        Module1::Set_Rule_Batch();
    }));
    EXPECT_EQ(loads, 1);
    ExpectChartPays();
}

// A number that is no number, or one so large that the EVs would overflow,
// is refused in an option line like a value out of range.
TEST_F(ChartImport, OptionValuesThatAreNoSaneNumberAreSkippedWithAMessage) {
    struct Case {
        Integer game;
        std::string line;
        Double (*read)();
    };
    const Case cases[] = {
        {43, "HighPair H:\tabc", [] { return static_cast<Double>(Module1::HighPair); }},
        {43, "HighPair: abc", [] { return static_cast<Double>(Module1::HighPair); }},
        {43, "HighPair H:\t5x", [] { return static_cast<Double>(Module1::HighPair); }},
        {51, "X:\t1,000", [] { return static_cast<Double>(Module_Count::qualifiedquads(1)); }},
        {14, "Single Joker Multi\t1e999", [] { return Module1::J_PayMulti(1); }},
        {14, "2 Jokers Multi\t-1e999", [] { return Module1::J_PayMulti(2); }},
        {14, "3 Jokers Multi\t1e308", [] { return Module1::J_PayMulti(3); }},
        {14, "Joker Multi\tINF", [] { return Module1::RHOM(1); }},
        {4, "4 Aces Constant\tabc", [] { return static_cast<Double>(Module1::B_PayAdd(4)); }},
        {45, "1 Power Ace Multi\t5x", [] { return Module1::A_PayMulti(1); }},
        {45, "2 Power Aces Multi\t1e999", [] { return Module1::A_PayMulti(2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ASSERT_TRUE(Import(Chart(c.game, {})));
        const Double without = c.read();
        host.messages.clear();
        ASSERT_TRUE(Import(Chart(c.game, {c.line})));
        EXPECT_EQ(c.read(), without);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].rfind("Value out of range, not imported: ", 0), 0u) << host.messages[0];
        EXPECT_EQ(Module_Count::gamekind, c.game);
        ExpectChartPays();
    }
}

// A pay that is no number or too large refuses the whole header: the
// paytable would otherwise hold infinity, or 0 where the chart paid.
TEST_F(ChartImport, APayThatIsNoSaneNumberRefusesTheHeader) {
    for (const char* pay : {"1e999", "-1e999", "1e308", "INF", "NaN", "abc", "5x", "1,000"}) {
        SCOPED_TRACE(pay);
        std::vector<std::string> lines = Chart(2, {});
        lines[4] = std::string("Hand 2\t") + pay + "\t0.0123";
        Load(3);
        const State before = Now();
        host.messages.clear();
        EXPECT_FALSE(Module1::ImportChartHeader(Write(lines)));
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(host.messages, std::vector<std::string>{std::string("Value out of range, not imported: Hand 2 ") + pay});
    }
}

// The further result tables of a chart, after block 0's "Garbage" row and
// before its "Total" row: one per joker block, each with a caption line,
// rows 1..N - 1 paying pay(k, row) and a "Garbage" row.
std::vector<std::string> WithBlockTables(std::vector<std::string> lines, Integer n, std::size_t tables,
                                         Double (*pay)(Integer k, Integer row)) {
    std::vector<std::string> block;
    for (std::size_t t = 1; t <= tables; ++t) {
        const Integer k = static_cast<Integer>(t);
        block.push_back("(w/ " + std::to_string(k) + " wild(s) hand)");
        for (Integer r = 1; r < n; ++r)
            block.push_back("Hand " + std::to_string(r) + "\t" + std::to_string(pay(k, r)) + "\t0.0123");
        block.push_back("Garbage\t0\t0.5");
    }
    block.push_back("Total\t \t1000.\t \t \t1.e+0");
    const auto garbage = std::find(lines.begin(), lines.end(), "Garbage\t0\t0.5");
    lines.insert(garbage + 1, block.begin(), block.end());
    return lines;
}

// A chart counted under the full paytable lists joker blocks whose pays
// block 0 and its multipliers do not derive: opening it puts those pays in
// force and the layout on, so that a run gives the chart's return. Blocks
// that are the derived ones open in the plain layout, and so does a chart
// without multiplier lines: it was written before they were always written,
// and opens with the game's multipliers as it did.
TEST_F(ChartImport, ListedJokerBlocksThatAreNotDerivedPutTheFullPaytableInForce) {
    const std::vector<std::string> ordinaryLine{"Joker Multiplier: \t2"};
    const std::vector<std::string> arrayLines{"Single Joker Multiplier: \t2", "2 Jokers Multiplier: \t3",
                                              "3 Jokers Multiplier: \t4"};
    // Block 0 pays ChartPay; block k pays it times 2 (one joker) or 3 (two).
    auto derived = [](Integer k, Integer r) { return ChartPay(r) * (k == 1 ? 2.0 : 3.0); };
    auto typed = [](Integer k, Integer r) { return r == 3 && k == 1 ? 77.0 : ChartPay(r) * (k == 1 ? 2.0 : 3.0); };
    auto typedInBlock2 = [](Integer k, Integer r) { return r == 1 && k == 2 ? 5.25 : ChartPay(r) * (k == 1 ? 2.0 : 3.0); };
    auto huge = [](Integer, Integer r) { return ChartPay(r) * 1e9; };
    struct Case {
        const char* what;
        Integer game;
        std::vector<std::string> options;
        std::size_t tables;
        Double (*pay)(Integer k, Integer row);
        bool fullLayout;
        bool notImported;  // the listed pays cannot be put in force: the message says so
    };
    const Case cases[] = {
        {"ordinary chart, derived wild block", 14, ordinaryLine, 1, derived, false, false},
        {"ordinary chart, a wild pay typed", 14, ordinaryLine, 1, typed, true, false},
        {"array chart, derived blocks", 21, arrayLines, 2, derived, false, false},
        {"array chart, a pay typed in block 1", 21, arrayLines, 2, typed, true, false},
        {"array chart, a pay typed in block 2", 21, arrayLines, 2, typedInBlock2, true, false},
        {"a chart without multiplier lines", 21, {}, 2, typed, false, true},
        {"a table missing", 21, arrayLines, 1, typed, false, true},
        {"a table missing, the other derived", 21, arrayLines, 1, derived, false, false},
        // A derived pay may pass the limit of a typed one.
        {"derived pays past the limit", 14, {"Joker Multiplier: \t1000000000"}, 1, huge, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Load(1);
        const Integer n = RowsOf(c.game);
        const fs::path file = Write(WithBlockTables(Chart(c.game, c.options, "(natural hand)"), n, c.tables, c.pay));
        Scramble();
        Module2::F_SetFullPayTable = false;
        bool blocks = !c.fullLayout;
        host.messages.clear();
        ASSERT_TRUE(Module1::ImportChartHeader(file, {}, &blocks));
        EXPECT_EQ(host.messages,
                  c.notImported ? std::vector<std::string>{Module1::kJokerPaysNotImported} : std::vector<std::string>{});
        ExpectChartPays();
        EXPECT_EQ(blocks, c.fullLayout);
        EXPECT_EQ(Module2::F_SetFullPayTable, c.fullLayout);
        if (!c.fullLayout) continue;
        for (Integer k = 1; k <= Module1::N_Jokers; ++k) {
            for (Integer r = 1; r < n; ++r) EXPECT_EQ(Module1::RHO(r + k * n), c.pay(k, r)) << k << " " << r;
            EXPECT_EQ(Module1::RHO((k + 1) * n), 0.0) << k;
        }
    }
}

// A header written by hand may leave out the "Total" row: its first option
// line, or the "Detail:" section, ends the tables.
TEST_F(ChartImport, AnOptionLineOrTheDetailEndsTheJokerBlockTables) {
    const Integer n = RowsOf(21);
    const std::vector<std::string> detail{"Detail:", "Hand Rank\t5 Cards\t4 Cards", "Hand 1\tabc\t1"};
    for (const bool optionsFirst : {true, false}) {
        SCOPED_TRACE(optionsFirst ? "options first" : "the detail first");
        std::vector<std::string> lines = WithBlockTables(
            Chart(21, {"Single Joker Multiplier: \t2", "2 Jokers Multiplier: \t3"}, "0 Joker(s):"), n, 2,
            [](Integer k, Integer r) { return r == 2 && k == 2 ? 1.25 : ChartPay(r) * (k == 1 ? 2.0 : 3.0); });
        const auto total =
            std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("Total", 0) == 0; });
        ASSERT_NE(total, lines.end());
        const auto after = lines.erase(total);
        if (!optionsFirst) lines.insert(after, detail.begin(), detail.end());
        Load(1);
        host.messages.clear();
        ASSERT_TRUE(Import(lines));
        EXPECT_EQ(Module1::J_PayMulti(1), 2.0);
        EXPECT_EQ(Module1::J_PayMulti(2), 3.0);
        EXPECT_TRUE(Module2::F_SetFullPayTable);
        EXPECT_EQ(Module1::RHO(2 + 2 * n), 1.25);
        EXPECT_TRUE(host.messages.empty());
        Module2::F_SetFullPayTable = false;
    }
}

// A joker block's pay that is no number, or larger than a pay times a
// multiplier can be, refuses a joker game's header as one of block 0 does:
// the derived pays are not put in force in its place unsaid. A game without
// jokers reads no block table.
TEST_F(ChartImport, AJokerBlockPayThatIsNoSaneNumberRefusesAJokerGamesHeader) {
    for (const Integer game : {21, 12}) {
        for (const char* pay : {"abc", "1e19"}) {
            SCOPED_TRACE(std::to_string(game) + ", " + pay);
            const Integer n = RowsOf(game);
            std::vector<std::string> lines =
                WithBlockTables(Chart(game, {"Single Joker Multiplier: \t2"}, "0 Joker(s):"), n, 2,
                                [](Integer k, Integer r) { return ChartPay(r) + 1000 * k; });
            // Row 4 of block 2.
            const auto row =
                std::find(lines.begin(), lines.end(), "Hand 4\t" + std::to_string(ChartPay(4) + 2000) + "\t0.0123");
            ASSERT_NE(row, lines.end());
            *row = std::string("Hand 4\t") + pay + "\t0.0123";
            Load(3);
            const State before = Now();
            host.messages.clear();
            if (game == 12) {
                EXPECT_TRUE(Module1::ImportChartHeader(Write(lines)));
                EXPECT_TRUE(host.messages.empty());
                continue;
            }
            EXPECT_FALSE(Module1::ImportChartHeader(Write(lines)));
            EXPECT_EQ(Now(), before);
            EXPECT_EQ(host.messages, std::vector<std::string>{std::string("Value out of range, not imported: Hand 4 ") + pay});
        }
    }
}

// "Power Aces" is a switch, not a value: a chart of game 12 or 13 carries the
// power-aces lines exactly when its return was counted with it on, and
// opening it sets the switch so. Other games' charts leave it alone.
TEST_F(ChartImport, ThePowerAcesGamesTakeTheSwitchFromTheChart) {
    const std::vector<std::string> powerAces{"4 Aces Constant: \t3", "3 Aces Constant: \t2", "As,Ac Constant: \t1",
                                             "1 Power Ace Multiplier: \t2", "2 Power Aces Multiplier: \t4"};
    struct Case {
        Integer game;
        std::vector<std::string> options;
        bool before, after;
    };
    const Case cases[] = {
        {12, powerAces, false, true}, {13, powerAces, false, true}, {12, {}, true, false}, {13, {}, true, false},
        {12, {"As,Ac Constant: \t1"}, false, true}, {45, powerAces, false, false}, {45, {}, true, true},
        {1, {}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.game) + (c.options.empty() ? " without" : " with") + " power-aces lines");
        Load(1);
        Module2::F_PowerAces = c.before;
        ASSERT_TRUE(Module1::ImportChartHeader(Write(Chart(c.game, c.options))));
        EXPECT_EQ(Module2::F_PowerAces, c.after);
        ExpectChartPays();
    }
}

// A folder or a pipe named like a chart is refused at once: reading a folder
// fails part way, reading a pipe would wait for a writer for ever.
TEST_F(ChartImport, AFolderOrAPipeIsNoChart) {
    const fs::path folder = host.folder / "x.txt";
    fs::create_directory(folder);
    const fs::path pipe = host.folder / "y.txt";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    for (const fs::path& file : {folder, pipe}) {
        SCOPED_TRACE(file.string());
        const State before = Now();
        host.messages.clear();
        EXPECT_FALSE(Module1::ImportChartHeader(file));
        EXPECT_EQ(Now(), before);
        EXPECT_EQ(host.messages, std::vector<std::string>{Module1::kNotAChartHeader});
    }
}

// A read that fails part way gives no header and no exception: the kernel
// refuses to read this process's memory from address 0.
TEST_F(ChartImport, AReadErrorPartWayIsNoChart) {
    const fs::path mem = "/proc/self/mem";
    if (!fs::is_regular_file(mem)) GTEST_SKIP() << "no " << mem;
    const State before = Now();
    EXPECT_FALSE(Module1::ImportChartHeader(mem));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(host.messages, std::vector<std::string>{Module1::kNotAChartHeader});
}

// A file that is there but cannot be read, or a link that points nowhere,
// is refused with the import's message and changes nothing. Root reads any
// file, so the unreadable file is imported by a child process that gives
// up root for the nobody user (uid 65534) first.
TEST_F(ChartImport, AnUnreadableFileOrADanglingLinkIsRefused) {
    const fs::path link = host.folder / "gone.txt";
    fs::create_symlink(host.folder / "nothing here.txt", link);
    const State before = Now();
    EXPECT_FALSE(Module1::ImportChartHeader(link));
    EXPECT_EQ(Now(), before);
    EXPECT_EQ(host.messages, std::vector<std::string>{Module1::kNotAChartHeader});

    const fs::path file = Write(Chart(2, {}));
    fs::permissions(file, fs::perms::none);
    host.messages.clear();
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(77);
        if (std::ifstream(file).is_open()) ::_exit(78);  // permissions do not bind this user
        int code = 0;
        if (Module1::ImportChartHeader(file)) code |= 1;
        if (!(Now() == before)) code |= 2;
        if (host.messages != std::vector<std::string>{Module1::kNotAChartHeader}) code |= 4;
        ::_exit(code);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    fs::permissions(file, fs::perms::owner_all);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77 || WEXITSTATUS(status) == 78) GTEST_SKIP() << "permissions do not bind here";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: imported, 2: state changed, 4: other messages";
}

}  // namespace
