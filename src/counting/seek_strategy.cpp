/*
 * Drives one deal through a family of draw counters: classification, entry, counting of all 32
 * holds by falling discard count, valuation and choice of the best hold, with Seek_Strategy adding
 * the winner to F_Count. Discards(0, 0) is the shared count each member reads, so every block of
 * holds sets it first.
 */
#include "counting/seek_strategy.h"

#include "counting/dead_cards.h"
#include "counting/hold_core.h"
#include "platform/platform.h"
#include "state/deal_state.h"

namespace Module_Count {

void Count_All_Holds(const DrawCounter& family) {
    // Keep-all is counted last, once Discards(0, 0) drops to 0.
    Count_Holds_Below_31(family);
    Discards(0, 0) = 0;
    Count_Hold5_DB();
}

void Count_Holds_Below_31(const DrawCounter& family) {
    Discards(0, 0) = 5;
    family.Hold0();
    Platform::YieldPoint();
    Discards(0, 0) = 4;
    for (Integer p = 1; p <= 5; ++p) {
        family.Hold1(p);
        Platform::YieldPoint();
    }
    Discards(0, 0) = 3;
    // n restarts in each size block: pairs get 1 to 10 in lexicographic order, (1,2) first and
    // (4,5) tenth.
    Integer n = 0;
    for (Integer p1 = 1; p1 <= 4; ++p1)
        for (Integer p2 = p1 + 1; p2 <= 5; ++p2) {
            family.Hold2(++n, p1, p2);
            Platform::YieldPoint();
        }
    Discards(0, 0) = 2;
    n = 0;
    for (Integer p1 = 1; p1 <= 3; ++p1)
        for (Integer p2 = p1 + 1; p2 <= 4; ++p2)
            for (Integer p3 = p2 + 1; p3 <= 5; ++p3) {
                family.Hold3(++n, p1, p2, p3);
                Platform::YieldPoint();
            }
    Discards(0, 0) = 1;
    n = 0;
    for (Integer p1 = 1; p1 <= 2; ++p1)
        for (Integer p2 = p1 + 1; p2 <= 3; ++p2)
            for (Integer p3 = p2 + 1; p3 <= 4; ++p3)
                for (Integer p4 = p3 + 1; p4 <= 5; ++p4) {
                    family.Hold4(++n, p1, p2, p3, p4);
                    Platform::YieldPoint();
                }
}

void Value_Holds(const DrawCounter& family) {
    family.Describe();
    Prepare_DB();
    Count_All_Holds(family);
    Calc_EV();
    Choose_Best_Hold();
}

void Seek_Strategy(const DrawCounter& family) {
    Value_Holds(family);
    Accumulate_F_Count();
}

}  // namespace Module_Count
