// Brute force over every deal of the joker decks: each deal, its jokers told
// apart, belongs to one class of interchangeable jokers, and the joker-deck
// runs visit every class with weights adding up to the number of its deals.
#include <gtest/gtest.h>

#include <cstdint>
#include <unordered_map>

#include "analysis/suit_classes.h"
#include "deal_sets.h"

namespace {

using deal_sets::ClassKey;
using deal_sets::StageLog;
using Module_Count::Deal5;
using Module_Count::DealLayout;
using Module_Count::SuitClassDeck;

// Brute force checks the suit-class enumeration for each joker deck. Every five-card deal is keyed
// with ClassKey, and the enumeration's weights per key must match those counts exactly, with no
// class visited more than twice.
TEST(DealSetsHeavy, EveryDealOfTheJokerDecksWeighsOnce) {
    struct Row {
        SuitClassDeck deck;
        Integer cards;
        long deals;
        std::size_t classes;
        long twice;
    };
    // The deal counts are C(53,5), C(54,5) and C(55,5). The last column counts the classes that
    // the enumeration visits twice.
    const Row rows[] = {
        {SuitClassDeck::OneJoker, 53, 2869685, 150891, 3003},
        {SuitClassDeck::TwoJokers, 54, 3162510, 152646, 3003},
        {SuitClassDeck::ThreeJokers, 55, 3478761, 152815, 3003 + 78},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.cards << " cards");
        std::unordered_map<std::uint64_t, std::int64_t> size;
        size.reserve(200000);
        long all = 0;
        Deal5 d{};
        const Integer n = row.cards;
        // The upper bounds n-4 to n leave room for the later cards, so each strictly ascending
        // five-card set comes up exactly once.
        for (d[0] = 1; d[0] <= n - 4; ++d[0])
            for (d[1] = d[0] + 1; d[1] <= n - 3; ++d[1])
                for (d[2] = d[1] + 1; d[2] <= n - 2; ++d[2])
                    for (d[3] = d[2] + 1; d[3] <= n - 1; ++d[3])
                        for (d[4] = d[3] + 1; d[4] <= n; ++d[4]) {
                            // ClassKey only counts the cards above 52, so deals that differ only
                            // in which jokers they hold share one key.
                            ++size[ClassKey(d)];
                            ++all;
                        }
        ASSERT_EQ(all, row.deals);
        EXPECT_EQ(size.size(), row.classes);

        // Deals are kept so that each visit can be keyed below. The deals and weights vectors line
        // up index by index.
        StageLog log(true);
        Module_Count::Enumerate_Suit_Classes(DealLayout::Ascending, log, row.deck);
        EXPECT_EQ(log.weightSum, row.deals);
        std::unordered_map<std::uint64_t, std::int64_t> weight;
        std::unordered_map<std::uint64_t, long> visits;
        for (std::size_t i = 0; i < log.deals.size(); ++i) {
            const std::uint64_t key = ClassKey(log.deals[i]);
            weight[key] += log.weights[i];
            ++visits[key];
        }
        EXPECT_EQ(weight.size(), size.size());
        long twice = 0;
        // Walking the brute-force map, together with the size check at the line above, proves that
        // both maps hold the same keys.
        for (const auto& [key, s] : size) {
            auto w = weight.find(key);
            ASSERT_NE(w, weight.end()) << "class not visited: " << key;
            ASSERT_EQ(w->second, s) << key;
            ASSERT_LE(visits[key], 2) << key;
            if (visits[key] == 2) ++twice;
        }
        EXPECT_EQ(twice, row.twice);
    }
}

}  // namespace
