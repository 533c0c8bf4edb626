/*
 * Tests Make_Chart, which files the current deal as an element of its best hold maxEVstrategy,
 * keyed by that hold's EV, moment and hit. A deal whose key is already filed only adds its phase
 * weight to count. A new key appends an element holding the deal's card numbers and hand text. The
 * fixture resizes the store through Window2::k_Strategies and Analyze_Initialize, and File plants
 * a hold's values before each call. The tests check element order against a linear-search model,
 * the 4000-element cap per hold, the smaller room a low k_Strategies leaves, and the host messages
 * each cap raises.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/strategy_elements.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/strategy_state.h"
#include "state/window_state.h"
#include "support/recording_host.h"

namespace {

using namespace Module_Count;

class MakeChart : public testing::Test {
protected:
    // k_Strategies is set before Analyze_Initialize so that the store is sized from it; a default
    // deal is planted so Make_Chart always has cards to record.
    void SetUp() override {
        Window2::k_Strategies = 50000;
        Analyze_Initialize();
        SetDeal({1, 2, 3, 4, 5});
    }
    // Some tests lower k_Strategies, so it is put back for the next test's SetUp.
    void TearDown() override { Window2::k_Strategies = 50000; }

    static void SetDeal(std::vector<int> cards) {
        // D_cards is indexed from 1 while the vector is indexed from 0.
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
    }
    // Files a deal whose best hold h has the given values.
    static void File(int h, double ev, double mom, double hit, int weight) {
        maxEVstrategy = h;
        C_EV(h) = ev;
        C_Mom(h) = mom;
        C_Hit(h) = hit;
        phase = weight;
        // Make_Chart reads the hold's C_EV, C_Mom and C_Hit, takes phase as the weight and reads
        // D_cards for the text, so all of them must be set before the call.
        Make_Chart();
    }

    TestSupport::RecordingHost host;
};

TEST_F(MakeChart, FirstDealRecordsItsCardsAndHandText) {
    File(31, 800.0, 1.0, 1.0, 4);
    ASSERT_EQ(N_Strategy_lastEV(31), 1);
    // The text holds the five card numbers in deal order, each followed by a tab, and then the
    // hand text.
    EXPECT_EQ(hand_Strategy(31, 1), "1\t2\t3\t4\t5\tAs2s3s4s5s");
    EXPECT_EQ(count(31, 1), 4);
    EXPECT_EQ(lastEV(31, 1), 800.0);
    EXPECT_EQ(lastMom(31, 1), 1.0);
    EXPECT_EQ(lastHit(31, 1), 1.0);
    // A later deal of the same situation only adds its weight.
    SetDeal({13, 11, 26, 25, 39});
    File(31, 800.0, 1.0, 1.0, 24);
    EXPECT_EQ(N_Strategy_lastEV(31), 1);
    // The weights add up as 4 + 24 = 28, and the element keeps the first deal's text.
    EXPECT_EQ(count(31, 1), 28);
    EXPECT_EQ(hand_Strategy(31, 1), "1\t2\t3\t4\t5\tAs2s3s4s5s");
    // A new situation keeps its cards in the order they stand.
    File(31, 800.0, 2.0, 1.0, 24);
    EXPECT_EQ(hand_Strategy(31, 2), "13\t11\t26\t25\t39\tKsJsKdQdKc");
}

TEST_F(MakeChart, KeyIsHoldAndAllThreeValues) {
    File(6, 0.5, 1.0, 0.25, 4);
    File(6, 0.5, 1.5, 0.25, 4);   // other moment
    File(6, 0.5, 1.0, 0.5, 4);    // other hit
    File(7, 0.5, 1.0, 0.25, 4);   // other hold
    File(6, 0.5, 1.0, 0.25, 12);  // the first again
    File(0, 0.3, 2.0, 0.1, 12);   // discarding all collects like any hold
    EXPECT_EQ(N_Strategy_lastEV(6), 3);
    EXPECT_EQ(N_Strategy_lastEV(7), 1);
    EXPECT_EQ(N_Strategy_lastEV(0), 1);
    // The first element of hold 6 is hit again by the fifth filing, so its weight is 4 + 12 = 16;
    // the two variants stay at 4 each.
    EXPECT_EQ(count(6, 1), 16);
    EXPECT_EQ(count(6, 2), 4);
    EXPECT_EQ(count(6, 3), 4);
    EXPECT_TRUE(host.messages.empty());
}

// The hashed lookup must give what a search of the elements in recorded
// order gives, including -0.0 == 0.0.
TEST_F(MakeChart, LookupAgreesWithALinearSearch) {
    struct Elem {
        double ev, mom, hit;
        int weight;
    };
    std::vector<std::vector<Elem>> model(32);
    std::mt19937 gen(7);
    // Under == these six are five distinct values, so a hold has at most 125 keys, and 20000 deals
    // over 32 holds mostly repeat a key already filed.
    const double values[] = {0.0, -0.0, 0.25, 1.0 / 3.0, 0.5, 2.0};
    auto pick = [&] { return values[gen() % 6]; };
    for (int deal = 0; deal < 20000; ++deal) {
        const int h = static_cast<int>(gen() % 32);
        const double ev = pick(), mom = pick(), hit = pick();
        const int w = 1 + static_cast<int>(gen() % 24);
        File(h, ev, mom, hit, w);
        auto& list = model[static_cast<std::size_t>(h)];
        bool found = false;
        for (Elem& e : list)
            if (e.ev == ev && e.mom == mom && e.hit == hit) {
                e.weight += w;
                found = true;
                break;
            }
        if (!found) list.push_back({ev, mom, hit, w});
    }
    for (int h = 0; h < 32; ++h) {
        const auto& list = model[static_cast<std::size_t>(h)];
        ASSERT_EQ(N_Strategy_lastEV(h), static_cast<Integer>(list.size()));
        for (std::size_t i = 0; i < list.size(); ++i) {
            const long j = static_cast<long>(i) + 1;
            EXPECT_EQ(count(h, j), list[i].weight);
            EXPECT_EQ(lastEV(h, j), list[i].ev);
            EXPECT_EQ(lastMom(h, j), list[i].mom);
            EXPECT_EQ(lastHit(h, j), list[i].hit);
        }
    }
    // Elements emptied behind the index's back are not found again.
    N_Strategy_lastEV(5) = 0;
    File(5, 0.25, 0.25, 0.25, 1);
    EXPECT_EQ(N_Strategy_lastEV(5), 1);
    EXPECT_EQ(count(5, 1), 1);
}

TEST_F(MakeChart, FullHoldShowsItsMessageOncePerRun) {
    // 4000 distinct EVs fill hold 31 to exactly its cap without raising a message.
    for (int i = 1; i <= 4000; ++i) File(31, i, 0, 0, 1);
    EXPECT_TRUE(host.messages.empty());
    File(31, 4001, 0, 0, 4);
    File(31, 4002, 0, 0, 4);
    File(31, 4001, 0, 0, 4);
    // EVs 4001 and 4002 are both refused, and the repeat of 4001 is refused too, because it was
    // never filed.
    EXPECT_EQ(N_Strategy_lastEV(31), 4000);
    ASSERT_EQ(host.messages, std::vector<std::string>{"Over 4000 Strategies in Make_Chart, maxStr:31"});
    File(31, 17, 0, 0, 12);  // a recorded situation still counts
    // Element 17 was filed with EV 17 and weight 1, so adding 12 gives 13.
    EXPECT_EQ(count(31, 17), 13);
    // Another hold reports its own cap; a new run reports again.
    for (int i = 1; i <= 4001; ++i) File(2, i, 0, 0, 1);
    EXPECT_EQ(host.messages.back(), "Over 4000 Strategies in Make_Chart, maxStr:2");
    EXPECT_EQ(host.messages.size(), 2u);
    Analyze_Initialize();
    for (int i = 1; i <= 4001; ++i) File(2, i, 0, 0, 1);
    // Analyze_Initialize starts a new run, so the same overflow on hold 2 is reported again.
    EXPECT_EQ(host.messages.size(), 3u);
}

TEST_F(MakeChart, RoomBelowTheCapIsNeverPassed) {
    Window2::k_Strategies = 10;  // room 2
    Analyze_Initialize();
    File(9, 1, 0, 0, 4);
    File(9, 2, 0, 0, 4);
    File(9, 3, 0, 0, 4);
    File(9, 4, 0, 0, 4);
    File(9, 2, 0, 0, 12);
    EXPECT_EQ(N_Strategy_lastEV(9), 2);
    // The refused values 3 and 4 leave two elements; the later weight-12 deal of value 2 still
    // adds to element 2, giving 4 + 12 = 16.
    EXPECT_EQ(count(9, 2), 16);
    EXPECT_EQ(host.messages.size(), 1u);

    Window2::k_Strategies = 4;  // room 0: every deal stays out
    Analyze_Initialize();
    File(9, 1, 0, 0, 4);
    // The single refused deal raises this run's message, the second in total.
    EXPECT_EQ(N_Strategy_lastEV(9), 0);
    EXPECT_EQ(host.messages.size(), 2u);
}

}  // namespace
