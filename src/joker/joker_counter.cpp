#include "joker/joker_counter.h"

#include <array>
#include <cstdint>

#include "counting/dead_cards.h"
#include "counting/draw_counting.h"
#include "counting/hold_members.h"
#include "joker/joker_tables.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"

namespace Module_Count_J {

namespace {

using Module_Count::Bin;
using Module_Count::Discards;
using Module_Count::DrawSource;
using Module_Count::RankBit;
using Module_Count::RankSet;

// The four natural ranks that the joker turns into a straight, each set
// once: a window A-5 .. 9-K less one of its four upper ranks (the joker
// standing on top of four consecutive ranks, never below them), and the
// royal ranks less one. Of one suit, the first give the straight flushes and
// the second the wild royals.
constexpr std::array<RankSet, 36> kStraightFlushSets = [] {
    std::array<RankSet, 36> sets{};
    int i = 0;
    for (Integer w = 1; w <= 9; ++w)
        for (Integer m = w + 4; m >= w + 1; --m) sets[i++] = static_cast<RankSet>(Module_Count::Window(w) & ~RankBit(m));
    return sets;
}();
constexpr std::array<RankSet, 5> kWildRoyalSets = [] {
    std::array<RankSet, 5> sets{};
    int i = 0;
    for (Integer m : {13, 12, 11, 10, 1}) sets[i++] = static_cast<RankSet>(Module_Count::kRoyalRanks & ~RankBit(m));
    return sets;
}();

constexpr bool Covers(RankSet set, RankSet kept) { return (set & kept) == kept; }

// Wild royal (1), straight flush (2), flush (5) and straight (6): four
// naturals of four different ranks, the kept ones among them.
void CountJokerSuitsAndRuns(Integer row, const DrawSource& s) {
    Integer royal = 0, straightFlush = 0, flush = 0;
    // A flush is of any suit when nothing is kept, else of the kept cards'
    // common suit (none when they have none).
    const Integer firstSuit = s.kept == 0 ? 1 : s.suit;
    const Integer lastSuit = s.kept == 0 ? 4 : s.suit;
    if (firstSuit != 0) {
        for (Integer f = firstSuit; f <= lastSuit; ++f) {
            const RankSet dead = Module_Count::DeadOfSuit(f);
            for (RankSet set : kWildRoyalSets)
                if (Covers(set, s.keptRanks) && (set & dead) == 0) ++royal;
            for (RankSet set : kStraightFlushSets)
                if (Covers(set, s.keptRanks) && (set & dead) == 0) ++straightFlush;
            // The kept cards are out of the matrix, so Discards(0, f) counts
            // only the dead cards of the suit.
            flush += Bin(13 - s.kept - Discards(0, f), 4 - s.kept);
        }
    }
    Integer straight = 0;
    if (s.distinctKept == s.kept) {  // a kept pair makes no straight
        for (RankSet set : kStraightFlushSets)
            if (Covers(set, s.keptRanks)) straight += Module_Count::WindowDraws(s, set);
        for (RankSet set : kWildRoyalSets)
            if (Covers(set, s.keptRanks)) straight += Module_Count::WindowDraws(s, set);
    }
    const Integer suited = royal + straightFlush;
    C_Count_J(row, 1) = royal;
    C_Count_J(row, 2) = straightFlush;
    C_Count_J(row, 5) = flush - suited;
    C_Count_J(row, 6) = straight - suited;
}

// Draws whose four naturals hold n (2..4) of rank x and 4 - n cards of
// other, different ranks: with the joker five (n = 4), four (3) or three (2)
// of a kind of x.
Integer OfAKindDraws(const DrawSource& s, Integer x, Integer n) {
    const Integer others = Module_Count::UnpairedOthers(s, x);
    if (s.held[x] > n || others < 0 || others > 4 - n) return 0;
    const Integer ways = n == 4 ? s.toFour[x] : n == 3 ? s.toThree[x] : s.toTwo[x];
    return ways * Module_Count::FreeSum(s, x, 4 - n - others);
}

// Five, four and three of a kind, filed by `splits`, and full house (4,
// two pairs with the joker).
void CountJokerRanks(Integer row, const DrawSource& s, const JokerRankSplits& splits) {
    const auto add = [row](Integer (*category)(Integer), Integer base, Integer x, Integer draws) {
        if (draws != 0) C_Count_J(row, category ? category(x) : base) += draws;
    };
    Integer fullHouse = 0;
    for (Integer x = 1; x <= 13; ++x) {
        add(splits.fiveOfAKind, 8, x, OfAKindDraws(s, x, 4));
        add(splits.fourOfAKind, 3, x, OfAKindDraws(s, x, 3));
        add(splits.threeOfAKind, 7, x, OfAKindDraws(s, x, 2));
        for (Integer y = x + 1; y <= 13; ++y)
            if (s.held[x] + s.held[y] == s.kept) fullHouse += s.toTwo[x] * s.toTwo[y];
    }
    C_Count_J(row, 4) = fullHouse;
}

// Category 10 of row `row`: `total` less the categories that paytable rows
// 1 .. N_HandswithReturn_J - 1 name, each once; category 0 (never written)
// and 10 itself are not subtracted.
void SetJokerRemainder(Integer row, Integer total) {
    std::uint32_t named = 0;
    for (Integer j = 1; j <= Module1::N_HandswithReturn_J - 1; ++j) {
        const Integer c = Inv_C_J(j);
        if (c > 0 && c != 10 && c <= 30) named |= std::uint32_t{1} << c;
    }
    Integer sum = 0;
    for (Integer c = 1; c <= 30; ++c)
        if (named >> c & 1u) sum += C_Count_J(row, c);
    C_Count_J(row, 10) = total - sum;
}

// The categories by rank group: four of a kind 11-14 (A, 2-4, 5-10, J-K),
// five of a kind 15-18, three of a kind 19, 21, 7, 20.
Integer FiveOfAKind_JK(Integer r) { return Module1::F_BonusQuads ? Module_Count::QuadsGroup(r) + 4 : 8; }
Integer FourOfAKind_JK(Integer r) { return Module1::F_BonusQuads ? Module_Count::QuadsGroup(r) : 3; }
Integer ThreeOfAKind_JX(Integer r) {
    if (!Module1::F_Ranked3K) return 7;
    return r == 1 ? 19 : r <= 4 ? 21 : r <= 10 ? 7 : 20;
}

void CountRowJ2(Integer row, Integer k, const Integer* positions) { CountJokerRow(row, k, positions); }
void CountRowJK(Integer row, Integer k, const Integer* positions) {
    CountJokerRow(row, k, positions, kJokerSplitsJK);
}
void CountRowJX(Integer row, Integer k, const Integer* positions) {
    CountJokerRow(row, k, positions, kJokerSplitsJX);
}

using Members = Module_Count::HoldMembers<CountRowJ2>;
using MembersJK = Module_Count::HoldMembers<CountRowJK>;
using MembersJX = Module_Count::HoldMembers<CountRowJX>;

}  // namespace

void Prepare_J2() {
    Discards(0, 5) = 0;
    Module_Count::Prepare_DB();
    for (Integer i = 1; i <= 5; ++i)
        if (Module_Count::E(i) == 5) Discards(0, 5) += 1;
}

Integer JokerDrawTotal(Integer k) { return Bin(47, 4 - k); }

const JokerRankSplits kJokerSplitsJK = {FiveOfAKind_JK, FourOfAKind_JK, nullptr, 18};
const JokerRankSplits kJokerSplitsJX = {FiveOfAKind_JK, FourOfAKind_JK, ThreeOfAKind_JX, 21};

void CountJokerRow(Integer row, Integer k, const Integer* positions, const JokerRankSplits& splits) {
    const DrawSource s = Module_Count::ReadDrawSource(k, positions);
    if (k >= 3)
        for (Integer i = 1; i <= k; ++i) ND(i) = Module_Count::ND(i);
    // Every category the member owns starts from 0; the rank shapes add to
    // the ones their policy names.
    for (Integer c : {3, 7, 8}) C_Count_J(row, c) = 0;
    for (Integer c = 11; c <= splits.lastCategory; ++c) C_Count_J(row, c) = 0;
    CountJokerSuitsAndRuns(row, s);
    CountJokerRanks(row, s, splits);
    SetJokerRemainder(row, JokerDrawTotal(k));
}

void Count_Hold0_J2() { Members::Hold0(); }
void Count_Hold1_J2(Integer p) { Members::Hold1(p); }
void Count_Hold2_J2(Integer n, Integer p1, Integer p2) { Members::Hold2(n, p1, p2); }
void Count_Hold3_J2(Integer n, Integer p1, Integer p2, Integer p3) { Members::Hold3(n, p1, p2, p3); }
void Count_Hold4_J2(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) {
    Members::Hold4(n, p1, p2, p3, p4);
}

void Count_Hold0_JK() { MembersJK::Hold0(); }
void Count_Hold1_JK(Integer p) { MembersJK::Hold1(p); }
void Count_Hold2_JK(Integer n, Integer p1, Integer p2) { MembersJK::Hold2(n, p1, p2); }
void Count_Hold3_JK(Integer n, Integer p1, Integer p2, Integer p3) { MembersJK::Hold3(n, p1, p2, p3); }
void Count_Hold4_JK(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) {
    MembersJK::Hold4(n, p1, p2, p3, p4);
}

void Count_Hold0_JX() { MembersJX::Hold0(); }
void Count_Hold1_JX(Integer p) { MembersJX::Hold1(p); }
void Count_Hold2_JX(Integer n, Integer p1, Integer p2) { MembersJX::Hold2(n, p1, p2); }
void Count_Hold3_JX(Integer n, Integer p1, Integer p2, Integer p3) { MembersJX::Hold3(n, p1, p2, p3); }
void Count_Hold4_JX(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) {
    MembersJX::Hold4(n, p1, p2, p3, p4);
}

void Count_Hold5_J2() {
    // Category 0 stands for the rows no hand with the joker reaches; it is
    // never written, so those rows read 0.
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        const Integer c = Inv_C_J(r);
        if (c != 0) C_Count_J(31, c) = Module1::RH(r) == Module1::HRank ? 1 : 0;
    }
    SetJokerRemainder(31, 1);
}

}  // namespace Module_Count_J
