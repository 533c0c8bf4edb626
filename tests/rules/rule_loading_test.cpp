/*
 * Tests the game table, the menu layout built around it, and the two rule loaders
 * Module1::Set_Rule and Module1::Set_Rule_Batch. A RecordingListener installs itself as the rule
 * listener for its lifetime and logs each announcement (checked game, option item states, label),
 * so tests can check what the interactive loader reports and in what order, while the batch loader
 * must report nothing. Loads are chosen by setting Module_Count::gamekind. Snapshot copies the
 * rule globals so two loads can be compared. Cases cover all 54 games, the shared setters of games
 * 12 and 13, refused unknown numbers that change nothing, and maps that must not keep entries from
 * an earlier game.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "rules/game_table.h"
#include "rules/rule_events.h"
#include "rules/rule_loading.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace {

using Module1::GameMenuEntry;
using Kind = GameMenuEntry::Kind;

// The six option items as a GUI would hold them: each announcement sets the
// items it names and leaves the others alone.
struct OptionMenu {
    // All items start true. The fixture's first load of game 1, a game without jokers, sets all
    // six before any test looks at them.
    bool JokerMulti = true, SetFullPayTable = true, PowerAces = true, xb = true, qk = true, qq = true;
    void Apply(const Module1::OptionItemStates& s) {
        // An empty optional means the announcement does not name that item, so the item keeps its
        // last value.
        auto set = [](bool& item, const std::optional<bool>& v) {
            if (v) item = *v;
        };
        set(JokerMulti, s.JokerMulti);
        set(SetFullPayTable, s.SetFullPayTable);
        set(PowerAces, s.PowerAces);
        set(xb, s.xb);
        set(qk, s.qk);
        set(qq, s.qq);
    }
    // The defaulted comparison and the printer below let EXPECT_EQ compare two menus and show all
    // six items when they differ.
    bool operator==(const OptionMenu&) const = default;
};

std::ostream& operator<<(std::ostream& os, const OptionMenu& m) {
    return os << "JokerMulti " << m.JokerMulti << " SetFullPayTable " << m.SetFullPayTable << " PowerAces "
              << m.PowerAces << " xb " << m.xb << " qk " << m.qk << " qq " << m.qq;
}

class RecordingListener final : public Module1::RuleListener {
public:
    // Keeps the listener that was installed before and puts it back in the destructor, so the
    // global never points at a destroyed recorder after a test.
    RecordingListener() { previous_ = Module1::SetRuleListener(this); }
    ~RecordingListener() override { Module1::SetRuleListener(previous_); }
    // Each override stores the announced state and appends one event string, so the events vector
    // keeps the order of the calls.
    void GameChecked(Integer gamekind) override {
        checked = gamekind;
        events.push_back("check " + std::to_string(gamekind));
    }
    void OptionItemsEnabled(const Module1::OptionItemStates& states) override {
        options.Apply(states);
        events.push_back("options");
    }
    void GameLabel(const String& ruleName) override {
        label = ruleName;
        events.push_back("label " + ruleName);
    }

    std::vector<std::string> events;
    // Stays -1 until a GameChecked call arrives.
    Integer checked = -1;
    OptionMenu options;
    String label;

private:
    Module1::RuleListener* previous_;
};

// Set_Rule loads the game named by Module_Count::gamekind. When it refuses, the unknown-numbers
// test shows gamekind set back to the game in force.
bool Load(Integer game) {
    Module_Count::gamekind = game;
    return Module1::Set_Rule();
}

bool LoadBatch(Integer game) {
    Module_Count::gamekind = game;
    return Module1::Set_Rule_Batch();
}

// What a load leaves behind, for comparing two loads.
struct Rules {
    String name, shortName;
    Integer jokers, highPair, rows;
    std::vector<Integer> rh;
    std::vector<Double> rho;
    Arr<Integer, Module1::kMaxHandId> invRH;
    bool operator==(const Rules&) const = default;
};

Rules Snapshot() {
    using namespace Module1;
    Rules r{Rule_Name, Rule_Name_S, N_Jokers, HighPair, N_HandswithReturn, {}, {}, InvRH};
    // Rows are copied only up to N_HandswithReturn, so values above the loaded row count never
    // take part in a comparison.
    for (Integer row = 1; row <= N_HandswithReturn; ++row) {
        r.rh.push_back(RH(row));
        r.rho.push_back(RHO(row));
    }
    return r;
}

// The 54 game numbers. The gaps (for example 20, 24, 59, 64 and 90) are used below as numbers that
// name no game.
const std::set<Integer> kGameNumbers = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14,
                                        15, 16, 17, 18, 19, 21, 22, 23, 25, 26, 28, 31, 32, 33,
                                        34, 35, 37, 38, 39, 40, 41, 42, 43, 44, 45, 51, 52, 53,
                                        54, 55, 56, 57, 58, 60, 61, 62, 63, 71, 72, 91};

// ---------------------------------------------------------------- game table

TEST(GameTable, FiftyFourGamesInAscendingOrder) {
    // Each entry must be a game with a setter, and the strictly rising numbers also rule out
    // duplicates.
    const auto games = Module1::GameTable();
    ASSERT_EQ(games.size(), 54u);
    std::set<Integer> numbers;
    for (std::size_t i = 0; i < games.size(); ++i) {
        EXPECT_EQ(games[i]->kind, Kind::Game);
        EXPECT_NE(games[i]->setter, nullptr) << games[i]->gamekind;
        if (i > 0) {
            EXPECT_LT(games[i - 1]->gamekind, games[i]->gamekind);
        }
        numbers.insert(games[i]->gamekind);
    }
    EXPECT_EQ(numbers, kGameNumbers);
    // FindGame must return an entry for exactly the table's numbers in -5..200, and that entry
    // must carry the number asked for.
    for (Integer n = -5; n <= 200; ++n) {
        const GameMenuEntry* g = Module1::FindGame(n);
        EXPECT_EQ(g != nullptr, kGameNumbers.count(n) == 1) << n;
        if (g != nullptr) {
            EXPECT_EQ(g->gamekind, n);
        }
    }
}

TEST(GameTable, ItemsByName) {
    // Names do not encode game numbers: only the table says which is which.
    const struct {
        const char* name;
        Integer game;
        const char* caption;
        const char* submenu;
        Integer jokers;
    } cases[] = {
        {"Game_1", 1, "Jacks or Better", "Jacks or Better", 0},
        {"Game_8", 8, "Ranked 3K Jakcs+", "Jacks or Better", 0},
        {"Game_13", 13, "Ranked 3K Kings+ QFH-PA", "Kings or Better", 0},
        {"Game_J_1", 14, "Joker Wild", "Joker Wild", 1},
        {"Game_J_6", 17, "Joker Ranked 3K Aces+", "Joker Wild Aces+", 1},
        {"Game_J_10", 19, "Joker Wild Bonus Flush", "Joker Wild", 1},
        {"Game_J2_3", 23, "Double Jokers Ranked 3K Kings+", "Double Jokers", 2},
        {"Game_J2_5", 25, "One Eyed-Jack's Wild", "", 0},
        {"Game_J3_1", 28, "Triple Jokers", "", 3},
        {"Game_E_4", 40, "Deuces Wild Deluxe (3W) Plus Joker", "", 1},
        {"Game_A_1", 41, "Aces or Better", "Aces or Better", 0},
        {"Game_A_3", 43, "Xs or Better", "Special Spec" "ification", 0},
        {"Game_C_10", 60, "Loose DDB/DDQ Xs+", "Special Spec" "ification", 0},
        {"Game_B_3", 63, "Qs,Qc Bonus Xs+", "Suit Asymmetric", 0},
        {"Game_QC_2", 72, "Royal Spoil Xs+", "Non-Suit", 0},
        {"Game_M_1", 91, "All Quads", "Many Ranking", 0},
    };
    for (const auto& c : cases) {
        const GameMenuEntry* g = Module1::FindGame(c.game);
        ASSERT_NE(g, nullptr) << c.game;
        EXPECT_EQ(g->name, c.name);
        EXPECT_EQ(g->caption, c.caption);
        EXPECT_EQ(g->parent, c.submenu);
        EXPECT_EQ(g->jokers, c.jokers);
    }
    // Games 12 and 13 share the setters of 10 and 11, so 54 games give 52 distinct setters.
    EXPECT_EQ(Module1::FindGame(12)->setter, Module1::FindGame(10)->setter);
    EXPECT_EQ(Module1::FindGame(13)->setter, Module1::FindGame(11)->setter);
    std::set<Module1::RuleSetter> setters;
    for (const GameMenuEntry* g : Module1::GameTable()) setters.insert(g->setter);
    EXPECT_EQ(setters.size(), 52u);  // one per game but the two shared ones
}

TEST(GameTable, MenuLayout) {
    const auto layout = Module1::GameMenuLayout();
    // 12 submenus, 10 separators, 54 games and 4 entries of kind Inert make the 80 entries counted
    // below.
    ASSERT_EQ(layout.size(), 80u);
    std::map<Kind, int> kinds;
    std::set<std::string_view> names;
    std::vector<std::string_view> submenus;
    int topLevel = 0;
    std::string_view openSubmenu;  // the submenu whose entries may follow
    // A child entry must come inside the run of its own submenu. Any top-level entry that is not a
    // submenu clears openSubmenu, so a child placed after a top-level game fails the check.
    for (const GameMenuEntry& e : layout) {
        ++kinds[e.kind];
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
        if (e.parent.empty()) {
            ++topLevel;
            openSubmenu = e.kind == Kind::Submenu ? e.caption : std::string_view{};
            if (e.kind == Kind::Submenu) submenus.push_back(e.caption);
        } else {
            EXPECT_EQ(e.parent, openSubmenu) << e.name << " does not follow its submenu";
        }
        if (e.kind == Kind::Separator) {
            EXPECT_EQ(e.caption, "-");
        }
        // Only games carry a number and a setter.
        if (e.kind != Kind::Game) {
            EXPECT_EQ(e.gamekind, 0) << e.name;
            EXPECT_EQ(e.setter, nullptr) << e.name;
        }
    }
    EXPECT_EQ(kinds[Kind::Submenu], 12);
    EXPECT_EQ(kinds[Kind::Separator], 10);
    EXPECT_EQ(kinds[Kind::Game], 54);
    EXPECT_EQ(kinds[Kind::Inert], 4);
    // 28 of the 80 entries are top level, so 52 sit inside submenus.
    EXPECT_EQ(topLevel, 28);
    EXPECT_EQ(submenus, (std::vector<std::string_view>{"Jacks or Better", "Kings or Better", "Aces or Better",
                                                        "Special Spec" "ification", "Suit Asymmetric",
                                                        "Sequential Royal", "Non-Suit", "Many Ranking",
                                                        "Joker Wild", "Joker Wild Aces+", "Joker Wild Kings+",
                                                        "Double Jokers"}));
    std::vector<std::string> inert;
    for (const GameMenuEntry& e : layout)
        if (e.kind == Kind::Inert) inert.push_back(std::string(e.caption) + " / " + std::string(e.parent));
    EXPECT_EQ(inert, (std::vector<std::string>{"Adjacent Quads R3XB / Sequential Royal",
                                               "Kicker in the Middle R3XB / Sequential Royal",
                                               "Sequential 4 Aces R3XB / Sequential Royal",
                                               "All Poker / Many Ranking"}));
    // A submenu named after a game family opens with the item of that name.
    for (std::size_t i = 0; i + 1 < layout.size(); ++i) {
        const auto& e = layout[i];
        if (e.kind == Kind::Submenu &&
            (e.caption == "Jacks or Better" || e.caption == "Kings or Better" || e.caption == "Aces or Better" ||
             e.caption == "Joker Wild")) {
            EXPECT_EQ(layout[i + 1].caption, e.caption);
        }
    }
}

// ---------------------------------------------------------------- loaders

class RuleLoading : public ::testing::Test {
protected:
    // The listener member is built before SetUp runs, so the announcements from loading game 1
    // reach it. Clearing the events afterwards gives each test an empty log.
    void SetUp() override { ASSERT_TRUE(Load(1)); listener.events.clear(); }
    RecordingListener listener;
};

TEST_F(RuleLoading, EveryGameLoadsAndAnnouncesItself) {
    // Option items per game without jokers: which of PowerAces, xb, qk, qq it enables.
    const std::set<Integer> powerAces = {12, 13};
    const std::set<Integer> highPair = {43, 44, 45, 57, 58, 60, 63, 72};
    const std::set<Integer> qualifiedCards = {45, 58};
    const std::set<Integer> qualifiedQuads = {51, 52, 53, 54, 55, 56, 57, 58};
    for (const GameMenuEntry* game : Module1::GameTable()) {
        const Integer n = game->gamekind;
        SCOPED_TRACE(n);
        // Each flag is set to a nonzero marker before the load, so the checks below show that the
        // load itself clears them.
        Module2::F_AlreadyFillArray = true;
        Module1::HN_Jokers = 1;
        Module1::HN_Deuces = 2;
        Module1::HN_BlackAces = 1;
        listener.events.clear();
        OptionMenu before = listener.options;

        ASSERT_TRUE(Load(n));
        EXPECT_EQ(Module_Count::gamekind, n);
        EXPECT_EQ(Module1::LoadedGameKind, n);
        EXPECT_EQ(Module1::N_Jokers, game->jokers);
        EXPECT_FALSE(Module1::Rule_Name.empty());
        EXPECT_GT(Module1::N_HandswithReturn, 0);
        EXPECT_FALSE(Module2::F_AlreadyFillArray);
        EXPECT_EQ(Module1::HN_Jokers, 0);
        EXPECT_EQ(Module1::HN_Deuces, 0);
        EXPECT_EQ(Module1::HN_BlackAces, 0);
        // The order is fixed: the checked game, then the option items, then the label carrying
        // Rule_Name.
        EXPECT_EQ(listener.events,
                  (std::vector<std::string>{"check " + std::to_string(n), "options", "label " + Module1::Rule_Name}));

        // JokerMulti and SetFullPayTable are on exactly when the game has jokers. A joker game
        // leaves the other four items as the last load set them. A game without jokers sets all
        // four, so game 45, for example, turns xb and qk on and PowerAces and qq off.
        OptionMenu expected = before;
        expected.JokerMulti = game->jokers > 0;
        expected.SetFullPayTable = game->jokers > 0;
        if (game->jokers == 0) {
            expected.PowerAces = powerAces.count(n) == 1;
            expected.xb = highPair.count(n) == 1;
            expected.qk = qualifiedCards.count(n) == 1;
            expected.qq = qualifiedQuads.count(n) == 1;
        }
        EXPECT_EQ(listener.options, expected);
    }
}

// The multiplier of a hand made with one joker is one rule read by two
// variables: J_PayMulti(1) (array method) and the row multipliers (ordinary
// method). A load writes both, whatever either held before. Games 39 and 40
// load a one-joker multiplier of 2 over row multipliers of 1, as their rules
// give them: hands made with the joker are priced by J_PayMulti(1) on both
// roads, and the row multipliers only decide whether a chart writes them.
TEST_F(RuleLoading, EveryJokerGameLoadsOneJokerMultiplierForBothMethods) {
    // Copied so they can be restored after the loop, which overwrites both.
    const auto rowMultipliers = Module1::RHOM;
    const auto jokerMultipliers = Module1::J_PayMulti;
    for (const GameMenuEntry* game : Module1::GameTable()) {
        // Games without jokers are skipped. So are 39 and 40, whose row multipliers of 1 differ
        // from a one-joker multiplier of 2.
        if (game->jokers == 0 || game->gamekind == 39 || game->gamekind == 40) continue;
        SCOPED_TRACE(game->gamekind);
        // Markers 7 and 5 would survive only in a value the load did not write.
        Module1::J_PayMulti(1) = 7;
        Module1::RHOM.Fill(5);
        ASSERT_TRUE(Load(game->gamekind));
        EXPECT_NE(Module1::J_PayMulti(1), 7);
        for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r)
            EXPECT_EQ(Module1::RHOM(r), Module1::J_PayMulti(1)) << "row " << r;
    }
    // A load writes rows 1..N only: the rows above and the product in row 0
    // go back as they were.
    Module1::RHOM = rowMultipliers;
    Module1::J_PayMulti = jokerMultipliers;
}

TEST_F(RuleLoading, JokerGamesLeaveTheOtherOptionItemsAsTheyWere) {
    // A traced sequence: 45 sets xb and qk. Joker game 14 turns on only the first two and keeps
    // 45's others. Game 1 turns all six off. Game 58 turns on xb, qk and qq, which joker game 28
    // then keeps.
    ASSERT_TRUE(Load(45));
    OptionMenu after45{false, false, false, true, true, false};
    EXPECT_EQ(listener.options, after45);
    ASSERT_TRUE(Load(14));
    EXPECT_EQ(listener.options, (OptionMenu{true, true, false, true, true, false}));
    ASSERT_TRUE(Load(1));
    EXPECT_EQ(listener.options, (OptionMenu{false, false, false, false, false, false}));
    ASSERT_TRUE(Load(58));
    EXPECT_EQ(listener.options, (OptionMenu{false, false, false, true, true, true}));
    ASSERT_TRUE(Load(28));  // three jokers
    EXPECT_EQ(listener.options, (OptionMenu{true, true, false, true, true, true}));
}

TEST_F(RuleLoading, Games12And13UseTheRulesOf10And11UnderTheirOwnItems) {
    for (auto [own, shared] : {std::pair{12, 10}, std::pair{13, 11}}) {
        ASSERT_TRUE(Load(shared));
        const Rules sharedRules = Snapshot();
        listener.events.clear();
        ASSERT_TRUE(Load(own));
        // The rule globals match the shared game, while the checked item and gamekind name the
        // game's own number and PowerAces is on.
        EXPECT_EQ(Snapshot(), sharedRules) << own;
        EXPECT_EQ(listener.checked, own);
        EXPECT_EQ(listener.label, sharedRules.name);
        EXPECT_TRUE(listener.options.PowerAces);
        EXPECT_EQ(Module_Count::gamekind, own);
    }
}

TEST_F(RuleLoading, UnknownNumbersAreRefusedAndChangeNothing) {
    ASSERT_TRUE(Load(3));
    const Rules rules = Snapshot();
    const OptionMenu options = listener.options;
    // Zero, gaps in the table, a negative number and one far above the table. Each refusal must
    // come before any state is touched, so the markers set just before the load stay in place.
    for (Integer n : {0, 20, 24, 59, 64, 90, 92, -1, 1000}) {
        SCOPED_TRACE(n);
        Module2::F_AlreadyFillArray = true;
        Module1::HN_Jokers = 1;
        listener.events.clear();
        EXPECT_FALSE(Load(n));
        EXPECT_EQ(Module_Count::gamekind, 3);  // the game in force stays current
        EXPECT_TRUE(listener.events.empty());
        EXPECT_EQ(listener.options, options);
        EXPECT_EQ(Snapshot(), rules);
        EXPECT_TRUE(Module2::F_AlreadyFillArray);
        EXPECT_EQ(Module1::HN_Jokers, 1);

        // The batch loader must refuse the same numbers with the same effect on state.
        EXPECT_FALSE(LoadBatch(n));
        EXPECT_EQ(Module_Count::gamekind, 3);
        EXPECT_EQ(Snapshot(), rules);
        EXPECT_TRUE(Module2::F_AlreadyFillArray);
    }
}

TEST_F(RuleLoading, BatchLoaderLoadsTheSameRulesSilently) {
    for (const GameMenuEntry* game : Module1::GameTable()) {
        const Integer n = game->gamekind;
        SCOPED_TRACE(n);
        ASSERT_TRUE(Load(n));
        const Rules interactive = Snapshot();
        // Switching to another game first (2 when n is 1, otherwise 1) makes the batch load really
        // change state instead of finding it already in place.
        ASSERT_TRUE(Load(n == 1 ? 2 : 1));
        listener.events.clear();
        Module2::F_AlreadyFillArray = true;
        Module1::HN_Deuces = 3;
        ASSERT_TRUE(LoadBatch(n));
        EXPECT_TRUE(listener.events.empty());
        EXPECT_EQ(Snapshot(), interactive);
        EXPECT_EQ(Module1::LoadedGameKind, n);
        EXPECT_FALSE(Module2::F_AlreadyFillArray);
        EXPECT_EQ(Module1::HN_Deuces, 0);
    }
    // Checks one batch load by value: game 19's rule name and its single joker.
    ASSERT_TRUE(LoadBatch(19));
    EXPECT_EQ(Module1::Rule_Name, "Ranked 3K JOKER DELUXE Bonus Flush");
    EXPECT_EQ(Module1::N_Jokers, 1);
}

TEST_F(RuleLoading, NoHandIdMapEntrySurvivesFromTheGameBefore) {
    for (const GameMenuEntry* game : Module1::GameTable()) {
        const Integer n = game->gamekind;
        SCOPED_TRACE(n);
        // After the load no -7 may remain, so every id from 0 to kMaxHandId is written.
        Module1::InvRH.Fill(-7);  // marks entries no load wrote
        ASSERT_TRUE(LoadBatch(n));
        const auto fresh = Module1::InvRH;
        for (long id = 0; id <= Module1::kMaxHandId; ++id) EXPECT_NE(fresh(id), -7) << id;
        // Reloading n after other games must give the same map, so the map depends on n alone.
        for (Integer other : {91, 60, 72, 28, 45}) {
            ASSERT_TRUE(LoadBatch(other));
            ASSERT_TRUE(LoadBatch(n));
            EXPECT_EQ(Module1::InvRH, fresh) << "after " << other;
        }
    }
}

TEST_F(RuleLoading, LoadingTheCurrentGameAgainRestoresItsDefaults) {
    ASSERT_TRUE(Load(4));
    const Rules defaults = Snapshot();
    // Altering the loaded rows and then loading the same game again must restore them, so a load
    // of the game already in force is not skipped.
    Module1::RHO(1) = 12345;
    Module1::RHO(2) = 0;
    ASSERT_TRUE(Load(4));
    EXPECT_EQ(Snapshot(), defaults);
}

}  // namespace
