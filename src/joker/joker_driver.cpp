#include "joker/joker_driver.h"

#include "counting/base_counter.h"
#include "counting/hold_core.h"
#include "counting/holds.h"
#include "counting/kicker_counter.h"
#include "joker/joker_counter.h"
#include "joker/joker_tables.h"
#include "platform/platform.h"
#include "rules/evaluators_wild.h"
#include "rules/joker_pay.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/tables.h"
#include "state/totals.h"

namespace Module_Count {

namespace {

using Module_Count_J::C_Count_J;
using Module_Count_J::C_Variation_J;

// The row of C_Count_J the joker counter of a hold keeping the joker and k
// naturals writes, n being the hold's running number within its size and p
// the position of a single kept natural.
Integer JokerRow(Integer k, Integer n, Integer p) {
    switch (k) {
        case 0: return 0;
        case 1: return p;
        case 2: return 5 + n;
        case 3: return 15 + n;
        default: return 31;
    }
}

// Brings the matrix to the state in which a member keeping the naturals
// kept[0..k-1] with running number n may be called: every dealt natural
// dead, then the first of its own cards out of the matrix and listed in
// prehand as many as the member puts back. The member then puts them back
// and takes its cards out. The joker is never moved: it stays in its own
// cell, out of every rank and suit total.
void ReadyForMember(Integer k, Integer n, const Integer* kept) {
    for (Integer p = 1; p <= 5; ++p)
        if (E(p) != 5 && Discards(D(p), E(p)) == 0) PutBack(p);
    const Integer previous = KeptByPreviousCall(k, n);
    for (Integer i = 1; i <= previous; ++i) {
        prehand(i) = kept[i - 1];
        TakeOut(kept[i - 1]);
    }
}

void CallMember(const DrawCounter& family, Integer k, Integer n, const Integer* kept) {
    switch (k) {
        case 0: family.Hold0(); break;
        case 1: family.Hold1(kept[0]); break;
        case 2: family.Hold2(n, kept[0], kept[1]); break;
        case 3: family.Hold3(n, kept[0], kept[1], kept[2]); break;
        default: family.Hold4(n, kept[0], kept[1], kept[2], kept[3]); break;
    }
}

// A deal without the joker: the natural pass over all 32 holds, then the
// joker pass over holds 0..30 in the same order. Keeping all five draws no
// joker.
void CountDealWithoutJoker(const DrawCounter& natural, const DrawCounter& joker) {
    Count_All_Holds(natural);
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) C_Count_J(31, Module_Count_J::Inv_C_J(r)) = 0;
    // The last quadruple's cards go back among the dead: the joker pass
    // starts from the discard-all state.
    for (Integer i = 1; i <= 4; ++i) PutBack(prehand(i));
    Count_Holds_Below_31(joker);
}

// A deal holding the joker: each hold counted once, by the natural counter
// when it throws the joker away and by the joker counter when it keeps it.
// Every hold draws from the 48 naturals not dealt; the counters find every
// paying category from the matrix, and their remainders, taken from the
// totals of 47 unseen naturals, are widened here.
void CountDealWithJoker(const DrawCounter& natural, const DrawCounter& joker) {
    Integer running[6] = {};
    for (Integer h = 0; h <= 30; ++h) {
        const Integer size = Holds::CardsKept(h);
        const Integer n = ++running[size];
        Integer kept[5] = {};
        Integer k = 0;
        bool keepsJoker = false;
        for (Integer p = 1; p <= 5; ++p) {
            if (!Holds::Keeps(h, p)) continue;
            if (XJoker(p) == 1)
                keepsJoker = true;
            else
                kept[k++] = p;
        }
        Discards(0, 0) = 4 - k;
        if (keepsJoker) {
            // The running number of a joker hold of k naturals within the
            // holds of k + 1 cards names its row.
            const Integer row = JokerRow(k, n, kept[0]);
            const Integer member = k == 1 ? kept[0] : n;
            ReadyForMember(k, member, kept);
            CallMember(joker, k, member, kept);
            Comp_JW(h) = row;
            C_Count_J(row, 10) += static_cast<Integer>(C_Variation_J(h)) - Module_Count_J::JokerDrawTotal(k);
        } else {
            const Integer member = k == 1 ? kept[0] : n;
            ReadyForMember(k, member, kept);
            CallMember(natural, k, member, kept);
            Comp_JW(h) = 32;
            C_Count(h, 10) += static_cast<Integer>(C_Variation_J(h)) - C_Variation(h);
        }
        Platform::YieldPoint();
    }
    Discards(0, 0) = 0;
    Comp_JW(31) = 31;
    Module_Count_J::Count_Hold5_J2();
}

}  // namespace

void Value_Holds_OneJoker(const DrawCounter& natural, const DrawCounter& joker, Integer show) {
    Module1::Description();
    Module_Count_J::Prepare_J2();
    if (Module1::HN_Jokers == 0)
        CountDealWithoutJoker(natural, joker);
    else
        CountDealWithJoker(natural, joker);
    Compose_Results_JW(show);
    Choose_Best_Hold();
}

void Accumulate_F_Count_OneJoker() {
    const Integer b = maxEVstrategy;
    const double v = C_Variation_J(b);
    for (Integer r = 1; r <= Module1::N_HandswithReturn; ++r) {
        F_Count(r) = F_Count(r) + static_cast<double>(C_Count_T(b, r)) / v;
        F_Count_J(r) = F_Count_J(r) + static_cast<double>(C_Count_Multi(b, r)) / v;
    }
}

