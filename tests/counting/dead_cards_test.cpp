// The dead-card matrix: entering a deal, then the holds in the per-deal
// driver's order, and entering the next deal over what the last hold left.
#include <gtest/gtest.h>

#include <string>

#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "rules/cards.h"
#include "rules/evaluators.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"

namespace {

using Module_Count::Discards;

// Classifies the deal as the driver does, which leaves its ranks and suits
// in D and E.
void Deal(const std::string& hand) {
    ASSERT_TRUE(Module1::Inv_Textize_5Cards(hand)) << hand;
    Module1::Description_DB0();
}

// The matrix holds exactly the dealt cards that hold pattern h throws away,
// with their totals, and (0, 0) as the driver set it.
void ExpectHoldState(Integer h, const std::string& what) {
    int marked = 0;
    for (Integer r = 1; r <= 13; ++r) {
        for (Integer s = 1; s <= 4; ++s) {
            bool thrown = false;
            for (int p = 1; p <= 5; ++p)
                thrown = thrown || (!Holds::Keeps(h, p) && Module1::D_cards(p) == Cards::CardOf(r, s));
            EXPECT_EQ(Discards(r, s), thrown ? 1 : 0) << what << " hold " << h << " card " << r << "/" << s;
            marked += thrown ? 1 : 0;
        }
    }
    for (Integer r = 1; r <= 13; ++r) {
        Integer total = 0;
        for (Integer s = 1; s <= 4; ++s) total += Discards(r, s);
        EXPECT_EQ(Discards(r, 0), total) << what << " hold " << h << " rank " << r;
    }
    for (Integer s = 1; s <= 4; ++s) {
        Integer total = 0;
        for (Integer r = 1; r <= 13; ++r) total += Discards(r, s);
        EXPECT_EQ(Discards(0, s), total) << what << " hold " << h << " suit " << s;
    }
    EXPECT_EQ(marked, 5 - Holds::CardsKept(h)) << what << " hold " << h;
    EXPECT_EQ(Discards(0, 0), marked) << what << " hold " << h;
}

// Holds 1..30 in the driver's order: (0, 0) set per size, each hold entered
// by the counter call protocol.
void RunHolds(const std::string& what) {
    Discards(0, 0) = 5;
    ExpectHoldState(0, what);
    for (Integer h = 1; h <= 30; ++h) {
        const Integer k = Holds::CardsKept(h);
        Integer positions[4];
        Integer n = 0;
        for (Integer p = 1; p <= 5; ++p)
            if (Holds::Keeps(h, p)) positions[n++] = p;
        const Integer first[5] = {0, 1, 6, 16, 26};  // first pattern of each size
        const Integer running = k == 1 ? positions[0] : h - first[k] + 1;
        Discards(0, 0) = 5 - k;
        Module_Count::EnterKeptCards(k, running, positions);
        ExpectHoldState(h, what);
    }
}

TEST(DeadCards, EnteringADealMarksItsCardsWithTheirTotals) {
    Module_Count::Initialize_Discards();
    Discards(0, 5) = 3;  // the joker total is not the natural deal's
    Deal("2h5h9hJhKh");
    Module_Count::Prepare_DB();
    EXPECT_EQ(Discards(0, 4), 5);
    EXPECT_EQ(Discards(0, 0), 0);
    EXPECT_EQ(Discards(0, 5), 3);
    Discards(0, 0) = 5;
    ExpectHoldState(0, "flush deal");
    Deal("AsAhAd7c7s");
    Module_Count::Prepare_DB();
    EXPECT_EQ(Discards(1, 0), 3);
    EXPECT_EQ(Discards(7, 0), 2);
    EXPECT_EQ(Discards(0, 1), 2);
    EXPECT_EQ(Discards(0, 4), 1);
    EXPECT_EQ(Discards(0, 0), 0);
    Discards(0, 0) = 5;
    ExpectHoldState(0, "full house deal");
}

TEST(DeadCards, HoldsInTheDriversOrderAndTheNextDeal) {
    Module_Count::Initialize_Discards();
    const char* deals[] = {"AsKs5d7c9h", "Ks5d7cQhQs", "2c3c4c5c6c", "AsAdAhAcKh"};
    for (const char* deal : deals) {
        // Each deal is entered over what the last hold of the previous one
        // left (only position 1 marked), without a full clear.
        Deal(deal);
        Module_Count::Prepare_DB();
        EXPECT_EQ(Discards(0, 0), 0) << deal;
        RunHolds(deal);
    }
}

TEST(DeadCards, ADealtJokerIsMarkedInItsOwnCellOnly) {
    Module_Count::Initialize_Discards();
    Module1::N_Jokers = 1;
    Deal("AsKs5d7cW ");
    Module1::N_Jokers = 0;
    ASSERT_EQ(Module_Count::E(5), 5);
    Discards(0, 5) = 0;
    Module_Count::Prepare_DB();
    EXPECT_EQ(Discards(1, 5), 1);
    EXPECT_EQ(Discards(1, 0), 1);  // the ace of spades alone
    EXPECT_EQ(Discards(0, 5), 0);
    Integer suits = 0, ranks = 0;
    for (Integer s = 1; s <= 4; ++s) suits += Discards(0, s);
    for (Integer r = 1; r <= 13; ++r) ranks += Discards(r, 0);
    EXPECT_EQ(suits, 4);
    EXPECT_EQ(ranks, 4);
    // The next deal clears the joker's cell with the others.
    Deal("2h5h9hJhKh");
    Module_Count::Prepare_DB();
    EXPECT_EQ(Discards(1, 5), 0);
    Discards(0, 0) = 5;
    ExpectHoldState(0, "after the joker deal");
}

TEST(DeadCards, InitializeClearsTheMatrixAndTheRecordOfTheLastDeal) {
    Deal("AsKs5d7c9h");
    Module_Count::Prepare_DB();
    Module_Count::prehand(1) = 4;
    Module_Count::Initialize_Discards();
    EXPECT_TRUE(Module_Count::Discards == decltype(Module_Count::Discards){});
    for (int i = 0; i <= 10; ++i) {
        EXPECT_EQ(Module_Count::prehand_D(i), 0);
        EXPECT_EQ(Module_Count::prehand_E(i), 0);
    }
    EXPECT_EQ(Module_Count::prehand(1), 4);
}

}  // namespace
