// The base and kicker-bonus counters against a brute-force count of their
// engine categories written here from the category table: every hand of the
// deck is sorted once into a shape (royal, wheel straight flush, other
// straight flush, flush, straight, full house, pair / trips of a rank, two
// pair of two ranks, quads of a rank with a kicker rank). For a deal, the
// final hands of all its holds are the hands of the deck, each once (a
// hand's hold keeps the dealt cards it contains), so one pass over the deck
// tallies every hold's shapes; each rule set then turns shapes into
// categories. This is cheap enough to check many shaped deals under every
// combination of the counters' flags, and deals whose joker is thrown away
// (the natural cards drawn from 48).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "counting/base_counter.h"
#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/kicker_counter.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/tables.h"
#include "support/counter_checks.h"
#include "support/counter_rules.h"
#include "support/game_rules.h"
#include "support/recording_host.h"

namespace {

using namespace TestSupport;

// ---- shapes ----
enum : int {
    kNothing = 0,
    kRoyal = 1,
    kWheelSF = 2,
    kOtherSF = 3,
    kFlush = 4,
    kStraight = 5,
    kFullHouse = 6,
    kPairOf = 10,      // + rank
    kTripsOf = 30,     // + rank
    kTwoPairOf = 50,   // + (a - 1) x 13 + (b - 1), a < b
    kQuadsOf = 220,    // + (q - 1) x 13 + (k - 1)
    kShapes = 390,
};

constexpr int Rank(int c) { return (c - 1) % 13 + 1; }
constexpr int Suit(int c) { return (c - 1) / 13 + 1; }

int ShapeOf(const int (&cards)[5]) {
    int count[14] = {};
    for (int c : cards) ++count[Rank(c)];
    int pairs[2] = {}, np = 0, trips = 0, quads = 0, kicker = 0;
    for (int r = 1; r <= 13; ++r) {
        if (count[r] == 2) pairs[np++] = r;
        if (count[r] == 3) trips = r;
        if (count[r] == 4) quads = r;
        if (count[r] == 1) kicker = r;
    }
    if (quads) return kQuadsOf + (quads - 1) * 13 + (kicker - 1);
    if (trips) return np ? kFullHouse : kTripsOf + trips;
    if (np == 2) return kTwoPairOf + (pairs[0] - 1) * 13 + (pairs[1] - 1);
    if (np == 1) return kPairOf + pairs[0];
    bool flush = true;
    for (int c : cards) flush = flush && Suit(c) == Suit(cards[0]);
    const bool royal = count[1] && count[10] && count[11] && count[12] && count[13];
    int top = 0;
    for (int low = 1; low <= 9; ++low) {
        bool run = true;
        for (int r = low; r < low + 5; ++r) run = run && count[r];
        if (run) top = low + 4;
    }
    if (royal) return flush ? kRoyal : kStraight;
    if (top) return !flush ? kStraight : top == 5 ? kWheelSF : kOtherSF;
    return flush ? kFlush : kNothing;
}

// The shape of every hand of the deck, in the order of the pass below.
const std::vector<std::uint16_t>& DeckShapes() {
    static const std::vector<std::uint16_t> shapes = [] {
        std::vector<std::uint16_t> s;
        s.reserve(2598960);
        int h[5];
        for (h[0] = 1; h[0] <= 48; ++h[0])
            for (h[1] = h[0] + 1; h[1] <= 49; ++h[1])
                for (h[2] = h[1] + 1; h[2] <= 50; ++h[2])
                    for (h[3] = h[2] + 1; h[3] <= 51; ++h[3])
                        for (h[4] = h[3] + 1; h[4] <= 52; ++h[4]) s.push_back(static_cast<std::uint16_t>(ShapeOf(h)));
        return s;
    }();
    return shapes;
}

// Hold pattern of a set of kept positions (bit p - 1 for position p): by
// the number kept, then lexicographically.
const std::array<int, 32>& HoldOfMask() {
    static const std::array<int, 32> table = [] {
        std::array<int, 32> t{};
        std::vector<std::pair<std::vector<int>, int>> sets;
        for (int mask = 0; mask < 32; ++mask) {
            std::vector<int> pos;
            for (int p = 1; p <= 5; ++p)
                if (mask >> (p - 1) & 1) pos.push_back(p);
            sets.push_back({pos, mask});
        }
        std::sort(sets.begin(), sets.end(), [](const auto& a, const auto& b) {
            return a.first.size() != b.first.size() ? a.first.size() < b.first.size() : a.first < b.first;
        });
        for (int h = 0; h < 32; ++h) t[static_cast<std::size_t>(sets[static_cast<std::size_t>(h)].second)] = h;
        return t;
    }();
    return table;
}

using Tally = std::array<std::array<std::int32_t, kShapes>, 32>;

// The final hands of every hold of a deal by shape. A card that is not
// natural (the joker) is in no hand: its position is never kept.
Tally TallyDeal(const int (&deal)[5]) {
    Tally t{};
    int bit[53] = {};
    for (int p = 1; p <= 5; ++p)
        if (deal[p - 1] >= 1 && deal[p - 1] <= 52) bit[deal[p - 1]] = 1 << (p - 1);
    const auto& shapes = DeckShapes();
    const auto& hold = HoldOfMask();
    std::size_t i = 0;
    for (int a = 1; a <= 48; ++a)
        for (int b = a + 1; b <= 49; ++b) {
            const int mab = bit[a] | bit[b];
            for (int c = b + 1; c <= 50; ++c) {
                const int mc = mab | bit[c];
                for (int d = c + 1; d <= 51; ++d) {
                    const int md = mc | bit[d];
                    for (int e = d + 1; e <= 52; ++e) ++t[static_cast<std::size_t>(hold[static_cast<std::size_t>(md | bit[e])])][shapes[i++]];
                }
            }
        }
    return t;
}

// ---- categories, as the category table defines them ----
struct Flags {
    bool kb, bq, wsf, r3k, hk, lk, ak, qd, twoPairJB;
};

Flags FlagsOf(unsigned mask) {
    const auto on = [mask](unsigned f) { return (mask & f) != 0; };
    return {on(kKB), on(kBQ), on(kWSF), on(kR3K), on(kHK), on(kLK), on(kAK), on(kQD), on(k2PJ)};
}

constexpr bool HighRank(int r) { return r == 1 || r >= 11; }

// The four-of-a-kind category besides 3 (0 for none) of the kicker-bonus
// counter; the base counter (kicker = false) splits by rank group only.
int QuadsSplit(int q, int k, const Flags& f, bool kicker) {
    if (!f.bq) return 0;
    const int group = q == 1 ? 11 : q <= 4 ? 12 : q <= 10 ? 13 : 14;
    if (!kicker) return group;
    const bool ace = k == 1, low = k >= 2 && k <= 4, mid = k >= 5 && k <= 10, high = k >= 11;
    switch (group) {
        case 11: return f.lk && low ? 15 : f.hk && high ? 17 : 11;
        case 12:
            if (ace) return f.ak ? 20 : f.lk ? 16 : 12;
            if (low) return f.lk ? 16 : 12;
            if (mid) return 12;
            return f.qd ? 29 : 12;
        case 13:
            if (!f.ak) return 13;
            if (ace) return 21;
            if (low) return f.lk ? 23 : 13;
            if (high) return f.hk ? 24 : 13;
            return 13;
        default:
            if (ace) return f.ak ? 22 : f.hk ? 18 : 14;
            if (low) return f.qd ? 30 : 14;
            if (high) return f.hk ? 18 : 14;
            return 14;
    }
}

// Categories of one shape: up to two (four of a kind counts in 3 and in
// its split); none for a hand no category names.
std::array<int, 2> CategoriesOf(int shape, const Flags& f, bool kicker) {
    if (shape == kRoyal) return {1, 0};
    if (shape == kWheelSF) return {f.wsf ? 19 : 2, 0};
    if (shape == kOtherSF) return {2, 0};
    if (shape == kFlush) return {5, 0};
    if (shape == kStraight) return {6, 0};
    if (shape == kFullHouse) return {4, 0};
    if (shape >= kQuadsOf) {
        const int q = (shape - kQuadsOf) / 13 + 1, k = (shape - kQuadsOf) % 13 + 1;
        return {3, QuadsSplit(q, k, f, kicker)};
    }
    if (shape >= kTwoPairOf) {
        const int a = (shape - kTwoPairOf) / 13 + 1, b = (shape - kTwoPairOf) % 13 + 1;
        return {kicker && f.twoPairJB && (HighRank(a) || HighRank(b)) ? 27 : 8, 0};
    }
    if (shape >= kTripsOf) {
        const int q = shape - kTripsOf;
        if (!f.r3k) return {7, 0};
        return {q == 1 ? 25 : q <= 4 ? 26 : q <= 10 ? 7 : 28, 0};
    }
    if (shape >= kPairOf) {
        const int q = shape - kPairOf;
        return {(f.kb ? q == 1 || q == 13 : HighRank(q)) ? 9 : 0, 0};
    }
    return {0, 0};
}

using Counts = std::array<std::array<std::int64_t, 31>, 32>;

Counts CategoryCounts(const Tally& t, const Flags& f, bool kicker) {
    Counts out{};
    for (int shape = 0; shape < kShapes; ++shape) {
        const auto cats = CategoriesOf(shape, f, kicker);
        for (int h = 0; h < 32; ++h)
            for (int c : cats)
                if (c != 0) out[static_cast<std::size_t>(h)][static_cast<std::size_t>(c)] += t[static_cast<std::size_t>(h)][static_cast<std::size_t>(shape)];
    }
    return out;
}

// The categories a rule set switches on for a counter.
std::vector<int> SwitchedOn(const Flags& f, bool kicker) {
    std::vector<int> on = {1, 2, 3, 4, 5, 6, 7, 8, 9};
    if (f.wsf) on.push_back(19);
    if (f.r3k) on.insert(on.end(), {25, 26, 28});
    if (f.bq) on.insert(on.end(), {11, 12, 13, 14});
    if (kicker && f.twoPairJB) on.push_back(27);
    if (kicker && f.bq) {
        if (f.lk) on.insert(on.end(), {15, 16});
        if (f.hk) on.insert(on.end(), {17, 18});
        if (f.ak) on.insert(on.end(), {20, 21, 22});
        if (f.ak && f.lk) on.push_back(23);
        if (f.ak && f.hk) on.push_back(24);
        if (f.qd) on.insert(on.end(), {29, 30});
    }
    return on;
}

// The first category of holds 0..30 (those not keeping position `skip`, 0
// for none) whose count differs from brute force, as text. Category 10 is
// checked against the draws of C_Variation(h) that the paytable's rows
// leave: for a deal whose joker is thrown away that is what the counter
// writes before the one-joker driver adds the draws of the 48th card.
std::string FirstDifference(const Counts& expected, const Flags& f, bool kicker, int skip = 0) {
    const auto on = SwitchedOn(f, kicker);
    for (int h = 0; h <= 30; ++h) {
        if (skip && (Holds::kKeptMask[static_cast<std::size_t>(h)] >> (skip - 1) & 1)) continue;
        const auto& e = expected[static_cast<std::size_t>(h)];
        for (int c : on)
            if (Module_Count::C_Count(h, c) != e[static_cast<std::size_t>(c)])
                return "hold " + std::to_string(h) + " category " + std::to_string(c) + ": " +
                       std::to_string(Module_Count::C_Count(h, c)) + ", brute force " +
                       std::to_string(e[static_cast<std::size_t>(c)]);
        std::int64_t named = 0;
        std::uint64_t seen = 0;
        for (int row = 1; row < Module1::N_HandswithReturn; ++row) {
            const int c = Module_Count::Inv_C(row);
            if (c <= 0 || c == 10 || (seen >> c & 1)) continue;
            seen |= std::uint64_t{1} << c;
            named += e[static_cast<std::size_t>(c)];
        }
        const std::int64_t rest = Module_Count::C_Variation(h) - named;
        if (Module_Count::C_Count(h, 10) != rest)
            return "hold " + std::to_string(h) + " category 10: " + std::to_string(Module_Count::C_Count(h, 10)) +
                   ", expected " + std::to_string(rest);
    }
    return {};
}

// ---- deals ----
constexpr int kJoker = 53;

// A random deal rich in what the counters split: made hands, quads and
// trips of every rank, pairs with suited cards, four to a flush, straight
// or straight flush (royal and wheel windows included), three to a
// straight flush.
void ShapedDeal(std::mt19937& rng, int (&deal)[5]) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto card = [](int rank, int suit) { return (suit - 1) * 13 + rank; };
    int n = 0;
    const auto has = [&](int c) { return std::find(deal, deal + n, c) != deal + n; };
    const auto add = [&](int c) {
        if (n < 5 && !has(c)) deal[n++] = c;
    };
    const auto ofRank = [&](int rank, int count) {
        int suits[4] = {1, 2, 3, 4};
        std::shuffle(suits, suits + 4, rng);
        for (int i = 0; i < count; ++i) add(card(rank, suits[i]));
    };
    const auto window = [&](int count, bool suited) {
        const int low = pick(1, 10);  // 10: T-J-Q-K-A
        int ranks[5];
        for (int i = 0; i < 5; ++i) ranks[i] = low == 10 && i == 4 ? 1 : low + i;
        std::shuffle(ranks, ranks + 5, rng);
        const int suit = pick(1, 4);
        for (int i = 0; i < count; ++i) add(card(ranks[i], suited ? suit : pick(1, 4)));
    };
    switch (pick(0, 10)) {
        case 0: break;
        case 1: ofRank(pick(1, 13), 4); break;
        case 2: ofRank(pick(1, 13), 3); break;
        case 3: ofRank(pick(1, 13), 3); ofRank(pick(1, 13), 2); break;
        case 4: ofRank(pick(1, 13), 2); ofRank(pick(1, 13), 2); break;
        case 5: {  // a pair and a card of the suit of one of its cards
            const int r = pick(1, 13);
            ofRank(r, 2);
            add(card(pick(1, 13), Suit(deal[0])));
            break;
        }
        case 6: {
            const int suit = pick(1, 4);
            while (n < 4) add(card(pick(1, 13), suit));
            break;
        }
        case 7: window(4, false); break;
        case 8: window(4, true); break;
        case 9: window(3, true); break;
        default: window(5, pick(0, 1) == 1); break;
    }
    while (n < 5) add(pick(1, 52));
    std::shuffle(deal, deal + 5, rng);
}

