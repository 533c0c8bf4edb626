#pragma once
// A use case that declines to act hands back a refusal: the program's own
// text and whether the beep goes with it. The window shows it (Show) when
// and where it decides to; nothing has changed when a refusal comes back,
// unless the use case says otherwise.
#include "platform/types.h"

namespace Session {

struct Refusal {
    String text;
    bool beep = false;
    bool operator==(const Refusal&) const = default;
};

// The beep when the refusal carries one, then the message when it has one
// (a refusal may be the beep alone).
void Show(const Refusal& refusal);

}  // namespace Session
