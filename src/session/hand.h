#pragma once
// The hand analysis window's use cases, as values: the cards chosen on its
// 55 buttons, a random deal, the layout of its list for the game in force,
// the analysis of five cards by a method into a hand result (the 32 rows as
// the list shows them and the labels, or a refusal), the array method's
// table preparation with progress and cancel, and the hand of a strategy
// row picked in another window.
//
// Everything here runs on the GUI thread, which owns the current hand; only
// a table fill runs on a worker of its own, and the hand is valued, and its
// result taken, on the calling thread once the fill has ended. None of it
// runs while a game analysis runs (GameAnalysisRunning, session/game.h):
// the run deals its own hands and shares the per-hold results.
#include <array>
#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "platform/types.h"
#include "session/refusal.h"

namespace Session {

// ---- the cards chosen ----

// One card button per card number 1..55: the 52 natural cards, then the three
// jokers. Index = card number - 1.
inline constexpr Integer kCardButtons = 55;
using PressedButtons = std::array<bool, kCardButtons>;

// The cards chosen on the buttons, kept apart from the engine's current hand:
// a game analysis deals its own hands there while the buttons stay pressed,
// so the hand is made current again before every analysis.
class HandSelection {
public:
    // Counts the pressed buttons of the current deck (card numbers 1 .. 52 +
    // nJokers) afresh. The hand becomes the first five of them in ascending
    // card order, unless they are exactly the five cards of the last random
    // deal, which keep the order they were drawn in.
    void Recount(const PressedButtons& pressed, Integer nJokers);
    // Five cards dealt at random or typed in the diagnostics window, in the
    // order drawn or typed.
    void Deal(const std::array<Integer, 5>& cards);
    void Clear();

    // Pressed cards of the current deck as last counted (may exceed five).
    Integer Count() const { return count_; }
    // Exactly five cards are chosen: the hand can be valued.
    bool Ready() const { return count_ == 5; }
    // The first five cards in hand order; 0 where fewer are chosen.
    const std::array<Integer, 5>& Hand() const { return hand_; }
    // Makes positions 1 .. min(Count, 5) of the current hand these cards;
    // nothing is written past position 5.
    void Store() const;

private:
    Integer count_ = 0;
    std::array<Integer, 5> hand_{};
    std::array<Integer, 5> dealt_{};  // the last random deal, in draw order
};

// "Random": five distinct cards of the deck in force, dealt at random in the
// order drawn, made the current hand.
std::array<Integer, 5> DealRandomHand();

// ---- the window and the game in force ----

// What the window shows of the game in force: set up when it opens, when a
// game is loaded, and before an analysis of a game loaded elsewhere.
struct HandLayout {
    Integer game = 0;              // the game number it is for
    String gameName;               // the "Current Game:" label
    Integer jokers = 0;            // jokers of the deck: buttons 53 .. 52 + jokers
    std::vector<String> headings;  // the list's columns
    bool operator==(const HandLayout&) const = default;
};
HandLayout HandLayoutOfGame();

// Whether the hand window is open: HandWindowOpen and SetHandWindowOpen
// (session/game.h).

// The popup of joker games: which draws the per-row counts include, taken
// up from the next analysis on. The order is the popup's ("Show All", "Show
// Natural Freq.", "Show Joker Freq.").
enum class JokerDraws { All, Natural, Joker };
void ShowJokerDraws(JokerDraws draws);

// ---- the array method's tables ----

// Whether the array method's tables must be filled for the rules in force
// before a hand can be valued (a pass over every hand of the deck).
bool ArrayTablesNeedFill();

// A fill of the array method's tables on a worker thread of its own, started
// when constructed. The caller watches it (Percent, Done) and may Cancel;
// Finish waits for its end. Destroyed unfinished, it is cancelled and waited
// for. Nothing else may use the tables or start a run while it goes on.
class ArrayTableFill {
public:
    ArrayTableFill();
    ~ArrayTableFill();
    ArrayTableFill(const ArrayTableFill&) = delete;
    ArrayTableFill& operator=(const ArrayTableFill&) = delete;