std::string Text(const std::array<int, 5>& deal) {
    std::string s;
    for (int c : deal) s += std::to_string(c) + " ";
    return s;
}

void Put(const std::array<int, 5>& deal) {
    for (int p = 1; p <= 5; ++p) Module1::D_cards(p) = deal[static_cast<std::size_t>(p - 1)];
}

struct DealTally {
    std::array<int, 5> cards;
    Tally tally;
};

std::vector<DealTally> MakeDeals(unsigned seed, int count, bool joker) {
    std::vector<DealTally> d;
    std::mt19937 rng(seed);
    for (int i = 0; i < count; ++i) {
        int deal[5];
        ShapedDeal(rng, deal);
        // The joker takes the place of a random card.
        if (joker) deal[std::uniform_int_distribution<int>(0, 4)(rng)] = kJoker;
        d.push_back({{deal[0], deal[1], deal[2], deal[3], deal[4]}, TallyDeal(deal)});
    }
    return d;
}

// Deals of five natural cards.
const std::vector<DealTally>& Deals() {
    static const std::vector<DealTally> deals = MakeDeals(4101, 140, false);
    return deals;
}

// Deals of four natural cards and the joker.
const std::vector<DealTally>& JokerDeals() {
    static const std::vector<DealTally> deals = MakeDeals(4102, 40, true);
    return deals;
}

