#pragma once
// State of the array method: switches other parts of the program read or set,
// the subset-count tables, the per-hold results of one evaluation and the
// whole-game accumulators.
#include <mutex>
#include <vector>

#include "platform/arrays.h"
#include "platform/types.h"

namespace Module2 {

// What the subset-count tables depend on: the game, every rule value that
// changes how a hand is classified, the deck, the block count and the pays
// the classifier weighs. Tables built for one key serve while the current
// rules give the same key.
struct TablesKey {
    Integer game = 0;
    Integer rulesLoad = 0;  // which rule load the game came from
    std::vector<Boolean> flags;  // the 17 rule flags
    Integer highPair = 0;
    Integer qualifiedRanks[3] = {0, 0, 0};
    Integer qualifiedCards[2] = {0, 0};
    Integer jokers = 0;
    Integer rows = 0;  // N
    Integer blocks = 0;
    Integer order3K[4] = {0, 0, 0, 0};
    Integer order4K[4] = {0, 0, 0, 0};
    std::vector<Double> comparedPays;  // block-0 pays of the rows the classifier compares
    bool operator==(const TablesKey&) const = default;
};

// "The subset-count tables are valid": true while the key they were built
// for equals the key of the rules in force. Assigning true records the
// current key (the preparation does so after a complete fill); assigning
// false forgets it. Safe to read from any thread.
class TablesValidity {
public:
    bool load() const;
    operator bool() const { return load(); }  // NOLINT: reads like the flag it replaces
    TablesValidity& operator=(bool valid);

private:
    mutable std::mutex lock_;
    bool stored_ = false;
    TablesKey key_;
};

inline TablesValidity F_AlreadyFillArray;
inline Boolean F_ArrayMethod = false;       // the game window's "Array Methd" box
inline Boolean F_CompressedMemory = false;  // "Compressed Memory" (copied; one layout serves every game)
inline Boolean F_PowerAces = false;         // menu "Power Aces..."
inline Boolean F_SetFullPayTable = false;   // menu "Set Full Paytable"
inline String fname_str_genius = "Strategy_Genius";
inline String fname_str_elem = "Elem_Strategy";

// ---- subset-count tables ----
// Row of a card set: the card itself for Array2, the lexicographic rank
// Calc_Adr of the ascending cards among the sets of that size of the deck's
// D_Cards cards for Array3..Array5. Column: the result index 1..Q (column 0
// stays 0), innermost, so the counts of one card set are contiguous.
inline DynArr<Int64> Array1;   // (e): hands of the deck ending as e
inline DynArr2<Int32> Array2;  // (card, e)
inline DynArr2<Int16> Array3;  // (rank of a pair, e)
inline DynArr2<Int16> Array4;  // (rank of a triple, e)
inline DynArr2<Int8> Array5;   // (rank of a quadruple, e)
inline Arr2<Integer, 55, 5> CombinC;  // C(i, j) for 1 <= i <= 55, 1 <= j <= 5; 0 in row and column 0
// What the tables were sized for: cards of the deck, paytable rows N, result
// blocks and result indexes Q = N x blocks.
inline Integer D_Cards = 0;
inline Integer N_Rows = 0;
inline Integer N_Blocks = 0;
inline Integer Q_Results = 0;

// ---- one evaluation: per hold pattern h = 0..31 (element 32 holds no hold) ----
// What valuing one deal writes. The hand window and a run on one thread use
// the module's own (MainEvaluation, named below as the module variables); each
// worker of a parallel whole-game run values its deals into its own.
struct Evaluation {
    DynArr2<Int64> C_Count;  // (h, e): final hands of hold h ending as e
    Arr<Int64, 32> C_EV;     // expected return x L
    Arr<Int64, 32> C_Hit;    // probability of a paying result x L
    Arr<Int64, 32> C_Mom;    // sum over e of count x e x k_drawLCM(h)
    Integer C_Best = 0;      // the best hold
    Integer C_Dealt = 0;     // result index of the dealt hand (e0)
};
// ---- whole-game accumulators, by result index ----
// A worker of a parallel run adds into its own; the frame adds them up.
struct GameSums {
    Arr<Int64, 600> F_Count;
    Arr2<Int64, 600, 5> F_Count_d;  // split by the cards the best hold keeps
};

inline Evaluation MainEvaluation;
inline DynArr2<Int64>& C_Count = MainEvaluation.C_Count;
inline Arr<Int64, 32>& C_EV = MainEvaluation.C_EV;
inline Arr<Int64, 32>& C_Hit = MainEvaluation.C_Hit;
inline Arr<Int64, 32>& C_Mom = MainEvaluation.C_Mom;
inline Integer& C_Best = MainEvaluation.C_Best;
inline Integer& C_Dealt = MainEvaluation.C_Dealt;
inline Arr<Int64, 32> k_drawLCM;  // (h): L / draws of hold h; (31) = L (read-only during a run)

inline GameSums MainSums;
inline Arr<Int64, 600>& F_Count = MainSums.F_Count;
inline Arr2<Int64, 600, 5>& F_Count_d = MainSums.F_Count_d;
inline Int64 phase = 0;
inline Int32 stage = 0;
inline Int32 k_strategy_size = 0;

}  // namespace Module2
