#pragma once
// Switches of the array method that other parts of the program read or set.
#include <atomic>

#include "platform/types.h"

namespace Module2 {

// The subset-count tables hold the counts for the rules in force. Cleared by
// every rule load and by every change that alters how hands are classified.
inline std::atomic<bool> F_AlreadyFillArray{false};
inline Boolean F_ArrayMethod = false;       // the game window's "Array Methd" box
inline Boolean F_CompressedMemory = false;  // "Compressed Memory"
inline Boolean F_PowerAces = false;         // menu "Power Aces..."
inline Boolean F_SetFullPayTable = false;   // menu "Set Full Paytable"
inline String fname_str_genius = "Strategy_Genius";
inline String fname_str_elem = "Elem_Strategy";

}  // namespace Module2
