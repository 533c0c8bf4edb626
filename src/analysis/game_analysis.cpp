#include "analysis/game_analysis.h"

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "analysis/strategy_elements.h"
#include "analysis/suit_classes.h"
#include "counting/hold_core.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/run_control.h"
#include "state/game_state.h"
#include "state/hand_state.h"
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
        driver_.Start();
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

    void Deal(const Deal5& cards) override {
        for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
        Platform::RunCheckPoint();
        driver_.Value();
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

void Analyze_Gametotal(const DealDriver& driver) {
    TotalsRun run(driver, kSuitClassSet);
    run.Start();
    kSuitClassSet.Enumerate(run);
    Window2::k_Progress = -1;
}

void Analyze_Gametotal_OneJoker(const DealDriver& driver) {
    TotalsRun run(driver, kSuitClassSet, SuitClassDeck::OneJoker);
    run.Start();
    Enumerate_Suit_Classes(DealLayout::Positional, run, SuitClassDeck::OneJoker);
    run.FinishJoker();
    Window2::k_Progress = -1;
}

void Analyze_GameChart_Run(const DealDriver& driver, ChartProgress progress, const DealSet& deals) {
    ChartRun run(driver, progress, deals);
    run.Start();
    deals.Enumerate(run);
    run.Finish();
}

void Analyze_GameChart_OneJoker(const DealDriver& driver, ChartProgress progress) {
    ChartRun run(driver, progress, kSuitClassSet, SuitClassDeck::OneJoker);
    run.Start();
    Enumerate_Suit_Classes(DealLayout::Positional, run, SuitClassDeck::OneJoker);
    run.Finish();
}

}  // namespace Module_Count
