/*
 * Checks the hand catalogue that Module1::Set_Hands fills. For each id from 0 to kMaxHandId, HS
 * gives a name of at most 30 characters and HSS a code of at most 5 characters, and either may be
 * empty. The fixture calls Set_Hands once for the whole suite, and the tests only read the tables,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "rules/catalogue.h"

namespace {

class Catalogue : public ::testing::Test {
protected:
    static void SetUpTestSuite() { Module1::Set_Hands(); }
};

TEST_F(Catalogue, CountsOfNamesAndCodes) {
    int names = 0, codes = 0;
    std::map<std::string, std::vector<int>> byCode;
    std::set<std::string> distinctNames;
    for (int id = 0; id <= Module1::kMaxHandId; ++id) {
        if (!Module1::HS(id).empty()) {
            ++names;
            EXPECT_LE(Module1::HS(id).size(), 30u) << id;
            EXPECT_TRUE(distinctNames.insert(Module1::HS(id)).second) << "repeated name at " << id;
        }
        if (!Module1::HSS(id).empty()) {
            ++codes;
            EXPECT_LE(Module1::HSS(id).size(), 5u) << id;
            byCode[Module1::HSS(id)].push_back(id);
        }
    }
    // The gap of 3 between names and codes matches ids 127 to 129, which have names but no codes,
    // as UnfilledIdsReadEmpty checks.
    EXPECT_EQ(names, 117);
    EXPECT_EQ(codes, 114);
    for (const auto& [code, ids] : byCode) {
        // Codes must be unique, except "4K", which is shared by ids 7 and 79 in that order.
        if (code == "4K") EXPECT_EQ(ids, (std::vector<int>{7, 79}));
        else EXPECT_EQ(ids.size(), 1u) << "code " << code << " repeated";
    }
}

TEST_F(Catalogue, UnfilledIdsReadEmpty) {
    for (int id : {34, 100, 105, 111, 130, 200, 269, 400}) {
        EXPECT_EQ(Module1::HS(id), "") << id;
        EXPECT_EQ(Module1::HSS(id), "") << id;
    }
    for (int id : {127, 128, 129}) {
        EXPECT_FALSE(Module1::HS(id).empty());
        EXPECT_EQ(Module1::HSS(id), "");
    }
    // HandName takes ids outside the table, here -1 and 100000, and returns an empty string for
    // them.
    EXPECT_EQ(Module1::HandName(-1), "");
    EXPECT_EQ(Module1::HandName(100000), "");
    EXPECT_EQ(Module1::HandCode(7), "4K");
}

TEST_F(Catalogue, TextsCharacterForCharacter) {
    const struct {
        int id;
        const char* code;
        const char* name;
    } cases[] = {{0, "NA", "Garbage"},
                 {7, "4K", "Four of a Kind"},
                 {79, "4K", "4 Kings"},
                 {99, "-", "-"},
                 {15, "4D", "Four 2s/7s (w/mid kicker)"},
                 {54, "QXYk", "Four Xs w/Y, Ysw/X"},
                 {96, "Q3K", "3 X's w/Y or 3 Y's w/X"},
                 {127, "", "Sequential 4ACE$ w/high kicker"},
                 {61, "SF69", "56789s or 6789Ts"},
                 {126, "Q4FL", "QPos 4 Js-Ks w/low kicker"},
                 {52, "5M", "Five 5s/6s-Ts"}};
    // Whole strings are compared, so punctuation such as "w/", "'s" and "$" must match exactly.
    for (const auto& c : cases) {
        EXPECT_EQ(Module1::HSS(c.id), c.code) << c.id;
        EXPECT_EQ(Module1::HS(c.id), c.name) << c.id;
    }
}

}  // namespace
