#include "analysis/game_analysis.h"

#include <array>
#include <memory>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/deal_run.h"
#include "analysis/strategy_elements.h"
#include "analysis/suit_classes.h"
#include "counting/hold_core.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "state/window_state.h"

namespace Module_Count {

namespace {
void Enumerate_Suit_Classes_Positional(SuitClassVisitor& v) { Enumerate_Suit_Classes(DealLayout::Positional, v); }
}  // namespace

const DealSet kSuitClassSet = {Enumerate_Suit_Classes_Positional, kSuitClassDeals, kSuitClassPhases,
                               PhaseWeights::Table};
const DealSet kAllDealSet = {Enumerate_All_Deals, kAllDeals, 1, PhaseWeights::Unit};

namespace {

double Elapsed() { return static_cast<double>(Platform::RunTicks()) - T_Analyze_Phase(0); }

// What the frame reads of a valued deal, handed over from the thread that
// valued it: the best hold, its EV, moment and hit probability (the key of
// its strategy element) and its draws per paytable row, 1..N (with one
// joker, all draws and those whose final hand uses the joker).
inline constexpr Integer kOutcomeRows = 60;
struct DealOutcome {
    Integer best = 0;
    Double ev = 0, mom = 0, hit = 0;
    std::array<Integer, kOutcomeRows + 1> rows;
    std::array<Integer, kOutcomeRows + 1> withJoker;
};

// A valuing thread's own part: the driver's start runs once on the thread
// before its first deal (its dead-card matrix is its own).
struct DealWork {
    bool started = false;
};

// The totals-only run; the chart run adds its work at the same three points.
// With one joker the run also folds the part made with the joker.
class TotalsRun : public SuitClassVisitor {
public:
    TotalsRun(const DealDriver& driver, const DealSet& deals, SuitClassDeck deck = SuitClassDeck::Natural)
        : driver_(driver), deals_(deals), joker_(deck == SuitClassDeck::OneJoker) {}

    void Start() {
        T_Analyze_Phase(0) = static_cast<double>(Platform::RunTicks());
        totalanalyzehand = joker_ ? kOneJokerDeals : deals_.deals;
        if (joker_)
            Analyze_Initialize_J();
        else
            Analyze_Initialize();
        Record_Totals(false);
    }

    // Values the deals of the enumeration on the run's threads and takes
    // them back here in deal order.
    void Run(void (*enumerate)(SuitClassVisitor&), Integer deals) {
        DealRunParts<DealWork, DealOutcome> parts;
        parts.makeWork = [] { return std::make_unique<DealWork>(); };
        parts.value = [this](DealWork& work, const Deal5& cards, Integer, DealOutcome& out) {
            Value(work, cards, out);
        };
        parts.merge = [this](const Deal5& cards, Integer, const DealOutcome& out) { Merge(cards, out); };
        // A paytable longer than an outcome holds is valued on this thread.
        const Integer threads = Module1::N_HandswithReturn <= kOutcomeRows ? RunThreads() : 1;
        Run_Deals(enumerate, *this, parts, deals, threads);
    }

    void PhaseStart(Integer p, Integer w) override {
        phase = w;
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
            F_Count(row) = 0;
            if (p == 1) Total_Count(row) = 0;
            if (joker_) {
                F_Count_J(row) = 0;
                if (p == 1) Total_Count_J(row) = 0;
            }
        }
    }

    // One deal on a valuing thread: the driver's valuation into the thread's
    // own per-deal state, and what the frame reads of it into the outcome.
    void Value(DealWork& work, const Deal5& cards, DealOutcome& out) const {
        if (!work.started) {
            driver_.Start();
            work.started = true;
        }
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
        driver_.Holds();
        const Integer b = maxEVstrategy;
        out.best = b;
        out.ev = C_EV(b);
        out.mom = C_Mom(b);
        out.hit = C_Hit(b);
        const Integer n = Module1::N_HandswithReturn;
        for (Integer row = 1; row <= n; ++row) {
            const std::size_t r = static_cast<std::size_t>(row);
            out.rows[r] = joker_ ? C_Count_T(b, row) : C_Count(b, Inv_C(row));
            if (joker_) out.withJoker[r] = C_Count_Multi(b, row);
        }
    }

    // One valued deal back on the frame's thread, in deal order: the outcome
    // into this thread's per-deal state, then what the run does after the
    // driver, as on one thread.
    void Merge(const Deal5& cards, const DealOutcome& out) {
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
        const Integer b = out.best;
        maxEVstrategy = b;
        C_EV(b) = out.ev;
        C_Mom(b) = out.mom;
        C_Hit(b) = out.hit;
        const Integer n = Module1::N_HandswithReturn;
        for (Integer row = 1; row <= n; ++row) {
            const std::size_t r = static_cast<std::size_t>(row);
            if (joker_) {
                C_Count_T(b, row) = out.rows[r];
                C_Count_Multi(b, row) = out.withJoker[r];
            } else {
                C_Count(b, Inv_C(row)) = out.rows[r];
            }
        }
        driver_.Accumulate();
        AfterDriver();
        handcount += 1;
    }

    void BlockEnd(Integer) override { Pause(); }

    void PhaseEnd(Integer p, Integer w) override {
        const double weight = w;
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
            Total_Count(row) = Total_Count(row) + F_Count(row) * weight;
            if (joker_) Total_Count_J(row) = Total_Count_J(row) + F_Count_J(row) * weight;
        }
        SavePhase(p);
        PhaseProgress(p);
    }