class CounterRecountHeavy : public ::testing::Test {
protected:
    void SetUp() override { StartCountingRun(); }
    RecordingHost host_;
};

// The natural deals: the pass gives every hold its C(47, 5 - kept) draws;
// every combination of the nine flags the kicker-bonus counter reads, each
// on a share of the deals, every deal under no flag and under all of them;
// the base counter under every combination of its four flags.
TEST_F(CounterRecountHeavy, NaturalDealsUnderEveryFlagCombination) {
    const auto& deals = Deals();
    const std::int64_t draws[] = {1533939, 178365, 16215, 1081, 47, 1};
    for (const DealTally& d : deals) {
        for (int h = 0; h < 32; ++h) {
            std::int64_t sum = 0;
            for (std::int32_t n : d.tally[static_cast<std::size_t>(h)]) sum += n;
            ASSERT_EQ(sum, draws[Holds::CardsKept(h)]) << Text(d.cards) << " hold " << h;
        }
    }
    const unsigned bits[] = {kKB, kBQ, kWSF, kR3K, kHK, kLK, kAK, kQD, k2PJ};
    for (unsigned combo = 0; combo < 512; ++combo) {
        unsigned mask = 0;
        for (int i = 0; i < 9; ++i)
            if (combo >> i & 1) mask |= bits[i];
        LoadCounterRules(mask);
        const Flags f = FlagsOf(mask);
        const bool every = combo == 0 || combo == 511;
        for (std::size_t i = every ? 0 : combo % 7; i < deals.size(); i += every ? 1 : 7) {
            Put(deals[i].cards);
            Module_Count::Seek_Strategy_DB();
            ASSERT_EQ(FirstDifference(CategoryCounts(deals[i].tally, f, true), f, true), "")
                << "kicker-bonus, flags " << mask << " deal " << Text(deals[i].cards);
        }
    }
    for (unsigned combo = 0; combo < 16; ++combo) {
        unsigned mask = 0;
        for (int i = 0; i < 4; ++i)
            if (combo >> i & 1) mask |= bits[i];
        LoadBaseCounterRules(mask);
        const Flags f = FlagsOf(mask);
        for (const DealTally& d : deals) {
            Put(d.cards);
            Module_Count::Seek_Strategy_BP();
            ASSERT_EQ(FirstDifference(CategoryCounts(d.tally, f, false), f, false), "")
                << "base, flags " << mask << " deal " << Text(d.cards);
        }
    }
}

