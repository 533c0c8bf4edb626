#include "counting/hold_core.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <utility>

#include "platform/platform.h"
#include "platform/run_control.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/tables.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {

void PutBack(Integer q) {
    const Integer r = D(q), s = E(q);
    Discards(r, s) = 1;
    Discards(r, 0) += 1;
    Discards(0, s) += 1;
}

void TakeOut(Integer q) {
    const Integer r = D(q), s = E(q);
    Discards(r, s) = 0;
    Discards(r, 0) -= 1;
    Discards(0, s) -= 1;
}

Integer KeptByPreviousCall(Integer k, Integer n) {
    // The previous call kept k cards, or k - 1 when this is the first hold of
    // its size (and nothing before the first single card).
    return k == 0 ? 0 : n > 1 ? k : k - 1;
}

void EnterKeptCards(Integer k, Integer n, const Integer* positions) {
    const Integer previous = KeptByPreviousCall(k, n);
    for (Integer i = 1; i <= previous; ++i) PutBack(prehand(i));
    for (Integer i = 1; i <= k; ++i) {
        prehand(i) = positions[i - 1];
        TakeOut(positions[i - 1]);
    }
    if (k >= 3) {
        for (Integer i = 1; i <= k; ++i) ND(i) = D(positions[i - 1]);
        for (Integer a = 1; a < k; ++a)
            for (Integer b = a + 1; b <= k; ++b)
                if (ND(b) < ND(a)) std::swap(ND(a), ND(b));
    }
}

namespace {
// Categories 1..63 named by paytable rows 1..N-1, as a bit set.
std::uint64_t RowCategories() {
    std::uint64_t named = 0;
    for (Integer j = 1; j <= Module1::N_HandswithReturn - 1; ++j) {
        const Integer c = Inv_C(j);
        if (c > 0 && c != 10 && c < 64) named |= std::uint64_t{1} << c;
    }
    return named;
}

Integer SumOfCategories(Integer h, std::uint64_t named) {
    Integer s = 0;
    for (Integer c = 1; c < 64; ++c)
        if (named >> c & 1u) s += C_Count(h, c);
    return s;
}
}  // namespace

void SetRemainder(Integer h) { C_Count(h, 10) = C_Variation(h) - SumOfCategories(h, RowCategories()); }

void Count_Hold5_DB() {
    const Integer n = Module1::N_HandswithReturn;
    for (Integer j = 1; j <= n; ++j) C_Count(31, Inv_C(j)) = 0;
#ifdef QUIL_CHECKED
    // Every hand id the game's evaluator returns has a row of this game.
    const Integer paidBy = Module1::InvRH(Module1::HRank);
    if (paidBy < 1 || paidBy > n) {
        std::fprintf(stderr, "hand id %d maps to row %d outside 1..%d\n", Module1::HRank, paidBy, n);
        std::abort();
    }
#endif
    C_Count(31, Inv_C(Module1::InvRH(Module1::HRank))) = 1;
    const Integer s = SumOfCategories(31, RowCategories());
    if (s > 1) Platform::MsgBox("Hit_Freq>1 HRank=" + std::to_string(Module1::HRank));
    C_Count(31, 10) = C_Variation(31) - s;
}

void Calc_EV() {
    const Integer n = Module1::N_HandswithReturn;
    for (Integer h = 0; h <= 31; ++h) {
        double ev = 0.0, hit = 0.0, mom = 0.0;
        const double v = static_cast<double>(C_Variation(h));
        for (Integer j = 1; j <= n; ++j) {
            const Integer c = C_Count(h, Inv_C(j));
            ev = ev + (static_cast<double>(c) * Module1::RHO(j)) / v;
            mom = mom + static_cast<double>(j * c) / v;
            if (Module1::RHO(j) > 0) hit = hit + static_cast<double>(c) / v;
        }
        C_EV(h) = ev;
        C_Hit(h) = hit;
        C_Mom(h) = mom;
    }
}

void Choose_Best_Hold() {
    double best = -std::numeric_limits<double>::infinity();
    for (Integer h = 31; h >= 0; --h) {
        if (C_EV(h) > best) {
            best = C_EV(h);
            maxEVstrategy = h;
        }
    }
}

void Accumulate_F_Count() {
    const Integer m = maxEVstrategy;
    const double v = static_cast<double>(C_Variation(m));
    for (Integer j = 1; j <= Module1::N_HandswithReturn; ++j)
        F_Count(j) = F_Count(j) + static_cast<double>(C_Count(m, Inv_C(j))) / v;
}

void Sort_EV() {
    double v[32];
    for (Integer h = 0; h <= 31; ++h) {
        v[h] = C_EV(h);
        Order(h) = h;
    }
    for (Integer i = 0; i <= 30; ++i) {
        for (Integer j = i + 1; j <= 31; ++j) {
            if (!(v[j] < v[i])) {
                std::swap(v[i], v[j]);
                std::swap(Order(i), Order(j));
            }
        }
    }
}

Integer ProgressPercent(Integer done, Integer total) {
    if (total <= 0) return 0;
    const double percent = static_cast<double>(done) / static_cast<double>(total) * 100.0;
    if (!(percent > 0.0)) return 0;
    if (percent >= 100.0) return 100;
    return static_cast<Integer>(percent);
}

namespace {
// Holds the threads valuing deals for a parallel run while it lives: they
// stop at their next check point, since the run's own thread passes none
// while a foreground run's pause message stands. A pause someone else
// requested stays requested.
class HoldRunThreads {
public:
    HoldRunThreads() : requested_(!Platform::PauseRequested()) {
        if (requested_) Platform::RequestPause();
    }
    ~HoldRunThreads() {
        if (requested_) Platform::RequestResume();
    }
    HoldRunThreads(const HoldRunThreads&) = delete;
    HoldRunThreads& operator=(const HoldRunThreads&) = delete;

private:
    bool requested_;
};
}  // namespace

void Pause() {
    if (Window2::F_AllowBackgroundJobs) {
        Window2::k_Progress = ProgressPercent(handcount, totalanalyzehand);
        Platform::RunCheckPoint();
        return;
    }
    // The keys are known as the host's events leave them: events waiting
    // are let through first (runs that yield nowhere else, such as the
    // array method's, yield here once a block).
    Platform::YieldPoint();
    if (Platform::KeyPolled(Platform::PollKey::Pause)) {
        const Platform::PausedSpan paused;  // the time the message stands is no running time
        const HoldRunThreads held;
        Platform::MsgBox("Paused by User" + std::to_string(handcount.load()) + "/" +
                         std::to_string(totalanalyzehand.load()) + " hand analyzed");
    } else if (Platform::KeyPolled(Platform::PollKey::Break)) {
        Platform::MsgBox("Break by User. Quit program.");
        Platform::QuitApplication();
        throw Platform::AnalysisAborted{};
    }
}

}  // namespace Module_Count
