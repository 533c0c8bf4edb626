#pragma once
// The application's version texts, shown by the About box and written into
// the header line of every full chart.
#include "platform/types.h"

namespace App {
inline String ShortVersion = "0.1.0";
inline String LongVersion = "Tessarine QUIL 0.1.0";
}  // namespace App
