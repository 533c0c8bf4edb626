/*
 * Builds the single About box and its logo canvas. Event_Open draws a row of dots onto the
 * canvas's image surface and sets the version label, and every repaint of the canvas lays that
 * surface down with the logo over it. A click or Escape only hides the box, so the same instance
 * stays in g_form until Release deletes it. Instance goes through App::OpenSingle to get the box.
 */
#include "windows/window_about.h"

#include "shell/single_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <cmath>

#include "platform/app_version.h"
#include "shell/resources.h"
#include "session/settings.h"

namespace window_About {
namespace {

// A QPointer reads null once the box is deleted, which Existing and Release rely on.
QPointer<Form> g_form;

constexpr int kWidth = 400;
constexpr int kHeight = 200;
const QColor kWhite(255, 255, 255);

}  // namespace

QString VersionText() { return "version " + QString::fromStdString(AppInfo::ShortVersion) + " for Linux"; }

// The surface starts fully transparent, so until Event_Open draws on it a paint shows only white
// and the logo.
Canvas::Canvas(QWidget* parent) : QWidget(parent), surface_(kWidth, 100, QImage::Format_ARGB32) {
    setObjectName("Canvas1");
    setGeometry(0, 20, kWidth, 100);
    setFocusPolicy(Qt::NoFocus);
    surface_.fill(Qt::transparent);
}

void Canvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kWhite);
    p.drawImage(0, 0, surface_);
    // Without a logo image, only the white fill and the dots show.
    if (const QImage* logo = App::TQRnLogo_2()) {
        p.drawImage(QRect(0, 0, kWidth, 100), *logo, QRect(0, 0, kWidth, 100));
    }
}

Form::Form() {
    setObjectName("window_About");
    setWindowTitle("About This Application");
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setFixedSize(kWidth, kHeight);
    setFocusPolicy(Qt::StrongFocus);  // takes the keys, Escape among them
    QPalette pal = palette();
    pal.setColor(QPalette::Window, kWhite);
    setPalette(pal);
    setAutoFillBackground(true);

    StaticText3 = new QLabel(this);
    StaticText3->setObjectName("StaticText3");
    StaticText3->setGeometry(155, 2, 240, 16);
    QFont font = StaticText3->font();
    font.setPixelSize(12);
    font.setBold(false);
    font.setItalic(false);
    StaticText3->setFont(font);
    QPalette text = StaticText3->palette();
    text.setColor(QPalette::WindowText, Qt::black);
    StaticText3->setPalette(text);
    StaticText3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StaticText3->setWordWrap(false);

    Canvas1 = new Canvas(this);
}

void Form::Event_Open() {
    // One period of a sine wave about y = 50 on the canvas, in the colour the
    // palette's slot 20 holds now.
    const RGBColor c = Session::PaletteColor(20);
    QPainter p(&Canvas1->Graphics());
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(c.r, c.g, c.b));
    // The angle i * 3.15 / 15 runs from 0.21 to 6.3, just over one period. y = sin * 40 + 50,
    // truncated, stays within 10..90, so each 8-pixel dot fits the 100-pixel canvas. For example,
    // i = 5 gives sin(1.05) ≈ 0.867 and y = 84. x runs from 10 to 300.
    for (int i = 1; i <= 30; ++i) {
        const int y = static_cast<int>(std::sin(i * 3.15 / 15) * 40 + 50);
        p.drawEllipse(10 * i, y, 8, 8);
    }
    StaticText3->setText(VersionText());
}

// The plain box frame of a window without a title bar.
void Form::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QColor(0, 0, 0));
    // The rectangle is shrunk by one pixel so that the right and bottom edges of the outline fall
    // inside the widget.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

// Any mouse press hides the box rather than closing it, so the instance and its drawn canvas are
// kept.
void Form::mousePressEvent(QMouseEvent*) { hide(); }

// The box has no title bar to close it by: Escape hides it like a click.
void Form::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Escape) {
        hide();
        return;
    }
    QWidget::keyPressEvent(e);
}

Form* Existing() { return g_form.data(); }

Form* Instance() { return App::OpenSingle(g_form); }

void Show() {
    Form* form = Instance();
    form->show();
    form->raise();
    form->activateWindow();
}

// This does nothing when the box was never created, because deleting a null pointer is a no-op.
void Release() { delete g_form.data(); }

}  // namespace window_About
