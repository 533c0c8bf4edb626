#include "counting/sf_windows.h"

#include "state/tables.h"

namespace Module_Investigating {
namespace {

using Table = Arr2<Integer, 13, 13>;

// Marks rank r as a dead card of suit 1, keeping the row and column counts
// the way a dealt-and-discarded card does.
void MarkDead(DeadCards& dead, Integer r) {
    dead(r, 1) = 1;
    dead(r, 0) = 1;
    dead(0, 1) += 1;
}

template <typename Count>
void FillWindowTable(Table& table, Count count) {
    table.Clear();
    DeadCards dead;
    table(0, 0) = count(dead);
    for (Integer i = 1; i <= 13; ++i) {
        dead.Clear();
        MarkDead(dead, i);
        table(i, 0) = count(dead);
    }
    for (Integer i = 1; i <= 12; ++i) {
        for (Integer j = i + 1; j <= 13; ++j) {
            dead.Clear();
            MarkDead(dead, i);
            MarkDead(dead, j);
            table(i, j) = count(dead);
        }
    }
}

}  // namespace

Integer Countup_SF_hold0(const DeadCards& dead) {
    // A run of g consecutive live ranks between two dead ones (bounds 0 and
    // 14) holds g - 4 windows when g >= 5.
    Integer sum = 0;
    Integer last = 0;
    for (Integer r = 1; r <= 13; ++r) {
        if (dead(r, 1) == 1) {
            if (r - last > 5) sum += r - last - 5;
            last = r;
        }
    }
    if (14 - last > 5) sum += 14 - last - 5;
    return sum;
}

Integer Countup_SF_hold0_J(const DeadCards& dead) {
    Integer count = 0;
    for (Integer w = 1; w <= 9; ++w) {
        Integer marked = 0;
        for (Integer r = w; r <= w + 4; ++r) marked += dead(r, 1) == 1 ? 1 : 0;
        // The joker stands for one of the four upper ranks; the lowest rank
        // of a window is never its place.
        for (Integer q = w + 1; q <= w + 4; ++q) {
            if (marked - (dead(q, 1) == 1 ? 1 : 0) == 0) ++count;
        }
    }
    return count;
}

void Set_K_SF() { FillWindowTable(Module_Count::K_SF, Countup_SF_hold0); }

void Set_K_SF_J() { FillWindowTable(Module_Count::K_SF_J, Countup_SF_hold0_J); }

}  // namespace Module_Investigating
