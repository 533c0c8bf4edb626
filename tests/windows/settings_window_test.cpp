// The "Settings" window: the popups show and write the settings, "Set
// Default" resets them and the palette, the swatches edit their palette
// slots, and only "Done" and File > "Close" save the preferences file.
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <array>
#include <filesystem>

#include "app/shell_fixture.h"
#include "rules/preferences.h"
#include "session/startup.h"
#include "state/settings_state.h"
#include "windows/window1.h"
#include "windows/window_settings.h"

namespace {

using Settings7 = std::array<Integer, 7>;

Settings7 Current() {
    return {Module1::V_Sound,           Module1::V_StrategyHSeparator, Module1::V_StrategyVSeparator,
            Module1::V_FontSize_Anyhand, Module1::V_FontSize_Paytable,  Module1::V_FontSize_Strategy,
            Module1::V_FontSize_HandDetail};
}

void SetCurrent(const Settings7& v) {
    Module1::V_Sound = v[0];
    Module1::V_StrategyHSeparator = v[1];
    Module1::V_StrategyVSeparator = v[2];
    Module1::V_FontSize_Anyhand = v[3];
    Module1::V_FontSize_Paytable = v[4];
    Module1::V_FontSize_Strategy = v[5];
    Module1::V_FontSize_HandDetail = v[6];
}

class SettingsWindow : public ShellTest::Shell {
protected:
    void SetUp() override {
        Shell::SetUp();
        saved_ = Current();
        palette_ = Module1::PenColor;
        host.messages.clear();  // the start-up's own
    }
    void TearDown() override {
        Window_Settings::SetColorChooser(nullptr);
        SetCurrent(saved_);
        Module1::PenColor = palette_;
        host.shift = false;
        Shell::TearDown();
    }
    Window_Settings::Form* open() {
        menu().WindowActivated(form);
        choose("Option_Settings");
        Window_Settings::Form* d = Window_Settings::Existing();
        EXPECT_NE(d, nullptr);
        return d;
    }
    // Closing deletes the window once control is back in the event loop.
    static bool closed() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return Window_Settings::Existing() == nullptr;
    }
    static QStringList shown(const Window_Settings::Form* d) {
        QStringList texts;
        for (int n = 1; n <= 7; ++n) texts << d->PopupMenu(n)->currentText();
        return texts;
    }
    std::filesystem::path prefFile() const { return host.folder / "Pref1"; }
    // The settings as the preferences file holds them.
    Settings7 saved() {
        const Settings7 now = Current();
        Module1::Read_Preferences();
        const Settings7 read = Current();
        SetCurrent(now);
        return read;
    }

    Settings7 saved_{};
    decltype(Module1::PenColor) palette_;
};

