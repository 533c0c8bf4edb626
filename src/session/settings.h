#pragma once
// The settings the windows show and store: the sound at the end of an
// analysis, the grid lines and font sizes of the lists (the preferences
// file's values), and the strategy lists' palette, which is never saved.
#include "platform/types.h"

namespace Session {

// The preferences the Settings window edits, as they are in force.
struct Settings {
    Integer sound = 0;               // 0 none, 1 the system beep, 2 the end-of-analysis melody
    // Grid lines: 0 the lists' own, 1 none, 2 thin dotted, 3 thin solid, 4 thick
    // solid, 5 thin double.
    Integer strategyHSeparator = 0;
    Integer strategyVSeparator = 0;
    Integer fontSizeAnyhand = 0;  // points; 0 the platform's size
    Integer fontSizePaytable = 0;
    Integer fontSizeStrategy = 0;
    Integer fontSizeHandDetail = 0;
    bool operator==(const Settings&) const = default;
};
Settings CurrentSettings();
// In effect at once; saved only by SavePreferences.
void ApplySettings(const Settings& settings);
// "Set Default": sound 1, both grid lines 2, font sizes 10, 12, 12 and 10.
void RestoreDefaultSettings();
// Writes the preferences file from the settings in force; a failed write has
// been reported and gives false (the settings stay in effect).
bool SavePreferences();

// The signal of the end of an analysis by the sound setting: the beep, the
// melody or nothing.
void PlayEndSignal();

// The colour of a palette slot, 0..20.
RGBColor PaletteColor(int slot);
void SetPaletteColor(int slot, RGBColor colour);
// The default palette, as the start-up sets it.
void DefaultPalette();
// The alternative palette ("Set Default" with Shift): slots 0..8, 19 and 20.
void AlternativePalette();

}  // namespace Session
