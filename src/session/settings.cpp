#include "session/settings.h"

#include "state/settings_state.h"

namespace Session {

RGBColor PaletteColor(int slot) { return Module1::PenColor(slot); }

}  // namespace Session
