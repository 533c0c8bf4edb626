#pragma once
// The application's version texts as the engine sees them: the long one is
// written into the header line of every full chart. They match the texts the
// About box shows; a test may set its own.
#include "platform/types.h"

namespace AppInfo {
inline String ShortVersion = "0.1";
inline String LongVersion = "0.1.0";
}  // namespace AppInfo
