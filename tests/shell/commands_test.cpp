// The command registry: commands registered by name, removed by an empty
// function, run by name; the reader of dropped chart files.
#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include "shell/commands.h"

namespace {

class Commands : public ::testing::Test {
protected:
    void TearDown() override {
        for (const char* name : {"Test_A", "Test_B"}) App::RegisterCommand(name, nullptr);
        App::RegisterDropFile(nullptr);
    }
};

TEST_F(Commands, RegisteredCommandsRunByNameUntilRemoved) {
    QStringList ran;
    EXPECT_FALSE(App::HasCommand("Test_A"));
    EXPECT_FALSE(App::RunCommand("Test_A"));
    App::RegisterCommand("Test_A", [&] { ran << "a"; });
    App::RegisterCommand("Test_B", [&] { ran << "b"; });
    EXPECT_TRUE(App::HasCommand("Test_A"));
    EXPECT_TRUE(App::RunCommand("Test_B"));
    EXPECT_TRUE(App::RunCommand("Test_A"));
    EXPECT_EQ(ran, (QStringList{"b", "a"}));
    // A second registration replaces the first.
    App::RegisterCommand("Test_A", [&] { ran << "a2"; });
    EXPECT_TRUE(App::RunCommand("Test_A"));
    EXPECT_EQ(ran.back(), "a2");
    // An empty function removes the command; the others stay.
    App::RegisterCommand("Test_A", nullptr);
    EXPECT_FALSE(App::HasCommand("Test_A"));
    EXPECT_FALSE(App::RunCommand("Test_A"));
    EXPECT_TRUE(App::HasCommand("Test_B"));
    EXPECT_EQ(ran.size(), 3);
}

// A command may register, replace or remove commands, itself included,
// while it runs.
TEST_F(Commands, ACommandMayChangeTheRegistryWhileItRuns) {
    int runs = 0;
    App::RegisterCommand("Test_A", [&] {
        ++runs;
        App::RegisterCommand("Test_A", nullptr);
        App::RegisterCommand("Test_B", [&] { runs += 10; });
    });
    EXPECT_TRUE(App::RunCommand("Test_A"));
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(App::HasCommand("Test_A"));
    EXPECT_TRUE(App::RunCommand("Test_B"));
    EXPECT_EQ(runs, 11);
}

TEST_F(Commands, DroppedFilesGoToTheRegisteredReader) {
    EXPECT_FALSE(App::HasDropFileReader());
    EXPECT_FALSE(App::ReadDroppedFile("a.z7t"));
    QStringList read;
    App::RegisterDropFile([&](const QString& file) {
        read << file;
        App::RegisterDropFile(nullptr);  // the reader may remove itself
    });
    EXPECT_TRUE(App::HasDropFileReader());
    EXPECT_TRUE(App::ReadDroppedFile("b.z7t"));
    EXPECT_EQ(read, QStringList{"b.z7t"});
    EXPECT_FALSE(App::HasDropFileReader());
    EXPECT_FALSE(App::ReadDroppedFile("c.z7t"));
    EXPECT_EQ(read, QStringList{"b.z7t"});
}

}  // namespace
