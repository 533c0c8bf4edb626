/*
 * Tests the suit-class enumerators. Enumerate_Suit_Classes visits one deal per suit class, meaning
 * five cards up to a relabelling of the suits. Phases 1 to 11 cover the 52-card deck, and phases
 * 12 to 21 add the joker, card 53. Each deal is reported to a visitor through PhaseStart, Deal,
 * BlockEnd, OuterPassEnd and PhaseEnd. Recorder keeps per-phase tallies plus every deal and its
 * weight; Recorded and RecordedJoker run each enumeration once and share the result across tests.
 * The tables pin each phase's size, weight, blocks and first and last deals. Brute-force grouping
 * by ClassKey checks that every class appears with its size as weight. Enumerate_All_Deals is
 * checked separately over all C(52, 5) deals.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "analysis/suit_classes.h"
#include "counting/hold_core.h"
#include "rules/cards.h"

namespace {

using Module_Count::Deal5;
using Module_Count::DealLayout;

// Tallies for one phase; a phase's weight is the one passed to PhaseStart.
struct PhaseRecord {
    int weight = 0;
    long deals = 0;
    long blocks = 0;
    long outerPasses = 0;
    Deal5 first{};
    Deal5 last{};
    long endCount = 0;  // deals visited so far when the phase ended
};

// Records everything a run hands to its visitor.
class Recorder final : public Module_Count::SuitClassVisitor {
public:
    // Phases must start in order 1, 2, 3, ..., and every later callback is charged to current.
    void PhaseStart(Integer p, Integer w) override {
        EXPECT_EQ(p, current + 1);
        current = p;
        phases[p].weight = w;
    }
    void Deal(const Deal5& c) override {
        PhaseRecord& r = phases[current];
        if (r.deals == 0) r.first = c;
        r.last = c;
        ++r.deals;
        deals.push_back(c);
        // Each deal's weight is stored beside it, so the brute-force tests can compare it with its
        // class size.
        weights.push_back(phases[current].weight);
    }
    void BlockEnd(Integer p) override {
        EXPECT_EQ(p, current);
        ++phases[p].blocks;
    }
    void OuterPassEnd(Integer p) override {
        EXPECT_EQ(p, current);
        ++phases[p].outerPasses;
    }
    void PhaseEnd(Integer p, Integer w) override {
        EXPECT_EQ(p, current);
        // The end of a phase must repeat the weight its start gave.
        EXPECT_EQ(w, phases[p].weight);
        phases[p].endCount = static_cast<long>(deals.size());
    }

    int current = 0;
    // Index 0 is unused; indexes 1 to 21 hold the natural and joker phases.
    std::array<PhaseRecord, 22> phases{};
    std::vector<Deal5> deals;
    std::vector<int> weights;
};

const Recorder& Recorded(DealLayout layout) {
    // Function statics run both enumerations on first use only, and every later test reads the
    // same recorders.
    static Recorder positional, ascending;
    static bool done = false;
    if (!done) {
        Module_Count::Enumerate_Suit_Classes(DealLayout::Positional, positional);
        Module_Count::Enumerate_Suit_Classes(DealLayout::Ascending, ascending);
        done = true;
    }
    return layout == DealLayout::Positional ? positional : ascending;
}

// The one-joker run, recorded once.
const Recorder& RecordedJoker() {
    static Recorder joker;
    static bool done = false;
    if (!done) {
        Module_Count::Enumerate_Suit_Classes(DealLayout::Positional, joker, Module_Count::SuitClassDeck::OneJoker);
        done = true;
    }
    return joker;
}

// A suit class is the multiset of the four suits' rank masks: sorting the
// masks forgets which suit holds which.
std::uint64_t ClassKey(const Deal5& cards) {
    std::array<std::uint64_t, 4> mask{};
    for (Integer c : cards)
        if (c <= 52) mask[static_cast<std::size_t>(Cards::SuitOf(c) - 1)] |= 1u << (Cards::RankOf(c) - 1);
    std::sort(mask.begin(), mask.end());
    // Each mask fits in 13 bits, so the four sorted masks pack into 52 bits. For example, ranks 1
    // to 5 in one suit give masks {0, 0, 0, 31} and the key 31 << 39, whichever suit holds them.
    return mask[0] | mask[1] << 13 | mask[2] << 26 | mask[3] << 39;
}

struct PhaseRow {
    int phase;
    long deals;
    int weight;
    long endCount;
    // This is the percent truncated. For phase 2, 10582 of 134459 deals is 7.87 percent, which is
    // published as 7.
    int progress;  // percent published after the phase
    long blocks;
    long outerPasses;
    Deal5 first;
    Deal5 last;
};

// Each endCount is the running sum of the deals, for example 1287 + 9295 = 10582. Phase 1 has
// C(13, 5) = 1287 one-suit deals, each weighing 4 for the four suits.
const PhaseRow kPhases[] = {
    {1, 1287, 4, 1287, 0, 165, 0, {1, 2, 3, 4, 5}, {9, 10, 11, 12, 13}},
    {2, 9295, 12, 10582, 7, 220, 0, {1, 2, 3, 4, 14}, {10, 11, 12, 13, 26}},
    {3, 22308, 12, 32890, 24, 286, 11, {1, 2, 3, 14, 15}, {11, 12, 13, 25, 26}},
    {4, 3718, 12, 36608, 27, 286, 0, {1, 2, 3, 14, 27}, {11, 12, 13, 26, 39}},
    {5, 22308, 24, 58916, 43, 286, 11, {1, 2, 3, 14, 28}, {11, 12, 13, 25, 39}},
    {6, 1014, 12, 59930, 44, 78, 0, {1, 2, 14, 15, 27}, {12, 13, 25, 26, 39}},
    {7, 11154, 24, 71084, 52, 156, 13, {1, 2, 14, 16, 27}, {13, 11, 26, 25, 39}},
    {8, 27885, 24, 98969, 73, 660, 2, {1, 2, 16, 17, 27}, {10, 24, 25, 13, 39}},
    {9, 1014, 4, 99983, 74, 12, 0, {1, 2, 14, 27, 40}, {12, 13, 26, 39, 52}},
    {10, 12168, 12, 112151, 83, 1014, 12, {1, 2, 14, 27, 41}, {12, 13, 26, 39, 51}},
    {11, 22308, 24, 134459, 100, 858, 12, {1, 2, 14, 28, 42}, {12, 13, 24, 38, 52}},
};

Deal5 Sorted(Deal5 d) {
    std::sort(d.begin(), d.end());
    return d;
}

TEST(SuitClasses, PhasesInBothLayouts) {
    for (DealLayout layout : {DealLayout::Positional, DealLayout::Ascending}) {
        const Recorder& r = Recorded(layout);
        const bool positional = layout == DealLayout::Positional;
        long total = 0, weighted = 0, blocks = 0;
        for (const PhaseRow& row : kPhases) {
            const PhaseRecord& got = r.phases[row.phase];
            SCOPED_TRACE(testing::Message() << "phase " << row.phase << (positional ? " positional" : " ascending"));
            EXPECT_EQ(got.deals, row.deals);
            EXPECT_EQ(got.weight, row.weight);
            EXPECT_EQ(got.weight, Module_Count::kSuitClassWeight[static_cast<std::size_t>(row.phase)]);
            EXPECT_EQ(got.endCount, row.endCount);
            EXPECT_EQ(Module_Count::ProgressPercent(got.endCount, Module_Count::kSuitClassDeals), row.progress);
            EXPECT_EQ(got.blocks, row.blocks);
            EXPECT_EQ(got.outerPasses, row.outerPasses);
            // The ascending layout gives the same deals with their cards sorted.
            EXPECT_EQ(got.first, positional ? row.first : Sorted(row.first));
            EXPECT_EQ(got.last, positional ? row.last : Sorted(row.last));
            total += got.deals;
            weighted += got.deals * got.weight;
            blocks += got.blocks;
        }
        EXPECT_EQ(total, 134459);
        // Deals times weights add up to C(52, 5), so the weights account for every five-card deal.
        EXPECT_EQ(weighted, 2598960);
        EXPECT_EQ(blocks, 4021);
    }
}

TEST(SuitClasses, EveryClassOnceWithItsSizeAsWeight) {
    // Brute force: every deal of 52 cards, grouped by suit class.
    std::unordered_map<std::uint64_t, int> classSize;
    // The map is reserved above the 134459 classes expected, so it never rehashes during the 2.6
    // million insertions.
    classSize.reserve(200000);
    Deal5 d{};
    long all = 0;
    for (d[0] = 1; d[0] <= 48; ++d[0])
        for (d[1] = d[0] + 1; d[1] <= 49; ++d[1])
            for (d[2] = d[1] + 1; d[2] <= 50; ++d[2])
                for (d[3] = d[2] + 1; d[3] <= 51; ++d[3])
                    for (d[4] = d[3] + 1; d[4] <= 52; ++d[4]) {
                        ++classSize[ClassKey(d)];
                        ++all;
                    }
    ASSERT_EQ(all, 2598960);
    ASSERT_EQ(classSize.size(), 134459u);

    for (DealLayout layout : {DealLayout::Positional, DealLayout::Ascending}) {
        const Recorder& r = Recorded(layout);
        ASSERT_EQ(r.deals.size(), 134459u);
        std::unordered_map<std::uint64_t, int> seen;
        for (std::size_t i = 0; i < r.deals.size(); ++i) {
            const Deal5& deal = r.deals[i];
            Deal5 s = Sorted(deal);
            // The sorted copy must hold five distinct cards within 1 to 52.
            ASSERT_TRUE(std::adjacent_find(s.begin(), s.end()) == s.end() && s[0] >= 1 && s[4] <= 52);
            const std::uint64_t key = ClassKey(deal);
            // A second deal with the same key would count its class twice.
            ASSERT_EQ(++seen[key], 1) << "class met twice at deal " << i;
            auto it = classSize.find(key);
            ASSERT_NE(it, classSize.end());
            ASSERT_EQ(r.weights[i], it->second) << "deal " << i;
        }
    }
}

TEST(SuitClasses, PositionalLayoutKeepsTheLoopOrder) {
    const Recorder& positional = Recorded(DealLayout::Positional);
    const Recorder& ascending = Recorded(DealLayout::Ascending);
    long falling = 0;
    for (std::size_t i = 0; i < positional.deals.size(); ++i) {
        const Deal5& d = positional.deals[i];
        if (!std::is_sorted(d.begin(), d.end())) ++falling;
        // Deal i of the positional run, once sorted, is deal i of the ascending run, so the two
        // layouts differ only in card order within a deal.
        ASSERT_EQ(Sorted(d), ascending.deals[i]);
        ASSERT_TRUE(std::is_sorted(ascending.deals[i].begin(), ascending.deals[i].end()));
    }
    EXPECT_EQ(falling, 26026);

    auto index = [&](Deal5 d) {
        auto it = std::find(positional.deals.begin(), positional.deals.end(), d);
        // This is a linear search; -1 means the deal is absent.
        return it == positional.deals.end() ? -1L : static_cast<long>(it - positional.deals.begin());
    };
    // Phase 7 with a = 2: the spade b runs 1, 3, 4, ... and the diamond above it.
    EXPECT_LT(index({2, 1, 15, 16, 27}), index({2, 3, 15, 17, 27}));
    EXPECT_GE(index({2, 1, 15, 16, 27}), 0);
    EXPECT_GE(index({13, 11, 26, 25, 39}), 0);
    // The nests of phase 8 begin and end where their split of the ranks says.
    const long nest = 9295, start8 = 71084;
    const Deal5 nestEnds[3][2] = {{{1, 2, 16, 17, 27}, {10, 11, 25, 26, 39}},
                                  {{1, 15, 3, 17, 27}, {10, 24, 12, 26, 39}},
                                  {{1, 15, 16, 4, 27}, {10, 24, 25, 13, 39}}};
    for (long n = 0; n < 3; ++n) {
        EXPECT_EQ(positional.deals[static_cast<std::size_t>(start8 + n * nest)], nestEnds[n][0]);
        EXPECT_EQ(positional.deals[static_cast<std::size_t>(start8 + (n + 1) * nest - 1)], nestEnds[n][1]);
    }
    // Four of a kind only in phase 9.
    EXPECT_EQ(index({1, 2, 14, 27, 40}), 98969);
}

// The all-deals layout: every deal of five cards from 52 once, ascending
// within and between deals, in one phase of weight 1, with a block end after
// each (c1, c2, c3) and an outer pass end after each (c1, c2).
class AllDealsRecorder final : public Module_Count::SuitClassVisitor {
public:
    void PhaseStart(Integer p, Integer w) override {
        ++phaseStarts;
        phase = p;
        weight = w;
    }
    void Deal(const Deal5& c) override {
        ascending = ascending && std::is_sorted(c.begin(), c.end()) && c.front() >= 1 && c.back() <= 52 &&
                    std::adjacent_find(c.begin(), c.end()) == c.end();
        // The array's operator< compares lexicographically, so rising means each deal comes after
        // the one before it.
        rising = rising && (deals == 0 || last < c);
        if (deals == 0) first = c;
        last = c;
        ++deals;
    }
    void BlockEnd(Integer p) override {
        EXPECT_EQ(p, 1);
        // This records how many deals came before the first block end.
        if (blocks++ == 0) firstBlockEnd = deals;
    }
    void OuterPassEnd(Integer p) override {
        EXPECT_EQ(p, 1);
        if (outerPasses++ == 0) firstOuterEnd = deals;
    }
    void PhaseEnd(Integer p, Integer w) override {
        ++phaseEnds;
        EXPECT_EQ(p, 1);
        EXPECT_EQ(w, 1);
    }

    int phaseStarts = 0, phaseEnds = 0;
    Integer phase = 0, weight = 0;
    long deals = 0, blocks = 0, outerPasses = 0, firstBlockEnd = 0, firstOuterEnd = 0;
    bool ascending = true, rising = true;
    Deal5 first{}, last{};
};

TEST(SuitClasses, AllDealsLayoutVisitsEveryDealOnce) {
    AllDealsRecorder r;
    Module_Count::Enumerate_All_Deals(r);
    EXPECT_EQ(r.phaseStarts, 1);
    EXPECT_EQ(r.phaseEnds, 1);
    EXPECT_EQ(r.phase, 1);
    EXPECT_EQ(r.weight, 1);
    // Strictly rising deals of five distinct cards, as many as C(52, 5): each
    // deal once.
    EXPECT_EQ(r.deals, 2598960);
    EXPECT_EQ(r.deals, Module_Count::kAllDeals);
    EXPECT_TRUE(r.ascending);
    EXPECT_TRUE(r.rising);
    EXPECT_EQ(r.first, (Deal5{1, 2, 3, 4, 5}));
    EXPECT_EQ(r.last, (Deal5{48, 49, 50, 51, 52}));
    // 19600 = C(50, 3), the triples (c1, c2, c3) that leave room for two higher cards.
    EXPECT_EQ(r.blocks, 19600);
    // With 1, 2, 3 fixed, the last two cards come from the 49 cards 4 to 52, giving C(49, 2) =
    // 1176.
    EXPECT_EQ(r.firstBlockEnd, 1176);  // the deals beginning 1, 2, 3
    // The pairs (c1, c2) that leave room for three higher cards also number C(49, 2) = 1176.
    EXPECT_EQ(r.outerPasses, 1176);
    // With 1, 2 fixed, the other three cards come from 50, giving C(50, 3) = 19600.
    EXPECT_EQ(r.firstOuterEnd, 19600);  // the deals beginning 1, 2
}

// ---- the 53-card deck: phases 12..21 hold the joker ----

struct JokerPhaseRow {
    int phase;
    long deals;
    int weight;
    long blocks;
    Deal5 first;  // {} where not checked
    Deal5 last;
};

// Phase 12 holds C(13, 4) = 715 one-suit naturals with the joker, weighing 4. Phase 17 holds the
// 13 four-of-a-kind deals with the joker, weighing 1.
const JokerPhaseRow kJokerPhases[] = {
    {12, 715, 4, 55, {1, 2, 3, 4, 53}, {10, 11, 12, 13, 53}},
    {13, 3718, 12, 66, {}, {}},
    {14, 6084, 6, 78, {}, {}},
    {15, 1014, 12, 78, {}, {}},
    {16, 6084, 24, 78, {}, {}},
    {17, 13, 1, 1, {1, 14, 27, 40, 53}, {13, 26, 39, 52, 53}},
    {18, 156, 4, 1, {}, {}},
    {19, 78, 6, 1, {1, 14, 28, 41, 53}, {}},
    {20, 858, 12, 78, {}, {}},
    {21, 715, 24, 55, {1, 15, 29, 43, 53}, {10, 24, 38, 52, 53}},
};

TEST(SuitClasses, OneJokerPhases) {
    const Recorder& r = RecordedJoker();
    const Recorder& natural = Recorded(DealLayout::Positional);
    // Phases 1..11 as the 52-card run has them.
    ASSERT_GE(r.deals.size(), natural.deals.size());
    // The joker run must start with the same deals in the same order as the 52-card positional
    // run.
    EXPECT_TRUE(std::equal(natural.deals.begin(), natural.deals.end(), r.deals.begin()));
    long total = 0, weighted = 0, blocks = 0;
    // Natural phases are added in first, so the totals below cover the whole joker run.
    for (int p = 1; p <= 11; ++p) {
        total += r.phases[p].deals;
        weighted += r.phases[p].deals * r.phases[p].weight;
        blocks += r.phases[p].blocks;
    }
    for (const JokerPhaseRow& row : kJokerPhases) {
        const PhaseRecord& got = r.phases[row.phase];
        SCOPED_TRACE(testing::Message() << "phase " << row.phase);
        EXPECT_EQ(got.deals, row.deals);
        EXPECT_EQ(got.weight, row.weight);
        EXPECT_EQ(got.weight, Module_Count::kPhaseWeight[static_cast<std::size_t>(row.phase)]);
        EXPECT_EQ(got.blocks, row.blocks);
        // Joker phases report no outer pass ends.
        EXPECT_EQ(got.outerPasses, 0);
        // An all-zero row means that deal is not checked.
        if (row.first[0] != 0) {
            EXPECT_EQ(got.first, row.first);
        }
        if (row.last[0] != 0) {
            EXPECT_EQ(got.last, row.last);
        }
        total += got.deals;
        weighted += got.deals * got.weight;
        blocks += got.blocks;
    }
    EXPECT_EQ(total, Module_Count::kOneJokerDeals);
    // The joker phases add 19435 deals to the 134459 natural ones.
    EXPECT_EQ(total, 153894);
    EXPECT_EQ(blocks, 4512);
    // The extra 2869685 - 2598960 = 270725 = C(52, 4) is the number of deals holding the joker.
    EXPECT_EQ(weighted, 2869685);  // C(53, 5)
    // The joker at position 5 after four ascending naturals.
    for (std::size_t i = natural.deals.size(); i < r.deals.size(); ++i) {
        const Deal5& d = r.deals[i];
        ASSERT_EQ(d[4], 53) << i;
        ASSERT_TRUE(d[0] < d[1] && d[1] < d[2] && d[2] < d[3] && d[3] <= 52) << i;
    }
}

// Brute force over the deals holding the joker: 16,432 suit classes of four
// naturals; every class visited with weights adding up to its size, 3,003 of
// them twice (phase 14's two orders of two different suited pairs).
TEST(SuitClasses, EveryJokerClassWeighsItsSize) {
    std::unordered_map<std::uint64_t, int> classSize;
    // The joker stays at position 5 while the loops choose the four naturals below it.
    Deal5 d{0, 0, 0, 0, 53};
    long all = 0;
    for (d[0] = 1; d[0] <= 49; ++d[0])
        for (d[1] = d[0] + 1; d[1] <= 50; ++d[1])
            for (d[2] = d[1] + 1; d[2] <= 51; ++d[2])
                for (d[3] = d[2] + 1; d[3] <= 52; ++d[3]) {
                    ++classSize[ClassKey(d)];
                    ++all;
                }
    ASSERT_EQ(all, 270725);
    EXPECT_EQ(classSize.size(), 16432u);
    // 150891 classes against 153894 visits leaves exactly 3003 classes visited twice.
    EXPECT_EQ(classSize.size() + 134459u, 150891u);

    const Recorder& r = RecordedJoker();
    std::unordered_map<std::uint64_t, long> weight, visits;
    // The joker deals start after the 134459 natural deals.
    for (std::size_t i = 134459; i < r.deals.size(); ++i) {
        const std::uint64_t key = ClassKey(r.deals[i]);
        weight[key] += r.weights[i];
        ++visits[key];
    }
    EXPECT_EQ(weight.size(), classSize.size());
    long twice = 0;
    for (const auto& [key, size] : classSize) {
        // Summed over its visits, a class's weight must equal its size, even when it was visited
        // twice.
        ASSERT_EQ(weight[key], size) << key;
        ASSERT_LE(visits[key], 2) << key;
        if (visits[key] == 2) ++twice;
    }
    EXPECT_EQ(twice, 3003);
}

}  // namespace