// A deal holding the joker, counted as the one-joker drivers count the
// holds that throw the joker away: the joker only in its own cell of the
// matrix, Discards(0, 0) one less than the natural cards drawn, every hold
// of natural cards in the fixed order with the matrix in the state the
// previous call of that order leaves (the drivers keep it so across the
// holds that keep the joker). The natural cards come from 48.
void CountJokerDeal(const std::array<int, 5>& deal, const Module_Count::DrawCounter& counter) {
    using namespace Module_Count;
    Put(deal);
    counter.Describe();  // ranks and suits; the joker is suit 5
    int joker = 0;
    for (int p = 1; p <= 5; ++p)
        if (deal[static_cast<std::size_t>(p - 1)] == kJoker) joker = p;
    int n[6] = {};  // running number within each size
    for (int h = 0; h <= 30; ++h) {
        const std::uint8_t mask = Holds::kKeptMask[static_cast<std::size_t>(h)];
        const int k = Holds::CardsKept(h);
        ++n[k];
        if (mask >> (joker - 1) & 1) continue;
        int kept[4] = {}, m = 0;
        for (int p = 1; p <= 5; ++p)
            if (mask >> (p - 1) & 1) kept[m++] = p;
        // The cards the call puts back must be out of the matrix: the
        // previous call of the order kept as many (one fewer for the first
        // hold of a size), all natural.
        Prepare_DB();
        const int running = k == 1 ? kept[0] : n[k];
        const int previous = k == 0 ? 0 : running > 1 ? k : k - 1;
        int taken = 0;
        for (int p = 1; p <= 5 && taken < previous; ++p) {
            if (p == joker) continue;
            prehand(++taken) = p;
            TakeOut(p);
        }
        Discards(0, 0) = 4 - k;
        switch (k) {
            case 0: counter.Hold0(); break;
            case 1: counter.Hold1(kept[0]); break;
            case 2: counter.Hold2(n[2], kept[0], kept[1]); break;
            case 3: counter.Hold3(n[3], kept[0], kept[1], kept[2]); break;
            default: counter.Hold4(n[4], kept[0], kept[1], kept[2], kept[3]); break;
        }
    }
}

