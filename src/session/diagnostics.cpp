/*
 * Serves the diagnostics window from the engine's shared state. It reads and clears LogString,
 * reads and writes the current hand's D_cards, and checks typed card numbers before they become a
 * hand. It also builds two reports: the K_SF and K_SF_J tables, and HRank with the XJoker flags.
 * RecountKConstants and WriteInfoReport store a report in LogString, replacing its whole text.
 */
#include "session/diagnostics.h"

#include <algorithm>

#include "counting/sf_windows.h"
#include "platform/format.h"
#include "rules/rule_options.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/settings_state.h"
#include "state/tables.h"

namespace Session {
namespace {

// One table of the K constants report: (0,0), the row (i,0) and the
// triangle (i,j), i < j.
template <class Table>
void Append(String& out, const char* name, const Table& k) {
    const String cr = "\r";
    const String tab = "\t";
    out += String(name) + "(0,0)=" + Fmt::Str(k(0, 0)) + cr;
    out += String(name) + "(i,0)" + cr;
    for (int i = 1; i <= 13; ++i) out += Fmt::Str(k(i, 0)) + tab;
    out += cr;
    out += String(name) + "(i,j)" + cr;
    for (int i = 1; i <= 12; ++i) {
        out += Fmt::Str(i) + tab + ":" + tab;
        for (int j = i + 1; j <= 13; ++j) out += Fmt::Str(k(i, j)) + tab;
        out += cr;
    }
}

}  // namespace

bool AdvancedWindowShown() { return Module1::F_Show_AdvancedWindow; }
void SetAdvancedWindowShown(bool shown) { Module1::F_Show_AdvancedWindow = shown; }

String DiagnosticsLog() { return Module1::LogString; }
void ClearDiagnosticsLog() { Module1::LogString.clear(); }

std::array<Integer, 5> CurrentHandCards() {
    std::array<Integer, 5> cards{};
    for (Integer i = 1; i <= 5; ++i) cards[static_cast<std::size_t>(i - 1)] = Module1::D_cards(i);
    return cards;
}

TypedHand ReadTypedHand(const std::array<String, 5>& texts) {
    TypedHand typed;
    // The highest valid card grows with the deck; e.g. two jokers allow 1..54.
    const Integer top = 52 + Module1::N_Jokers;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const Integer card = Fmt::ValInt(texts[i]);
        const auto before = typed.cards.begin() + static_cast<long>(i);
        // A duplicate is checked only against earlier fields, so the later of two equal numbers is
        // the one refused; e.g. 5, 9, 5 refuses field 3.
        if (card < 1 || card > top || std::find(typed.cards.begin(), before, card) != before) {
            // The refusal stops the read: cards already taken stay in typed.cards, and later
            // fields are not checked.
            typed.refusal = Refusal{Module1::InvalidFieldMessage(static_cast<Integer>(i) + 1), true};
            return typed;
        }
        typed.cards[i] = card;
    }
    return typed;
}

void SetCurrentHandCards(const std::array<Integer, 5>& cards) {
    for (Integer i = 1; i <= 5; ++i) Module1::D_cards(i) = cards[static_cast<std::size_t>(i - 1)];
}

String KConstantsReport() {
    String out;
    Append(out, "K_SF", Module_Count::K_SF);
    Append(out, "K_SF_J", Module_Count::K_SF_J);
    return out;
}

String InfoReport() {
    String out = "HRank: " + Fmt::Str(Module1::HRank) + "\n" + "XJoker(i): ";
    // One digit per position: under the mask "#" a 0 would print nothing and
    // the flags would lose their positions.
    for (int i = 1; i <= 5; ++i) out += Fmt::Str(Module_Count::XJoker(i));
    return out;
}

void RecountKConstants() {
    // Both tables are counted afresh before KConstantsReport reads them, so the log shows the new
    // counts.
    Module_Investigating::Set_K_SF();
    Module_Investigating::Set_K_SF_J();
    Module1::LogString = KConstantsReport();
}

void WriteInfoReport() { Module1::LogString = InfoReport(); }

}  // namespace Session
