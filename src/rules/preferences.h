#pragma once
// The preferences file "Pref1" in the application folder: the nine settings
// of settings_state.h, each value line after its comment lines.
#include "platform/types.h"

namespace Module1 {

// Reads "Pref1" into the nine settings; a UTF-8 byte-order mark at the start
// of the file is skipped. A missing or unreadable file shows
// "Pref1 is not exsist." and leaves every setting 0 but the strategy array
// size, which is then 50000; a missing file is then written with those
// values, so that the next start finds it.
void Read_Preferences();

// Replaces "Pref1" with the settings as they are in memory. The file is
// written beside the old one under a temporary name and renamed over it, so a
// failed write leaves the old file whole; the failure is shown in a message.
// Returns false when the file could not be written.
bool Write_Preferences();

// Ranges the reader holds the settings to.
inline constexpr Integer kPrefMaxSound = 2;      // end-of-analysis signal codes 0..2
inline constexpr Integer kPrefMaxSeparator = 5;  // grid-line codes 0..5
inline constexpr Integer kPrefMinFontSize = 6;   // a font size is 0 (default) or 6..72 points
inline constexpr Integer kPrefMaxFontSize = 72;
inline constexpr Integer kPrefDefaultStrategyArraySize = 50000;
inline constexpr Integer kPrefMaxStrategyArraySize = 2000000;

}  // namespace Module1
