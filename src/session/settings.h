#pragma once
// The settings the windows show and store: the strategy lists' palette.
#include "platform/types.h"

namespace Session {

// The colour of a palette slot, 0..20.
RGBColor PaletteColor(int slot);

}  // namespace Session
