#pragma once
// The settings the windows show and store: the strategy lists' palette,
// and the look of the result lists (text sizes, grid lines, palette) as the
// settings give it now, for the lists' painting.
#include <array>
#include <cstddef>

#include "platform/types.h"

namespace Session {

// The colour of a palette slot, 0..20.
RGBColor PaletteColor(int slot);

// ---- the look of the lists ----

// Which setting sizes a list's text.
enum class ListFont { Anyhand, Paytable, Strategy, HandDetail };

struct ListStyle {
    std::array<Integer, 4> fontSize{};  // points by ListFont; 0 the toolkit's own size
    // Grid lines of the strategy lists: 0 the toolkit's grid, 1 none, 2 thin
    // dotted, 3 thin solid, 4 thick solid, 5 thin double.
    Integer hSeparator = 0;
    Integer vSeparator = 0;
    std::array<RGBColor, 21> palette{};  // entries 0..20

    Integer FontSize(ListFont font) const { return fontSize[static_cast<std::size_t>(font)]; }
    // Entry i of the palette; an entry outside 0..20 gives entry 19.
    RGBColor Pen(Integer i) const { return palette[static_cast<std::size_t>(i >= 0 && i <= 20 ? i : 19)]; }
};

// The settings and palette in force. They change only on the GUI thread
// (the settings dialog), so the lists read them whenever they paint.
ListStyle CurrentListStyle();

}  // namespace Session
