// The natural-card members beyond games 1-9, 61 and 62 as rows of the
// evaluator core: worked deals, brute force under several rule sets, and the
// ordinary method where it serves the game.
#include <gtest/gtest.h>

#include "counting/dead_cards.h"
#include "counting/high_pair_counter.h"
#include "counting/qualified_counter.h"
#include "counting/seek_strategy.h"
#include "hold_evaluator_fixture.h"
#include "state/results.h"
#include "support/counter_checks.h"

namespace ArrayTest {
namespace {

class NaturalMembersHeavy : public ::testing::Test {
protected:
    void TearDown() override { Module2::F_PowerAces = false; }
    TestSupport::RecordingHost host;
};

std::string Text(const std::array<Integer, 5>& d) {
    std::string s;
    for (Integer c : d) s += " " + std::to_string(c);
    return s;
}

TEST_F(NaturalMembersHeavy, WorkedDeals) {
    // Game 10, A-K of spades, A-K of diamonds, ace of clubs: hold 20 keeps
    // the three aces.
    Prepared(10);
    ASSERT_TRUE(Evaluate({1, 13, 14, 26, 27}));
    const struct {
        Integer row;
        Int64 count;
    } hold20[] = {{4, 12}, {5, 10}, {6, 24}, {19, 67}, {23, 968}};
    Int64 sum = 0;
    for (const auto& c : hold20) {
        EXPECT_EQ(Module2::C_Count(20, c.row), c.count) << c.row;
        sum += c.count;
    }
    EXPECT_EQ(sum, 1081);
    EXPECT_EQ(Module2::C_EV(20), 92469135);
    EXPECT_EQ(Module2::C_Best, 20);

    // Game 12 with Power Aces: the black aces move hands into blocks 1 and 2.
    Prepared(12, true);
    ASSERT_TRUE(Evaluate({1, 13, 27, 40, 52}));
    EXPECT_EQ(Module2::C_Dealt, 79);
    EXPECT_EQ(Module2::C_Count(30, 49), 1);
    EXPECT_EQ(Module2::C_Count(30, 50), 2);
    EXPECT_EQ(Module2::C_Count(30, 57), 44);
    EXPECT_EQ(Module2::C_Best, 19);  // the aces and the king of hearts
    EXPECT_EQ(Module2::C_EV(19), 369876540);
    ASSERT_TRUE(Evaluate({1, 15, 22, 33, 41}));
    EXPECT_EQ(Module2::C_Dealt, 60);
    // Hold 0's draws per block.
    const auto blocks = [] {
        std::array<Int64, 3> b{};
        for (Integer k = 0; k < 3; ++k)
            for (Integer j = 1; j <= 30; ++j) b[static_cast<std::size_t>(k)] += Module2::C_Count(0, j + 30 * k);
        return b;
    };
    EXPECT_EQ(blocks(), (std::array<Int64, 3>{1370754, 163185, 0}));
    ASSERT_TRUE(Evaluate({2, 15, 22, 33, 41}));  // no power ace dealt
    EXPECT_EQ(blocks(), (std::array<Int64, 3>{1221759, 297990, 14190}));

    // Games 60 and 91, four sevens and the king of spades: hold 29 keeps the sevens.
    Prepared(60);
    ASSERT_TRUE(Evaluate({7, 13, 20, 33, 46}));
    const Int64 by60[4] = {4, 16, 12, 15};
    for (Integer r = 11; r <= 14; ++r) EXPECT_EQ(Module2::C_Count(29, r), by60[r - 11]) << r;
    Prepared(91);
    ASSERT_TRUE(Evaluate({7, 13, 20, 33, 46}));
    EXPECT_EQ(Module2::C_Count(29, 87), 3);
    for (Integer r = 76; r <= 86; ++r) EXPECT_EQ(Module2::C_Count(29, r), 4) << r;

    // Game 45, a high pair of queens with 2, 5, 8 of mixed suits: the black
    // queens (its default qualified cards) pick the block, e0 = 29 + 30 k, and
    // hold 31 is the 1 at that row.
    Prepared(45);
    const struct {
        std::array<Integer, 5> deal;
        Integer dealt;
    } queens[] = {{{12, 15, 31, 38, 47}, 89}, {{12, 15, 25, 31, 47}, 59}, {{2, 25, 31, 47, 51}, 29}};
    for (const auto& q : queens) {
        SCOPED_TRACE(Text(q.deal));
        ASSERT_TRUE(Evaluate(q.deal));
        EXPECT_EQ(Module2::C_Dealt, q.dealt);
        EXPECT_EQ(Module2::C_Count(31, q.dealt), 1);
    }

    // Game 58's qualified cards are one card (the queen of diamonds twice): no
    // hand holds two, block 2 (43..63) stays empty for every hold.
    Prepared(58);
    EXPECT_EQ(Module2::Q_Results, 63);
    for (const auto& deal : {std::array<Integer, 5>{12, 15, 25, 31, 47}, std::array<Integer, 5>{1, 14, 25, 27, 40},
                             std::array<Integer, 5>{2, 9, 20, 33, 46}}) {
        SCOPED_TRACE(Text(deal));
        ASSERT_TRUE(Evaluate(deal));
        Int64 block1 = 0;
        for (Integer h = 0; h <= 31; ++h) {
            for (Integer e = 22; e <= 42; ++e) block1 += Module2::C_Count(h, e);
            for (Integer e = 43; e <= 63; ++e) EXPECT_EQ(Module2::C_Count(h, e), 0) << h << " " << e;
        }
        EXPECT_GT(block1, 0);  // the queen of diamonds among the draws reaches block 1
    }

    // Games 71 and 72 put every unpaid hand on "Not Qualified", row N - 1: the
    // last row N takes no final hand of any hold.
    for (Integer game : {71, 72}) {
        SCOPED_TRACE(game);
        Prepared(game);
        const Integer n = Module2::Q_Results;
        std::mt19937 rng(static_cast<unsigned>(game));
        for (int i = 0; i < 3; ++i) {
            const auto deal = RandomDeal(rng);
            ASSERT_TRUE(Evaluate(deal)) << Text(deal);
            Int64 notQualified = 0;
            for (Integer h = 0; h <= 31; ++h) {
                EXPECT_EQ(Module2::C_Count(h, n), 0) << Text(deal) << " hold " << h;
                notQualified += Module2::C_Count(h, n - 1);
            }
            EXPECT_GT(notQualified, 0) << Text(deal);
        }
    }
}

struct RuleSet {
    Integer game;
    const char* name;
    std::function<void()> set;
};

// The rule sets of each game: its own rules, and those that move its
// special cards or ranks.
std::vector<RuleSet> RuleSetsOf(Integer game) {
    const auto cards = [](Integer a, Integer b) {
        return [a, b] {
            Module_Count::qualifiedpowercard(1) = a;
            Module_Count::qualifiedpowercard(2) = b;
        };
    };
    const auto highPair = [](Integer r) { return [r] { Module1::HighPair = r; }; };
    std::vector<RuleSet> sets{{game, "defaults", [] {}}};
    if (game == 45) {
        sets.push_back({45, "cards 25 25", cards(25, 25)});
        sets.push_back({45, "cards 2 15", cards(2, 15)});
        sets.push_back({45, "cards 38 12", cards(38, 12)});
    }
    if (game == 58) sets.push_back({58, "X = 2", [] { Module_Count::qualifiedquads(1) = 2; }});
    if (game >= 41 && game <= 44)
        for (Integer r : {0, 1, 13}) sets.push_back({game, "high pair", highPair(r)});
    if (game == 53) sets.push_back({53, "X = Y", [] { Module_Count::qualifiedquads(2) = Module_Count::qualifiedquads(1); }});
    return sets;
}

// One game per test, so that the runs share out among the test processes.
class NaturalMembersBruteForceHeavy : public ::testing::TestWithParam<Integer> {
protected:
    void TearDown() override { LoadGame(GetParam()); }  // the game's own rules back
    TestSupport::RecordingHost host;
};

TEST_P(NaturalMembersBruteForceHeavy, SeededDealsAndRuleSets) {
    for (const RuleSet& s : RuleSetsOf(GetParam())) {
        SCOPED_TRACE(std::to_string(s.game) + " " + s.name);
        const bool powerAces = s.game == 12 || s.game == 13;
        LoadGame(s.game, powerAces);
        s.set();
        ASSERT_TRUE(Module2::Prepare_Genius());
        std::mt19937 rng(static_cast<unsigned>(s.game * 31));
        std::vector<Integer> special;
        if (powerAces) special = {1, 27};
        if (s.game == 45 || s.game == 58) special = {Module_Count::qualifiedpowercard(1), Module_Count::qualifiedpowercard(2)};
        // Every game under its own rules on 20 deals, a third of them with one
        // or both of its power or qualified cards; the other rule sets on 3.
        const bool defaults = std::string(s.name) == "defaults";
        for (int i = 0; i < (defaults ? 20 : 3); ++i) {
            std::vector<Integer> with;
            const int withSpecial = defaults ? (i % 3 == 2 ? 1 + (i / 3) % 2 : 0) : i;
            if (!special.empty() && withSpecial > 0) with.assign(special.begin(), special.begin() + withSpecial);
            const auto deal = RandomDeal(rng, with);
            ASSERT_TRUE(Evaluate(deal)) << Text(deal);
            EXPECT_EQ(FirstCountNotAddingUp(), "") << Text(deal);
            EXPECT_EQ(FirstDifferenceFromOracle(s.game == 51 || s.game == 52 ? 53 : s.game), "") << Text(deal);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Games, NaturalMembersBruteForceHeavy,
                         ::testing::Values(10, 11, 12, 13, 41, 42, 43, 44, 45, 51, 52, 53, 54, 55, 56, 57, 58, 60, 63,
                                           71, 72, 91));

// Where the ordinary method serves a game, both engines count every hold's
// rows alike and choose the same best hold where it is unique.
TEST_F(NaturalMembersHeavy, AgreesWithTheOrdinaryMethod) {
    TestSupport::StartCountingRun();
    const struct {
        Integer game;
        void (*driver)();
    } games[] = {{41, Module_Count::Seek_Strategy_AB}, {43, Module_Count::Seek_Strategy_AB},
                 {42, Module_Count::Seek_Strategy_XB}, {44, Module_Count::Seek_Strategy_XB},
                 {51, Module_Count::Seek_Strategy_96}, {52, Module_Count::Seek_Strategy_96},
                 {53, Module_Count::Seek_Strategy_96B}, {54, Module_Count::Seek_Strategy_96D}};
    for (const auto& g : games) {
        SCOPED_TRACE(g.game);
        Prepared(g.game);
        std::mt19937 rng(static_cast<unsigned>(g.game));
        for (int i = 0; i < 50; ++i) {
            const auto deal = RandomDeal(rng);
            ASSERT_TRUE(Evaluate(deal));
            ASSERT_EQ(FirstDifferenceFromOrdinary(g.driver), "") << Text(deal);
        }
    }
}

// Power Aces off, games 12 and 13 are games 10 and 11 hold for hold.
TEST_F(NaturalMembersHeavy, Game12WithoutPowerAcesValuesAsGame10) {
    Prepared(10);  // the deals are drawn from the deck the tables were sized for
    std::mt19937 rng(12);
    std::vector<std::array<Integer, 5>> deals;
    for (int i = 0; i < 20; ++i) deals.push_back(RandomDeal(rng));
    std::vector<std::array<Int64, 32>> ev10, hit10;
    for (const auto& d : deals) {
        ASSERT_TRUE(Evaluate(d));
        std::array<Int64, 32> v{}, hit{};
        for (Integer h = 0; h <= 31; ++h) {
            v[static_cast<std::size_t>(h)] = Module2::C_EV(h);
            hit[static_cast<std::size_t>(h)] = Module2::C_Hit(h);
        }
        ev10.push_back(v);
        hit10.push_back(hit);
    }
    const auto expectGame10 = [&] {
        for (std::size_t i = 0; i < deals.size(); ++i) {
            ASSERT_TRUE(Evaluate(deals[i]));
            for (Integer h = 0; h <= 31; ++h) {
                EXPECT_EQ(Module2::C_EV(h), ev10[i][static_cast<std::size_t>(h)]) << i << " hold " << h;
                EXPECT_EQ(Module2::C_Hit(h), hit10[i][static_cast<std::size_t>(h)]) << i << " hold " << h;
            }
        }
    };
    Prepared(12, false);
    EXPECT_EQ(Module2::Q_Results, 30);
    expectGame10();

    // Power Aces on, the black aces multiplying by 1 and both of them adding
    // nothing of their own: three blocks that pay as game 10's one.
    LoadGame(12, true);
    Module1::A_PayMulti(1) = 1;
    Module1::A_PayMulti(2) = 1;
    Module1::B_PayAdd(0) = 0;
    ASSERT_TRUE(Module2::Prepare_Genius());
    EXPECT_EQ(Module2::Q_Results, 90);
    expectGame10();
    LoadGame(12, true);  // its own multipliers back for the tests after

    Prepared(91, true);
    EXPECT_EQ(Module2::Q_Results, 170);
}

// "Compressed Memory" selects the same tables: toggled, nothing is refilled
// and every count and value stays.
TEST_F(NaturalMembersHeavy, CompressedMemoryChangesNothing) {
    const bool was = Module2::F_CompressedMemory;
    for (Integer game : {12, 60, 91}) {
        SCOPED_TRACE(game);
        Prepared(game, game == 12);
        std::mt19937 rng(static_cast<unsigned>(game));
        std::vector<std::array<Integer, 5>> deals;
        std::vector<std::vector<Int64>> before;
        for (int i = 0; i < 5; ++i) {
            deals.push_back(RandomDeal(rng, i < 2 ? std::vector<Integer>{1} : std::vector<Integer>{}));
            ASSERT_TRUE(Evaluate(deals.back()));
            std::vector<Int64> v;
            for (Integer h = 0; h <= 31; ++h) {
                v.push_back(Module2::C_EV(h));
                v.push_back(Module2::C_Hit(h));
                for (Integer e = 1; e <= Module2::Q_Results; ++e) v.push_back(Module2::C_Count(h, e));
            }
            before.push_back(v);
        }
        Module2::F_CompressedMemory = !Module2::F_CompressedMemory;
        EXPECT_FALSE(Module2::TablesNeedFill());
        bool filled = false;
        ASSERT_TRUE(Module2::Prepare_Genius([&](Integer) { filled = true; }));
        EXPECT_FALSE(filled);
        for (std::size_t i = 0; i < deals.size(); ++i) {
            ASSERT_TRUE(Evaluate(deals[i]));
            std::vector<Int64> v;
            for (Integer h = 0; h <= 31; ++h) {
                v.push_back(Module2::C_EV(h));
                v.push_back(Module2::C_Hit(h));
                for (Integer e = 1; e <= Module2::Q_Results; ++e) v.push_back(Module2::C_Count(h, e));
            }
            EXPECT_EQ(v, before[i]) << i;
        }
    }
    Module2::F_CompressedMemory = was;
}

}  // namespace
}  // namespace ArrayTest
