// The settings the Settings window edits, through session: what is in force,
// "Set Default", the end-of-analysis signal by the sound setting, and the
// palette.
#include <gtest/gtest.h>

#include "session/settings.h"
#include "state/settings_state.h"
#include "support/recording_host.h"

namespace {

// The tests write global settings and palette slots, so TearDown reapplies the saved settings and
// the default palette.
class SettingsSession : public ::testing::Test {
protected:
    void SetUp() override { saved_ = Session::CurrentSettings(); }
    void TearDown() override {
        Session::ApplySettings(saved_);
        Session::DefaultPalette();
    }
    TestSupport::RecordingHost host;

private:
    Session::Settings saved_;
};

TEST_F(SettingsSession, AppliedSettingsAreTheOnesInForce) {
    // The fields go in this order: sound, horizontal separator, vertical separator, then the font
    // sizes for any hand, paytable, strategy and hand detail. The checks below show this order.
    const Session::Settings s{2, 3, 4, 9, 11, 72, 0};
    Session::ApplySettings(s);
    EXPECT_EQ(Session::CurrentSettings(), s);
    EXPECT_EQ(Module1::V_Sound, 2);
    EXPECT_EQ(Module1::V_StrategyHSeparator, 3);
    EXPECT_EQ(Module1::V_StrategyVSeparator, 4);
    EXPECT_EQ(Module1::V_FontSize_Anyhand, 9);
    EXPECT_EQ(Module1::V_FontSize_Paytable, 11);
    EXPECT_EQ(Module1::V_FontSize_Strategy, 72);
    EXPECT_EQ(Module1::V_FontSize_HandDetail, 0);

    Session::RestoreDefaultSettings();
    // "Set Default" brings back these values, whatever was applied before.
    EXPECT_EQ(Session::CurrentSettings(), (Session::Settings{1, 2, 2, 10, 12, 12, 10}));
}

TEST_F(SettingsSession, TheEndSignalFollowsTheSoundSetting) {
    struct Case {
        Integer sound;
        int beeps, sounds;
    };
    // Sound 1 gives a beep and 2 plays a sound. Both 0 and 3 give neither.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{2, 0, 1}, Case{3, 0, 0}}) {
        Session::Settings s = Session::CurrentSettings();
        s.sound = c.sound;
        Session::ApplySettings(s);
        // The counters are cleared for each case, so each case counts only its own signal.
        host.beeps = host.sounds = 0;
        Session::PlayEndSignal();
        EXPECT_EQ(host.beeps, c.beeps) << c.sound;
        EXPECT_EQ(host.sounds, c.sounds) << c.sound;
    }
}

TEST_F(SettingsSession, PalettesSetTheirSlotsAndAPickSetsOne) {
    Session::DefaultPalette();
    // Slot 12 is read under the default palette, to show that the alternative palette leaves it as
    // it was.
    const RGBColor untouched = Session::PaletteColor(12);
    Session::AlternativePalette();
    EXPECT_EQ(Session::PaletteColor(1), (RGBColor{255, 159, 159}));
    EXPECT_EQ(Session::PaletteColor(19), (RGBColor{207, 207, 207}));
    EXPECT_EQ(Session::PaletteColor(20), (RGBColor{0, 0, 0}));
    EXPECT_EQ(Session::PaletteColor(12), untouched) << "slots 9..18 keep their colours";
    // A pick writes straight into the engine's pen colour for that slot.
    Session::SetPaletteColor(5, {1, 2, 3});
    EXPECT_EQ(Module1::PenColor(5), (RGBColor{1, 2, 3}));
    Session::DefaultPalette();
    EXPECT_EQ(Session::PaletteColor(1), (RGBColor{255, 63, 63}));
}

}  // namespace
