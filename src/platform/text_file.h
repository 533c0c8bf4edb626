#pragma once
// Replacing a text file whole: the text goes to a temporary file beside the
// target, which is then renamed over it, so a failed or interrupted write
// never leaves half a file and the old one stays as it was. The temporary
// file is created new (never opened through a link planted at its name) and
// its data is synced to disk before the rename.
#include <filesystem>
#include <string>

namespace Platform {

// Returns false (the old file untouched, the temporary one removed) when the
// file could not be written or renamed.
bool ReplaceTextFile(const std::filesystem::path& path, const std::string& text);

}  // namespace Platform
