#pragma once
// The current game: names, deck, rule flags, paytable and game parameters.
// Every rule setter rewrites the names, the deck, all seventeen flags, the
// high-pair rank and its own paytable rows and map entries; rows above
// N_HandswithReturn and map entries of ids the game does not use keep what an
// earlier game wrote, and no reader looks at them.
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module1 {

// Largest row index of the paytable, result blocks included, and largest hand
// id the map can be asked for (block ids add 100 per block).
inline constexpr long kMaxRow = 600;
inline constexpr long kMaxHandId = 400;

// ---- current game and deck ----
inline String Rule_Name;              // long name, e.g. "JACKS OR BETTER"
inline String Rule_Name_S;            // short code, e.g. "JB"
inline Integer N_Jokers = 0;          // jokers in the deck, 0..3
inline Integer HighPair = 0;          // lowest paying pair rank (1 aces only, n: n..K and A, 0 none)
inline Integer N_HandswithReturn = 0; // paytable rows N, the last one paying hand id 0
inline Integer N_HandswithReturn_J = 0; // joker categories of the one-joker counter

// ---- rule flags, in the program's order ----
inline Boolean R_DucesWild = false;
inline Boolean R_SevensWild = false;
inline Boolean F_JacksorBetter = false;
inline Boolean F_KingsorBetter = false;
inline Boolean F_AcesorBetter = false;
inline Boolean F_JokerAnything = false;
inline Boolean F_JokerRoyal = false;
inline Boolean F_ThreeJA = false;
inline Boolean F_BonusQuads = false;
inline Boolean F_HighKicker = false;
inline Boolean F_LowKicker = false;
inline Boolean F_AceKicker = false;
inline Boolean F_WheelSF = false;
inline Boolean F_Ranked3K = false;
inline Boolean F_QuadsDetail = false;
inline Boolean F_2PwJB = false;
inline Boolean F_4KwThreeDecues = false;

// ---- paytable ----
inline Arr<Integer, kMaxRow> RH;      // hand id paid by row r
inline Arr<Double, kMaxRow> RHO;      // pay of row r per unit bet
inline Arr<Double, kMaxRow> RHOM;     // multiplier of row r when the final hand uses a joker
inline Arr<Integer, kMaxHandId> InvRH;  // row that pays hand id i

// ---- game parameters ----
inline Arr<Double, 4> J_PayMulti;     // 1..3: multiplier of a hand made with 1, 2, 3 jokers
inline Arr<Double, 4> A_PayMulti;     // 0: no power card; 1, 2: one and two power cards
inline Arr<Integer, 60> B_PayAdd;     // per row: the part of the pay power cards leave alone
inline Arr<Integer, 4> RHO_Order_3K;  // priority of the rank groups wild cards complete to trips
inline Arr<Integer, 4> RHO_Order_4K;  // ... and to quads

}  // namespace Module1
