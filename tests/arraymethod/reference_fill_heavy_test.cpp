// The ranked tables against a plain dense count: every hand of the deck,
// classified by the oracle's evaluator and the game's map, adds one to a
// cell indexed directly by its cards for each of its subsets. Every cell of
// every card set must agree bit for bit.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "array_fixture.h"

namespace ArrayTest {
namespace {

// Dense counts on the 52-card deck: cards 0..51 index each dimension.
class DenseTables {
public:
    explicit DenseTables(Integer q) : q_(q + 1) {
        one_.assign(52 * q_, 0);
        two_.assign(52 * 52 * q_, 0);
        three_.assign(52 * 52 * 52 * q_, 0);
        four_.assign(static_cast<std::size_t>(52 * 52 * 52 * 52) * static_cast<std::size_t>(q_), 0);
        all_.assign(q_, 0);
    }
    // One hand (cards 1..52 ascending) ending as result index e.
    void Add(const std::array<Integer, 5>& c, Integer e) {
        ++all_[static_cast<std::size_t>(e)];
        for (int a = 0; a < 5; ++a) {
            ++one_[At({c[a]}, e)];
            for (int b = a + 1; b < 5; ++b) {
                ++two_[At({c[a], c[b]}, e)];
                for (int d = b + 1; d < 5; ++d) {
                    ++three_[At({c[a], c[b], c[d]}, e)];
                    for (int f = d + 1; f < 5; ++f) ++four_[At({c[a], c[b], c[d], c[f]}, e)];
                }
            }
        }
    }
    Int64 Count(const std::vector<Integer>& s, Integer e) const {
        switch (s.size()) {
            case 0: return all_[static_cast<std::size_t>(e)];
            case 1: return one_[At(s, e)];
            case 2: return two_[At(s, e)];
            case 3: return three_[At(s, e)];
            default: return four_[At(s, e)];
        }
    }

private:
    std::size_t At(const std::vector<Integer>& s, Integer e) const {
        std::size_t i = 0;
        for (Integer c : s) i = i * 52 + static_cast<std::size_t>(c - 1);
        return i * static_cast<std::size_t>(q_) + static_cast<std::size_t>(e);
    }
    std::size_t q_;
    std::vector<Int64> all_;
    std::vector<Int32> one_, two_, three_;
    std::vector<std::uint8_t> four_;  // at most 48 hands hold four given cards
};

class ReferenceFillHeavy : public ::testing::Test {
protected:
    TestSupport::RecordingHost host;
};

TEST_F(ReferenceFillHeavy, RankedCellsEqualADenseCount) {
    for (Integer game : {1, 10}) {
        SCOPED_TRACE(game);
        Prepared(game);
        ASSERT_EQ(Module2::D_Cards, 52);
        const Integer q = Module2::Q_Results;
        DenseTables dense(q);
        const TestSupport::GameEvaluator eval = TestSupport::EvaluatorOfGame(game);
        ASSERT_TRUE(eval.classify);
        Int64 outside = 0;
        TestSupport::ForEachHand([&] {
            std::array<Integer, 5> c{};
            for (int i = 0; i < 5; ++i) c[static_cast<std::size_t>(i)] = Module1::D_cards(i + 1);
            eval.classify();
            const Integer e = Module1::InvRH(Module1::HRank);
            if (e < 1 || e > q) {
                ++outside;
                return;
            }
            dense.Add(c, e);
        });
        ASSERT_EQ(outside, 0);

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
        for (Integer a = 1; a <= 52; ++a) {
            check({a});
            for (Integer b = a + 1; b <= 52; ++b) {
                check({a, b});
                for (Integer c = b + 1; c <= 52; ++c) {
                    check({a, b, c});
                    for (Integer d = c + 1; d <= 52; ++d) check({a, b, c, d});
                }
            }
        }
        EXPECT_EQ(differences, 0) << "first: " << first;
    }
}

}  // namespace
}  // namespace ArrayTest
