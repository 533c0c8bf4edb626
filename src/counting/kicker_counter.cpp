/*
 * Counts draws for the kicker-bonus games. CountHold_KickerBonus reads the draw source of the kept
 * cards and counts suits and runs. It then counts ranks, with four of a kind and two pair split by
 * QuadsKickerCategory_DB and TwoPairCategory_DB, and sets the remainder last. The DB members wrap
 * that routine through HoldMembers with the jacks-or-better paying ranks, so each one first takes
 * its kept cards out. kKickerBonusCounter bundles the members with Description_DB0 for
 * Seek_Strategy_DB.
 */
#include "counting/kicker_counter.h"

#include "counting/hold_core.h"
#include "counting/hold_members.h"
#include "rules/evaluators.h"
#include "state/game_state.h"

namespace Module_Count {

namespace {

constexpr bool IsHigh(Integer r) { return r == 1 || r >= 11; }  // ace, jack, queen, king

void CountHold_DB(Integer h, Integer k, const Integer* positions) {
    CountHold_KickerBonus(h, k, positions, PayingPairs_JB());
}

using Members = HoldMembers<CountHold_DB>;

}  // namespace

// Example: four 3s with an ace kicker give 20 under F_AceKicker, else 16 under F_LowKicker, else
// 12, because an ace does not pass the high test here.
Integer QuadsKickerCategory_DB(Integer x, Integer y) {
    using namespace Module1;
    const bool ace = y == 1, low = y >= 2 && y <= 4, high = y >= 11;
    if (x == 1) {  // four aces
        if (F_LowKicker && low) return 15;
        if (F_HighKicker && high) return 17;
        return 11;
    }
    if (x <= 4) {  // four 2s-4s; the ace kicker leaves the low kickers under F_AceKicker
        if (F_AceKicker && ace) return 20;
        if (F_LowKicker && (ace || low)) return 16;
        if (F_QuadsDetail && high) return 29;
        return 12;
    }
    // Four 5s through 10s stay in 13 unless F_AceKicker is set, whatever F_LowKicker and
    // F_HighKicker say.
    if (x <= 10) {  // four 5s-10s: split only under F_AceKicker
        if (!F_AceKicker) return 13;
        if (ace) return 21;
        if (F_LowKicker && low) return 23;
        if (F_HighKicker && high) return 24;
        return 13;
    }
    // four jacks to kings; the ace kicker leaves the high kickers under F_AceKicker
    if (F_AceKicker && ace) return 22;
    // Without F_AceKicker, an ace kicker joins the high kickers in 18 when F_HighKicker is set.
    if (F_HighKicker && (ace || high)) return 18;
    if (F_QuadsDetail && low) return 30;
    return 14;
}

// Example: aces and 6s give 27 under F_2PwJB because IsHigh(1) holds; 9s and 10s give 8.
Integer TwoPairCategory_DB(Integer x, Integer y) { return Module1::F_2PwJB && (IsHigh(x) || IsHigh(y)) ? 27 : 8; }

const RankSplits kKickerBonusSplits = {QuadsKickerCategory_DB, TwoPairCategory_DB};

// SetRemainder sums the categories that the two calls before it wrote, so it must stay last.
void CountHold_KickerBonus(Integer h, Integer k, const Integer* positions, RankSet paying) {
    const DrawSource s = ReadDrawSource(k, positions);
    CountSuitsAndRuns(h, s);
    CountRanks(h, s, paying, kKickerBonusSplits);
    SetRemainder(h);
}

void Count_Hold0_DB() { Members::Hold0(); }
void Count_Hold1_DB(Integer p) { Members::Hold1(p); }
void Count_Hold2_DB(Integer n, Integer p1, Integer p2) { Members::Hold2(n, p1, p2); }
void Count_Hold3_DB(Integer n, Integer p1, Integer p2, Integer p3) { Members::Hold3(n, p1, p2, p3); }
void Count_Hold4_DB(Integer n, Integer p1, Integer p2, Integer p3, Integer p4) { Members::Hold4(n, p1, p2, p3, p4); }

const DrawCounter kKickerBonusCounter = {Module1::Description_DB0, Count_Hold0_DB, Count_Hold1_DB,
                                         Count_Hold2_DB,           Count_Hold3_DB, Count_Hold4_DB};

void Seek_Strategy_DB() { Seek_Strategy(kKickerBonusCounter); }

}  // namespace Module_Count
