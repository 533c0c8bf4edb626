#pragma once
// What the result blocks of a game's totals stand for. A game's row in the
// game table names its blocks; the totals record, the array method's charts
// and block rules all speak of them in these terms.

namespace Module_Count {

enum class ResultBlocks {
    None,            // block 0 alone
    Jokers,          // block k: final hands made with k jokers
    PowerAces,       // block k: final hands holding k of the black aces
    QualifiedCards,  // block k: final hands holding k qualified power cards
};

}  // namespace Module_Count