TEST_F(SettingsWindow, PopupsShowTheStoredSettings) {
    SetCurrent({1, 3, 4, 11, 12, 9, 10});
    Window_Settings::Form* d = open();
    EXPECT_EQ(d->windowTitle(), "Settings");
    EXPECT_EQ(d->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(d->TabPanel1->tabText(0), "General");
    EXPECT_EQ(d->TabPanel1->tabText(1), "Color");
    EXPECT_EQ(shown(d), (QStringList{"System", "Thin Solid Line", "Thick Solid Line", "11", "12", "9", "10"}));
    EXPECT_EQ(Current(), (Settings7{1, 3, 4, 11, 12, 9, 10}));  // selecting changed nothing
    EXPECT_TRUE(host.messages.empty());
}

// A missing preferences file leaves every setting 0: the sound shows "None",
// the others no entry, and "Done" writes the zeros back as they were.
TEST_F(SettingsWindow, ValuesWithoutAnEntryShowNoSelectionAndAreKept) {
    SetCurrent({0, 0, 0, 0, 0, 0, 0});
    Window_Settings::Form* d = open();
    EXPECT_EQ(shown(d), (QStringList{"None", "", "", "", "", "", ""}));
    for (int n = 2; n <= 7; ++n) EXPECT_EQ(d->PopupMenu(n)->currentIndex(), -1) << n;
    d->PushButton1->click();
    EXPECT_TRUE(closed());
    SetCurrent({2, 5, 5, 12, 12, 12, 12});
    Module1::Read_Preferences();
    EXPECT_EQ(Current(), (Settings7{0, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(host.messages.empty());
}

// A value without an entry shows what is in force in place of an entry:
// the lists' own grid lines, the size the lists take for the default font
// size, a size read from the file. Nothing is selected or changed.
TEST_F(SettingsWindow, ValuesWithoutAnEntryShowTheValueInForce) {
    const QString platform = QString("Default (%1)").arg(QApplication::font().pointSize());
    struct Case {
        Settings7 values;
        QStringList shown;
    };
    const Case cases[] = {
        {{0, 0, 0, 0, 0, 0, 0}, {"", "Default", "Default", platform, platform, platform, platform}},
        {{1, 2, 0, 14, 0, 6, 10}, {"", "", "Default", "14", platform, "6", ""}},
    };
    for (const Case& c : cases) {
        SetCurrent(c.values);
        Window_Settings::Form* d = open();
        for (int n = 1; n <= 7; ++n) {
            QComboBox* popup = d->PopupMenu(n);
            const QString inForce = c.shown[n - 1];
            EXPECT_EQ(popup->currentIndex() == -1, !inForce.isEmpty()) << n;
            if (popup->currentIndex() == -1) {
                EXPECT_EQ(popup->placeholderText(), inForce) << n;
            }
        }
        EXPECT_EQ(Current(), c.values);
        d->PushButton3->click();
        ASSERT_TRUE(closed());
    }
}

TEST_F(SettingsWindow, PickingAnEntryWritesItsSettingAtOnce) {
    SetCurrent({0, 0, 0, 0, 0, 0, 0});
    Window_Settings::Form* d = open();
    std::filesystem::remove(prefFile());  // the defaults a first start writes
    const std::array<int, 7> picks{2, 4, 0, 3, 1, 2, 0};
    for (int n = 1; n <= 7; ++n) d->PopupMenu(n)->setCurrentIndex(picks[static_cast<std::size_t>(n - 1)]);
    EXPECT_EQ(Current(), (Settings7{2, 5, 1, 12, 10, 11, 9}));
    EXPECT_FALSE(std::filesystem::exists(prefFile()));
}

TEST_F(SettingsWindow, SetDefaultResetsTheSettingsAndTheDefaultPalette) {
    SetCurrent({0, 5, 1, 9, 9, 9, 9});
    for (int s = 0; s <= 20; ++s) Module1::PenColor(s) = {1, 2, 3};
    Window_Settings::Form* d = open();
    std::filesystem::remove(prefFile());  // the defaults a first start writes
    d->PushButton2->click();
    EXPECT_EQ(Current(), (Settings7{1, 2, 2, 10, 12, 12, 10}));
    EXPECT_EQ(shown(d), (QStringList{"System", "Thin Dotted Line", "Thin Dotted Line", "10", "12", "12", "10"}));
    const auto painted = Module1::PenColor;
    Module1::Set_Color();
    EXPECT_EQ(painted, Module1::PenColor);
    EXPECT_EQ(Module1::PenColor(19), (RGBColor{111, 111, 111}));
    EXPECT_EQ(Module1::PenColor(20), (RGBColor{255, 255, 255}));
    EXPECT_FALSE(std::filesystem::exists(prefFile()));  // not saved
}

TEST_F(SettingsWindow, SetDefaultWithShiftSetsTheAlternativePaletteAndKeepsSlots9To18) {
    for (int s = 0; s <= 20; ++s) Module1::PenColor(s) = {1, 2, static_cast<std::uint8_t>(s)};
    Window_Settings::Form* d = open();
    host.shift = true;
    d->PushButton2->click();
    EXPECT_EQ(Current(), (Settings7{1, 2, 2, 10, 12, 12, 10}));
    const RGBColor expected[] = {{0, 0, 0},       {255, 159, 159}, {159, 207, 255}, {159, 207, 159},
                                 {159, 207, 111}, {207, 159, 207}, {207, 159, 111}, {255, 111, 0},
                                 {111, 0, 159}};
    for (int s = 0; s <= 8; ++s) EXPECT_EQ(Module1::PenColor(s), expected[s]) << s;
    for (int s = 9; s <= 18; ++s) EXPECT_EQ(Module1::PenColor(s), (RGBColor{1, 2, static_cast<std::uint8_t>(s)})) << s;
    EXPECT_EQ(Module1::PenColor(19), (RGBColor{207, 207, 207}));
    EXPECT_EQ(Module1::PenColor(20), (RGBColor{0, 0, 0}));
}

// Each swatch opens the chooser on its own slot's colour with "Select a "
// and its label as the prompt; a confirmed colour goes into that slot.
TEST_F(SettingsWindow, EachSwatchEditsItsPaletteSlot) {
    Module1::Set_Color();
    Window_Settings::Form* d = open();
    d->TabPanel1->setCurrentIndex(1);
    EXPECT_EQ(d->StaticText2->text(), "Click Color Indicators to Change");
    const std::pair<QString, int> cases[] = {{"Single", 19},        {"Text Color", 20},   {"Option Color 2", 0},
                                             {"Option Color 1", 4}, {"Royal Flush", 1},   {"Straight Flush", 2},
                                             {"Pair", 3},           {"Flush", 5},         {"Straight", 6}};
    for (const auto& [label, slot] : cases) {
        SCOPED_TRACE(label.toStdString());
        int index = -1;
        for (int i = 0; i <= 8; ++i) {
            if (d->StaticText1(i)->text() == label) index = i;
        }
        ASSERT_GE(index, 0);
        EXPECT_EQ(Window_Settings::SwatchSlot(index), slot);
        const RGBColor before = Module1::PenColor(slot);
        QString prompt;
        RGBColor start{};
        Window_Settings::SetColorChooser([&](RGBColor s, const QString& p) -> std::optional<RGBColor> {
            start = s;
            prompt = p;
            return RGBColor{10, 20, 30};
        });
        QTest::mouseClick(d->Canvas1(index), Qt::LeftButton);
        EXPECT_EQ(prompt, "Select a " + label);
        EXPECT_EQ(start, before);
        EXPECT_EQ(Module1::PenColor(slot), (RGBColor{10, 20, 30}));
        // A cancelled chooser changes nothing.
        Window_Settings::SetColorChooser([](RGBColor, const QString&) { return std::optional<RGBColor>{}; });
        QTest::mouseClick(d->Canvas1(index), Qt::LeftButton);
        EXPECT_EQ(Module1::PenColor(slot), (RGBColor{10, 20, 30}));
    }
    // Swatches 0..6 and slots 19, 20 are all the swatches edit.
    EXPECT_EQ(Module1::PenColor(7), (RGBColor{255, 111, 0}));
}

TEST_F(SettingsWindow, DoneAndFileCloseSaveWhileCancelAndTheCloseBoxDoNot) {
    SetCurrent({1, 3, 4, 11, 12, 9, 10});
    ASSERT_TRUE(Module1::Write_Preferences());

    Window_Settings::Form* d = open();
    d->PopupMenu(1)->setCurrentIndex(2);
    d->PushButton3->click();  // "Cancel"
    EXPECT_TRUE(closed());
    EXPECT_EQ(Module1::V_Sound, 2);  // in memory
    EXPECT_EQ(saved()[0], 1);        // not in the file

    d = open();
    EXPECT_EQ(d->PopupMenu(1)->currentText(), "Melody");
    d->PopupMenu(4)->setCurrentIndex(0);
    d->close();  // the close box
    EXPECT_TRUE(closed());
    EXPECT_EQ(saved(), (Settings7{1, 3, 4, 11, 12, 9, 10}));

    d = open();
    choose("File_Close");
    EXPECT_TRUE(closed());
    EXPECT_EQ(saved(), (Settings7{2, 3, 4, 9, 12, 9, 10}));

    d = open();
    d->PopupMenu(7)->setCurrentIndex(3);
    d->PushButton1->click();  // "Done"
    EXPECT_TRUE(closed());
    EXPECT_EQ(saved(), (Settings7{2, 3, 4, 9, 12, 9, 12}));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(SettingsWindow, TestPlaysTheChosenSound) {
    Window_Settings::Form* d = open();
    const std::array<std::pair<int, int>, 3> expected{{{0, 0}, {1, 0}, {0, 1}}};  // beeps, sounds
    for (int entry = 0; entry <= 2; ++entry) {
        host.beeps = 0;
        host.sounds = 0;
        d->PopupMenu(1)->setCurrentIndex(entry);
        d->PushButton4->click();
        EXPECT_EQ(host.beeps, expected[static_cast<std::size_t>(entry)].first) << entry;
        EXPECT_EQ(host.sounds, expected[static_cast<std::size_t>(entry)].second) << entry;
    }
}

// One instance: choosing the item again brings it to the front as it is.
// It opens while a game analysis runs, and from the hand window too.
TEST_F(SettingsWindow, OneInstanceOpenedFromAnyWindowAlsoDuringARun) {
    SetCurrent({1, 2, 2, 10, 12, 12, 10});
    Module1::F_Game_Busy = true;
    Window_Settings::Form* d = open();
    Module1::V_Sound = 0;  // changed elsewhere: the open dialog is not refreshed
    EXPECT_EQ(open(), d);
    EXPECT_EQ(d->PopupMenu(1)->currentText(), "System");
    d->close();
    EXPECT_TRUE(closed());
    Module1::F_Game_Busy = false;

    menu().WindowActivated(form);
    choose("Analyze_Hand");
    Window1::Form* hand = Window1::Existing();
    ASSERT_NE(hand, nullptr);
    menu().WindowActivated(hand);
    choose("Option_Settings");
    d = Window_Settings::Existing();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->PopupMenu(1)->currentText(), "None");
}

}  // namespace
