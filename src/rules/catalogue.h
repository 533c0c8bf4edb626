#pragma once
// The hand catalogue: display name HS(id) and short code HSS(id) of every
// hand id. Filled once at start-up; ids without an entry read as empty text.
#include "platform/arrays.h"
#include "platform/types.h"
#include "state/game_state.h"

namespace Module1 {

inline Arr<String, kMaxHandId> HS;
inline Arr<String, kMaxHandId> HSS;

void Set_Hands();

// Bounds-safe lookups for ids computed at run time (per-kicker ids reach 269,
// block ids add 100 per block): an id outside the catalogue reads as "".
const String& HandName(long id);
const String& HandCode(long id);

}  // namespace Module1
