#pragma once
// Shape and scale of the array method's subset-count tables: the binomial
// table, the rank of a card set, the result blocks of a game, the two index
// spaces of the result blocks, the sizing and the exact scale L.
#include "platform/types.h"

namespace Module2 {

// CombinC(i, j) = C(i, j) for 1 <= i <= 55 and 1 <= j <= 5; row 0 and column
// 0 hold 0.
void Make_CombinC();

// The 1-based lexicographic rank of the ascending cards c1 < .. < ck (each in
// 1..n, n <= 55) among all k-card sets of cards 1..n, for k = 2, 3, 4; the
// cards beyond the k-th are ignored. 0 for any other k. Reads CombinC.
Integer Calc_Adr(Integer c1, Integer c2, Integer c3, Integer c4, Integer n, Integer k);

// Result blocks of a game: 3 by the power cards a hand holds in the
// qualified-card games (45, 58), and in the power-aces games (12, 13) while
// "Power Aces" is on; else one block per number of jokers a hand can hold.
Integer Blocks(Integer game);
Integer Blocks();  // of the game in force

// The two index spaces of the result blocks. Result index e = j + N x k
// (the tables, C_Count, F_Count, the block pays RHO) and row id j + 100 x k
// (Total_Count, the block copies of RH and RHOM, the hand-id map), for row
// j = 1..N of block k. A game with more than one block has N <= 100.
Integer RowIdOfResultIndex(Integer e, Integer rows, Integer blocks);
Integer ResultIndexOfRowId(Integer id, Integer rows, Integer blocks);

// Sizes the tables and C_Count for the game in force (D_Cards, N_Rows,
// N_Blocks, Q_Results), every count zero. Throws std::bad_alloc when the
// memory is not there; the tables are then left empty.
void ReDim_Array();
// Empties every table (also after a failed preparation).
void ReleaseTables();

// k_drawLCM(h) = L / C(47 + N_Jokers, 5 - kept(h)), L the least common
// multiple of C(47 + N_Jokers, 0..5): a count of hold h times k_drawLCM(h)
// is exact on the common scale L. Element 32 is not written.
void Set_k_drawLCM();
Int64 DrawLCM(Integer unseen);  // L for that many unseen cards

}  // namespace Module2
