// The ranked tables against a plain dense count: every hand of the deck,
// classified by the oracle's evaluator and the game's map, adds one to a
// cell indexed directly by its cards for each of its subsets. Every cell of
// every card set must agree bit for bit, and deals read from the dense cells
// by the plain 243-term inclusion-exclusion must give brute force's counts
// and the member's counts, values and best hold.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "counting/holds.h"
#include "hold_evaluator_fixture.h"

namespace ArrayTest {
namespace {

constexpr int kCards = 52;

// Every hand of the 52-card deck with its result index (cards 1..52 ascending).
struct Hand {
    std::array<std::uint8_t, 5> c;
    std::uint8_t e;
};

// The result index of the hand in Module1::D_cards(1..5) as the oracle's
// evaluator and the game's map give it: the power cards pick the block when
// the tables have blocks.
Integer ResultOfHand(const TestSupport::GameEvaluator& eval) {
    eval.classify();
    Integer id = Module1::HRank;
    if (eval.blocks && Module2::N_Blocks > 1) id += 100 * Module1::HN_BlackAces;
    return id >= 0 && id <= Module1::kMaxHandId ? Module1::InvRH(id) : 0;
}

// Dense counts. Sets of up to two cards are held whole; sets of three and four
// cards one slice at a time, the slice of the sets whose lowest card is `low`
// (the other cards index each dimension 0..51), so that a game of 170
// result indexes needs no gigabyte.
class DenseTables {
public:
    DenseTables(const std::vector<Hand>& hands, Integer q) : hands_(hands), q_(static_cast<std::size_t>(q) + 1) {
        all_.assign(q_, 0);
        one_.assign(kCards * q_, 0);
        two_.assign(kCards * kCards * q_, 0);
        for (const Hand& h : hands_) {
            ++all_[h.e];
            for (int a = 0; a < 5; ++a) {
                ++one_[At({h.c[a]}, h.e)];
                for (int b = a + 1; b < 5; ++b) ++two_[At({h.c[a], h.c[b]}, h.e)];
            }
        }
    }
    // Fills the slice of the three- and four-card sets whose lowest card is low.
    void Slice(Integer low) {
        low_ = low;
        three_.assign(kCards * kCards * q_, 0);
        four_.assign(static_cast<std::size_t>(kCards) * kCards * kCards * q_, 0);
        for (const Hand& h : hands_) {
            int a = 0;
            while (a < 5 && h.c[a] != low) ++a;
            if (a == 5) continue;
            // The sets start at the hand's card low; their other cards are higher.
            for (int b = a + 1; b < 5; ++b)
                for (int d = b + 1; d < 5; ++d) {
                    ++three_[At({h.c[b], h.c[d]}, h.e)];
                    for (int f = d + 1; f < 5; ++f) ++four_[At({h.c[b], h.c[d], h.c[f]}, h.e)];
                }
        }
    }
    // The count of a set (ascending cards); sets of three or four cards only
    // in the slice of their lowest card.
    Int64 Count(const std::vector<Integer>& s, Integer e) const {
        switch (s.size()) {
            case 0: return all_[static_cast<std::size_t>(e)];
            case 1: return one_[At({s[0]}, e)];
            case 2: return two_[At({s[0], s[1]}, e)];
            case 3: return s[0] == low_ ? three_[At({s[1], s[2]}, e)] : -1;
            case 4: return s[0] == low_ ? four_[At({s[1], s[2], s[3]}, e)] : -1;
            default: return -1;
        }
    }

private:
    std::size_t At(std::initializer_list<Integer> s, Integer e) const {
        std::size_t i = 0;
        for (Integer c : s) i = i * kCards + static_cast<std::size_t>(c - 1);
        return i * q_ + static_cast<std::size_t>(e);
    }
    const std::vector<Hand>& hands_;
    std::size_t q_;
    Integer low_ = 0;
    std::vector<Int64> all_;
    std::vector<Int32> one_, two_, three_;
    std::vector<std::uint8_t> four_;  // at most 48 hands hold four given cards
};

// The cards of a subset mask of the deal (bit p: position p + 1), ascending.
std::vector<Integer> CardsOf(const std::array<Integer, 5>& deal, int mask) {
    std::vector<Integer> s;
    for (int p = 0; p < 5; ++p)
        if (mask & (1 << p)) s.push_back(deal[static_cast<std::size_t>(p)]);
    return s;
}

struct Case {
    Integer game;
    bool powerAces;
    std::vector<std::array<Integer, 5>> deals;  // worked deals; seeded ones are added
    std::vector<Integer> special;               // cards put into some seeded deals
};

class ReferenceFillHeavy : public ::testing::Test {
protected:
    void TearDown() override { Module2::F_PowerAces = false; }
    TestSupport::RecordingHost host;
};

TEST_F(ReferenceFillHeavy, RankedCellsEqualADenseCountAndDealsReadAlike) {
    const Case cases[] = {
        {1, false, {{1, 11, 12, 13, 41}}, {}},
        {10, false, {{1, 13, 14, 26, 27}}, {}},
        {12, true, {{1, 13, 27, 40, 52}, {1, 15, 22, 33, 41}, {2, 15, 22, 33, 41}}, {1, 27}},
        {60, false, {{7, 13, 20, 33, 46}}, {}},
        {91, false, {{7, 13, 20, 33, 46}}, {}},
    };
    for (const Case& g : cases) {
        SCOPED_TRACE(g.game);
        Prepared(g.game, g.powerAces);
        ASSERT_EQ(Module2::D_Cards, kCards);
        const Integer q = Module2::Q_Results;
        const TestSupport::GameEvaluator eval = TestSupport::EvaluatorOfGame(g.game);
        ASSERT_TRUE(eval.classify);

        std::vector<Hand> hands;
        hands.reserve(2598960);
        Int64 outside = 0;
        TestSupport::ForEachHand([&] {
            Hand h{};
            for (int i = 0; i < 5; ++i) h.c[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(Module1::D_cards(i + 1));
            const Integer e = ResultOfHand(eval);
            if (e < 1 || e > q) {
                ++outside;
                return;
            }
            h.e = static_cast<std::uint8_t>(e);
            hands.push_back(h);
        });
        ASSERT_EQ(outside, 0);
        DenseTables dense(hands, q);

        // The deals to read: the worked ones and seeded ones, some of them
        // with the game's power cards.
        std::vector<std::array<Integer, 5>> deals = g.deals;
        std::mt19937 rng(static_cast<unsigned>(g.game));
        for (int i = 0; i < 4; ++i) {
            std::vector<Integer> with;
            if (!g.special.empty() && i > 1) with.assign(g.special.begin(), g.special.begin() + (i - 1));
            deals.push_back(RandomDeal(rng, with));
        }
        // T(S, e) of every subset of every deal, collected slice by slice.
        std::vector<std::array<std::vector<Int64>, 32>> cells(deals.size());
        const auto collect = [&](Integer low) {
            for (std::size_t i = 0; i < deals.size(); ++i)
                for (int m = 0; m < 32; ++m) {
                    const std::vector<Integer> s = CardsOf(deals[i], m);
                    if (s.size() == 5) continue;
                    const bool here = s.size() < 3 ? low == 0 : s[0] == low;
                    if (!here) continue;
                    auto& t = cells[i][static_cast<std::size_t>(m)];
                    t.assign(static_cast<std::size_t>(q) + 1, 0);
                    for (Integer e = 1; e <= q; ++e) t[static_cast<std::size_t>(e)] = dense.Count(s, e);
                }
        };
        collect(0);

        Int64 differences = 0;
        std::string first;
        const auto check = [&](const std::vector<Integer>& s) {
            for (Integer e = 1; e <= q; ++e) {
                const Int64 ranked = s.empty() ? Module2::Array1(e) : Cell(s, e);
                if (ranked == dense.Count(s, e)) continue;
                if (differences++ == 0) {
                    for (Integer x : s) first += std::to_string(x) + " ";
                    first += "e " + std::to_string(e) + ": " + std::to_string(ranked) + " vs " +
                             std::to_string(dense.Count(s, e));
                }
            }
        };
        check({});
        for (Integer a = 1; a <= kCards; ++a) {
            check({a});
            for (Integer b = a + 1; b <= kCards; ++b) check({a, b});
        }
        for (Integer a = 1; a <= kCards; ++a) {
            dense.Slice(a);
            collect(a);
            for (Integer b = a + 1; b <= kCards; ++b)
                for (Integer c = b + 1; c <= kCards; ++c) {
                    check({a, b, c});
                    for (Integer d = c + 1; d <= kCards; ++d) check({a, b, c, d});
                }
        }
        EXPECT_EQ(differences, 0) << "first: " << first;

        // Each deal read from the dense cells: N(H, e) as the signed sum over
        // the supersets of H within the deal.
        for (std::size_t i = 0; i < deals.size(); ++i) {
            const std::array<Integer, 5>& deal = deals[i];
            std::string text;
            for (Integer c : deal) text += " " + std::to_string(c);
            SCOPED_TRACE(text);
            for (int p = 0; p < 5; ++p) Module1::D_cards(p + 1) = deal[static_cast<std::size_t>(p)];
            const Integer dealt = ResultOfHand(eval);
            ASSERT_TRUE(Evaluate(deal));
            ASSERT_EQ(Module2::C_Dealt, dealt);
            const std::vector<TestSupport::DrawCounts> oracle = TestSupport::CountAllHolds(eval);
            std::vector<Double> evs(32);
            for (Integer h = 0; h <= 31; ++h) {
                const int held = Holds::kKeptMask[static_cast<std::size_t>(h)];
                const Int64 f = Module2::k_drawLCM(h);
                Double pays = 0;
                Int64 moment = 0;
                for (Integer e = 1; e <= q; ++e) {
                    Int64 n = 0;
                    for (int m = 0; m < 32; ++m) {
                        if ((m & held) != held) continue;
                        const Int64 t = m == 31 ? (e == dealt ? 1 : 0) : cells[i][static_cast<std::size_t>(m)][static_cast<std::size_t>(e)];
                        n += (__builtin_popcount(static_cast<unsigned>(m ^ held)) % 2 ? -1 : 1) * t;
                    }
                    ASSERT_EQ(n, oracle[static_cast<std::size_t>(h)].byRow(e)) << "hold " << h << " e " << e;
                    ASSERT_EQ(Module2::C_Count(h, e), n) << "hold " << h << " e " << e;
                    pays += static_cast<Double>(n) * Module1::RHO(e);
                    moment += n * e;
                }
                evs[static_cast<std::size_t>(h)] = pays * static_cast<Double>(f);
                EXPECT_EQ(Module2::C_EV(h), std::llround(evs[static_cast<std::size_t>(h)])) << "hold " << h;
                EXPECT_EQ(Module2::C_Mom(h), moment * f) << "hold " << h;
            }
            Integer best = 0;
            for (Integer h = 1; h <= 31; ++h)
                if (evs[static_cast<std::size_t>(h)] >= evs[static_cast<std::size_t>(best)]) best = h;
            EXPECT_EQ(Module2::C_Best, best);
        }
    }
}

}  // namespace
}  // namespace ArrayTest
