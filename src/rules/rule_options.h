#pragma once
// The values the rule-option dialogs edit, read and stored without any
// window: the high-pair rank, the three qualified-quads ranks and the joker
// multipliers, the power-ace constants and multipliers and the qualified
// power cards. A dialog shows the texts Fields_* give and hands the texts
// typed into its fields to Store_*; a "Done" that returns false keeps the
// dialog open. The texts show the values in force digit for digit, so a
// "Done" on them stores the same values.
//
// A field must hold a number and nothing else (whole-number fields drop a
// fraction); one that does not, or one out of range, sounds the beep and shows "Invalid value in <n>th field.",
// naming the highest-numbered failing field. Nothing is stored while a game
// analysis runs: the rules must not change under it.
#include <array>
#include <string>

#include "platform/types.h"

namespace Module1 {

// "Invalid value in " + field number + "th field.": the same suffix for
// every number.
std::string InvalidFieldMessage(Integer field);

// Refuses a change of the rules while a game analysis runs: shows the
// message and returns true when one is running.
bool RefuseWhileBusy();

// Each Store_* below is RefuseWhileBusy, then its Apply_*, then the beep and
// the message when a field failed. Apply_* stores what it stores and returns
// the number of the field named in the message (0: every field passed),
// showing nothing and not asking whether an analysis runs.

// The high-pair rank, `HighPair`: 0 (no paying pair) .. 13. A rank outside
// that range is refused and nothing is stored; a stored rank marks the array
// method's tables for refilling.
std::string Field_HighPair();
Integer Apply_HighPair(const std::string& text);
bool Store_HighPair(const std::string& text);

// The qualified-quads ranks X, Y, Z, `Module_Count::qualifiedquads(1..3)`,
// each 1..13. Fields in range are stored at once, also when another field
// fails; every press marks the array method's tables for refilling.
std::array<std::string, 3> Fields_QualifiedQuads();
Integer Apply_QualifiedQuads(const std::array<std::string, 3>& texts);
bool Store_QualifiedQuads(const std::array<std::string, 3>& texts);

// The joker multipliers `J_PayMulti(1..3)`; the one-joker multiplier also
// goes into `RHOM` on every paytable row (SetJokerMultiplier). Any number up to
// Fmt::kMaxSettingMagnitude in size is accepted; a field that fails stores
// nothing of the three. The array
// method derives its joker pays from them at every preparation, so its
// tables stay valid.
std::array<std::string, 3> Fields_JokerMulti();
Integer Apply_JokerMulti(const std::array<std::string, 3>& texts);
bool Store_JokerMulti(const std::array<std::string, 3>& texts);

// The power aces of games 12 and 13: the constants of the four-aces rows
// (`B_PayAdd(4..6)`), of the three-aces rows (`B_PayAdd(19)`, `(23)`) and of
// both black aces (`B_PayAdd(0)`), then the multipliers `A_PayMulti(1..2)`,
// which the qualified power cards of games 45 and 58 share. Any number up to
// Fmt::kMaxSettingMagnitude in size is accepted (a constant drops its
// fraction); a field that fails stores nothing of the five.
// Only the power-aces games (12 and 13) store anything: every other element
// of `B_PayAdd` becomes 0. The array method forms the power-ace pays from
// these values at every preparation, so its tables stay valid.
std::array<std::string, 5> Fields_PowerAces();
Integer Apply_PowerAces(const std::array<std::string, 5>& texts);
bool Store_PowerAces(const std::array<std::string, 5>& texts);

// The qualified power cards of games 45 and 58, card numbers 1..52 in
// `Module_Count::qualifiedpowercard(1..2)`, then the multipliers
// `A_PayMulti(1..2)`. A card in range, and a multiplier that is a number up
// to Fmt::kMaxSettingMagnitude in size, is stored at once, also when another
// field fails (the highest failing field is named); every press marks the
// array method's tables for refilling, since they are filled by these cards.
std::array<std::string, 4> Fields_QualifiedCards();
Integer Apply_QualifiedCards(const std::array<std::string, 4>& texts);
bool Store_QualifiedCards(const std::array<std::string, 4>& texts);

}  // namespace Module1
