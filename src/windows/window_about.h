#pragma once
// The About box: a small window without a title bar showing the logo and the
// version, opened by "About Tessarine Quil..." from any window and hidden
// again by a click on it. One instance for the run, created on first use;
// later commands show the same window again.
#include <QImage>
#include <QWidget>

class QLabel;

namespace window_About {

// The logo canvas. Its drawing surface keeps what the window's opening drew
// on it (a sine wave of dots in the palette's slot 20); every paint erases
// the canvas, lays the surface down and draws the logo over the whole canvas.
class Canvas final : public QWidget {
    Q_OBJECT
public:
    explicit Canvas(QWidget* parent);
    QImage& Graphics() { return surface_; }

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QImage surface_;
};

class Form final : public QWidget {
    Q_OBJECT
public:
    Form();

    QLabel* StaticText3 = nullptr;  // the version label
    Canvas* Canvas1 = nullptr;      // the logo

    void Event_Open();

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// The About box, created and opened when it does not exist yet.
Form* Instance();
// The About box, or nullptr before the first use.
Form* Existing();
// The command of the item "About": shows the box, modeless and in front.
void Show();
// Ends the box at shut-down.
void Release();

// The version label's text.
QString VersionText();

}  // namespace window_About
