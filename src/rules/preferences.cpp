#include "rules/preferences.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/arrays.h"
#include "platform/format.h"
#include "platform/platform.h"
#include "platform/text_file.h"
#include "state/settings_state.h"

namespace Module1 {
namespace {

constexpr const char* kFileName = "Pref1";
// The reader has room for 20 values; only the first nine carry settings.
constexpr Integer kValueSlots = 20;

bool IsComment(const std::string& line) { return line.size() >= 2 && line[0] == '/' && line[1] == '/'; }

// No value line comes near this; the rest of a longer one (a file that is
// no preferences file) is skipped, so reading never holds more than this.
constexpr std::size_t kMaxLineLength = 64 * 1024;

// Reads one line ended by LF, CR LF or a lone CR; false at the end of the file.
bool ReadLine(std::istream& in, std::string& line) {
    line.clear();
    int c;
    bool any = false;
    while ((c = in.get()) != std::char_traits<char>::eof()) {
        any = true;
        if (c == '\n') return true;
        if (c == '\r') {
            if (in.peek() == '\n') in.get();
            return true;
        }
        if (line.size() < kMaxLineLength) line.push_back(static_cast<char>(c));
    }
    return any;
}

// The UTF-8 byte-order mark some editors write before the text.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

Integer SoundCode(Integer v) { return std::clamp<Integer>(v, 0, kPrefMaxSound); }

Integer SeparatorCode(Integer v) { return std::clamp<Integer>(v, 0, kPrefMaxSeparator); }

Integer FontSize(Integer v) { return v <= 0 ? 0 : std::clamp<Integer>(v, kPrefMinFontSize, kPrefMaxFontSize); }

std::string PreferencesText();

Integer StrategyArraySize(Integer v) {
    return v > 0 ? std::min(v, kPrefMaxStrategyArraySize) : kPrefDefaultStrategyArraySize;
}

}  // namespace

void Read_Preferences() {
    Arr<Integer, kValueSlots> slot;
    const std::filesystem::path path = Platform::AppFile(kFileName);
    std::error_code ec;
    std::ifstream in;
    if (std::filesystem::is_regular_file(path, ec)) in.open(path, std::ios::binary);
    bool missing = false;
    if (!in.is_open()) {
        Platform::MsgBox("Pref1 is not exsist.");
        missing = !std::filesystem::exists(std::filesystem::symlink_status(path, ec));
    } else {
        Integer count = 0;
        std::string line;
        bool first = true;
        while (count < kValueSlots && ReadLine(in, line)) {
            // A mark before the text is no part of the first line.
            if (first && line.starts_with(kByteOrderMark)) line.erase(0, kByteOrderMark.size());
            first = false;
            if (IsComment(line)) continue;
            slot(++count) = Fmt::ValInt(line);
        }
    }
    V_DefaultGameKind = slot(1);
    V_Sound = SoundCode(slot(2));
    V_StrategyHSeparator = SeparatorCode(slot(3));
    V_StrategyVSeparator = SeparatorCode(slot(4));
    V_FontSize_Anyhand = FontSize(slot(5));
    V_FontSize_Paytable = FontSize(slot(6));
    V_FontSize_Strategy = FontSize(slot(7));
    V_FontSize_HandDetail = FontSize(slot(8));
    V_StrategyArraySize = StrategyArraySize(slot(9));
    // The defaults are written at once, so the message shows at the first
    // start only. A folder that takes no file is no reason for a second
    // message: the next start simply tries again.
    if (missing) Platform::ReplaceTextFile(path, PreferencesText());
}

bool Write_Preferences() {
    const bool ok = Platform::ReplaceTextFile(Platform::AppFile(kFileName), PreferencesText());
    if (!ok) {
        Platform::MsgBox("Pref1 could not be saved.");
    }
    return ok;
}

namespace {

std::string PreferencesText() {
    auto value = [](Integer v) { return Fmt::Str(v); };
    const std::string lines[] = {
        "//Tessarine QUIL Preferences",
        "//Default Game Kind",
        "// 1:Jacks or Better",
        "// 2:Kings or Better",
        "// 3:Double Bonus",
        "// 4:Double Double Bonus",
        "// 5:Double Double Jackpot",
        "// other games are available",
        "// 0:Jacks or Better",
        value(V_DefaultGameKind),
        "//Sounds when analysis done",
        "// 0:None",
        "// 1:System Beep",
        "// 2:Melody",
        value(V_Sound),
        "//Strategy Holizontal Separator",
        "// 0:Default",
        "// 1:None",
        "// 2:Thin Dotted Line",
        "// 3:Thin Solid Line",
        "// 4:Thick Solid Line",
        "// 5:Thin Double Solid Line",
        value(V_StrategyHSeparator),
        "//Strategy Vertical Separator",
        value(V_StrategyVSeparator),
        "//Font Size (Any Hand Window)",
        value(V_FontSize_Anyhand),
        "//Font Size (Paytable)",
        value(V_FontSize_Paytable),
        "//Font Size (Strategy)",
        value(V_FontSize_Strategy),
        "//Font Size (Hand Detail)",
        value(V_FontSize_HandDetail),
        "//Array Method Parameters",
        "//Strategy Array Size",
        value(V_StrategyArraySize),
        "//end",
    };

    std::string text;
    for (const std::string& line : lines) text += line + '\n';
    return text;
}

}  // namespace

}  // namespace Module1