void Seek_Strategy_OneJoker(const DrawCounter& natural, const DrawCounter& joker, Integer show) {
    Value_Holds_OneJoker(natural, joker, show);
    Accumulate_F_Count_OneJoker();
}

namespace {
const DrawCounter kJokerCounterJ2 = {Module1::Description,        Module_Count_J::Count_Hold0_J2,
                                     Module_Count_J::Count_Hold1_J2, Module_Count_J::Count_Hold2_J2,
                                     Module_Count_J::Count_Hold3_J2, Module_Count_J::Count_Hold4_J2};
const DrawCounter kJokerCounterJK = {Module1::Description,        Module_Count_J::Count_Hold0_JK,
                                     Module_Count_J::Count_Hold1_JK, Module_Count_J::Count_Hold2_JK,
                                     Module_Count_J::Count_Hold3_JK, Module_Count_J::Count_Hold4_JK};
const DrawCounter kJokerCounterJX = {Module1::Description,        Module_Count_J::Count_Hold0_JX,
                                     Module_Count_J::Count_Hold1_JX, Module_Count_J::Count_Hold2_JX,
                                     Module_Count_J::Count_Hold3_JX, Module_Count_J::Count_Hold4_JX};
}  // namespace

void Value_Holds_JW() { Value_Holds_OneJoker(kBaseCounter, kJokerCounterJ2); }
void Value_Holds_JK() { Value_Holds_OneJoker(kBaseCounter, kJokerCounterJK); }
void Value_Holds_JX() { Value_Holds_OneJoker(kKickerBonusCounter, kJokerCounterJX); }
void Seek_Strategy_JW() { Seek_Strategy_OneJoker(kBaseCounter, kJokerCounterJ2); }
void Seek_Strategy_JK() { Seek_Strategy_OneJoker(kBaseCounter, kJokerCounterJK); }
void Seek_Strategy_JX() { Seek_Strategy_OneJoker(kKickerBonusCounter, kJokerCounterJX); }
void Seek_Strategy_JW_Shown() { Seek_Strategy_OneJoker(kBaseCounter, kJokerCounterJ2, Module_Count_J::V_Showstatus); }
void Seek_Strategy_JK_Shown() { Seek_Strategy_OneJoker(kBaseCounter, kJokerCounterJK, Module_Count_J::V_Showstatus); }
void Seek_Strategy_JX_Shown() {
    Seek_Strategy_OneJoker(kKickerBonusCounter, kJokerCounterJX, Module_Count_J::V_Showstatus);
}

void Compose_Results_JW(Integer show) {
    const Integer n = Module1::N_HandswithReturn;
    const bool jokerDealt = Module1::HN_Jokers != 0;
    if (show < 0 || show > 2) {
        // No selection of draws: the tables keep what they held and the
        // results are computed from them.
        Platform::MsgBox("Error Ocuured in Compose_Results_JW");
    } else {
        const bool natural = show != 2, withJoker = show != 1;
        for (Integer h = 0; h <= 31; ++h) {
            // Without the joker dealt both counters count every hold; with it
            // a hold is counted by one of them.
            const bool naturalPart = !jokerDealt || Comp_JW(h) == 32;
            const bool jokerPart = !jokerDealt || Comp_JW(h) != 32;
            const Integer q = jokerDealt ? Comp_JW(h) : h;
            for (Integer j = 1; j <= n; ++j) {
                // The last row takes the remainders; with F_JokerAnything a
                // hand with the joker is never garbage (the joker-alone row
                // takes its remainder).
                const bool last = j == n;
                const Integer nat = last ? C_Count(h, 10) : C_Count(h, Inv_C(j));
                const Integer jk = !jokerPart                          ? 0
                                   : last && Module1::F_JokerAnything ? 0
                                   : last                             ? C_Count_J(q, 10)
                                                                      : C_Count_J(q, Module_Count_J::Inv_C_J(j));
                const Integer m = withJoker ? jk : 0;
                C_Count_T(h, j) = (natural && naturalPart ? nat : 0) + m;
                C_Count_Multi(h, j) = m;
            }
            Platform::YieldPoint();
        }
    }
    // A final hand with the joker is paid what the rules pay such a hand
    // (the full paytable's joker block, else the row's pay times the
    // one-joker multiplier); it is a hit when that pay is positive.
    double jokerPay[Module1::kMaxRow + 1];
    for (Integer j = 1; j <= n; ++j) jokerPay[j] = Module1::JokerRowPay(j);
    for (Integer h = 0; h <= 31; ++h) {
        double ev = 0.0, hit = 0.0, mom = 0.0;
        const double v = C_Variation_J(h);
        for (Integer j = 1; j <= n; ++j) {
            const Integer t = C_Count_T(h, j), m = C_Count_Multi(h, j);
            ev = ev + (static_cast<double>(t - m) * Module1::RHO(j) + static_cast<double>(m) * jokerPay[j]) / v;
            mom = mom + static_cast<double>(j * t) / v;
            const Integer paying = (Module1::RHO(j) > 0 ? t - m : 0) + (jokerPay[j] > 0 ? m : 0);
            if (paying != 0) hit = hit + static_cast<double>(paying) / v;
        }
        C_EV(h) = ev;
        C_Hit(h) = hit;
        C_Mom(h) = mom;
    }
}

}  // namespace Module_Count
