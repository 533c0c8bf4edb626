#include "session/refurbish_genius.h"

#include "analysis/chart_files.h"
#include "arraymethod/chart_reader_genius.h"
#include "arraymethod/fill.h"
#include "arraymethod/strategy_build_genius.h"
#include "arraymethod/strategy_elements.h"
#include "counting/binomial.h"
#include "platform/platform.h"
#include "session/routes.h"
#include "session/window2_run.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/totals.h"

namespace Window2 {

bool Refurbish_Genius() {
    const Integer game = Module_Count::gamekind;
    if (!Session::ArrayHandMember(game)) {
        Platform::MsgBox(Session::RefusalText(game, Session::Method::Array, Session::Surface::GameRun));
        return false;
    }
    Start_Refurbish_Time();
    // The tables first: a paytable the preparation refuses leaves the element
    // store as it was.
    if (!Module2::Prepare_Genius()) return false;
    if (!Module2::Read_Chart_Genius(Module2::fname_str_genius)) return false;
    // A strategy that misses deals would be re-rated to a return over part
    // of them.
    if (Module2::Element_Weights_Genius() != Module_Count::Combin(52 + Module1::N_Jokers, 5)) {
        Platform::MsgBox(kStrategyMissesDeals);
        return false;
    }
    Module2::Build_Strategy_Refurbish_Genius();
    Store_Refurbish_Time();
    Calc_Gamepayout();
    Module_Count::Write_Detail("Detail_R");
    return true;
}

}  // namespace Window2
