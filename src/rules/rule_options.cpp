#include "rules/rule_options.h"

#include "counting/rule_maps.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "rules/game_state.h"
#include "rules/settings_state.h"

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

bool Store_HighPair(const std::string& text) {
    if (RefuseWhileBusy()) return false;
    // The evaluators and counters index their rank tables by this value:
    // only 0 (no paying pair) and the ranks themselves are taken.
    const Integer rank = Fmt::ValInt(text);
    if (rank < 0 || rank > kHighestRank) return Report(1);
    HighPair = rank;
    return true;
}

std::array<std::string, 3> Fields_QualifiedQuads() {
    std::array<std::string, 3> texts;
    for (Integer n = 1; n <= 3; ++n) texts[n - 1] = Fmt::Str(Module_Count::qualifiedquads(n));
    return texts;
}

bool Store_QualifiedQuads(const std::array<std::string, 3>& texts) {
    if (RefuseWhileBusy()) return false;
    Integer failed = 0;
    for (Integer n = 1; n <= 3; ++n) {
        const Integer rank = Fmt::ValInt(texts[n - 1]);
        if (rank >= kLowestRank && rank <= kHighestRank) {
            Module_Count::qualifiedquads(n) = rank;
        } else {
            failed = n;  // the highest-numbered failing field is named
        }
    }
    return Report(failed);
}

std::array<std::string, 3> Fields_JokerMulti() {
    std::array<std::string, 3> texts;
    for (Integer k = 1; k <= 3; ++k) texts[k - 1] = Fmt::Str(J_PayMulti(k));
    return texts;
}

bool Store_JokerMulti(const std::array<std::string, 3>& texts) {
    if (RefuseWhileBusy()) return false;
    const Double single = Fmt::Val(texts[0]);
    for (Integer row = 1; row <= N_HandswithReturn; ++row) RHOM(row) = single;
    for (Integer k = 1; k <= 3; ++k) J_PayMulti(k) = Fmt::Val(texts[k - 1]);
    return true;
}

std::array<std::string, 5> Fields_PowerAces() {
    return {Fmt::Str(B_PayAdd(4)), Fmt::Str(B_PayAdd(19)), Fmt::Str(B_PayAdd(0)), Fmt::Str(A_PayMulti(1)),
            Fmt::Str(A_PayMulti(2))};
}

bool Store_PowerAces(const std::array<std::string, 5>& texts) {
    if (RefuseWhileBusy()) return false;
    const Integer game = Module_Count::gamekind;
    if (game != 12 && game != 13) return true;  // the values belong to these two games only
    B_PayAdd.Clear();
    const Integer fourAces = Fmt::ValInt(texts[0]);
    const Integer threeAces = Fmt::ValInt(texts[1]);
    for (Integer row : {4, 5, 6}) B_PayAdd(row) = fourAces;
    for (Integer row : {19, 23}) B_PayAdd(row) = threeAces;
    B_PayAdd(0) = Fmt::ValInt(texts[2]);
    A_PayMulti(1) = Fmt::Val(texts[3]);
    A_PayMulti(2) = Fmt::Val(texts[4]);
    return true;
}

std::array<std::string, 4> Fields_QualifiedCards() {
    return {Fmt::Str(Module_Count::qualifiedpowercard(1)), Fmt::Str(Module_Count::qualifiedpowercard(2)),
            Fmt::Str(A_PayMulti(1)), Fmt::Str(A_PayMulti(2))};
}

bool Store_QualifiedCards(const std::array<std::string, 4>& texts) {
    if (RefuseWhileBusy()) return false;
    Integer failed = 0;
    for (Integer i = 1; i <= 2; ++i) {
        const Integer card = Fmt::ValInt(texts[i - 1]);
        if (card >= kLowestCard && card <= kHighestCard) {
            Module_Count::qualifiedpowercard(i) = card;
        } else {
            failed = i;  // a refused second card is the one named
        }
    }
    A_PayMulti(1) = Fmt::Val(texts[2]);
    A_PayMulti(2) = Fmt::Val(texts[3]);
    return Report(failed);
}

}  // namespace Module1
