/*
 * Copies the preference values between the engine's Module1 globals and a Settings value. It also
 * turns the sound setting into an end signal and reads or writes the strategy palette's PenColor
 * slots in place. Changes take effect at once, and only SavePreferences writes them out, through
 * Write_Preferences.
 */
#include "session/settings.h"

#include "platform/platform.h"
#include "rules/preferences.h"
#include "session/startup.h"
#include "state/settings_state.h"

namespace Session {

Settings CurrentSettings() {
    Settings s;
    s.sound = Module1::V_Sound;
    s.strategyHSeparator = Module1::V_StrategyHSeparator;
    s.strategyVSeparator = Module1::V_StrategyVSeparator;
    s.fontSizeAnyhand = Module1::V_FontSize_Anyhand;
    s.fontSizePaytable = Module1::V_FontSize_Paytable;
    s.fontSizeStrategy = Module1::V_FontSize_Strategy;
    s.fontSizeHandDetail = Module1::V_FontSize_HandDetail;
    return s;
}

void ApplySettings(const Settings& s) {
    Module1::V_Sound = s.sound;
    Module1::V_StrategyHSeparator = s.strategyHSeparator;
    Module1::V_StrategyVSeparator = s.strategyVSeparator;
    Module1::V_FontSize_Anyhand = s.fontSizeAnyhand;
    Module1::V_FontSize_Paytable = s.fontSizePaytable;
    Module1::V_FontSize_Strategy = s.fontSizeStrategy;
    Module1::V_FontSize_HandDetail = s.fontSizeHandDetail;
}

void RestoreDefaultSettings() { ApplySettings({1, 2, 2, 10, 12, 12, 10}); }

bool SavePreferences() { return Module1::Write_Preferences(); }

void PlayEndSignal() {
    // Any other value, 0 included, gives no signal.
    if (Module1::V_Sound == 1) {
        Platform::Beep();
    } else if (Module1::V_Sound == 2) {
        Platform::PlayEndSound();
    }
}

RGBColor PaletteColor(int slot) { return Module1::PenColor(slot); }
// PenColor(slot) is assigned through, so the slot must lie in 0..20.
void SetPaletteColor(int slot, RGBColor colour) { Module1::PenColor(slot) = colour; }

void DefaultPalette() { Module1::Set_Color(); }

void AlternativePalette() {
    using Module1::PenColor;
    // Slots 9..18 are not written and keep whatever they held, default or edited.
    PenColor(0) = {0, 0, 0};
    PenColor(1) = {255, 159, 159};
    PenColor(2) = {159, 207, 255};
    PenColor(3) = {159, 207, 159};
    PenColor(4) = {159, 207, 111};
    PenColor(5) = {207, 159, 207};
    PenColor(6) = {207, 159, 111};
    PenColor(7) = {255, 111, 0};
    PenColor(8) = {111, 0, 159};
    PenColor(19) = {207, 207, 207};
    PenColor(20) = {0, 0, 0};
}

}  // namespace Session
