/*
 * Tests that Module1::Write_Preferences and Module1::Read_Preferences carry nine global settings
 * through a text file named Pref1 in the recording host's folder. The fixture fills the globals
 * with 7 before each case, so any value a read fails to set would show. It then writes raw bytes
 * to the file, calls the reader, and compares the nine globals with an expected tuple while
 * checking the host's recorded messages. Cases cover the exact written text, round trips, missing
 * files and folders, line-end styles, byte-order marks, clamping, random bytes, and failed writes
 * that must leave the old file whole.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "rules/preferences.h"
#include "state/settings_state.h"
#include "support/recording_host.h"

namespace {

using Settings = std::array<Integer, 9>;

// Reads the globals in the order their value lines appear in the file (the writer test puts 58, 2,
// 3 … 20000 in that order), so index i of a Settings is the (i+1)th value line.
Settings Current() {
    using namespace Module1;
    return {V_DefaultGameKind,   V_Sound,           V_StrategyHSeparator,
            V_StrategyVSeparator, V_FontSize_Anyhand, V_FontSize_Paytable,
            V_FontSize_Strategy, V_FontSize_HandDetail, V_StrategyArraySize};
}

// Uses the same order as Current, so Assign(s) followed by Current() gives back s.
void Assign(const Settings& s) {
    using namespace Module1;
    V_DefaultGameKind = s[0];
    V_Sound = s[1];
    V_StrategyHSeparator = s[2];
    V_StrategyVSeparator = s[3];
    V_FontSize_Anyhand = s[4];
    V_FontSize_Paytable = s[5];
    V_FontSize_Strategy = s[6];
    V_FontSize_HandDetail = s[7];
    V_StrategyArraySize = s[8];
}

class Preferences : public ::testing::Test {
protected:
    void SetUp() override { Assign({7, 7, 7, 7, 7, 7, 7, 7, 7}); }  // stale values a read must replace

    // Rebuilt from host.folder on every call, so a test that appends a missing folder name to
    // host.folder moves the file path with it.
    std::filesystem::path File() const { return host.folder / "Pref1"; }
    // Binary mode keeps CR and CR LF bytes exactly as each case spells them, and the stream
    // truncates whatever the file held before.
    void WriteFile(const std::string& bytes) const {
        std::ofstream out(File(), std::ios::binary);
        out << bytes;
    }
    std::string ReadFile() const {
        std::ifstream in(File(), std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    // Reads and checks that no message was shown.
    Settings ReadQuietly() {
        Module1::Read_Preferences();
        EXPECT_TRUE(host.messages.empty());
        // Returning all nine values lets each caller check a whole read with a single EXPECT_EQ.
        return Current();
    }

    // A file's bytes and the settings it must read as.
    struct FileCase {
        const char* what;
        std::string file;
        Settings settings;
    };
    // Takes a plain array by reference so N comes from the case list; SCOPED_TRACE puts the case's
    // description on any failure inside the loop.
    template <std::size_t N>
    void ReadEach(const FileCase (&cases)[N]) {
        for (const FileCase& c : cases) {
            SCOPED_TRACE(c.what);
            WriteFile(c.file);
            // Resetting to 7 per case stops one case's results from leaking into the next, where
            // they could hide a value the reader did not write.
            Assign({7, 7, 7, 7, 7, 7, 7, 7, 7});
            EXPECT_EQ(ReadQuietly(), c.settings);
        }
    }

    // Supplies the folder that holds Pref1 and collects every message the preferences code shows.
    TestSupport::RecordingHost host;
};

TEST_F(Preferences, WriterEmitsThe37LinesExactly) {
    // Each value is distinct, so two values written on each other's lines would change the
    // expected text.
    Assign({58, 2, 3, 4, 10, 11, 12, 13, 20000});
    ASSERT_TRUE(Module1::Write_Preferences());
    const std::string expected =
        "//Tessarine QUIL Preferences\n//Default Game Kind\n// 1:Jacks or Better\n// 2:Kings or Better\n"
        "// 3:Double Bonus\n// 4:Double Double Bonus\n// 5:Double Double Jackpot\n// other games are available\n"
        "// 0:Jacks or Better\n58\n//Sounds when analysis done\n// 0:None\n// 1:System Beep\n// 2:Melody\n2\n"
        "//Strategy Holizontal Separator\n// 0:Default\n// 1:None\n// 2:Thin Dotted Line\n// 3:Thin Solid Line\n"
        "// 4:Thick Solid Line\n// 5:Thin Double Solid Line\n3\n//Strategy Vertical Separator\n4\n"
        "//Font Size (Any Hand Window)\n10\n//Font Size (Paytable)\n11\n//Font Size (Strategy)\n12\n"
        "//Font Size (Hand Detail)\n13\n//Array Method Parameters\n//Strategy Array Size\n20000\n//end\n";
    const std::string text = ReadFile();
    EXPECT_EQ(text, expected);
    // The newline count pins the 37 lines named by the test, apart from the full text comparison.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 37);
    EXPECT_TRUE(host.messages.empty());
    // Pref1.tmp is the writer's temporary file (see the failed-write test), and none may be left
    // after a successful write.
    EXPECT_FALSE(std::filesystem::exists(host.folder / "Pref1.tmp"));
}

TEST_F(Preferences, WriteThenReadGivesTheSameSettings) {
    // The second row is what a missing file gives. The third holds the top limits (separator 5,
    // font 72, array size 2000000) and the lowest font size 6, so values at the edges survive a
    // write and read.
    const Settings cases[] = {
        {58, 2, 3, 4, 10, 11, 12, 13, 20000},
        {0, 0, 0, 0, 0, 0, 0, 0, 50000},
        {-3, 1, 5, 1, 72, 6, 9, 30, 2000000},  // a negative game number is written with its sign
    };
    for (const Settings& s : cases) {
        Assign(s);
        ASSERT_TRUE(Module1::Write_Preferences());
        // Overwriting between the write and the read makes sure the compared values come from the
        // file, not from memory the write left alone.
        Assign({7, 7, 7, 7, 7, 7, 7, 7, 7});
        EXPECT_EQ(ReadQuietly(), s);
    }
}

TEST_F(Preferences, MissingFileGivesTheMessageAndDefaults) {
    Module1::Read_Preferences();
    // The message is compared byte for byte, spelling included.
    EXPECT_EQ(host.messages, std::vector<std::string>{"Pref1 is not exsist."});
    // The defaults are zero everywhere except the strategy array size, which is 50000.
    EXPECT_EQ(Current(), (Settings{0, 0, 0, 0, 0, 0, 0, 0, 50000}));
    // The defaults are written, so the next start is quiet.
    host.messages.clear();
    Assign({7, 7, 7, 7, 7, 7, 7, 7, 7});
    // A quiet second read shows that the first read wrote the defaults to Pref1.
    EXPECT_EQ(ReadQuietly(), (Settings{0, 0, 0, 0, 0, 0, 0, 0, 50000}));
}

TEST_F(Preferences, MissingFileInAFolderThatTakesNoFileShowsOneMessage) {
    // Here the defaults cannot be written either, yet only the missing-file message appears, with
    // no save message added.
    host.folder /= "no-such-folder";
    Module1::Read_Preferences();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Pref1 is not exsist."});
    EXPECT_EQ(Current(), (Settings{0, 0, 0, 0, 0, 0, 0, 0, 50000}));
}

// A file without line ends is no preferences file: it is read in bounded
// memory and its one line gives the first value only.
TEST_F(Preferences, AHugeLineIsCutNotHeldWhole) {
    // 8 MiB of '7' follow "12" on one line. The value still clamps to 2147483647, and s[1] being 1
    // shows the rest of that line is dropped rather than read as further values.
    WriteFile("12" + std::string(8 * 1024 * 1024, '7') + "\n1\n");
    const Settings s = ReadQuietly();
    EXPECT_EQ(s[0], 2147483647);  // the kept 64 KB still read as a (clamped) number
    EXPECT_EQ(s[1], 1);
}

TEST_F(Preferences, FolderNamedPref1CountsAsMissing) {
    // A directory at Pref1's path reads like a missing file, and writing the defaults does not
    // replace it.
    std::filesystem::create_directory(File());
    Module1::Read_Preferences();
    EXPECT_EQ(host.messages, std::vector<std::string>{"Pref1 is not exsist."});
    EXPECT_EQ(Current(), (Settings{0, 0, 0, 0, 0, 0, 0, 0, 50000}));
    EXPECT_TRUE(std::filesystem::is_directory(File()));  // a folder is left as it is
}

TEST_F(Preferences, ValueLinesAreCountedAsTheyCome) {
    const FileCase cases[] = {
        {"only comments", "//a\n//b\n//end\n", {0, 0, 0, 0, 0, 0, 0, 0, 50000}},
        {"empty line shifts later values", "3\n\n1\n2\n", {3, 0, 1, 2, 0, 0, 0, 0, 50000}},
        {"blank before // is a value line", "5\n //1\n4\n", {5, 0, 4, 0, 0, 0, 0, 0, 50000}},
        {"values after //end are read", "//end\n4\n1\n//end\n2\n", {4, 1, 2, 0, 0, 0, 0, 0, 50000}},
        {"lenient numbers", "12abc\nx\n3.9\n-2.5\n  14\n+15\n16e0\n17\n18.7\n", {12, 0, 3, 0, 14, 15, 16, 17, 18}},
        {"CR LF line ends", "//c\r\n45\r\n\r\n2\r\n", {45, 0, 2, 0, 0, 0, 0, 0, 50000}},
        {"CR line ends", "//c\r45\r\r2\r", {45, 0, 2, 0, 0, 0, 0, 0, 50000}},
        {"no end of line after the last value", "9\n1", {9, 1, 0, 0, 0, 0, 0, 0, 50000}},
        {"ninth value 0", "1\n2\n3\n4\n10\n11\n12\n13\n0\n", {1, 2, 3, 4, 10, 11, 12, 13, 50000}},
        {"ninth value -5", "1\n2\n3\n4\n10\n11\n12\n13\n-5\n", {1, 2, 3, 4, 10, 11, 12, 13, 50000}},
        {"ninth value 20000", "1\n2\n3\n4\n10\n11\n12\n13\n20000\n", {1, 2, 3, 4, 10, 11, 12, 13, 20000}},
        {"ninth value not a number", "1\n2\n3\n4\n10\n11\n12\n13\nmany\n", {1, 2, 3, 4, 10, 11, 12, 13, 50000}},
    };
    ReadEach(cases);
}

TEST_F(Preferences, OutOfRangeValuesAreHeldToSaneRanges) {
    // Worked values: separator 9 becomes 5 and -1 becomes 0. Font sizes -4, 3 and 500 become 0, 6
    // and 72. "1e300" as a separator reads as 5, so exponents count here even though "16e0" reads
    // 16 above.
    const FileCase cases[] = {
        {"grid codes above 5 and below 0", "0\n0\n9\n-1\n", {0, 0, 5, 0, 0, 0, 0, 0, 50000}},
        {"font sizes", "0\n0\n0\n0\n-4\n3\n500\n12\n", {0, 0, 0, 0, 0, 6, 72, 12, 50000}},
        {"strategy array size above the limit", "0\n0\n0\n0\n0\n0\n0\n0\n3000000\n", {0, 0, 0, 0, 0, 0, 0, 0, 2000000}},
        {"huge numbers",
         "99999999999999999999\n-99999999999999999999\n1e300\n-1e300\n1e300\n-1e300\n1e30\n99999999999\n1e300\n",
         {2147483647, 0, 5, 0, 72, 0, 72, 72, 2000000}},
        {"sound above 2", "20\n9\n", {20, 2, 0, 0, 0, 0, 0, 0, 50000}},
        {"sound below 0", "20\n-1\n", {20, 0, 0, 0, 0, 0, 0, 0, 50000}},
        // The default game is stored as read: the start-up falls back to
        // game 1 for a number that is no game.
        {"game unchecked", "-20\n2\n", {-20, 2, 0, 0, 0, 0, 0, 0, 50000}},
    };
    ReadEach(cases);
}

// A UTF-8 byte-order mark, which some editors put before the text, is no
// part of the first line: the file reads as it does without it.
TEST_F(Preferences, AByteOrderMarkIsSkipped) {
    const std::string bom = "\xEF\xBB\xBF";
    Assign({58, 2, 3, 4, 10, 11, 12, 13, 20000});
    ASSERT_TRUE(Module1::Write_Preferences());
    // The writer's exact output, so the first case puts a mark in front of a real file.
    const std::string written = ReadFile();
    const FileCase cases[] = {
        {"before the writer's comment line", bom + written, {58, 2, 3, 4, 10, 11, 12, 13, 20000}},
        {"before a value line", bom + "5\n2\n", {5, 2, 0, 0, 0, 0, 0, 0, 50000}},
        {"before CR LF lines", bom + "//c\r\n45\r\n1\r\n", {45, 1, 0, 0, 0, 0, 0, 0, 50000}},
        // Only the start of the file can hold one: later it is text that is
        // no number.
        {"in the second line", "5\n" + bom + "2\n1\n", {5, 0, 1, 0, 0, 0, 0, 0, 50000}},
    };
    ReadEach(cases);
}

TEST_F(Preferences, ValueLinesBeyondTheTwentiethAreIgnored) {
    // The comment line is skipped, then 30 value lines hold 1 to 30.
    std::string file = "//Tessarine QUIL Preferences\n";
    for (int i = 1; i <= 30; ++i) file += std::to_string(i) + "\n";
    WriteFile(file);
    EXPECT_EQ(ReadQuietly(), (Settings{1, 2, 3, 4, 6, 6, 7, 8, 9}));
}

TEST_F(Preferences, BinaryJunkIsReadWithoutHarm) {
    // The fixed seed makes the 20 junk files the same on every run, so a failure repeats.
    std::mt19937 gen(12345);
    for (int round = 0; round < 20; ++round) {
        std::string junk(4096, '\0');
        for (char& ch : junk) ch = static_cast<char>(gen() & 0xFF);
        WriteFile(junk);
        Module1::Read_Preferences();
        // Junk is still an existing file, so no message may appear.
        EXPECT_TRUE(host.messages.empty());
        using namespace Module1;
        EXPECT_GE(V_Sound, 0);
        EXPECT_LE(V_Sound, 2);
        EXPECT_GE(V_StrategyHSeparator, 0);
        EXPECT_LE(V_StrategyHSeparator, 5);
        EXPECT_GE(V_StrategyVSeparator, 0);
        EXPECT_LE(V_StrategyVSeparator, 5);
        for (Integer size : {V_FontSize_Anyhand, V_FontSize_Paytable, V_FontSize_Strategy, V_FontSize_HandDetail})
            EXPECT_TRUE(size == 0 || (size >= 6 && size <= 72)) << size;
        EXPECT_GE(V_StrategyArraySize, 1);
        EXPECT_LE(V_StrategyArraySize, 2000000);
    }
}

TEST_F(Preferences, FailedWriteKeepsTheOldFileAndSaysSo) {
    WriteFile("//old\n31\n");
    // The temporary file cannot be created where a folder of its name stands.
    std::filesystem::create_directory(host.folder / "Pref1.tmp");
    Assign({58, 2, 3, 4, 10, 11, 12, 13, 20000});
    // The writer reports the failure through its return value as well as through the message.
    EXPECT_FALSE(Module1::Write_Preferences());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Pref1 could not be saved."});
    // When the temporary file cannot be made, Pref1 keeps its old bytes.
    EXPECT_EQ(ReadFile(), "//old\n31\n");
    EXPECT_EQ(Current(), (Settings{58, 2, 3, 4, 10, 11, 12, 13, 20000}));  // memory untouched
}

TEST_F(Preferences, MissingFolderIsAFailedWrite) {
    host.folder /= "no-such-folder";
    // With no folder, the write fails and shows the save message once.
    EXPECT_FALSE(Module1::Write_Preferences());
    EXPECT_EQ(host.messages, std::vector<std::string>{"Pref1 could not be saved."});
}

TEST_F(Preferences, WriteReplacesAnOlderFileWhole) {
    std::string old = "//old\n";
    // The old file is far longer than the new text, so any tail left behind would still contain
    // the marker and push the newline count past 37.
    for (int i = 0; i < 100; ++i) old += "1234567\n";
    WriteFile(old);
    Assign({1, 0, 0, 0, 0, 0, 0, 0, 50000});
    ASSERT_TRUE(Module1::Write_Preferences());
    const std::string text = ReadFile();
    EXPECT_EQ(text.find("1234567"), std::string::npos);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 37);
}

}  // namespace
