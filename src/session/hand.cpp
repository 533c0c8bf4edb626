/*
 * Turns the hand window's choices into calls on the engine's current hand and its global rule
 * state. HandSelection keeps the pressed cards apart from the current hand and writes them back
 * with Store; DealRandomHand and SetHand write the hand directly. AnalyzeHand refuses while a game
 * analysis runs, then values the hand by the ordinary route driver or by the array method. The
 * array method first has PrepareArrayTables bring its tables up to date, filling them on an
 * ArrayTableFill worker when needed. PickedRowHand turns a strategy row's text, remembered by
 * PickStrategyRow, back into five cards.
 */
#include "session/hand.h"

#include <algorithm>
#include <string>

#include "arraymethod/fill.h"
#include "platform/run_control.h"
#include "rules/cards.h"
#include "session/game.h"
#include "session/routes.h"
#include "session/window1_hand.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/joker_state.h"
#include "state/module2_state.h"
#include "state/results.h"
#include "state/rule_maps.h"
#include "state/strategy_state.h"

namespace Session {

// ---- the cards chosen ----

void HandSelection::Recount(const PressedButtons& pressed, Integer nJokers) {
    // Card numbers run 1..top: for example, with 2 jokers top is 54, so button 55 is ignored even
    // when pressed.
    const Integer top = 52 + std::clamp<Integer>(nJokers, 0, 3);
    std::array<Integer, 5> ascending{};
    count_ = 0;
    for (Integer card = 1; card <= top; ++card) {
        if (!pressed[static_cast<std::size_t>(card - 1)]) continue;
        // Counting goes on past five so Count can report, say, 7 pressed cards, while the hand
        // keeps only the lowest five and Ready stays false.
        if (count_ < 5) ascending[static_cast<std::size_t>(count_)] = card;
        ++count_;
    }
    // Example: dealt {40,3,17,9,25} sorts to {3,9,17,25,40}; if exactly those five are pressed,
    // the hand keeps the draw order 40,3,17,9,25.
    if (count_ == 5) {
        std::array<Integer, 5> dealtSorted = dealt_;
        std::sort(dealtSorted.begin(), dealtSorted.end());
        hand_ = dealtSorted == ascending ? dealt_ : ascending;
    } else {
        // With fewer than five pressed, the unused tail of ascending is still 0.
        hand_ = ascending;
    }
}

// Remembering the deal lets a later Recount over the same five buttons keep the draw order.
void HandSelection::Deal(const std::array<Integer, 5>& cards) {
    dealt_ = cards;
    hand_ = cards;
    count_ = 5;
}

void HandSelection::Clear() {
    count_ = 0;
    hand_ = {};
}

void HandSelection::Store() const {
    // With fewer than five chosen, only that many positions are written; the rest of the current
    // hand keeps its old cards.
    const Integer n = std::min<Integer>(count_, 5);
    for (Integer i = 1; i <= n; ++i) Module1::D_cards(i) = hand_[static_cast<std::size_t>(i - 1)];
}

std::array<Integer, 5> DealRandomHand() {
    // RowCards is 0-based and D_cards 1-based, hence the shift by one in the copy below.
    Module1::Generate_5Cards();
    std::array<Integer, 5> cards{};
    for (Integer i = 1; i <= 5; ++i) {
        cards[static_cast<std::size_t>(i - 1)] = Module1::RowCards(i - 1);
        Module1::D_cards(i) = Module1::RowCards(i - 1);
    }
    return cards;
}

// ---- the window and the game in force ----

HandLayout HandLayoutOfGame() {
    return {Module_Count::gamekind, Module1::Rule_Name, Module1::N_Jokers, Window1::ColumnHeadings()};
}

void ShowJokerDraws(JokerDraws draws) { Module_Count_J::V_Showstatus = static_cast<Integer>(draws); }

// ---- the array method's tables ----

bool ArrayTablesNeedFill() { return Module2::TablesNeedFill(); }

ArrayTableFill::ArrayTableFill() {
    // Clears any pause or abort left from an earlier run so the new fill does not stop at its
    // first check point.
    Platform::ResetRunRequests();
    worker_ = std::thread([this] {
        bool filled = false;
        try {
            filled = Module2::Prepare_Genius([this](Integer p) { percent_ = p; });
        } catch (const Platform::AnalysisAborted&) {
            filled = false;
        }
        filled_ = filled;  // read after the join
        done_ = true;
    });
}

ArrayTableFill::~ArrayTableFill() {
    // The worker is cancelled and joined before its std::thread is destroyed, since destroying a
    // joinable thread terminates the program.
    if (finished_) return;
    Cancel();
    Finish();
}

void ArrayTableFill::Cancel() {
    // A second Cancel, or one after Finish, raises no new abort request.
    if (cancelled_ || finished_) return;
    cancelled_ = true;
    Platform::RequestAbort();
}

bool ArrayTableFill::Finish() {
    if (!finished_) {
        // The join happens once only; the reset after it clears the abort a Cancel raised.
        worker_.join();
        Platform::ResetRunRequests();
        finished_ = true;
    }
    // A cancel that arrived after the worker had already filled the tables still gives false.
    return filled_ && !cancelled_;
}

bool PrepareArrayTables(const FillWatch& watch) {
    if (GameAnalysisRunning()) return false;  // the run prepares the tables it uses
    // When no fill is needed, the preparation runs on this thread without a progress callback.
    if (!Module2::TablesNeedFill()) return Module2::Prepare_Genius();
    ArrayTableFill fill;
    // If watch cancels or throws, Finish or the destructor still joins the worker.
    if (watch) watch(fill);
    return fill.Finish();
}

// ---- analysis ----

std::vector<String> HandRow::Cells() const {
    std::vector<String> cells{holdText, ev, hit, draws};
    cells.insert(cells.end(), counts.begin(), counts.end());
    return cells;
}

namespace {

// The list's rows from their cells, best first as Module_Count::Order has
// them.
std::vector<HandRow> RowsOf(const std::vector<std::vector<String>>& cells) {
    std::vector<HandRow> rows;
    rows.reserve(cells.size());
    for (std::size_t r = 0; r < cells.size(); ++r) {
        const std::vector<String>& c = cells[r];
        HandRow row;
        // Row r gets the hold that Module_Count::Order ranks r-th, so the rows come out best
        // first.
        row.hold = Module_Count::Order(static_cast<Integer>(r));
        String* fields[] = {&row.holdText, &row.ev, &row.hit, &row.draws};
        // A row with fewer than four cells leaves the missing fields empty; cells past the fourth
        // become counts.
        for (std::size_t i = 0; i < 4 && i < c.size(); ++i) *fields[i] = c[i];
        if (c.size() > 4) row.counts.assign(c.begin() + 4, c.end());
        rows.push_back(std::move(row));
    }
    return rows;
}

void SetHand(const std::array<Integer, 5>& cards) {
    for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
}

}  // namespace

HandResult AnalyzeHand(const std::array<Integer, 5>& cards, HandMethod method, const FillWatch& watch) {
    HandResult result;
    // A run deals its own hands and shares the per-hold results; the array
    // method's preparation also writes the rules' block pays.
    if (std::optional<Refusal> busy = RuleChangeRefusal()) {
        result.refusal = busy;
        return result;
    }
    SetHand(cards);
    const Integer game = Module_Count::gamekind;
    const Method routeMethod = method == HandMethod::Array ? Method::Array : Method::Ordinary;
    // Refusals built here leave gameName empty, as the header's result describes.
    const auto refuse = [&] {
        result.refusal = Refusal{RefusalText(game, routeMethod, Surface::HandWindow)};
        return result;
    };
    Window1::HandSummary summary;
    if (method == HandMethod::Array) {
        const Module2::Member* member = ArrayHandMember(game);
        if (!member) return refuse();
        result.gameName = Module1::Rule_Name;
        Window1::SortHand();
        // The fill works on hands of its own thread's; whatever this thread
        // handles behind the fill's dialog may make another hand current, so
        // the sorted hand is made current again once the tables are ready.
        std::array<Integer, 5> sorted{};
        for (Integer i = 1; i <= 5; ++i) sorted[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
        // The preparation also refuses pays the exact scale cannot hold.
        if (!PrepareArrayTables(watch)) return result;
        SetHand(sorted);
        if (!Window1::Value_Hand_Genius(*member, summary)) return result;
        result.rows = RowsOf(Window1::GeniusRows());
    } else {
        // Only decks with at most one joker get a driver; any other deck falls to refuse().
        const HandDriver driver = Module1::N_Jokers <= 1 ? RouteFor(game).hand : nullptr;
        if (!driver) return refuse();
        result.gameName = Module1::Rule_Name;
        summary = Window1::Value_Hand(driver);
        result.rows = RowsOf(Window1::OrdinaryRows());
    }
    result.valued = true;
    result.dealt = summary.dealt;
    result.strategy = summary.strategy;
    return result;
}

std::optional<Refusal> OrdinaryRoadRefusal() {
    const Integer jokers = Module1::N_Jokers;
    // Example: a deck of 2 jokers gives "Jokers=2, Error in Action".
    if (jokers == 0 || jokers == 1) return std::nullopt;
    return Refusal{"Jokers=" + std::to_string(jokers) + ", Error in Action", false};
}

// ---- a strategy row picked in another window ----

void PickStrategyRow(const String& handText) { Module_Count::temphandtext = handText; }

String PickedStrategyRow() { return Module_Count::temphandtext; }

PickedHand PickedRowHand() {
    PickedHand picked;
    const String text = Module_Count::temphandtext;
    // When no row has been picked, the result is neither ready nor refused.
    if (text.empty()) return picked;
    // A run deals its own hands into the current hand and shares the
    // per-hold results.
    if (GameAnalysisRunning()) {
        picked.refusal = Refusal{"", true};
        return picked;
    }
    // If the text is not a hand of the current deck, the result stays unready and carries no
    // refusal.
    if (!Module1::Inv_Textize_5Cards(text)) return picked;
    for (Integer i = 1; i <= 5; ++i) picked.cards[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
    picked.method = Module2::F_ArrayMethod ? HandMethod::Array : HandMethod::Ordinary;
    picked.ready = true;
    const Integer jokers = Module1::N_Jokers;
    // The hand is still ready; noRoad only replaces the ordinary analysis for decks of two or
    // three jokers.
    if (picked.method == HandMethod::Ordinary && jokers != 0 && jokers != 1)
        picked.noRoad = Refusal{"Jokers=" + std::to_string(jokers) + ", Error in Analyze_thishand"};
    return picked;
}

}  // namespace Session
