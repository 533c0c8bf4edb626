/*
 * Tests the rule-option dialogs as a round trip. The Field_ and Fields_ functions turn the current
 * rule values into field text, and the Store_ functions parse field text, check its range and
 * write it back into the rule globals. Every test starts from the fixture's known values, so a
 * refusal shows as those values left exactly as they were. A refusal also leaves one beep and one
 * message naming the field on the RecordingHost, and Store_ returns false. A store that changes a
 * rank clears Module2::F_AlreadyFillArray, and while F_Game_Busy is set nothing is stored at all.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "rules/rule_options.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "support/recording_host.h"

namespace {

using Texts = std::array<std::string, 3>;

// Each test gets the same starting globals: HighPair 11, quad ranks 5/6/7, joker multipliers
// 1/2/3, RHOM rows 0..6 all 2, and the tables marked as built. Loop-driven tests call SetUp again
// between cases to restore them.
class RuleOptions : public ::testing::Test {
protected:
    void SetUp() override {
        Module1::F_Game_Busy = false;
        Module1::HighPair = 11;
        // Three different ranks let each quads case show which fields were written and which were
        // kept.
        for (Integer n = 1; n <= 3; ++n) Module_Count::qualifiedquads(n) = 4 + n;  // 5, 6, 7
        // Multipliers of 1, 2 and 3 differ per field, so a refused joker store can be checked
        // field by field against k.
        for (Integer k = 1; k <= 3; ++k) Module1::J_PayMulti(k) = k;
        // Four rows with a return bound how far a joker store writes into RHOM: rows 1 to 4, but
        // not 0 or 5.
        Module1::N_HandswithReturn = 4;
        // RHOM rows 0..6 start at 2, so any row a store writes to 2.5 stands out from the rows it
        // leaves alone.
        for (Integer row = 0; row <= 6; ++row) Module1::RHOM(row) = 2;
        Module2::F_AlreadyFillArray = true;  // built for the values above
    }
    // The rule state is global and outlives the fixture, so the busy flag is cleared even after a
    // test that set it and then failed.
    void TearDown() override { Module1::F_Game_Busy = false; }

    // Gathers the three quad ranks into one array, so a case compares all of them in one
    // expectation.
    std::array<Integer, 3> quads() const {
        return {Module_Count::qualifiedquads(1), Module_Count::qualifiedquads(2), Module_Count::qualifiedquads(3)};
    }
    // The refusal of a field: one beep and the message that names it.
    void expectRefused(Integer field) const {
        EXPECT_EQ(host.beeps, 1);
        // Exactly one message is required, so a store with several bad fields still reports only
        // one of them.
        EXPECT_EQ(host.messages, std::vector<std::string>{Module1::InvalidFieldMessage(field)});
    }

    // Records the beeps and messages the code under test sends to the host. Tests that loop over
    // cases reset it before each case.
    TestSupport::RecordingHost host;
};

// The suffix is "th" for every field number, so the text depends on the number alone.
TEST_F(RuleOptions, MessageNamesTheFieldWithOneSuffixForEveryNumber) {
    EXPECT_EQ(Module1::InvalidFieldMessage(1), "Invalid value in 1th field.");
    EXPECT_EQ(Module1::InvalidFieldMessage(2), "Invalid value in 2th field.");
    EXPECT_EQ(Module1::InvalidFieldMessage(3), "Invalid value in 3th field.");
}

// Whole numbers show without a decimal point: 11, 0 and the multiplier 1 read "11", "0" and "1",
// while 1.5 keeps its fraction.
TEST_F(RuleOptions, FieldsShowTheCurrentValues) {
    EXPECT_EQ(Module1::Field_HighPair(), "11");
    Module1::HighPair = 0;
    EXPECT_EQ(Module1::Field_HighPair(), "0");
    EXPECT_EQ(Module1::Fields_QualifiedQuads(), (Texts{"5", "6", "7"}));
    Module1::J_PayMulti(2) = 1.5;
    Module1::J_PayMulti(3) = 0;
    EXPECT_EQ(Module1::Fields_JokerMulti(), (Texts{"1", "1.5", "0"}));
}

// Opening a dialog and pressing "Done" stores what its fields show: they
// show the values in force digit for digit, so nothing changes.
TEST_F(RuleOptions, DoneOnTheFieldsAsShownChangesNothing) {
    // The game kind and the three tables below are globals that other tests read, so they are
    // saved here and put back at the end.
    const Integer game = Module_Count::gamekind;
    const auto payAdd = Module1::B_PayAdd;
    const auto payMulti = Module1::A_PayMulti;
    const auto cards = Module_Count::qualifiedpowercard;
    // The exact equalities that follow need a double to read back bit for bit. These values cover
    // many significant digits, a tiny one, a negative one and large magnitudes.
    const double values[] = {1.23456789, 2.000000001, 0.1, -0.3, 1234567.891, 333333333.25, 1e-7, 3};
    for (double v : values) {
        SCOPED_TRACE(v);
        Module1::J_PayMulti(1) = v;
        Module1::J_PayMulti(2) = v * 3;
        Module1::J_PayMulti(3) = -v;
        ASSERT_TRUE(Module1::Store_JokerMulti(Module1::Fields_JokerMulti()));
        EXPECT_EQ(Module1::J_PayMulti(1), v);
        EXPECT_EQ(Module1::J_PayMulti(2), v * 3);
        EXPECT_EQ(Module1::J_PayMulti(3), -v);

        // B_PayAdd is filled on rows 0, 4-6, 19 and 23. Storing the power-ace fields must leave
        // those entries exactly as they were.
        Module_Count::gamekind = 12;
        Module1::B_PayAdd.Clear();
        for (Integer row : {4, 5, 6}) Module1::B_PayAdd(row) = 123456789;
        for (Integer row : {19, 23}) Module1::B_PayAdd(row) = -7;
        Module1::B_PayAdd(0) = 40;
        Module1::A_PayMulti(1) = v;
        Module1::A_PayMulti(2) = v / 7;
        // The stored quotient is read back, so later checks compare against what the table
        // actually held.
        const double twoCards = Module1::A_PayMulti(2);
        ASSERT_TRUE(Module1::Store_PowerAces(Module1::Fields_PowerAces()));
        EXPECT_EQ(Module1::B_PayAdd(6), 123456789);
        EXPECT_EQ(Module1::B_PayAdd(23), -7);
        EXPECT_EQ(Module1::B_PayAdd(0), 40);
        EXPECT_EQ(Module1::A_PayMulti(1), v);
        EXPECT_EQ(Module1::A_PayMulti(2), twoCards);

        // The qualified-card fields are then stored. A_PayMulti is checked again afterwards, so
        // storing the cards must not disturb the multipliers.
        Module_Count::qualifiedpowercard(1) = 1;
        Module_Count::qualifiedpowercard(2) = 52;
        ASSERT_TRUE(Module1::Store_QualifiedCards(Module1::Fields_QualifiedCards()));
        EXPECT_EQ(Module_Count::qualifiedpowercard(1), 1);
        EXPECT_EQ(Module_Count::qualifiedpowercard(2), 52);
        EXPECT_EQ(Module1::A_PayMulti(1), v);
        EXPECT_EQ(Module1::A_PayMulti(2), twoCards);
    }
    // The whole-number dialogs.
    for (Integer rank : {0, 1, 13}) {
        // 0, 1 and 13 are the ends of the allowed 0..13 range plus the lowest rank above zero.
        Module1::HighPair = rank;
        ASSERT_TRUE(Module1::Store_HighPair(Module1::Field_HighPair()));
        EXPECT_EQ(Module1::HighPair, rank);
    }
    ASSERT_TRUE(Module1::Store_QualifiedQuads(Module1::Fields_QualifiedQuads()));
    EXPECT_EQ(quads(), (std::array<Integer, 3>{5, 6, 7}));
    // No message across all these stores means none of them was refused.
    EXPECT_TRUE(host.messages.empty());
    Module_Count::gamekind = game;
    Module1::B_PayAdd = payAdd;
    Module1::A_PayMulti = payMulti;
    Module_Count::qualifiedpowercard = cards;
}

TEST_F(RuleOptions, HighPairStoresRanksZeroToThirteen) {
    const struct {
        const char* text;
        Integer stored;
    } cases[] = {{"10", 10}, {"1", 1}, {"0", 0}, {"13", 13}, {" 7.9", 7}, {"11", 11}, {"1e1", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // HighPair is reset to 5 before each case so every text, "11" included, changes the rank.
        // F_AlreadyFillArray is set again so each store has to clear it.
        Module1::HighPair = 5;
        Module2::F_AlreadyFillArray = true;
        // Leading spaces, fractions and exponents are accepted: " 7.9" stores 7, so the fraction
        // is cut off, and "1e1" stores 10.
        EXPECT_TRUE(Module1::Store_HighPair(c.text));
        EXPECT_EQ(Module1::HighPair, c.stored);
        EXPECT_FALSE(Module2::F_AlreadyFillArray.load());  // the tables were built for rank 5
    }
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(host.messages.empty());
}

// A rank outside 0..13 would index the evaluators' rank tables out of bounds.
TEST_F(RuleOptions, HighPairRefusesRanksOutsideTheTable) {
    // Refused texts include negatives, ranks above 13, a number too big for an integer, empty
    // text, trailing junk, a thousands separator, overflowing exponents, and 1e308, which is
    // finite but far out of range.
    for (const char* text : {"-3", "14", "20", "-1", "99999999999", "", "abc", "5x", "1,000", "1e999", "-1e999",
                             "1e308"}) {
        SCOPED_TRACE(text);
        // The host is reset each round so expectRefused sees exactly one beep and one message per
        // text.
        host.beeps = 0;
        host.messages.clear();
        EXPECT_FALSE(Module1::Store_HighPair(text));
        // The fixture's 11 survives and the tables stay marked as built, because a refused store
        // writes nothing.
        EXPECT_EQ(Module1::HighPair, 11);
        EXPECT_TRUE(Module2::F_AlreadyFillArray.load());
        expectRefused(1);
    }
}

// Each quad field is checked on its own against 1..13. A passing field is stored, a failing one
// keeps its old value, and the message names the highest-numbered failing field. For example, "9",
// "0", "7" stores 9, keeps 6 because 0 is refused, stores 7, and reports field 2.
TEST_F(RuleOptions, QualifiedQuadsStoreFieldsInRangeAndNameTheHighestFailing) {
    const struct {
        Texts texts;
        std::array<Integer, 3> stored;
        Integer failed;  // 0: all stored
    } cases[] = {
        {{"1", "8", "7"}, {1, 8, 7}, 0},
        {{"13", "1", "13"}, {13, 1, 13}, 0},
        {{"9", "0", "7"}, {9, 6, 7}, 2},
        {{"14", "6", "xyz"}, {5, 6, 7}, 3},
        {{"0", "12", "3"}, {5, 12, 3}, 1},
        {{"", "-1", "14"}, {5, 6, 7}, 3},
        {{"2", "2", "2"}, {2, 2, 2}, 0},  // the ranks are not compared with each other
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0] + "," + c.texts[1] + "," + c.texts[2]);
        // Restores 5/6/7 and the built flag, since the previous case may have changed both.
        SetUp();
        host.beeps = 0;
        host.messages.clear();
        // True only when no field fails. A partial store still returns false.
        EXPECT_EQ(Module1::Store_QualifiedQuads(c.texts), c.failed == 0);
        EXPECT_EQ(quads(), c.stored);
        // Stale exactly when a rank changed.
        EXPECT_EQ(Module2::F_AlreadyFillArray.load(), c.stored == (std::array<Integer, 3>{5, 6, 7}));
        if (c.failed == 0) {
            EXPECT_EQ(host.beeps, 0);
            EXPECT_TRUE(host.messages.empty());
        } else {
            expectRefused(c.failed);
        }
    }
}

TEST_F(RuleOptions, JokerMultipliersGoToEveryPaytableRowAndTheThreeBlocks) {
    // Zero and negative multipliers are accepted; only the first field is spread over the paytable
    // rows.
    EXPECT_TRUE(Module1::Store_JokerMulti({"2.5", "0", "-1"}));
    // Rows 1 through N_HandswithReturn (4 from SetUp) take the first multiplier.
    for (Integer row = 1; row <= 4; ++row) EXPECT_EQ(Module1::RHOM(row), 2.5) << row;
    EXPECT_EQ(Module1::RHOM(0), 2);  // the product of the rows is the run's to compute
    EXPECT_EQ(Module1::RHOM(5), 2);  // rows beyond the paytable are left alone
    EXPECT_EQ(Module1::J_PayMulti(1), 2.5);
    EXPECT_EQ(Module1::J_PayMulti(2), 0);
    EXPECT_EQ(Module1::J_PayMulti(3), -1);
    EXPECT_TRUE(Module2::F_AlreadyFillArray.load());  // the joker pays are derived at every preparation
    EXPECT_EQ(host.beeps, 0);
    EXPECT_TRUE(host.messages.empty());
}

// A multiplier that is no number, or so large that the EVs would overflow,
// stores nothing of the three and names the highest failing field.
TEST_F(RuleOptions, JokerMultipliersRefuseBadNumbersAndStoreNothing) {
    // Unlike the quads, the joker store is all or nothing. "1e999" and "-1e999" overflow, 1e308 is
    // finite yet refused, and "inf" and "nan" are refused as well. When two fields fail, as in "",
    // "x", the higher one, 2, is reported.
    const struct {
        Texts texts;
        Integer failed;
    } cases[] = {{{"1e999", "2", "3"}, 1}, {{"4", "-1e999", "3"}, 2}, {{"4", "2", "1e308"}, 3},
                 {{"abc", "2", "3"}, 1},   {{"4", "5x", "3"}, 2},     {{"4", "2", "1,000"}, 3},
                 {{"", "x", "3"}, 2},      {{"inf", "2", "nan"}, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.texts[0] + "," + c.texts[1] + "," + c.texts[2]);
        SetUp();
        host.beeps = 0;
        host.messages.clear();
        EXPECT_FALSE(Module1::Store_JokerMulti(c.texts));
        // Every multiplier keeps its k and every RHOM row keeps its 2, so no field was written
        // before the failure was found.
        for (Integer k = 1; k <= 3; ++k) EXPECT_EQ(Module1::J_PayMulti(k), k);
        for (Integer row = 0; row <= 6; ++row) EXPECT_EQ(Module1::RHOM(row), 2);
        expectRefused(c.failed);
    }
}

TEST_F(RuleOptions, NothingIsStoredWhileAGameAnalysisRuns) {
    Module1::F_Game_Busy = true;
    EXPECT_FALSE(Module1::Store_HighPair("3"));
    EXPECT_FALSE(Module1::Store_QualifiedQuads({"1", "2", "3"}));
    EXPECT_FALSE(Module1::Store_JokerMulti({"4", "4", "4"}));
    EXPECT_EQ(Module1::HighPair, 11);
    EXPECT_EQ(quads(), (std::array<Integer, 3>{5, 6, 7}));
    EXPECT_EQ(Module1::J_PayMulti(1), 1);
    EXPECT_EQ(Module1::RHOM(1), 2);
    EXPECT_TRUE(Module2::F_AlreadyFillArray.load());
    // Each of the three refused stores adds one message.
    EXPECT_EQ(host.messages.size(), 3u);
    // RefuseWhileBusy reports true while the flag is set and false once it is cleared.
    EXPECT_TRUE(Module1::RefuseWhileBusy());
    Module1::F_Game_Busy = false;
    EXPECT_FALSE(Module1::RefuseWhileBusy());
}

}  // namespace