    // The end of a one-joker run: the count check and the run time.
    void FinishJoker() {
        if (handcount != totalanalyzehand) Platform::MsgBox("Analysis Terminated." + Fmt::Str(handcount.load()));
        T_Analyze_Phase(30) = Elapsed();
    }

protected:
    virtual void AfterDriver() {}
    virtual void SavePhase(Integer) {}
    virtual void PhaseProgress(Integer p) {
        T_Analyze_Phase(joker_ || p < deals_.phases ? p : 30) = Elapsed();
        Window2::k_Progress = ProgressPercent(handcount, totalanalyzehand);
    }

    DealDriver driver_;
    DealSet deals_;
    bool joker_;
};

class ChartRun final : public TotalsRun {
public:
    ChartRun(const DealDriver& driver, ChartProgress progress, const DealSet& deals,
             SuitClassDeck deck = SuitClassDeck::Natural)
        : TotalsRun(driver, deals, deck), progress_(progress), lastPhase_(joker_ ? kPhasesOneJoker : deals.phases) {}

    void PhaseStart(Integer p, Integer w) override {
        TotalsRun::PhaseStart(p, w);
        phase_ = p;
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row)
            for (Integer kept = 0; kept <= 5; ++kept) {
                F_count_d(row, kept) = 0;
                if (joker_) F_count_d_J(row, kept) = 0;
            }
    }

    // The detailed report also inside the long phases: 3, 5, 10 and 11 and
    // phase 8's first two nests for the natural games; 3, 5, 7 and 11 and
    // phase 8's nests with one joker. The deals done after each outer pass
    // over every deal.
    void OuterPassEnd(Integer p) override {
        if (progress_ == ChartProgress::DealCounts)
            Window2::Set_t_Progress("Analyzing... " + Fmt::Str(handcount) + " of " + Fmt::Str(totalanalyzehand));
        if (progress_ != ChartProgress::Detailed) return;
        if (p == (joker_ ? 10 : 7)) return;
        Report(p);
    }

    void Finish() {
        if (progress_ == ChartProgress::DealCounts) Report(lastPhase_);  // "100%, <s> sec. elapsed."
        T_Analyze_Phase(lastPhase_) = Elapsed();
        T_Analyze_Phase(30) = T_Analyze_Phase(lastPhase_);
        if (joker_ && handcount != totalanalyzehand)
            Platform::MsgBox("Analysis Terminated." + Fmt::Str(handcount.load()));
        Write_Prepare_Total_Count(lastPhase_, deals_.weights);
        Write_Chart_Full("Strategy_F0");
        Check_Write(lastPhase_, deals_.weights);
        if (progress_ == ChartProgress::PhaseEnds) Window2::k_Progress = ProgressPercent(handcount, totalanalyzehand);
        Window2::k_Progress = -1;
    }

private:
    void AfterDriver() override {
        if (!joker_) {
            Make_Chart();
            Hold_Detail();
            return;
        }
        if (phase_ <= kPhasesNatural)
            Make_Chart();
        else
            Make_Chart_JW();
        Hold_Detail_JW();
    }

    void SavePhase(Integer p) override {
        for (Integer row = 1; row <= Module1::N_HandswithReturn; ++row) {
            p_f_count(p, row) = F_Count(row);
            for (Integer kept = 0; kept <= 5; ++kept) {
                p_t_count_d(p, row, kept) = F_count_d(row, kept);
                if (joker_) p_t_count_d_J(p, row, kept) = F_count_d_J(row, kept);
            }
        }
    }

    // The last phase is timed in Finish (and with the detailed report, the
    // natural phase 11 is reported inside).
    void PhaseProgress(Integer p) override {
        if (p >= lastPhase_) return;
        if (progress_ == ChartProgress::Detailed) {
            Report(p);
            return;
        }
        T_Analyze_Phase(p) = Elapsed();
        Window2::k_Progress = ProgressPercent(handcount, totalanalyzehand);
    }

    ChartProgress progress_;
    Integer lastPhase_;
    Integer phase_ = 0;
};

}  // namespace

namespace {
void Enumerate_One_Joker_Deck(SuitClassVisitor& v) {
    Enumerate_Suit_Classes(DealLayout::Positional, v, SuitClassDeck::OneJoker);
}
}  // namespace

void Analyze_Gametotal(const DealDriver& driver) {
    TotalsRun run(driver, kSuitClassSet);
    run.Start();
    run.Run(kSuitClassSet.Enumerate, kSuitClassSet.deals);
    Window2::k_Progress = -1;
}

void Analyze_Gametotal_OneJoker(const DealDriver& driver) {
    TotalsRun run(driver, kSuitClassSet, SuitClassDeck::OneJoker);
    run.Start();
    run.Run(Enumerate_One_Joker_Deck, kOneJokerDeals);
    run.FinishJoker();
    Window2::k_Progress = -1;
}

void Analyze_GameChart_Run(const DealDriver& driver, ChartProgress progress, const DealSet& deals) {
    ChartRun run(driver, progress, deals);
    run.Start();
    run.Run(deals.Enumerate, deals.deals);
    run.Finish();
}

void Analyze_GameChart_OneJoker(const DealDriver& driver, ChartProgress progress) {
    ChartRun run(driver, progress, kSuitClassSet, SuitClassDeck::OneJoker);
    run.Start();
    run.Run(Enumerate_One_Joker_Deck, kOneJokerDeals);
    run.Finish();
}

}  // namespace Module_Count
