#pragma once
// The rule options the Option menu's dialogs edit, as texts: each dialog
// shows the fields a *Fields function gives and hands the texts typed into
// them to its Store function, which stores what it takes and returns the
// refusal to show, or none. A refused "Done" keeps the dialog open.
//
// While a game analysis runs nothing is stored and the refusal is
// OptionChangeRefusal's. A field that is no number or out of range gets the
// beep and "Invalid value in <n>th field.", naming the highest-numbered
// failing field; which of the other fields are stored all the same is each
// dialog's rule, as the engine states it (rules/rule_options.h).
//
// The two switches of the Option menu, "Power Aces..." and "Set Full
// Paytable" (session/pay_schedule.h), are read and set here as well.
#include <array>
#include <optional>

#include "platform/types.h"
#include "session/refusal.h"

namespace Session {

// "Define HighPair Rank": the rank 0..13.
String HighPairField();
std::optional<Refusal> StoreHighPair(const String& text);

// "Qualified Rank Definition": ranks X, Y, Z, each 1..13; a rank in range is
// stored also when another fails.
std::array<String, 3> QualifiedQuadsFields();
std::optional<Refusal> StoreQualifiedQuads(const std::array<String, 3>& texts);

// "Joker Multiplier": the multipliers of hands made with 1, 2 and 3 jokers;
// a failing field stores none of them. Changed while the full paytable
// shows, they are put in force there too: the joker blocks become block 0's
// pays times them, and the listeners hear PaytableChanged (stored unchanged,
// the pays typed into the blocks stay).
std::array<String, 3> JokerMultiFields();
std::optional<Refusal> StoreJokerMulti(const std::array<String, 3>& texts);

// "PowerAces Definition": the constants of four aces, three aces and both
// black aces, then the multipliers of one and of both black aces; a failing
// field stores none of them, and a game other than 12 and 13 stores nothing.
std::array<String, 5> PowerAcesFields();
std::optional<Refusal> StorePowerAces(const std::array<String, 5>& texts);

// "Qualified Cards Definition": cards QC1, QC2 (1..52), then the multipliers
// of one and of both; each field that passes is stored.
std::array<String, 4> QualifiedCardsFields();
std::optional<Refusal> StoreQualifiedCards(const std::array<String, 4>& texts);

// "Power Aces...": the power-aces form of games 12 and 13. Refused while a
// run is on (RuleChangeRefusal, session/game.h).
bool PowerAces();
std::optional<Refusal> SetPowerAces(bool on);

}  // namespace Session
