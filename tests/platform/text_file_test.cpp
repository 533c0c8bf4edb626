// Replacing a text file whole through a temporary file beside it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

// Each test works in a fresh folder under the system temporary directory, named with a random
// number so runs do not share files, and removes it whole afterwards.
class ReplaceTextFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("quil-text-file-" + std::to_string(std::random_device{}()));
        fs::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing during teardown.
        fs::remove_all(folder, ec);
    }
    // Reading and writing in binary compares line endings byte for byte.
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }

    fs::path folder;
};

TEST_F(ReplaceTextFile, ReplacesTheFileAndLeavesNoTemporary) {
    const fs::path file = folder / "Pref1";
    Write(file, "old text that is longer\n");
    ASSERT_TRUE(Platform::ReplaceTextFile(file, "new\n"));
    EXPECT_EQ(Read(file), "new\n");
    // The temporary file is the target's name plus .tmp in the same folder; after success that
    // name must be gone.
    EXPECT_FALSE(fs::exists(folder / "Pref1.tmp"));
}

// A link planted at the temporary name must not carry the text to (or
// truncate) the file it points to.
TEST_F(ReplaceTextFile, APlantedLinkAtTheTemporaryNameIsNotFollowed) {
    const fs::path file = folder / "Pref1";
    const fs::path victim = folder / "victim";
    Write(victim, "precious\n");
    // The link at Pref1.tmp points at another file; the write must replace the link instead of
    // writing through it.
    fs::create_symlink(victim, folder / "Pref1.tmp");
    ASSERT_TRUE(Platform::ReplaceTextFile(file, "new\n"));
    EXPECT_EQ(Read(victim), "precious\n");
    EXPECT_EQ(Read(file), "new\n");
    EXPECT_FALSE(fs::is_symlink(file));
    // symlink_status looks at the link itself, so a link left at the name would fail this even if
    // its target were gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "Pref1.tmp")));
}

// A dangling link would otherwise create the file it names.
TEST_F(ReplaceTextFile, ADanglingLinkCreatesNothingWhereItPoints) {
    const fs::path target = folder / "elsewhere";
    fs::create_symlink(target, folder / "chart.tmp");
    ASSERT_TRUE(Platform::ReplaceTextFile(folder / "chart", "x\n"));
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(Read(folder / "chart"), "x\n");
}

TEST_F(ReplaceTextFile, ALeftoverTemporaryFileIsReplaced) {
    Write(folder / "chart.tmp", "half a file from a crash");
    ASSERT_TRUE(Platform::ReplaceTextFile(folder / "chart", "whole\n"));
    EXPECT_EQ(Read(folder / "chart"), "whole\n");
    EXPECT_FALSE(fs::exists(folder / "chart.tmp"));
}

TEST_F(ReplaceTextFile, AFolderAtTheTemporaryNameFailsAndKeepsTheOldFile) {
    Write(folder / "chart", "old\n");
    fs::create_directory(folder / "chart.tmp");
    // A directory at the temporary name cannot be replaced, so the call reports failure and
    // neither the target nor the directory changes.
    EXPECT_FALSE(Platform::ReplaceTextFile(folder / "chart", "new\n"));
    EXPECT_EQ(Read(folder / "chart"), "old\n");
    EXPECT_TRUE(fs::is_directory(folder / "chart.tmp"));
}

}  // namespace
