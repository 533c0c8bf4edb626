/*
 * Counts the final hands of one hold in closed form. ReadDrawSource condenses the kept cards and
 * the live cards of each rank from Discards, D and E. The shape functions multiply binomials of
 * those counts, and CountSuitsAndRuns and CountRanks sum the shapes into row h of C_Count. Each
 * rank shape requires every kept card to belong to it, so a hold whose kept ranks cannot fit the
 * shape gets 0. Flush and straight totals include the royal and straight flushes and then subtract
 * them.
 */
#include "counting/draw_counting.h"

#include <algorithm>
#include <bit>

#include "counting/binomial.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/results.h"
#include "state/tables.h"

namespace Module_Count {

RankSet DeadOfSuit(Integer f) {
    RankSet dead = 0;
    for (Integer r = 1; r <= 13; ++r)
        if (Discards(r, f) != 0) dead |= RankBit(r);
    return dead;
}

namespace {

// Straight windows w = first..last whose cards of one suit are all live or kept.
Integer OpenWindows(RankSet dead, Integer first, Integer last) {
    Integer open = 0;
    for (Integer w = first; w <= last; ++w)
        if ((dead & Window(w)) == 0) ++open;
    return open;
}

}  // namespace

Integer WindowDraws(const DrawSource& s, RankSet ranks) {
    Integer product = 1;
    for (Integer r = 1; r <= 13; ++r)
        if ((ranks & RankBit(r)) && s.held[r] == 0) product *= s.avail[r];
    return product;
}

Integer FreeSum(const DrawSource& s, Integer x, Integer n) {
    if (n == 0) return 1;
    // When x is kept, e already leaves x out.
    if (s.held[x] != 0) return s.e[n];
    const Integer a = s.avail[x];
    // Rank x is taken back out of the symmetric sums in order. With three unkept ranks of 3 live
    // cards each and x one of them, e = 9, 27, 27 becomes 6, 27 - 18 = 9, 27 - 27 = 0, since only
    // two ranks are left.
    const Integer e1 = s.e[1] - a;
    if (n == 1) return e1;
    const Integer e2 = s.e[2] - a * e1;
    if (n == 2) return e2;
    return s.e[3] - a * e2;
}

Integer UnpairedOthers(const DrawSource& s, Integer x) {
    const Integer others = s.kept - s.held[x];
    const Integer singleOthers = s.singles - (s.held[x] == 1 ? 1 : 0);
    // A kept pair of another rank gives -1, which every shape using this rejects.
    return others == singleOthers ? others : -1;
}

namespace {

// Calls visit(x, y) for the ranks x < y that leave at most `spare` kept ranks
// outside {x, y}: the only pairs a full house (spare 0) or two pair (spare 1)
// can be made of.
template <class Visit>
void ForEachRankPair(const DrawSource& s, Integer spare, Visit&& visit) {
    // need is how many kept ranks the pair must cover. With more than 2 no pair of ranks can cover
    // them, and with 0 or less every pair of ranks is visited.
    const Integer need = s.distinctKept - spare;  // kept ranks the pair must hold
    if (need > 2) return;
    if (need <= 0) {
        for (Integer x = 1; x <= 12; ++x)
            for (Integer y = x + 1; y <= 13; ++y) visit(x, y);
        return;
    }
    for (Integer r = 1; r <= 13; ++r) {
        if (s.held[r] == 0) continue;
        for (Integer y = 1; y <= 13; ++y) {
            const bool kept = s.held[y] > 0;
            // Rank r is kept. When need is 1, y may be any rank, and a kept y below r is skipped
            // because that pair was visited from y. When need is 2, both ranks must be kept.
            if (y == r || (kept && y < r) || (need == 2 && !kept)) continue;  // each pair once
            visit(std::min(r, y), std::max(r, y));
        }
    }
}

}  // namespace

Integer Bin(Integer m, Integer j) {
    if (j == 0) return 1;
    if (j < 0 || m < j) return 0;
    // CombinB covers m up to 13, and larger m falls back to Combin.
    return m <= 13 ? CombinB(m, j) : Combin(m, j);
}

DrawSource ReadDrawSource(Integer k, const Integer* positions, CardSet named) {
    DrawSource s;
    s.kept = k;
    // Discards(0, 0) counts the dealt natural cards the hold throws away, so these and the kept
    // cards are not live.
    s.live = 52 - k - Discards(0, 0);
    for (Integer i = 0; i < k; ++i) {
        const Integer r = D(positions[i]);
        ++s.held[r];
        s.keptRanks |= RankBit(r);
    }
    if (k > 0) {
        s.suit = E(positions[0]);
        for (Integer i = 1; i < k; ++i)
            if (E(positions[i]) != s.suit) s.suit = 0;
        // Rank r is bit r, so the lowest set bit is the lowest kept rank, the ace counting as 1.
        s.low = std::countr_zero(static_cast<unsigned>(s.keptRanks));
        s.high = std::bit_width(static_cast<unsigned>(s.keptRanks)) - 1;
    }
    for (Integer r = 1; r <= 13; ++r) {
        s.avail[r] = 4 - Discards(r, 0) - s.held[r];
        // Bin's rules give 1 when enough is already kept and 0 when more is kept.
        s.toTwo[r] = Bin(s.avail[r], 2 - s.held[r]);
        s.toThree[r] = Bin(s.avail[r], 3 - s.held[r]);
        s.toFour[r] = Bin(s.avail[r], 4 - s.held[r]);
        if (s.held[r] > 0) {
            ++s.distinctKept;
            if (s.held[r] == 1) ++s.singles;
        } else {
            const Integer a = s.avail[r];
            // e3 is updated before e2 and e2 before e1, so each update uses the sums from before
            // this rank.
            s.e[3] += s.e[2] * a;
            s.e[2] += s.e[1] * a;
            s.e[1] += a;
        }
    }
    s.e[0] = 1;
    for (CardSet rest = named; rest != 0; rest &= rest - 1) {
        const Integer c = std::countr_zero(rest);
        // Card c sits at bit c, so c - 1 gives the rank and the suit.
        const Integer r = (c - 1) % 13 + 1, f = (c - 1) / 13 + 1;
        bool kept = false;
        for (Integer i = 0; i < k; ++i) kept = kept || (D(positions[i]) == r && E(positions[i]) == f);
        if (kept)
            ++s.namedHeld[r];
        else if (Discards(r, f) == 0)
            ++s.namedAvail[r];
    }
    return s;
}

Integer QuadsDraws(const DrawSource& s, Integer x) {
    const Integer others = s.kept - s.held[x];
    if (others > 1) return 0;
    const Integer ways = s.toFour[x];
    // With no other kept card, the fifth card is any live card not of rank x. With one other kept
    // card, that card is the fifth. For example, one kept ace with 3 aces live gives 1 × (live -
    // 3).
    return others == 0 ? ways * (s.live - s.avail[x]) : ways;
}

Integer QuadsKickerDraws(const DrawSource& s, Integer x, Integer y) {
    const Integer others = s.kept - s.held[x];
    const Integer ways = s.toFour[x];
    if (others == 0) return ways * s.avail[y];
    // The kept other card must be the single kicker of rank y.
    return others == 1 && s.held[y] == 1 ? ways : 0;
}

Integer NamedKickerDraws(const DrawSource& s, Integer x, Integer y) {
    const Integer others = s.kept - s.held[x];
    if (others == 0) return s.toFour[x] * s.namedAvail[y];
    return others == 1 && s.namedHeld[y] == 1 ? s.toFour[x] : 0;
}

Integer FullHouseDraws(const DrawSource& s, Integer x, Integer y) {
    // Every kept card must be of rank x or y.
    if (s.held[x] + s.held[y] != s.kept) return 0;
    return s.toThree[x] * s.toTwo[y];
}

Integer TripsDraws(const DrawSource& s, Integer x) {
    if (s.held[x] > 3) return 0;
    const Integer others = UnpairedOthers(s, x);
    // Trips leaves two slots, so at most two other kept singles fit, and FreeSum fills the rest
    // from unkept ranks other than x.
    if (others < 0 || others > 2) return 0;
    return s.toThree[x] * FreeSum(s, x, 2 - others);
}

Integer TwoPairDraws(const DrawSource& s, Integer x, Integer y) {
    const Integer others = s.kept - s.held[x] - s.held[y];
    if (others > 1) return 0;
    const Integer ways = s.toTwo[x] * s.toTwo[y];
    // With no other kept card, the fifth card is any live card of a third rank.
    return others == 0 ? ways * (s.live - s.avail[x] - s.avail[y]) : ways;
}

Integer PairDraws(const DrawSource& s, Integer x) {
    if (s.held[x] > 2) return 0;
    const Integer others = UnpairedOthers(s, x);
    // A pair leaves three slots for other kept singles and free draws.
    if (others < 0 || others > 3) return 0;
    return s.toTwo[x] * FreeSum(s, x, 3 - others);
}

Integer QuadsGroup(Integer r) { return r == 1 ? 11 : r <= 4 ? 12 : r <= 10 ? 13 : 14; }

Integer TripsCategory(Integer r) {
    if (!Module1::F_Ranked3K) return 7;
    return r == 1 ? 25 : r <= 4 ? 26 : r <= 10 ? 7 : 28;
}

RankSet PayingPairs_JB() {
    RankSet paying = RankBit(1);
    // With F_KingsorBetter the loop adds kings alone, and otherwise jacks, queens and kings.
    for (Integer r = Module1::F_KingsorBetter ? 13 : 11; r <= 13; ++r) paying |= RankBit(r);
    return paying;
}

RankSet PayingPairs_HighPair() {
    const Integer lowest = Module1::HighPair;
    // A HighPair of 1 or above 13 leaves the loop empty, so only aces pay.
    if (lowest <= 0) return 0;
    RankSet paying = RankBit(1);
    if (lowest >= 2)
        for (Integer r = lowest; r <= 13; ++r) paying |= RankBit(r);
    return paying;
}

void CountSuitsAndRuns(Integer h, const DrawSource& s, WindowSet apart) {
    Integer royal = 0, straightFlush = 0, split = 0, flush = 0;
    // The windows of `apart` one suit can still complete: first..last are
    // the windows that hold every kept rank.
    const auto openApart = [&](RankSet dead, Integer first, Integer last) {
        Integer open = 0;
        if (Module1::F_WheelSF)
            for (Integer w = first; w <= last; ++w)
                if ((apart & WindowBit(w)) && (dead & Window(w)) == 0) ++open;
        return open;
    };
    if (s.kept == 0) {
        for (Integer f = 1; f <= 4; ++f) {
            const RankSet dead = DeadOfSuit(f);
            const Integer t = Discards(0, f);
            if ((dead & kRoyalRanks) == 0) ++royal;
            // With no dead card or one, the window table holds the answer.
            straightFlush += t <= 1 ? K_SF(t == 0 ? 0 : std::countr_zero(static_cast<unsigned>(dead)), 0)
                                    : OpenWindows(dead, 1, 9);
            split += openApart(dead, 1, 9);
            // Any five of the suit's live cards make a flush.
            flush += Bin(13 - t, 5);
        }
    } else if (s.suit != 0) {
        const RankSet dead = DeadOfSuit(s.suit);
        if ((s.keptRanks & ~kRoyalRanks) == 0 && (dead & kRoyalRanks) == 0) royal = 1;
        // Window w spans w..w+4, so it holds every kept rank when high - 4 <= w <= low. Kept 6 and
        // 8 give windows 4 to 6. A kept ace gives no window here, and 10-A is counted as the
        // royal.
        const Integer first = std::max(1, s.high - 4), last = std::min(s.low, 9);
        straightFlush = OpenWindows(dead, first, last);
        split = openApart(dead, first, last);
        // A flush is possible only when all kept cards share a suit, and it is completed from that
        // suit's live cards.
        flush = Bin(13 - s.kept - Discards(0, s.suit), 5 - s.kept);
    }
    const Integer suited = royal + straightFlush;
    C_Count(h, 1) = royal;
    // The straight flushes of the windows in apart move from category 2 to 19.
    C_Count(h, 2) = straightFlush - split;
    C_Count(h, 19) = split;
    // suited also includes the windows moved to 19, so the flush count excludes every royal and
    // straight flush.
    C_Count(h, 5) = flush - suited;

    Integer straight = 0;
    if (s.distinctKept == s.kept) {  // a kept pair makes no straight
        const Integer first = s.kept == 0 ? 1 : std::max(1, s.high - 4);
        const Integer last = s.kept == 0 ? 9 : std::min(s.low, 9);
        for (Integer w = first; w <= last; ++w) straight += WindowDraws(s, Window(w));
        // 10-A lies outside the windows because the ace is bit 1, so it is counted separately.
        if ((s.keptRanks & ~kRoyalRanks) == 0) straight += WindowDraws(s, kRoyalRanks);
    }
    C_Count(h, 6) = straight - suited;
}

void CountRanks(Integer h, const DrawSource& s, RankSet paying, const RankSplits& splits) {
    // These categories are filled with +=, so they are zeroed first.
    for (Integer c : {3, 4, 11, 12, 13, 14, 7, 25, 26, 28, 8}) C_Count(h, c) = 0;
    if (splits.quadsKicker || splits.fullHouse)
        for (Integer c : kKickerQuadsCategories) C_Count(h, c) = 0;
    if (splits.twoPair) C_Count(h, 27) = 0;
    const bool bonusQuads = Module1::F_BonusQuads;
    Integer quads = 0, pairs = 0;
    for (Integer x = 1; x <= 13; ++x) {
        if (const Integer q = QuadsDraws(s, x); q != 0) {
            quads += q;
            if (bonusQuads && !splits.quadsKicker) {
                C_Count(h, QuadsGroup(x)) += q;
            } else if (bonusQuads) {
                // The draws of each kicker rank, a named kicker card apart;
                // together they are the q.
                const Integer namedCategory = splits.namedKicker ? splits.namedKicker(x) : 0;
                for (Integer y = 1; y <= 13; ++y) {
                    if (y == x) continue;
                    Integer k = QuadsKickerDraws(s, x, y);
                    if (k == 0) continue;
                    if (namedCategory != 0)
                        if (const Integer n = NamedKickerDraws(s, x, y); n != 0) {
                            C_Count(h, namedCategory) += n;
                            k -= n;
                        }
                    C_Count(h, splits.quadsKicker(x, y)) += k;
                }
            }
        }
        // Trips go to the family's split category, or to TripsCategory when the family has no
        // split.
        if (const Integer t = TripsDraws(s, x); t != 0) C_Count(h, splits.trips ? splits.trips(x) : TripsCategory(x)) += t;
        if (paying & RankBit(x)) pairs += PairDraws(s, x);
    }
    const auto fullHouse = [&](Integer x, Integer y) {
        if (const Integer f = FullHouseDraws(s, x, y); f != 0) C_Count(h, splits.fullHouse ? splits.fullHouse(x, y) : 4) += f;
    };
    // Both orientations are counted: three x with two y, and three y with two x.
    ForEachRankPair(s, 0, [&](Integer x, Integer y) {
        fullHouse(x, y);
        fullHouse(y, x);
    });
    ForEachRankPair(s, 1, [&](Integer x, Integer y) {
        if (const Integer t = TwoPairDraws(s, x, y); t != 0) C_Count(h, splits.twoPair ? splits.twoPair(x, y) : 8) += t;
    });
    // Under quadsLeaveThree, category 3 keeps only what the kicker split put there after the reset
    // above.
    if (!(bonusQuads && splits.quadsLeaveThree)) C_Count(h, 3) = quads;
    // Only pairs of the paying ranks were summed into pairs.
    C_Count(h, 9) = pairs;
}

}  // namespace Module_Count
