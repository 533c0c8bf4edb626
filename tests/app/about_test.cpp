// The About box: one window for the run, shown by "About Tessarine Quil...",
// hidden by a click, its dots in the palette's colour of the moment it was
// made, its version label naming the platform.
#include <QLabel>
#include <QTest>
#include <cmath>

#include "app/startup.h"
#include "shell_fixture.h"
#include "windows/window_about.h"

namespace {

using ShellTest::Shell;

TEST_F(Shell, AboutShowsOneBoxThatAClickHides) {
    EXPECT_EQ(window_About::Existing(), nullptr);
    choose("About");
    window_About::Form* about = window_About::Existing();
    ASSERT_NE(about, nullptr);
    EXPECT_TRUE(about->isVisible());
    EXPECT_EQ(about->size(), QSize(400, 200));
    EXPECT_TRUE(about->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(about->StaticText3->text(), "version " + App::ShortVersion() + " for Linux");

    choose("About");
    EXPECT_EQ(window_About::Existing(), about);

    QTest::mouseClick(about, Qt::LeftButton, Qt::NoModifier, QPoint(200, 150));
    EXPECT_FALSE(about->isVisible());
    choose("About");
    EXPECT_EQ(window_About::Existing(), about);
    EXPECT_TRUE(about->isVisible());

    // No title bar to close it by: Escape hides it like a click.
    QTest::keyClick(about, Qt::Key_Escape);
    EXPECT_FALSE(about->isVisible());
    choose("About");
    EXPECT_TRUE(about->isVisible());
}

// The dots take slot 20 of the palette as it stands when the box is made
// (white by default); a later change of that colour leaves them.
TEST_F(Shell, AboutDotsTakeThePaletteColourOfTheirCreation) {
    struct Case {
        RGBColor slot20;
        QColor expected;
    };
    const RGBColor defaultColour = Module1::PenColor(20);
    const Case cases[] = {{defaultColour, QColor(255, 255, 255)}, {RGBColor{200, 10, 20}, QColor(200, 10, 20)}};
    for (const Case& c : cases) {
        window_About::Release();
        Module1::PenColor(20) = c.slot20;
        choose("About");
        Module1::PenColor(20) = RGBColor{1, 2, 3};
        choose("About");
        const QImage& dots = window_About::Existing()->Canvas1->Graphics();
        for (int i = 1; i <= 30; ++i) {
            const int y = static_cast<int>(std::sin(i * 3.15 / 15) * 40 + 50);
            EXPECT_EQ(dots.pixelColor(10 * i + 4, y + 4), c.expected) << "dot " << i;
        }
    }
    Module1::PenColor(20) = defaultColour;
}

}  // namespace
