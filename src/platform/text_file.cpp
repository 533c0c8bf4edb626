#include "platform/text_file.h"

#include <fstream>
#include <system_error>

namespace Platform {

bool ReplaceTextFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    bool ok;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        ok = out.is_open();
        if (ok) {
            out.write(text.data(), static_cast<std::streamsize>(text.size()));
            out.close();
            ok = !out.fail();
        }
    }
    std::error_code ec;
    if (ok) {
        std::filesystem::rename(temp, path, ec);
        ok = !ec;
    }
    if (!ok) std::filesystem::remove(temp, ec);
    return ok;
}

}  // namespace Platform
