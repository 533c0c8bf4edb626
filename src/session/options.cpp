#include "session/options.h"

#include "rules/rule_options.h"
#include "session/game.h"
#include "session/game_events.h"
#include "session/pay_schedule.h"
#include "state/game_state.h"
#include "state/module2_state.h"

namespace Session {
namespace {

// Stores through the engine's Apply function unless an analysis runs; a
// failed field becomes the refusal that names it.
template <class Apply, class Texts>
std::optional<Refusal> Store(Apply apply, const Texts& texts) {
    if (std::optional<Refusal> busy = OptionChangeRefusal()) return busy;
    const Integer failed = apply(texts);
    if (failed == 0) return std::nullopt;
    return Refusal{Module1::InvalidFieldMessage(failed), true};
}

}  // namespace

String HighPairField() { return Module1::Field_HighPair(); }
std::optional<Refusal> StoreHighPair(const String& text) { return Store(Module1::Apply_HighPair, text); }

std::array<String, 3> QualifiedQuadsFields() { return Module1::Fields_QualifiedQuads(); }
std::optional<Refusal> StoreQualifiedQuads(const std::array<String, 3>& texts) {
    return Store(Module1::Apply_QualifiedQuads, texts);
}

std::array<String, 3> JokerMultiFields() { return Module1::Fields_JokerMulti(); }
std::optional<Refusal> StoreJokerMulti(const std::array<String, 3>& texts) {
    const Arr<Double, 4> before = Module1::J_PayMulti;
    std::optional<Refusal> refusal = Store(Module1::Apply_JokerMulti, texts);
    // New multipliers stored while the full paytable shows: its joker blocks
    // become those they derive, so the multipliers are in force, and the
    // schedule shows them. A "Done" that changes none keeps the pays typed
    // into the blocks.
    if (!refusal && FullPaytable() && !(Module1::J_PayMulti == before)) {
        Window_Main::ResetFullPayBlocks();
        Window_Main::PaysChanged();
        TellPaytableChanged();
    }
    return refusal;
}

std::array<String, 5> PowerAcesFields() { return Module1::Fields_PowerAces(); }
std::optional<Refusal> StorePowerAces(const std::array<String, 5>& texts) {
    return Store(Module1::Apply_PowerAces, texts);
}

std::array<String, 4> QualifiedCardsFields() { return Module1::Fields_QualifiedCards(); }
std::optional<Refusal> StoreQualifiedCards(const std::array<String, 4>& texts) {
    return Store(Module1::Apply_QualifiedCards, texts);
}

bool PowerAces() { return Module2::F_PowerAces; }
std::optional<Refusal> SetPowerAces(bool on) {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    Module2::F_PowerAces = on;
    return std::nullopt;
}

}  // namespace Session
