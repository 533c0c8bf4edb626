// The deal sets of the whole-game runs over the joker decks and over every
// deal: their phases, weights, pauses, outer passes and coverage.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <unordered_map>

#include "analysis/suit_classes.h"
#include "deal_sets.h"

namespace {

using deal_sets::ClassKey;
using deal_sets::JokersIn;
using deal_sets::Stage;
using deal_sets::StageLog;
using Module_Count::AllDealsDeck;
using Module_Count::Deal5;
using Module_Count::DealLayout;
using Module_Count::SuitClassDeck;

// The enumeration runs once per deck across all tests, and its log is cached in a function-local
// static map. std::map nodes never move, so returned references stay valid.
const StageLog& Logged(SuitClassDeck deck) {
    static std::map<SuitClassDeck, StageLog> logs;
    auto it = logs.find(deck);
    if (it == logs.end()) {
        // The log keeps every deal and weight, which the tests below index by visit.
        it = logs.emplace(deck, StageLog(true)).first;
        Module_Count::Enumerate_Suit_Classes(DealLayout::Ascending, it->second, deck);
    }
    return it->second;
}

// The phases holding jokers, in the order of the three-joker run (phase 26
// twice), with their class weights before the joker factor.
struct JokerStageRow {
    // Phase numbers come from the enumeration. Phase 26 appears twice in the three-joker run.
    Integer phase;
    long visits;
    // This is the weight before the joker factor. The test multiplies it by Choices(deck jokers,
    // jokers in the deal).
    Integer baseWeight;
    long pauses;
    Deal5 first;
    Deal5 last;
    // Visits counted across the whole run when the phase ended. The one-joker rows are a prefix,
    // so the same numbers hold for every deck that reaches the row.
    long endCount;  // in the two- and three-joker runs
};

// Each deck uses a prefix of these rows: one joker uses the first 10 (phases 12 to 21), two jokers
// the first 15, and three jokers all 17.
const JokerStageRow kJokerStages[] = {
    {12, 715, 4, 55, {1, 2, 3, 4, 53}, {10, 11, 12, 13, 53}, 135174},
    {13, 3718, 12, 66, {1, 2, 3, 14, 53}, {11, 12, 13, 26, 53}, 138892},
    {14, 6084, 6, 78, {1, 2, 14, 15, 53}, {12, 13, 25, 26, 53}, 144976},
    {15, 1014, 12, 78, {1, 2, 14, 27, 53}, {12, 13, 26, 39, 53}, 145990},
    {16, 6084, 24, 78, {1, 2, 14, 28, 53}, {12, 13, 25, 39, 53}, 152074},
    {17, 13, 1, 1, {1, 14, 27, 40, 53}, {13, 26, 39, 52, 53}, 152087},
    {18, 156, 4, 1, {1, 15, 28, 41, 53}, {13, 25, 38, 51, 53}, 152243},
    {19, 78, 6, 1, {1, 14, 28, 41, 53}, {12, 25, 39, 52, 53}, 152321},
    {20, 858, 12, 78, {1, 15, 29, 42, 53}, {12, 26, 37, 50, 53}, 153179},
    {21, 715, 24, 55, {1, 15, 29, 43, 53}, {10, 24, 38, 52, 53}, 153894},
    {22, 286, 4, 11, {1, 2, 3, 53, 54}, {11, 12, 13, 53, 54}, 154180},
    {23, 1014, 12, 12, {1, 2, 14, 53, 54}, {12, 13, 26, 53, 54}, 155194},
    {24, 13, 4, 1, {1, 14, 27, 53, 54}, {13, 26, 39, 53, 54}, 155207},
    {25, 156, 12, 13, {1, 15, 28, 53, 54}, {13, 25, 38, 53, 54}, 155363},
    {26, 286, 24, 11, {1, 15, 29, 53, 54}, {11, 25, 39, 53, 54}, 155649},
    {26, 78, 4, 1, {1, 2, 53, 54, 55}, {12, 13, 53, 54, 55}, 155727},
    {27, 169, 6, 1, {1, 14, 53, 54, 55}, {13, 26, 53, 54, 55}, 155896},
};

// Ways to choose k jokers from the deck's j.
Integer Choices(Integer j, Integer k) {
    // Multiplicative binomial: after step i, c equals C(j, i+1), so each division is exact. For
    // example, Choices(3,2) gives 3, then 3*2/2 = 3. Choices(j,0) is 1.
    Integer c = 1;
    for (Integer i = 0; i < k; ++i) c = c * (j - i) / (i + 1);
    return c;
}

TEST(DealSets, JokerStagesInEveryJokerDeck) {
    for (SuitClassDeck deck : {SuitClassDeck::OneJoker, SuitClassDeck::TwoJokers, SuitClassDeck::ThreeJokers}) {
        const Integer jokers = Module_Count::Jokers(deck);
        const StageLog& log = Logged(deck);
        SCOPED_TRACE(testing::Message() << jokers << " jokers");
        // Phases 1..11 before the joker phases.
        ASSERT_GE(log.stages.size(), 11u);
        // The 11th stage is the last natural phase. Its end at 134459 matches Suit_Class_Visits
        // for the natural deck.
        EXPECT_EQ(log.stages[10].phase, 11);
        EXPECT_EQ(log.stages[10].endCount, 134459);
        // Rows are chosen by the deck's joker count, so phases with more jokers than the deck
        // holds are absent.
        const std::size_t rows = jokers == 1 ? 10 : jokers == 2 ? 15 : 17;
        ASSERT_EQ(log.stages.size(), 11 + rows);
        for (std::size_t i = 0; i < rows; ++i) {
            const JokerStageRow& row = kJokerStages[i];
            const Stage& got = log.stages[11 + i];
            // The number of jokers in the row's first deal gives the joker count of every deal in
            // that phase.
            const Integer inDeal = JokersIn(row.first);
            SCOPED_TRACE(testing::Message() << "phase " << row.phase << " with " << inDeal << " jokers");
            EXPECT_EQ(got.phase, row.phase);
            EXPECT_EQ(got.visits, row.visits);
            // For example, phase 22 deals hold two jokers. In the three-joker deck the weight is 4
            // * Choices(3,2) = 12; in the two-joker deck it is 4 * 1 = 4.
            EXPECT_EQ(got.weight, row.baseWeight * Choices(jokers, inDeal));
            EXPECT_EQ(got.pauses, row.pauses);
            EXPECT_EQ(got.first, row.first);
            EXPECT_EQ(got.last, row.last);
            EXPECT_EQ(got.endCount, row.endCount);
            // Joker phases report pauses but never an outer pass.
            EXPECT_EQ(got.outerPasses, 0);
        }
    }
}

// What each set adds up to: visits, deals, pauses, outer passes.
struct SetRow {
    const char* name;
    void (*run)(StageLog&);
    long visits;
    std::int64_t deals;
    long pauses;
    long outerPasses;
    // This is compared with StageLog::maxSincePause.
    long longestBlock;  // most visits between two pauses (phase 9 or 18: 156; phase 27: 169)
};

// The suit-class rows weigh deals up to C(52,5) = 2598960 and C(53,5) to C(55,5). The F rows visit
// every deal once with weight 1, so their visits equal their deals.
const SetRow kSets[] = {
    {"52 suit classes", [](StageLog& l) { Enumerate_Suit_Classes(DealLayout::Ascending, l); }, 134459, 2598960, 4021,
     61, 156},
    {"1J", [](StageLog& l) { Enumerate_Suit_Classes(DealLayout::Ascending, l, SuitClassDeck::OneJoker); }, 153894,
     2869685, 4512, 61, 156},
    {"2J", [](StageLog& l) { Enumerate_Suit_Classes(DealLayout::Ascending, l, SuitClassDeck::TwoJokers); }, 155649,
     3162510, 4560, 61, 156},
    {"3J", [](StageLog& l) { Enumerate_Suit_Classes(DealLayout::Ascending, l, SuitClassDeck::ThreeJokers); }, 155896,
     3478761, 4562, 61, 169},
    {"F52", [](StageLog& l) { Module_Count::Enumerate_All_Deals(l); }, 2598960, 2598960, 19600, 1176, 1176},
    {"F53", [](StageLog& l) { Module_Count::Enumerate_All_Deals(l, AllDealsDeck::OneJoker); }, 2869685, 2869685,
     20825, 1176 + 49, 1225},
};

TEST(DealSets, EachSetsTotals) {
    for (const SetRow& row : kSets) {
        SCOPED_TRACE(row.name);
        StageLog log(false);
        row.run(log);
        EXPECT_EQ(log.count, row.visits);
        EXPECT_EQ(log.weightSum, row.deals);
        EXPECT_EQ(log.pauses, row.pauses);
        EXPECT_EQ(log.outerPasses, row.outerPasses);
        // Measured from the last pause, or from the start before the first one.
        EXPECT_EQ(log.maxSincePause, row.longestBlock);
        // A pause follows the last visit of every set, so no visits trail after the final block.
        EXPECT_EQ(log.lastPause, row.visits);  // the last pause after the last visit
    }
    // These visit counts agree with the visit totals of the kSets rows.
    EXPECT_EQ(Module_Count::Suit_Class_Visits(SuitClassDeck::Natural), 134459);
    EXPECT_EQ(Module_Count::Suit_Class_Visits(SuitClassDeck::OneJoker), 153894);
    EXPECT_EQ(Module_Count::Suit_Class_Visits(SuitClassDeck::TwoJokers), 155649);
    EXPECT_EQ(Module_Count::Suit_Class_Visits(SuitClassDeck::ThreeJokers), 155896);
    // C(53,5), the size of the one-joker all-deals run.
    EXPECT_EQ(Module_Count::kAllDealsOneJoker, 2869685);
}

TEST(DealSets, JokerDecksBeginWithTheNaturalPhases) {
    const StageLog& natural = Logged(SuitClassDeck::Natural);
    // The natural log must be a prefix of each joker log, both in deals and in weights.
    ASSERT_EQ(natural.deals.size(), 134459u);
    for (SuitClassDeck deck : {SuitClassDeck::OneJoker, SuitClassDeck::TwoJokers, SuitClassDeck::ThreeJokers}) {
        const StageLog& log = Logged(deck);
        ASSERT_GT(log.deals.size(), natural.deals.size());
        EXPECT_TRUE(std::equal(natural.deals.begin(), natural.deals.end(), log.deals.begin()));
        EXPECT_TRUE(std::equal(natural.weights.begin(), natural.weights.end(), log.weights.begin()));
        // Every visit ascending, five different cards, the jokers the lowest
        // numbers and last.
        for (std::size_t i = 0; i < log.deals.size(); ++i) {
            const Deal5& d = log.deals[i];
            const Integer k = JokersIn(d);
            // adjacent_find with greater_equal finds any pair that does not rise. Finding none
            // means the five cards are distinct and ascending.
            ASSERT_TRUE(std::adjacent_find(d.begin(), d.end(), std::greater_equal<Integer>()) == d.end()) << i;
            ASSERT_GE(d[0], 1) << i;
            // With k jokers, the last k slots hold 53, 54 and so on in order. For example, k = 2
            // gives d[3] = 53 and d[4] = 54.
            for (Integer j = 0; j < k; ++j) ASSERT_EQ(d[static_cast<std::size_t>(5 - k + j)], 53 + j) << i;
            ASSERT_LE(k, Module_Count::Jokers(deck)) << i;
        }
    }
}

// Brute force over the deals holding jokers: the sets of 5 - k naturals, k
// jokers interchangeable; each class visited with weights adding up to its
// size times the ways to choose its jokers. (The natural deals: the suit
// class tests.)
TEST(DealSets, JokerClassesCoveredByBruteForce) {
    struct Expect {
        Integer k;
        std::size_t classes;
        long twice;
    };
    // The classes plus the twice-visited ones equal the visits in kJokerStages. For one joker,
    // 16432 + 3003 = 19435 (phases 12 to 21); for two, 1755 + 0 (phases 22 to 26); for three, 169
    // + 78 = 78 + 169.
    const Expect expect[] = {{1, 16432, 3003}, {2, 1755, 0}, {3, 169, 78}};
    for (SuitClassDeck deck : {SuitClassDeck::OneJoker, SuitClassDeck::TwoJokers, SuitClassDeck::ThreeJokers}) {
        const Integer jokers = Module_Count::Jokers(deck);
        const StageLog& log = Logged(deck);
        std::unordered_map<std::uint64_t, std::int64_t> weight;
        std::unordered_map<std::uint64_t, long> visits;
        // Index 134459 skips the natural prefix that every joker log shares.
        for (std::size_t i = 134459; i < log.deals.size(); ++i) {
            const std::uint64_t key = ClassKey(log.deals[i]);
            weight[key] += log.weights[i];
            ++visits[key];
        }
        std::size_t classesSeen = 0;
        for (const Expect& e : expect) {
            // A deck cannot deal more jokers than it holds.
            if (e.k > jokers) continue;
            SCOPED_TRACE(testing::Message() << e.k << " of " << jokers << " jokers");
            // Every set of 5 - k naturals, with the jokers 53.. after them.
            std::unordered_map<std::uint64_t, std::int64_t> size;
            const Integer n = 5 - e.k;
            Deal5 d{};
            // The jokers stay fixed at the tail. idx starts at the first combination 1, 2, ..., n.
            for (Integer j = 0; j < e.k; ++j) d[static_cast<std::size_t>(n + j)] = 53 + j;
            std::array<Integer, 4> idx{};
            for (Integer j = 0; j < n; ++j) idx[static_cast<std::size_t>(j)] = j + 1;
            long sets = 0;
            while (true) {
                for (Integer j = 0; j < n; ++j) d[static_cast<std::size_t>(j)] = idx[static_cast<std::size_t>(j)];
                // Each natural set stands for Choices(jokers, k) deals, one for each choice of
                // which deck jokers it holds. For example, a two-joker set in the three-joker deck
                // counts 3.
                size[ClassKey(d)] += Choices(jokers, e.k);
                ++sets;
                // This finds the rightmost index below its maximum of 52 - (n-1-j). With n = 2 at
                // {51, 52}, both indices sit at their maximum, j drops to -1, and the loop ends.
                Integer j = n - 1;
                while (j >= 0 && idx[static_cast<std::size_t>(j)] == 52 - (n - 1 - j)) --j;
                if (j < 0) break;
                // Increment that index and reset the later ones to consecutive values, giving the
                // next combination in lexicographic order.
                ++idx[static_cast<std::size_t>(j)];
                for (Integer m = j + 1; m < n; ++m)
                    idx[static_cast<std::size_t>(m)] = idx[static_cast<std::size_t>(m - 1)] + 1;
            }
            // C(52,4) = 270725, C(52,3) = 22100 and C(52,2) = 1326 sets of naturals.
            EXPECT_EQ(sets, e.k == 1 ? 270725 : e.k == 2 ? 22100 : 1326);
            EXPECT_EQ(size.size(), e.classes);
            long twice = 0;
            for (const auto& [key, s] : size) {
                auto w = weight.find(key);
                ASSERT_NE(w, weight.end()) << "class not visited: " << key;
                ASSERT_EQ(w->second, s) << key;
                ASSERT_LE(visits[key], 2) << key;
                if (visits[key] == 2) ++twice;
            }
            EXPECT_EQ(twice, e.twice);
            classesSeen += size.size();
        }
        // No visit outside the classes above.
        EXPECT_EQ(weight.size(), classesSeen);
    }
}

// The classes named in the stage descriptions, visit by visit.
TEST(DealSets, NamedClassesAndTheirVisits) {
    struct Case {
        Deal5 deal;  // any deal of the class, jokers 53.. last
        std::vector<Deal5> visits;
        // This is the weight from the three-joker run, which includes the joker factor.
        Integer weight;  // of each visit, three jokers
    };
    // Visits are listed in enumeration order. For example, {40, 52} with three jokers is visited
    // only as {1, 13}, in the phase 26 row whose base weight is 4, times Choices(3,3) = 1.
    const Case cases[] = {
        {{1, 15, 53, 54, 55}, {{1, 15, 53, 54, 55}, {2, 14, 53, 54, 55}}, 6},  // ace and two in two suits
        {{14, 40, 53, 54, 55}, {{1, 14, 53, 54, 55}}, 6},                       // two aces
        {{40, 52, 53, 54, 55}, {{1, 13, 53, 54, 55}}, 4},                       // two hearts
        {{40, 45, 52, 53, 54}, {{1, 6, 13, 53, 54}}, 12},                       // three hearts
        {{2, 15, 41, 53, 54}, {{2, 15, 28, 53, 54}}, 12},                       // three twos
        {{1, 14, 39, 53, 54}, {{13, 14, 27, 53, 54}}, 36},                     // two aces, a king
        {{3, 29, 40, 53, 54}, {{1, 16, 29, 53, 54}}, 36},
        {{1, 2, 14, 53, 54}, {{1, 2, 14, 53, 54}}, 36},
        {{1, 2, 16, 17, 53}, {{1, 2, 16, 17, 53}, {3, 4, 14, 15, 53}}, 18},
        {{1, 2, 14, 15, 53}, {{1, 2, 14, 15, 53}}, 18},
    };
    const StageLog& log = Logged(SuitClassDeck::ThreeJokers);
    for (const Case& c : cases) {
        std::vector<Deal5> got;
        for (std::size_t i = 0; i < log.deals.size(); ++i)
            if (ClassKey(log.deals[i]) == ClassKey(c.deal)) {
                got.push_back(log.deals[i]);
                EXPECT_EQ(log.weights[i], c.weight) << c.deal[0] << " " << c.deal[1];
            }
        EXPECT_EQ(got, c.visits) << c.deal[0] << " " << c.deal[1];
    }
}

// Every deal once, each phase in ascending order; the joker deals after the
// natural ones.
TEST(DealSets, AllDealsInOrder) {
    class Marks final : public Module_Count::SuitClassVisitor {
    public:
        // The all-deals runs give every phase weight 1. prev is reset because the joker phase
        // starts again from low first cards.
        void PhaseStart(Integer p, Integer w) override {
            EXPECT_EQ(w, 1);
            phase = p;
            prev = {};
        }
        void Deal(const Deal5& c) override {
            ++n;
            if (n == 48) at48 = c;
            if (n == 249901) at249901 = c;
            // stage2First[0] is 0 until the first phase-2 deal is seen, since cards start at 1.
            if (phase == 2 && stage2First[0] == 0) {
                stage2First = c;
                stage2At = n;
            }
            if (phase == 1) stage1Last = c;
            last = c;
            if (!(prev < c)) ++notRising;
            // Only the last card may be the joker, 53. Any fourth card above 52 counts as outside.
            if (c[0] < 1 || c[4] > 53) ++outside;
            if (c[3] > 52) ++outside;
            prev = c;
        }
        void OuterPassEnd(Integer p) override {
            if (p == 2 && stage2Outer == 0) stage2Outer = n;
            if (firstOuter == 0) firstOuter = n;
        }
        void BlockEnd(Integer p) override {
            if (p == 2 && stage2Pause == 0) stage2Pause = n;
        }
        Integer phase = 0;
        long n = 0, notRising = 0, outside = 0, stage2At = 0, stage2Outer = 0, stage2Pause = 0, firstOuter = 0;
        Deal5 at48{}, at249901{}, stage2First{}, stage1Last{}, last{}, prev{};
    };
    for (AllDealsDeck deck : {AllDealsDeck::Natural, AllDealsDeck::OneJoker}) {
        const bool joker = deck == AllDealsDeck::OneJoker;
        Marks m;
        Module_Count::Enumerate_All_Deals(m, deck);
        // Strictly rising and as many as C(52, 5) or C(53, 5): each once.
        EXPECT_EQ(m.n, joker ? 2869685 : 2598960);
        EXPECT_EQ(m.notRising, 0);
        EXPECT_EQ(m.outside, 0);
        // The deals {1,2,3,4,x} for x = 5 to 52 come first. That is 48 of them, so the 48th is x =
        // 52.
        EXPECT_EQ(m.at48, (Deal5{1, 2, 3, 4, 52}));
        // C(51,4) = 249900 deals begin with 1, so deal 249901 is the first one beginning with 2.
        EXPECT_EQ(m.at249901, (Deal5{2, 3, 4, 5, 6}));
        EXPECT_EQ(m.stage1Last, (Deal5{48, 49, 50, 51, 52}));
        // 19600 equals C(50,3), the number of deals beginning 1, 2.
        EXPECT_EQ(m.firstOuter, 19600);
        if (joker) {
            EXPECT_EQ(m.stage2First, (Deal5{1, 2, 3, 4, 53}));
            // Phase 2 begins right after the 2598960 natural deals.
            EXPECT_EQ(m.stage2At, 2598961);
            EXPECT_EQ(m.last, (Deal5{49, 50, 51, 52, 53}));
            EXPECT_EQ(m.stage2Pause, 2598960 + 1225);   // the deals 1, 2, ..., 53
            EXPECT_EQ(m.stage2Outer, 2598960 + 20825);  // the deals 1, ..., 53
        } else {
            // The natural deck has no phase 2, so its last deal is the last natural one.
            EXPECT_EQ(m.stage2At, 0);
            EXPECT_EQ(m.last, (Deal5{48, 49, 50, 51, 52}));
        }
    }
}

}  // namespace
