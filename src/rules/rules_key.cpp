/*
 * Builds the rules key as a run of numbers, each followed by a space and written with
 * std::to_chars in its shortest round-trip form, grouped under labelled sections: game and counts,
 * pays, row multipliers, then options.
 */
#include "rules/rules_key.h"

#include <charconv>

#include "state/game_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"

namespace Module1 {
namespace {

// The shortest text that reads back as the same Double.
void Put(String& key, double value) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    key.append(buf, res.ptr);
    key += ' ';
}

}  // namespace

String Rules_Key() {
    String key;
    Put(key, Module_Count::gamekind);
    Put(key, N_HandswithReturn);
    Put(key, N_Jokers);
    Put(key, HighPair);
    const Integer n = N_HandswithReturn;
    key += "| pays ";
    // The pays cover every joker block: with 9 rows and 2 jokers, rows 1..27 are written, never
    // past kMaxRow.
    for (Integer r = 1; r <= n * (N_Jokers + 1) && r <= kMaxRow; ++r) Put(key, RHO(r));
    key += "| row multipliers ";
    for (Integer r = 1; r <= n && r <= kMaxRow; ++r) Put(key, RHOM(r));
    key += "| options ";
    for (Integer i = 1; i <= 3; ++i) Put(key, J_PayMulti(i));
    // A_PayMulti is written from index 0, so its element 0 is part of the key too.
    for (Integer i = 0; i <= 2; ++i) Put(key, A_PayMulti(i));
    for (Integer i = 0; i <= B_PayAdd.UBound(); ++i) Put(key, B_PayAdd(i));
    for (Integer i = 1; i <= 3; ++i) Put(key, Module_Count::qualifiedquads(i));
    for (Integer i = 1; i <= 2; ++i) Put(key, Module_Count::qualifiedpowercard(i));
    Put(key, Module2::F_PowerAces ? 1 : 0);
    Put(key, Module2::F_SetFullPayTable ? 1 : 0);
    return key;
}

}  // namespace Module1
