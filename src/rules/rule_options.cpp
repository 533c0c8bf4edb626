#include "rules/rule_options.h"

#include <cmath>
#include <optional>
#include "platform/format.h"
#include "platform/platform.h"
#include "rules/game_table.h"
#include "rules/joker_pay.h"
#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"

namespace Module1 {
namespace {

constexpr Integer kLowestRank = 1;
constexpr Integer kHighestRank = 13;
constexpr Integer kLowestCard = 1;
constexpr Integer kHighestCard = 52;

// Beeps and names the failing field; returns whether every field passed.
bool Report(Integer failedField) {
    if (failedField == 0) return true;
    Platform::Beep();
    Platform::MsgBox(InvalidFieldMessage(failedField));
    return false;
}

}  // namespace

std::string InvalidFieldMessage(Integer field) { return "Invalid value in " + Fmt::Str(field) + "th field."; }

bool RefuseWhileBusy() {
    if (!F_Game_Busy.load()) return false;
    Platform::MsgBox("A game analysis is running. Change the options when it has ended.");
    return true;
}

std::string Field_HighPair() { return Fmt::Str(HighPair); }

Integer Apply_HighPair(const std::string& text) {
    // The evaluators and counters index their rank tables by this value:
    // only 0 (no paying pair) and the ranks themselves are taken.
    const std::optional<Integer> rank = Fmt::ReadWholeSetting(text);
    if (!rank || *rank < 0 || *rank > kHighestRank) return 1;
    HighPair = *rank;
    return 0;
}

bool Store_HighPair(const std::string& text) {
    if (RefuseWhileBusy()) return false;
    return Report(Apply_HighPair(text));
}

std::array<std::string, 3> Fields_QualifiedQuads() {
    std::array<std::string, 3> texts;
    for (Integer n = 1; n <= 3; ++n) texts[n - 1] = Fmt::Str(Module_Count::qualifiedquads(n));
    return texts;
}

Integer Apply_QualifiedQuads(const std::array<std::string, 3>& texts) {
    Integer failed = 0;
    for (Integer n = 1; n <= 3; ++n) {
        const std::optional<Integer> rank = Fmt::ReadWholeSetting(texts[n - 1]);
        if (rank && *rank >= kLowestRank && *rank <= kHighestRank) {
            Module_Count::qualifiedquads(n) = *rank;
        } else {
            failed = n;  // the highest-numbered failing field is named
        }
    }
    return failed;
}

bool Store_QualifiedQuads(const std::array<std::string, 3>& texts) {
    if (RefuseWhileBusy()) return false;
    return Report(Apply_QualifiedQuads(texts));
}

std::array<std::string, 3> Fields_JokerMulti() {
    std::array<std::string, 3> texts;
    for (Integer k = 1; k <= 3; ++k) texts[k - 1] = Fmt::StrExact(J_PayMulti(k));
    return texts;
}

Integer Apply_JokerMulti(const std::array<std::string, 3>& texts) {
    // A multiplier that is no number, or one so large that the EVs would
    // overflow, refuses the whole press: nothing is stored.
    std::array<Double, 3> values{};
    Integer failed = 0;
    for (Integer k = 1; k <= 3; ++k) {
        const std::optional<Double> v = Fmt::ReadSetting(texts[k - 1]);
        if (v) {
            values[k - 1] = *v;
        } else {
            failed = k;
        }
    }
    if (failed != 0) return failed;
    SetJokerMultiplier(values[0]);
    for (Integer k = 2; k <= 3; ++k) J_PayMulti(k) = values[k - 1];
    return 0;
}

bool Store_JokerMulti(const std::array<std::string, 3>& texts) {
    if (RefuseWhileBusy()) return false;
    return Report(Apply_JokerMulti(texts));
}

std::array<std::string, 5> Fields_PowerAces() {
    return {Fmt::Str(B_PayAdd(4)), Fmt::Str(B_PayAdd(19)), Fmt::Str(B_PayAdd(0)), Fmt::StrExact(A_PayMulti(1)),
            Fmt::StrExact(A_PayMulti(2))};
}

Integer Apply_PowerAces(const std::array<std::string, 5>& texts) {
    // The values belong to the power-aces games only.
    if (TraitsOf(Module_Count::gamekind).resultBlocks != Module_Count::ResultBlocks::PowerAces) return 0;
    // A field that is no number, or one so large that the pays would
    // overflow, refuses the whole press: nothing is stored.
    std::array<Double, 5> values{};
    Integer failed = 0;
    for (Integer i = 1; i <= 5; ++i) {
        const std::optional<Double> v = Fmt::ReadSetting(texts[i - 1]);
        if (v) {
            values[i - 1] = i <= 3 ? std::trunc(*v) : *v;  // the constants are whole numbers
        } else {
            failed = i;
        }
    }
    if (failed != 0) return failed;
    B_PayAdd.Clear();
    for (Integer row : {4, 5, 6}) B_PayAdd(row) = static_cast<Integer>(values[0]);
    for (Integer row : {19, 23}) B_PayAdd(row) = static_cast<Integer>(values[1]);
    B_PayAdd(0) = static_cast<Integer>(values[2]);
    A_PayMulti(1) = values[3];
    A_PayMulti(2) = values[4];
    return 0;
}

bool Store_PowerAces(const std::array<std::string, 5>& texts) {
    if (RefuseWhileBusy()) return false;
    return Report(Apply_PowerAces(texts));
}

std::array<std::string, 4> Fields_QualifiedCards() {
    return {Fmt::Str(Module_Count::qualifiedpowercard(1)), Fmt::Str(Module_Count::qualifiedpowercard(2)),
            Fmt::StrExact(A_PayMulti(1)), Fmt::StrExact(A_PayMulti(2))};
}

Integer Apply_QualifiedCards(const std::array<std::string, 4>& texts) {
    Integer failed = 0;
    for (Integer i = 1; i <= 2; ++i) {
        const std::optional<Integer> card = Fmt::ReadWholeSetting(texts[i - 1]);
        if (card && *card >= kLowestCard && *card <= kHighestCard) {
            Module_Count::qualifiedpowercard(i) = *card;
        } else {
            failed = i;  // a refused second card is the one named
        }
    }
    // Each multiplier that is a number of sane size is stored, like the cards.
    for (Integer i = 1; i <= 2; ++i) {
        if (const std::optional<Double> multi = Fmt::ReadSetting(texts[i + 1])) {
            A_PayMulti(i) = *multi;
        } else {
            failed = i + 2;
        }
    }
    return failed;
}

bool Store_QualifiedCards(const std::array<std::string, 4>& texts) {
    if (RefuseWhileBusy()) return false;
    return Report(Apply_QualifiedCards(texts));
}

}  // namespace Module1
