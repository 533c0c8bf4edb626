#pragma once
// A text that names the game and paytable in force, so that two results can
// be told apart by the rules they were counted under.
#include "platform/types.h"

namespace Module1 {

// The game number, the paytable's row count, every pay of every block the
// deck's jokers give (rows 1..N x (jokers + 1)), the joker row multipliers
// and the option values: high-pair rank, qualified ranks and power cards,
// joker and power-card multipliers, the power-ace constants and the
// power-aces and full-paytable switches. Every value is written exactly, so
// equal keys mean equal rules. Pays the array method derives from these
// values when it prepares a run follow from them and are not listed.
String Rules_Key();

}  // namespace Module1
