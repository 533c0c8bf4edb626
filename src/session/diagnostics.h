#pragma once
// The diagnostics window's side toward the engine ("Advanced Info."): the
// diagnostics log, the current hand's five card numbers, and the reports the
// window writes into the log. Each report replaces the log whole; lines of
// the log end in carriage returns.
#include <array>
#include <optional>

#include "platform/types.h"
#include "session/refusal.h"

namespace Session {

// Whether the diagnostics window is to be shown ("Advanced..." names the
// next action by it).
bool AdvancedWindowShown();
void SetAdvancedWindowShown(bool shown);

String DiagnosticsLog();
void ClearDiagnosticsLog();

// The card numbers of positions 1..5 of the current hand (index 0..4).
std::array<Integer, 5> CurrentHandCards();

// Five card numbers typed in the order of the hand: taken when they are five
// distinct cards of the current deck (1 .. 52 + its jokers), since the
// evaluators and counters expect nothing else; otherwise the refusal names
// the first field at fault ("Invalid value in <n>th field.", with the beep).
struct TypedHand {
    std::array<Integer, 5> cards{};
    std::optional<Refusal> refusal;
};
TypedHand ReadTypedHand(const std::array<String, 5>& texts);
// Makes the cards the current hand, in the order given.
void SetCurrentHandCards(const std::array<Integer, 5>& cards);

// "Calculate K constants": counts the straight-flush windows afresh and
// writes them into the log (KConstantsReport's text).
void RecountKConstants();
// "Info.": writes the last classification into the log (InfoReport's text).
void WriteInfoReport();

// The texts of the two reports.
String KConstantsReport();
String InfoReport();

}  // namespace Session
