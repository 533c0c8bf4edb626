#include "support/whole_deck_solver.h"

#include <algorithm>
#include <array>
#include <vector>

#include "state/game_state.h"
#include "state/hand_state.h"

namespace TestSupport {

namespace {

constexpr int kMaxDeck = 55;

// C(n, k) for n <= kMaxDeck, k <= 5.
struct Binomials {
    std::array<std::array<long, 6>, kMaxDeck + 1> c{};
    Binomials() {
        for (int n = 0; n <= kMaxDeck; ++n) {
            c[static_cast<std::size_t>(n)][0] = 1;
            for (int k = 1; k <= 5; ++k)
                c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] =
                    n == 0 ? 0 : c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k - 1)] + c[static_cast<std::size_t>(n - 1)][static_cast<std::size_t>(k)];
        }
    }
    long operator()(int n, int k) const { return c[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)]; }
};

// Calls visit(cards) for every five cards of 1..n, ascending.
template <class Visit>
void ForEachFive(int n, Visit&& visit) {
    std::array<int, 5> d{};
    for (d[0] = 1; d[0] <= n - 4; ++d[0])
        for (d[1] = d[0] + 1; d[1] <= n - 3; ++d[1])
            for (d[2] = d[1] + 1; d[2] <= n - 2; ++d[2])
                for (d[3] = d[2] + 1; d[3] <= n - 1; ++d[3])
                    for (d[4] = d[3] + 1; d[4] <= n; ++d[4]) visit(d);
}

// The index of each of the 32 subsets (bit i: card i kept) of the ascending
// cards among the subsets of its size: the combinatorial number system.
std::array<long, 32> SubsetIndexes(const std::array<int, 5>& cards, const Binomials& bin) {
    std::array<long, 32> index{};
    for (int mask = 1; mask < 32; ++mask) {
        long at = 0;
        int k = 0;
        for (int i = 0; i < 5; ++i)
            if (mask >> i & 1) at += bin(cards[static_cast<std::size_t>(i)] - 1, ++k);
        index[static_cast<std::size_t>(mask)] = at;
    }
    return index;
}

int Size(int mask) { return __builtin_popcount(static_cast<unsigned>(mask)); }

}  // namespace

double WholeDeckReturn(const GameEvaluator& game, Integer jokers) {
    const int n = 52 + jokers;
    const Binomials bin;
    // Pay sums of the final hands containing each subset, by subset size.
    std::array<std::vector<double>, 6> sums;
    for (int k = 0; k <= 5; ++k) sums[static_cast<std::size_t>(k)].assign(static_cast<std::size_t>(bin(n, k)), 0.0);
    Integer saved[6] = {};
    for (int i = 1; i <= 5; ++i) saved[i] = Module1::D_cards(i);
    ForEachFive(n, [&](const std::array<int, 5>& cards) {
        for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
        game.classify();
        const Integer row = Module1::InvRH(Module1::HRank);
        double pay = Module1::RHO(row);
        if (cards[4] > 52) pay *= Module1::RHOM(row);
        if (pay == 0) return;
        const std::array<long, 32> index = SubsetIndexes(cards, bin);
        for (int mask = 0; mask < 32; ++mask)
            sums[static_cast<std::size_t>(Size(mask))][static_cast<std::size_t>(index[static_cast<std::size_t>(mask)])] += pay;
    });
    for (int i = 1; i <= 5; ++i) Module1::D_cards(i) = saved[i];

    // Each deal: the pay sums of its subsets, then by inclusion-exclusion the
    // pays of the draws of each hold (the final hands holding the kept cards
    // and none thrown away), and the best EV.
    // The sum of 2.6 million bests in extended precision: a double sum drifts
    // by some 1e-12 of the return.
    long double total = 0;
    long deals = 0;
    ForEachFive(n, [&](const std::array<int, 5>& cards) {
        const std::array<long, 32> index = SubsetIndexes(cards, bin);
        std::array<double, 32> f{};
        for (int mask = 0; mask < 32; ++mask)
            f[static_cast<std::size_t>(mask)] =
                sums[static_cast<std::size_t>(Size(mask))][static_cast<std::size_t>(index[static_cast<std::size_t>(mask)])];
        // f(S) = sum over T containing S of (-1)^|T - S| g(T).
        for (int bit = 0; bit < 5; ++bit)
            for (int mask = 0; mask < 32; ++mask)
                if (!(mask >> bit & 1)) f[static_cast<std::size_t>(mask)] -= f[static_cast<std::size_t>(mask | 1 << bit)];
        double best = 0;
        for (int mask = 0; mask < 32; ++mask)
            best = std::max(best, f[static_cast<std::size_t>(mask)] / static_cast<double>(bin(n - 5, 5 - Size(mask))));
        total += best;
        ++deals;
    });
    return static_cast<double>(total / static_cast<long double>(deals));
}

}  // namespace TestSupport
