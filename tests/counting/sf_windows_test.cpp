#include <gtest/gtest.h>

#include <vector>

#include "counting/phase_weights.h"
#include "counting/sf_windows.h"
#include "state/deal_state.h"
#include "state/tables.h"

namespace {

using Module_Count::K_SF;
using Module_Count::K_SF_J;

class SfWindows : public ::testing::Test {
protected:
    void SetUp() override {
        Module_Investigating::Set_K_SF();
        Module_Investigating::Set_K_SF_J();
    }
};

// The excluded ranks of entry (i, j): 0 stands for no rank.
bool Excluded(int r, int i, int j) { return r == i || r == j; }

// Windows w..w+4, w = 1..9, counted straight from their definition.
int WindowsAvoiding(int i, int j) {
    int n = 0;
    for (int w = 1; w <= 9; ++w) {
        bool open = true;
        for (int r = w; r <= w + 4; ++r) open = open && !Excluded(r, i, j);
        n += open ? 1 : 0;
    }
    return n;
}

// (window, joker place) pairs: the joker takes one of the four upper ranks,
// and every excluded rank of the window must be that place.
int JokerPairsAvoiding(int i, int j) {
    int n = 0;
    for (int w = 1; w <= 9; ++w)
        for (int q = w + 1; q <= w + 4; ++q) {
            bool ok = true;
            for (int r = w; r <= w + 4; ++r) ok = ok && (!Excluded(r, i, j) || r == q);
            n += ok ? 1 : 0;
        }
    return n;
}

TEST_F(SfWindows, TellingValues) {
    EXPECT_EQ(K_SF(0, 0), 9);
    EXPECT_EQ(K_SF_J(0, 0), 36);
    const std::vector<int> single = {8, 7, 6, 5, 4, 4, 4, 4, 4, 5, 6, 7, 8};
    const std::vector<int> singleJ = {32, 29, 26, 23, 20, 20, 20, 20, 20, 24, 27, 30, 33};
    for (int i = 1; i <= 13; ++i) {
        EXPECT_EQ(K_SF(i, 0), single[i - 1]) << i;
        EXPECT_EQ(K_SF_J(i, 0), singleJ[i - 1]) << i;
    }
    const std::vector<int> withAce = {7, 6, 5, 4, 3, 3, 3, 3, 4, 5, 6, 7};
    const std::vector<int> withAceJ = {28, 25, 22, 19, 16, 16, 16, 16, 20, 23, 26, 29};
    for (int j = 2; j <= 13; ++j) {
        EXPECT_EQ(K_SF(1, j), withAce[j - 2]) << j;
        EXPECT_EQ(K_SF_J(1, j), withAceJ[j - 2]) << j;
    }
    EXPECT_EQ(K_SF(1, 5), 4);
    EXPECT_EQ(K_SF(12, 13), 7);
    EXPECT_EQ(K_SF_J(5, 6), 13);
    EXPECT_EQ(K_SF_J(12, 13), 29);
}

TEST_F(SfWindows, EveryEntryAgreesWithTheWindowDefinition) {
    for (int i = 0; i <= 13; ++i)
        for (int j = 0; j <= 13; ++j) {
            const bool filled = (i == 0 && j == 0) || (i >= 1 && j == 0) || (i >= 1 && i < j);
            EXPECT_EQ(K_SF(i, j), filled ? WindowsAvoiding(i, j) : 0) << i << "," << j;
            EXPECT_EQ(K_SF_J(i, j), filled ? JokerPairsAvoiding(i, j) : 0) << i << "," << j;
        }
}

TEST_F(SfWindows, SharedDeadCardMatrixIsLeftAlone) {
    // The tables are counted on scratch of their own: a deal in progress keeps
    // its dead cards, and no phantom marks appear in an empty matrix.
    Module_Count::Discards.Clear();
    Module_Count::Discards(7, 3) = 1;
    Module_Count::Discards(7, 0) = 1;
    Module_Count::Discards(0, 3) = 1;
    const auto before = Module_Count::Discards;
    Module_Investigating::Set_K_SF();
    Module_Investigating::Set_K_SF_J();
    EXPECT_EQ(Module_Count::Discards, before);
}

TEST_F(SfWindows, RefillGivesTheSameTablesOverStaleValues) {
    const auto sf = K_SF;
    const auto sfJ = K_SF_J;
    K_SF(3, 2) = 99;  // an entry that must read 0
    K_SF_J(4, 4) = 99;
    Module_Investigating::Set_K_SF();
    Module_Investigating::Set_K_SF_J();
    EXPECT_EQ(K_SF, sf);
    EXPECT_EQ(K_SF_J, sfJ);
}

TEST(PhaseWeights, TableOfPhases) {
    Module_Count::n_phase_multiplier.Fill(7);
    Module_Count::Set_Phase_Multiplier();
    const std::vector<int> weights = {4, 12, 12, 12, 24, 12, 24, 24, 4, 12, 24, 4, 12, 6, 12, 24, 1, 4, 6, 12, 24};
    for (int p = 0; p <= Module_Count::n_phase_multiplier.UBound(); ++p) {
        const int expected = p >= 1 && p <= 21 ? weights[static_cast<std::size_t>(p - 1)] : 0;
        EXPECT_EQ(Module_Count::n_phase_multiplier(p), expected) << p;
    }
}

}  // namespace
