#pragma once
// Records what a deal set hands to its visitor, phase by phase, and keys the
// deals by suit class with the jokers taken as interchangeable: shared by the
// light and heavy deal-set tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "analysis/suit_classes.h"
#include "rules/cards.h"

namespace deal_sets {

using Module_Count::Deal5;

struct Stage {
    Integer phase = 0;
    Integer weight = 0;
    long visits = 0;
    long pauses = 0;
    long outerPasses = 0;
    Deal5 first{};
    Deal5 last{};
    long endCount = 0;  // visits so far when the phase ended
};

class StageLog final : public Module_Count::SuitClassVisitor {
public:
    explicit StageLog(bool keepDeals) : keepDeals_(keepDeals) {}

    void PhaseStart(Integer p, Integer w) override {
        EXPECT_FALSE(open_) << "phase " << p << " starts inside another";
        open_ = true;
        stages.push_back(Stage{p, w});
    }
    void Deal(const Deal5& c) override {
        Stage& s = stages.back();
        if (s.visits == 0) s.first = c;
        s.last = c;
        ++s.visits;
        ++count;
        weightSum += s.weight;
        if (keepDeals_) {
            deals.push_back(c);
            weights.push_back(s.weight);
        }
        if (count > 1 && !(previous < c)) ++notRising;
        previous = c;
        maxSincePause = std::max(maxSincePause, count - lastPause);
    }
    void BlockEnd(Integer p) override {
        EXPECT_EQ(p, stages.back().phase);
        ++stages.back().pauses;
        ++pauses;
        lastPause = count;
    }
    void OuterPassEnd(Integer p) override {
        EXPECT_EQ(p, stages.back().phase);
        ++stages.back().outerPasses;
        ++outerPasses;
    }
    void PhaseEnd(Integer p, Integer w) override {
        EXPECT_TRUE(open_);
        open_ = false;
        EXPECT_EQ(p, stages.back().phase);
        EXPECT_EQ(w, stages.back().weight);
        stages.back().endCount = count;
    }

    std::vector<Stage> stages;
    long count = 0, pauses = 0, outerPasses = 0, notRising = 0, lastPause = 0, maxSincePause = 0;
    std::int64_t weightSum = 0;
    std::vector<Deal5> deals;
    std::vector<Integer> weights;

private:
    bool keepDeals_;
    bool open_ = false;
    Deal5 previous{};
};

// A suit class with interchangeable jokers: the sorted rank masks of the four
// suits and the number of jokers (cards above 52).
inline std::uint64_t ClassKey(const Deal5& cards) {
    std::array<std::uint64_t, 4> mask{};
    std::uint64_t jokers = 0;
    for (Integer c : cards) {
        if (c > 52)
            ++jokers;
        else
            mask[static_cast<std::size_t>(Cards::SuitOf(c) - 1)] |= 1u << (Cards::RankOf(c) - 1);
    }
    std::sort(mask.begin(), mask.end());
    return mask[0] | mask[1] << 13 | mask[2] << 26 | mask[3] << 39 | jokers << 52;
}

inline Integer JokersIn(const Deal5& cards) {
    return static_cast<Integer>(std::count_if(cards.begin(), cards.end(), [](Integer c) { return c > 52; }));
}

}  // namespace deal_sets
