// The per-deal state belongs to the thread that values the deal: drivers run
// side by side on several threads give every deal exactly the values one
// thread gives it, and leave the state of the thread that started them (the
// hand window's, on the GUI thread) as it was.
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <filesystem>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "analysis/game_analysis.h"
#include "counting/binomial.h"
#include "joker/joker_tables.h"
#include "platform/platform.h"
#include "rules/rule_loading.h"
#include "session/startup.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;
using Cards = std::array<Integer, 5>;

// A host that several threads may call at once; it records messages (there
// should be none) and counts yields. Files go to the folder of the recording
// host under it.
class SharedHost final : public Platform::Host {
public:
    explicit SharedHost(std::filesystem::path folder) : folder_(std::move(folder)), previous_(Platform::Install(this)) {}
    ~SharedHost() override { Platform::Install(previous_); }
    SharedHost(const SharedHost&) = delete;
    SharedHost& operator=(const SharedHost&) = delete;

    void MsgBox(const std::string& text) override {
        std::lock_guard<std::mutex> guard(lock_);
        messages.push_back(text);
    }
    void Beep() override {}
    void PlayEndSound() override {}
    std::int64_t Ticks() override { return 0; }
    void YieldPoint() override { ++yields; }
    bool ShiftDown() override { return false; }
    bool KeyPolled(Platform::PollKey) override { return false; }
    std::filesystem::path AppFolder() override { return folder_; }

    std::vector<std::string> messages;
    std::atomic<long> yields{0};

private:
    std::mutex lock_;
    std::filesystem::path folder_;
    Platform::Host* previous_;
};

// What a valuation leaves of a deal: the best hold, every hold's EV, hit and
// moment, and the best hold's draws per paytable row.
struct Values {
    Integer best = -1;
    std::array<Double, 32> ev{}, hit{}, mom{};
    std::vector<Integer> rows;
    bool operator==(const Values&) const = default;
};

Values Value(const DealDriver& driver, const Cards& cards, bool joker) {
    for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
    driver.Holds();
    Values v;
    v.best = maxEVstrategy;
    for (Integer h = 0; h <= 31; ++h) {
        v.ev[static_cast<std::size_t>(h)] = C_EV(h);
        v.hit[static_cast<std::size_t>(h)] = C_Hit(h);
        v.mom[static_cast<std::size_t>(h)] = C_Mom(h);
    }
    for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row)
        v.rows.push_back(joker ? C_Count_T(v.best, row) : C_Count(v.best, Inv_C(row)));
    return v;
}

// Distinct deals of the deck, seeded; with a joker in the deck, every third
// deal holds it.
std::vector<Cards> Deals(int n, Integer jokers, unsigned seed) {
    std::mt19937 gen(seed);
    std::vector<Cards> deals;
    for (int d = 0; d < n; ++d) {
        std::vector<Integer> deck;
        for (Integer c = 1; c <= 52; ++c) deck.push_back(c);
        std::shuffle(deck.begin(), deck.end(), gen);
        Cards cards{deck[0], deck[1], deck[2], deck[3], deck[4]};
        if (jokers > 0 && d % 3 == 0) cards[static_cast<std::size_t>(d % 5)] = 53;
        deals.push_back(cards);
    }
    return deals;
}

struct GameCase {
    Integer game;
    const DealDriver& (*driver)();
};

class PerThreadState : public testing::TestWithParam<GameCase> {
protected:
    void SetUp() override {
        Module1::Main_Steps();
        gamekind = GetParam().game;
        ASSERT_TRUE(Module1::Set_Rule_Batch());
        host_.messages.clear();  // the missing preferences file
    }
    TestSupport::RecordingHost recording_;
    SharedHost host_{recording_.folder};
};

// Four threads value the same deals, each starting at another one and going
// round twice, while the starting thread keeps a hand of its own.
TEST_P(PerThreadState, ThreadsValueTheirDealsAsOneThreadDoes) {
    const DealDriver& driver = GetParam().driver();
    const bool joker = Module1::N_Jokers == 1;
    const std::vector<Cards> deals = Deals(24, Module1::N_Jokers, 20260301u + GetParam().game);
    driver.Start();
    std::vector<Values> expected;
    for (const Cards& cards : deals) expected.push_back(Value(driver, cards, joker));

    // The starting thread's own hand, valued last, stays as it is.
    const Cards own = deals.front();
    const Values ownValues = Value(driver, own, joker);
    const Integer ownRank = Module1::HRank;
    const Arr2<Integer, 13, 5> ownMatrix = Discards;

    constexpr int kThreads = 4;
    std::vector<std::vector<int>> mismatches(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            driver.Start();
            const std::size_t n = deals.size();
            for (std::size_t k = 0; k < 2 * n; ++k) {
                const std::size_t d = (k + static_cast<std::size_t>(t) * 7) % n;
                if (!(Value(driver, deals[d], joker) == expected[d]))
                    mismatches[static_cast<std::size_t>(t)].push_back(static_cast<int>(d));
            }
        });
    }
    for (std::thread& t : threads) t.join();

    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(mismatches[static_cast<std::size_t>(t)], std::vector<int>{}) << t;
    for (Integer i = 1; i <= 5; ++i) EXPECT_EQ(Module1::D_cards(i), own[static_cast<std::size_t>(i - 1)]);
    EXPECT_EQ(maxEVstrategy, ownValues.best);
    for (Integer h = 0; h <= 31; ++h) EXPECT_EQ(C_EV(h), ownValues.ev[static_cast<std::size_t>(h)]) << h;
    EXPECT_EQ(Module1::HRank, ownRank);
    EXPECT_TRUE(Discards == ownMatrix);
    EXPECT_EQ(host_.messages, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Games, PerThreadState,
                         testing::Values(GameCase{4, Kicker_Bonus_Driver}, GameCase{61, Black_Jack_Driver},
                                         GameCase{14, Joker_Wild_Driver}, GameCase{16, Ranked3K_Joker_Driver}),
                         [](const testing::TestParamInfo<GameCase>& info) {
                             return "Game" + std::to_string(info.param.game);
                         });

}  // namespace
