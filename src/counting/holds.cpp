/*
 * Renders the 32 hold patterns of Holds::kKeptMask for the current deal: a text for each hold, and
 * the kept-position flags of one hold.
 */
#include "counting/holds.h"

#include "state/hand_state.h"
#include "state/results.h"

namespace Module_Count {

void Generate_Index() {
    const String& dealt = Module1::Dealthand;
    C_Hands(0) = "-----";
    for (int h = 1; h <= 30; ++h) {
        String text;
        for (int p = 1; p <= 5; ++p) {
            std::size_t at = static_cast<std::size_t>(p - 1);
            // A position past the end of Dealthand prints '-'.
            text += Holds::Keeps(h, p) && at < dealt.size() ? dealt[at] : '-';
        }
        C_Hands(h) = text;
    }
    C_Hands(31) = dealt;
}

void MaxEVstgy_2_holdcard(Integer h) {
    // An h outside 0..31 clears every flag.
    for (int p = 1; p <= 5; ++p) Hold_EVstrategy(p) = h >= 0 && h <= 31 && Holds::Keeps(h, p);
}

}  // namespace Module_Count