    // How far the fill is, 0..100.
    Integer Percent() const { return percent_.load(); }
    // The worker has ended (filled, failed or stopped).
    bool Done() const { return done_.load(); }
    // Asks the fill to stop at its next check point; the tables stay stale.
    void Cancel();
    // Waits for the worker; true when the tables fit the rules in force and
    // no cancel was asked for. A failure has shown its message.
    bool Finish();

private:
    std::atomic<Integer> percent_{0};
    std::atomic<bool> done_{false};
    bool filled_ = false;
    bool cancelled_ = false;
    bool finished_ = false;
    std::thread worker_;
};

// Watches a fill until it is done: the hand window shows its progress
// dialog meanwhile. Empty: the caller waits without a word.
using FillWatch = std::function<void(ArrayTableFill& fill)>;

// Makes the tables fit the rules in force: a fill, when one is needed, on a
// worker watched by `watch`; else the result blocks' pays applied once more
// on this thread. False when the preparation failed (its message shown:
// no member, pays the exact scale cannot hold, a fill that failed) or the
// fill was cancelled; false, with nothing done, while a game analysis runs.
bool PrepareArrayTables(const FillWatch& watch = {});

// ---- analysis ----

enum class HandMethod { Ordinary, Array };

// One row of the list: a hold and what the list shows of it.
struct HandRow {
    Integer hold = 0;            // hold pattern index 0..31
    String holdText;             // the kept cards, a blank after them
    String ev;                   // "EV"
    String hit;                  // "Hit"
    String draws;                // "Variation": the number of draws
    std::vector<String> counts;  // the draws ending in each column's row, in column order
    // The cells in the list's column order.
    std::vector<String> Cells() const;
    bool operator==(const HandRow&) const = default;
};

// The analysis of a hand. Valued: the labels and the 32 rows, best first.
// Not valued: the list and labels are to be cleared, after the refusal is
// shown when there is one (a table preparation that failed has shown its
// own message; a fill that was cancelled has none).
struct HandResult {
    bool valued = false;
    std::optional<Refusal> refusal;
    String gameName;  // the "Current Game:" label; empty when the method does not serve the game
    String dealt;     // the dealt-hand summary, "As9sKd2cTh (NA) 1,9,26,28,49"
    String strategy;  // the kept-cards label of the best hold
    std::vector<HandRow> rows;
};

// Values the five distinct cards of the current deck, in the order given,
// under the rules in force, by the method:
// - Ordinary: the game's per-deal driver from the route table; a game
//   without one, and every deck of two or three jokers, is refused ("Not
//   Support: " and the game number).
// - Array: the game's member, refused the same way without one; the cards
//   are taken (and left, as the current hand) in ascending order; the
//   tables are prepared first (PrepareArrayTables, the fill watched by
//   `watch`); a preparation that fails (pays the exact scale cannot hold
//   included) has shown its message and values nothing.
// The cards become the current hand; the result arrays keep the analysis.
// While a game analysis runs nothing is valued and nothing changes: the
// refusal is a beep.
HandResult AnalyzeHand(const std::array<Integer, 5>& cards, HandMethod method, const FillWatch& watch = {});

// The ordinary method has no road for a deck of two or three jokers: what
// the hand window's "Analyze" shows instead of an analysis, leaving the list
// and labels as they are ("Jokers=2, Error in Action"); a game change then
// values nothing and shows nothing. None for a deck of one joker or none.
std::optional<Refusal> OrdinaryRoadRefusal();

// ---- a strategy row picked in another window ----

// A click on a strategy row remembers its dealt hand text.
void PickStrategyRow(const String& handText);
String PickedStrategyRow();

// The hand of the row picked last, to be analysed in the hand window.
struct PickedHand {
    // The row's five cards, in its order (the holds name its positions), made
    // the current hand, and the method of the game window's "Array Methd".
    bool ready = false;
    std::array<Integer, 5> cards{};
    HandMethod method = HandMethod::Ordinary;
    // Not ready: the beep of a pick during a game analysis; none when no row
    // was picked or its text is no hand of the current deck (the reader has
    // shown its message).
    std::optional<Refusal> refusal;
    // Ready, but the ordinary method has no road for the deck: shown, once
    // the cards are pressed, instead of an analysis ("Jokers=2, Error in
    // Analyze_thishand").
    std::optional<Refusal> noRoad;
};
PickedHand PickedRowHand();

}  // namespace Session
