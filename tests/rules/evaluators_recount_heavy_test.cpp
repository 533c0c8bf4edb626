// The natural-card evaluators against a second, deliberately plain
// classifier written here from the rules of each game: it counts ranks
// instead of comparing positions, and decides each kind of hand by its own
// table. Every hand of the deck is compared in every natural game, and
// shaped random hands under random flags, high-pair ranks and qualified
// ranks cover the combinations no game loads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <sstream>
#include <string>

#include "rules/evaluators.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/rule_maps.h"
#include "support/game_rules.h"
#include "support/natural_games.h"
#include "support/recording_host.h"

namespace {

using namespace TestSupport;

enum class Member { DB0, BMH, PA, QC, PQ, XB, BJB, BKB, BQB, Q96, Q96B, Q96D, Q96S, Q96Z, Q96X, Q96XQFH };

// The member each game's hands are named with (the array method's, where
// the two methods differ).
Member MemberOfGame(int game) {
    if (game <= 9) return Member::DB0;
    if (game <= 13) return Member::PA;
    switch (game) {
        case 45: return Member::PQ;
        case 51: case 52: return Member::Q96;
        case 53: return Member::Q96B;
        case 54: return Member::Q96D;
        case 55: return Member::Q96S;
        case 56: return Member::Q96Z;
        case 57: return Member::Q96X;
        case 58: return Member::Q96XQFH;
        case 60: case 91: return Member::BMH;
        case 61: return Member::BJB;
        case 62: return Member::BKB;
        case 63: return Member::BQB;
        case 71: case 72: return Member::QC;
        default: return Member::XB;  // 41-44
    }
}

// Everything a member reads besides the cards.
struct Rules {
    bool jb, kb, ab, threeJA, bq, hk, lk, ak, wsf, r3k, qd, twoPairJB;
    int h;        // high-pair rank
    int x, y, z;  // qualified ranks
    int a, b;     // qualified (power) cards
};

Rules CurrentRules(int a, int b) {
    using namespace Module1;
    return {F_JacksorBetter, F_KingsorBetter, F_AcesorBetter, F_ThreeJA, F_BonusQuads, F_HighKicker, F_LowKicker,
            F_AceKicker,     F_WheelSF,       F_Ranked3K,     F_QuadsDetail, F_2PwJB,
            static_cast<int>(HighPair),
            static_cast<int>(Module_Count::qualifiedquads(1)), static_cast<int>(Module_Count::qualifiedquads(2)),
            static_cast<int>(Module_Count::qualifiedquads(3)), a, b};
}

void Apply(const Rules& r) {
    using namespace Module1;
    F_JacksorBetter = r.jb;
    F_KingsorBetter = r.kb;
    F_AcesorBetter = r.ab;
    F_ThreeJA = r.threeJA;
    F_BonusQuads = r.bq;
    F_HighKicker = r.hk;
    F_LowKicker = r.lk;
    F_AceKicker = r.ak;
    F_WheelSF = r.wsf;
    F_Ranked3K = r.r3k;
    F_QuadsDetail = r.qd;
    F_2PwJB = r.twoPairJB;
    HighPair = r.h;
    Module_Count::qualifiedquads(1) = r.x;
    Module_Count::qualifiedquads(2) = r.y;
    Module_Count::qualifiedquads(3) = r.z;
}

// ---- the plain classifier ----

constexpr int RankOfCard(int c) { return (c - 1) % 13 + 1; }
constexpr int SuitOfCard(int c) { return (c - 1) / 13 + 1; }
constexpr bool High(int r) { return r == 1 || r >= 11; }  // jacks or better
constexpr bool AceOrKing(int r) { return r == 1 || r == 13; }

// The hand as rank counts: its kind and the ranks that make it.
struct Shape {
    enum Kind { Nothing, Pair, TwoPair, Trips, FullHouse, Quads } kind = Nothing;
    int main = 0;     // the pair, the trips, the quads; the higher pair of two pair
    int second = 0;   // the lower pair of two pair; the pair of a full house; the kicker of quads
    int kickerCard = 0;
    bool flush = false, straight = false, royalRanks = false;
    int top = 0;  // highest rank of a straight (ace low)
    int count[14] = {};
};

Shape ShapeOf(const int (&cards)[5]) {
    Shape s;
    for (int c : cards) ++s.count[RankOfCard(c)];
    int pairs = 0, trips = 0, quads = 0;
    for (int r = 13; r >= 1; --r) {
        if (s.count[r] == 2) {
            if (pairs++ == 0) s.main = r;
            else s.second = r;
        }
        if (s.count[r] == 3) trips = r;
        if (s.count[r] == 4) quads = r;
    }
    // Two pair with aces: aces are the higher pair only by value; the rules
    // here look at both ranks alike.
    if (quads) {
        s.kind = Shape::Quads;
        s.main = quads;
        for (int c : cards)
            if (RankOfCard(c) != quads) {
                s.second = RankOfCard(c);
                s.kickerCard = c;
            }
    } else if (trips && pairs) {
        s.kind = Shape::FullHouse;
        s.second = s.main;
        s.main = trips;
    } else if (trips) {
        s.kind = Shape::Trips;
        s.main = trips;
    } else if (pairs == 2) {
        s.kind = Shape::TwoPair;
    } else if (pairs == 1) {
        s.kind = Shape::Pair;
    } else {
        s.flush = true;
        for (int c : cards) s.flush = s.flush && SuitOfCard(c) == SuitOfCard(cards[0]);
        s.royalRanks = s.count[1] && s.count[10] && s.count[11] && s.count[12] && s.count[13];
        for (int low = 1; low <= 9; ++low) {
            bool run = true;
            for (int r = low; r < low + 5; ++r) run = run && s.count[r] == 1;
            if (run) s.top = low + 4;
        }
        s.straight = s.royalRanks || s.top != 0;
    }
    return s;
}

int PowerCardCount(const int (&cards)[5], int a, int b) {
    int n = 0;
    for (int c : cards) n += c == a || c == b;
    return n;
}

bool IsQualified(Member m) { return m >= Member::Q96; }
bool SplitsXY(Member m) { return IsQualified(m) && m != Member::Q96; }

int NoPairId(const Shape& s, Member m, const Rules& r) {
    if (m == Member::QC) {
        if (s.royalRanks) return 97;
        return s.straight ? 4 : 0;
    }
    if (!s.straight) return s.flush ? 5 : 0;
    if (!s.flush) return 4;
    if (s.royalRanks) return 10;
    if (m == Member::Q96B || m == Member::Q96S) return r.wsf && (s.top == 9 || s.top == 10) ? 61 : 8;
    return r.wsf && s.top == 5 ? 20 : 8;
}

// Pay the pair by the first pair flag that is set; 0 when none is.
int FirstFlagPair(int q, const Rules& r) {
    if (r.jb) return High(q) ? 11 : 1;
    if (r.kb) return AceOrKing(q) ? 16 : 1;
    if (r.ab) return q == 1 ? 17 : 1;
    return 0;
}

int PairId(int q, Member m, const Rules& r) {
    const bool xy = q == r.x || q == r.y;
    switch (m) {
        case Member::BMH: {
            int id = 1;
            if (r.jb && High(q)) id = 11;
            if (r.kb && AceOrKing(q)) id = 16;
            if (r.ab && q == 1) id = 17;
            if (q >= r.h || q == 1) id = 21;
            return id;
        }
        case Member::QC:
            if (int id = FirstFlagPair(q, r)) return id;
            if (r.h == 0) return 1;
            if (r.h == 1) return q == 1 ? 17 : 1;
            if (r.h == 11) return High(q) ? 11 : 1;
            if (r.h == 13) return AceOrKing(q) ? 16 : 1;
            return q == 1 || q >= r.h ? 21 : 1;
        case Member::XB:
        case Member::PQ:
        case Member::BQB:
            if (int id = FirstFlagPair(q, r)) return id;
            if (r.h == 0) return 1;
            if (r.h == 1) return q == 1 ? 21 : 1;
            return q == 1 || q >= r.h ? 21 : 1;
        case Member::Q96X:
        case Member::Q96XQFH: {
            if (int id = FirstFlagPair(q, r)) return id;
            int id = xy ? 57 : 1;
            if (r.h == 1 && q == 1) id = 21;
            if (r.h != 0 && r.h != 1 && (q == 1 || q >= r.h)) id = 21;
            return id;
        }
        default: {
            int id = 1;
            if (r.jb && High(q)) id = 11;
            if (r.kb && AceOrKing(q)) id = 16;
            if (IsQualified(m) && xy && !r.jb) id = 57;
            return id;
        }
    }
}

int TwoPairId(int hi, int lo, Member m, const Rules& r) {
    if (m == Member::Q96B || m == Member::Q96D)  // sixes and nines, whatever X and Y are
        return r.twoPairJB && ((hi == 9 && lo == 6) || (hi == 6 && lo == 9)) ? 65 : 2;
    if (SplitsXY(m)) {
        const bool xy = (hi == r.x && lo == r.y) || (hi == r.y && lo == r.x);
        return r.twoPairJB && xy && r.x != r.y ? 65 : 2;
    }
    return r.twoPairJB && (High(hi) || High(lo)) ? 49 : 2;
}

int TripsId(int q, const int (&count)[14], Member m, const Rules& r) {
    int id = 3;
    if (r.threeJA && High(q)) id = 35;
    if (!r.r3k) return id;
    if (!SplitsXY(m)) return q == 1 ? 43 : q <= 4 ? 44 : q <= 10 ? 45 : 46;
    const auto holds = [&count](int rank) { return rank >= 1 && rank <= 13 && count[rank] > 0; };
    if (q == r.x) return m == Member::Q96S && holds(r.y) ? 96 : 62;
    if (q == r.y) return m == Member::Q96S && holds(r.x) ? 96 : 63;
    return q == r.z ? 64 : 3;
}

int FullHouseId(int three, int two, Member m, const Rules& r) {
    if (IsQualified(m)) return (three == r.x && two == r.y) || (three == r.y && two == r.x) ? 56 : 6;
    if (m == Member::PA) return three == 1 ? 56 : 6;
    // Game 45: three of the rank of the first qualified card with any pair.
    if (m == Member::PQ) return r.a >= 1 && r.a <= 52 && three == RankOfCard(r.a) ? 56 : 6;
    return 6;
}

int QuadsId(int q, int k, int kickerCard, Member m, const Rules& r) {
    if (m == Member::BMH) return 100 + 13 * (q - 1) + k;
    if (!r.bq) return 7;
    const int group = q == 1 ? 0 : q <= 4 ? 1 : q <= 10 ? 2 : 3;
    if (m == Member::BJB || m == Member::BKB || m == Member::BQB) {
        const int special = m == Member::BJB ? 11 : m == Member::BKB ? 13 : 12;
        if (q == special) return 78;
        const bool sk = kickerCard == special || kickerCard == special + 26;  // spade or club
        const int plain[] = {18, 26, 27, 29}, bonus[] = {70, 73, 72, 71};
        return sk ? bonus[group] : plain[group];
    }
    if (IsQualified(m)) {
        if (m == Member::Q96 || m == Member::Q96B || m == Member::Q96S) {
            if (q == r.x || q == r.y) return r.hk && (k == r.x || k == r.y) ? 54 : 55;
            if (q == r.z) return 58;
            if (m != Member::Q96S) return 7;
            const int byGroup[] = {18, 26, 27, 29};
            return byGroup[group];
        }
        if (q == r.x) return r.hk && k == r.y ? 74 : 76;
        if (q == r.y) return r.hk && k == r.x ? 75 : 77;
        if (m == Member::Q96Z && r.hk) {
            if (q == r.z) return k == r.x ? 85 : k == r.y ? 86 : 58;
            return k == r.x ? 87 : k == r.y ? 88 : 7;
        }
        return q == r.z ? 58 : 7;
    }
    // The bonus games by rank group and kicker (written as the partition of
    // the kicker categories: a kicker of the quads' own rank cannot occur).
    const bool ace = k == 1, low = k >= 2 && k <= 4, hi = k >= 11;
    switch (group) {
        case 0:
            if (r.lk && low) return 33;
            if (r.hk && hi) return 31;
            return 18;
        case 1:
            if (r.qd && hi) return 47;
            if (r.ak && ace) return 36;
            if (r.lk && (ace || low)) return 32;
            return 26;
        case 2:
            if (r.hk && hi) return 41;
            if (r.lk && low) return 42;
            if (r.ak && ace) return 37;
            return 27;
        default:
            if (r.qd && low) return 48;
            if (r.ak && ace) return 38;
            if (r.hk && (ace || hi)) return 30;
            return 29;
    }
}

int ExpectedId(const int (&cards)[5], Member m, const Rules& r) {
    const Shape s = ShapeOf(cards);
    switch (s.kind) {
        case Shape::Nothing: return NoPairId(s, m, r);
        case Shape::Pair: return PairId(s.main, m, r);
        case Shape::TwoPair: return TwoPairId(s.main, s.second, m, r);
        case Shape::Trips: return TripsId(s.main, s.count, m, r);
        case Shape::FullHouse: return FullHouseId(s.main, s.second, m, r);
        default: return QuadsId(s.main, s.second, s.kickerCard, m, r);
    }
}

// The black-ace or power-card count a member writes; -1 for the members
// that leave HN_BlackAces alone.
int ExpectedCount(const int (&cards)[5], Member m, const Rules& r) {
    switch (m) {
        case Member::DB0:
        case Member::PA:
        case Member::QC: return PowerCardCount(cards, 1, 27);
        case Member::PQ:
        case Member::Q96XQFH: return PowerCardCount(cards, r.a, r.b);
        default: return -1;
    }
}

// ---- the program's members ----

void Run(Member m, const Rules& r) {
    using namespace Module1;
    switch (m) {
        case Member::DB0: Description_DB0(); break;
        case Member::BMH: Description_DB0_BMH(); break;
        case Member::PA: Description_DB0_PA(); break;
        case Member::QC: Description_DB0_QC(); break;
        case Member::PQ: Description_DB0_PQ(r.a, r.b); break;
        case Member::XB: Description_XB(); break;
        case Member::BJB: Description_BJB(); break;
        case Member::BKB: Description_BKB(); break;
        case Member::BQB: Description_BQB(); break;
        case Member::Q96: Description_96(); break;
        case Member::Q96B: Description_96B(); break;
        case Member::Q96D: Description_96D(); break;
        case Member::Q96S: Description_96S(); break;
        case Member::Q96Z: Description_96Z(); break;
        case Member::Q96X: Description_96X(); break;
        case Member::Q96XQFH: Description_96X_QFH(r.a, r.b); break;
    }
}

constexpr int kUntouched = 77;

// The first difference between the member and the plain classifier on
// these cards, as text; empty when both agree.
std::string Compare(const int (&cards)[5], Member m, const Rules& r) {
    for (int i = 0; i < 5; ++i) Module1::D_cards(i + 1) = cards[i];
    Module1::HN_BlackAces = kUntouched;
    Run(m, r);
    const int expected = ExpectedId(cards, m, r);
    const int count = ExpectedCount(cards, m, r);
    const int expectedCount = count < 0 ? kUntouched : count;
    if (Module1::HRank == expected && Module1::HN_BlackAces == expectedCount) [[likely]]
        return {};
    std::ostringstream out;
    out << "cards";
    for (int c : cards) out << ' ' << c;
    out << ": id " << Module1::HRank << ", expected " << expected << "; count " << Module1::HN_BlackAces
        << ", expected " << expectedCount;
    return out.str();
}

// Every hand of the deck in the games whose member or rules no other
// whole-deck count covers, each as its setter loads it (every natural game
// agrees; these are kept to hold the test time down).
class EvaluatorRecountGameHeavy : public ::testing::TestWithParam<int> {};

TEST_P(EvaluatorRecountGameHeavy, EveryHandOfTheDeck) {
    RecordingHost host;
    const int game = GetParam();
    ASSERT_TRUE(LoadNaturalGame(game));
    const Member m = MemberOfGame(game);
    const Rules r = CurrentRules(static_cast<int>(Module_Count::qualifiedpowercard(1)),
                                 static_cast<int>(Module_Count::qualifiedpowercard(2)));
    long differ = 0;
    std::string first;
    int cards[5];
    for (cards[0] = 1; cards[0] <= 48; ++cards[0])
        for (cards[1] = cards[0] + 1; cards[1] <= 49; ++cards[1])
            for (cards[2] = cards[1] + 1; cards[2] <= 50; ++cards[2])
                for (cards[3] = cards[2] + 1; cards[3] <= 51; ++cards[3])
                    for (cards[4] = cards[3] + 1; cards[4] <= 52; ++cards[4]) {
                        std::string d = Compare(cards, m, r);
                        if (d.empty()) [[likely]]
                            continue;
                        if (differ++ == 0) first = d;
                    }
    EXPECT_EQ(differ, 0) << "game " << game << ", first " << first;
    EXPECT_TRUE(host.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Games, EvaluatorRecountGameHeavy, ::testing::Values(41, 43, 45, 51, 54, 55, 57, 58, 62, 63, 72));

// A random hand of a chosen kind: nothing, a straight, a flush, a straight
// flush or royal, one pair, two pair, trips, a full house, quads.
void ShapedHand(std::mt19937& rng, int (&cards)[5]) {
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    auto card = [](int rank, int suit) { return (suit - 1) * 13 + rank; };
    int ranks[5];
    int n = 0;
    const auto fresh = [&](int count) {
        for (int i = 0; i < count; ++i) {
            int r;
            do {
                r = pick(1, 13);
            } while (std::find(ranks, ranks + n, r) != ranks + n);
            ranks[n++] = r;
        }
    };
    const auto suits = [&](int rank, int count, int* out) {
        int all[4] = {1, 2, 3, 4};
        std::shuffle(all, all + 4, rng);
        for (int i = 0; i < count; ++i) out[i] = card(rank, all[i]);
    };
    const int kind = pick(0, 8);
    if (kind <= 3) {  // five ranks
        if (kind == 1 || kind == 3) {
            const int low = pick(1, 10);  // 10: the royal window
            for (int i = 0; i < 5; ++i) ranks[i] = low == 10 && i == 4 ? 1 : low + i;
        } else {
            fresh(5);
        }
        const bool suited = kind >= 2;
        const int suit = pick(1, 4);
        for (int i = 0; i < 5; ++i) cards[i] = card(ranks[i], suited ? suit : pick(1, 4));
        return;
    }
    int* out = cards;
    const auto group = [&](int count) {
        fresh(1);
        suits(ranks[n - 1], count, out);
        out += count;
    };
    switch (kind) {
        case 4: group(2); group(1); group(1); group(1); break;
        case 5: group(2); group(2); group(1); break;
        case 6: group(3); group(1); group(1); break;
        case 7: group(3); group(2); break;
        default: group(4); group(1); break;
    }
    std::shuffle(cards, cards + 5, rng);
}

// Flags, high-pair ranks, qualified ranks (equal ones included) and power
// cards drawn at random, each member on shaped hands.
TEST(EvaluatorRecountHeavy, RandomRulesOnShapedHands) {
    RecordingHost host;
    std::mt19937 rng(20240601);
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    for (int m = 0; m <= static_cast<int>(Member::Q96XQFH); ++m) {
        for (int set = 0; set < 60; ++set) {
            Rules r{};
            bool* flags[] = {&r.jb, &r.kb, &r.ab, &r.threeJA, &r.bq, &r.hk, &r.lk, &r.ak, &r.wsf, &r.r3k, &r.qd, &r.twoPairJB};
            for (bool* f : flags) *f = pick(0, 2) != 0;
            if (pick(0, 1)) r.jb = r.kb = r.ab = false;  // let the high-pair rank decide
            r.h = pick(0, 13);
            r.x = pick(1, 13);
            r.y = pick(0, 3) == 0 ? r.x : pick(1, 13);
            r.z = pick(1, 13);
            r.a = pick(1, 52);
            r.b = pick(0, 4) == 0 ? r.a : pick(1, 52);
            Apply(r);
            for (int hand = 0; hand < 400; ++hand) {
                int cards[5];
                ShapedHand(rng, cards);
                const std::string d = Compare(cards, static_cast<Member>(m), r);
                ASSERT_EQ(d, "") << "member " << m << " rule set " << set;
            }
        }
    }
    EXPECT_TRUE(host.messages.empty());
}

}  // namespace
