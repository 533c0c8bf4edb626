#include "session/settings.h"

#include "state/settings_state.h"

namespace Session {

RGBColor PaletteColor(int slot) { return Module1::PenColor(slot); }

ListStyle CurrentListStyle() {
    ListStyle style;
    style.fontSize = {Module1::V_FontSize_Anyhand, Module1::V_FontSize_Paytable, Module1::V_FontSize_Strategy,
                      Module1::V_FontSize_HandDetail};
    style.hSeparator = Module1::V_StrategyHSeparator;
    style.vSeparator = Module1::V_StrategyVSeparator;
    for (Integer i = 0; i <= 20; ++i) style.palette[static_cast<std::size_t>(i)] = Module1::PenColor(i);
    return style;
}

}  // namespace Session