TEST_F(CounterRecountHeavy, DealsWhoseJokerIsThrownAway) {
    const unsigned bits[] = {kKB, kBQ, kWSF, kR3K, kHK, kLK, kAK, kQD, k2PJ};
    std::mt19937 rng(16);
    for (const DealTally& d : JokerDeals()) {
        for (int set = 0; set < 4; ++set) {
            unsigned mask = 0;
            for (unsigned b : bits)
                if (rng() & 1) mask |= b;
            int joker = 0;
            for (int p = 1; p <= 5; ++p)
                if (d.cards[static_cast<std::size_t>(p - 1)] == kJoker) joker = p;
            for (const bool kicker : {true, false}) {
                if (kicker)
                    LoadCounterRules(mask);
                else
                    LoadBaseCounterRules(mask);
                const Flags f = FlagsOf(kicker ? mask : mask & (kKB | kBQ | kWSF | kR3K));
                CountJokerDeal(d.cards, kicker ? Module_Count::kKickerBonusCounter : Module_Count::kBaseCounter);
                ASSERT_EQ(FirstDifference(CategoryCounts(d.tally, f, kicker), f, kicker, joker), "")
                    << (kicker ? "kicker-bonus" : "base") << " flags " << mask << " deal " << Text(d.cards);
            }
        }
    }
}

}  // namespace
