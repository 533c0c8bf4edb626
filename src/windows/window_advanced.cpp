/*
 * Builds the single Advanced Info. tool window: a log text area, five card fields and six buttons
 * at fixed positions. A 250 ms timer polls whether a game analysis runs and enables "Set" and
 * "Calculate K constants" only while none does. Those actions check again themselves. The log is
 * read from the session each time it is shown, with its carriage returns turned into line breaks.
 * Closing tells the main window and, through WA_DeleteOnClose, destroys the window, which leaves
 * g_form null.
 */
#include "windows/window_advanced.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <algorithm>

#include "platform/format.h"
#include "session/diagnostics.h"
#include "session/game.h"
#include "shell/single_window.h"
#include "windows/main_commands.h"
#include "windows/window1.h"

namespace Window_Advanced {
namespace {

QPointer<Form> g_form;

constexpr int kWidth = 200;
constexpr int kHeight = 242;
constexpr int kMaxHeight = 800;
constexpr int kLogTop = 85;
// At the starting height of 242, the text area ends at 85 + 140 = 225, leaving a gap of 17 below
// it. The buttons at y 228 sit 242 - 228 = 14 from the bottom. resizeEvent keeps both gaps.
constexpr int kLogBottomGap = kHeight - (kLogTop + 140);  // text area to the window's bottom
constexpr int kButtonsFromBottom = kHeight - 228;

// FollowRun polls this, and the actions check it again, since a click can come between two polls.
bool Busy() { return Session::GameAnalysisRunning(); }

// The log with its carriage returns as line breaks of the text area.
QString Shown(const std::string& log) {
    QString text = QString::fromStdString(log);
    // "\r\n" is replaced before a lone '\r'; in the other order each "\r\n" would become two line
    // breaks.
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    return text;
}

QFont Pixels(QFont f, int size) {
    f.setPixelSize(size);
    return f;
}

}  // namespace

Form::Form() {
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Window_Advanced");
    setWindowTitle("Advanced Info.");
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinMaxButtonsHint);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    CreateControls();
    resize(kWidth, kHeight);
    // Only the height can change, from 0 to 800; resizeEvent gives every change to the text area.
    setMinimumSize(kWidth, 0);
    setMaximumSize(kWidth, kMaxHeight);

    runWatch_ = new QTimer(this);
    runWatch_->setInterval(250);
    connect(runWatch_, &QTimer::timeout, this, &Form::FollowRun);
    runWatch_->start();
    // Called once at once, so the buttons are right before the first tick 250 ms later.
    FollowRun();
}

void Form::CreateControls() {
    const QFont buttons = Pixels(font(), 11);
    const QFont fields = Pixels(font(), 10);
    auto button = [&](const char* name, const QString& caption, QRect geometry, void (Form::*action)()) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setFont(buttons);
        b->setGeometry(geometry);
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, action);
        return b;
    };

    EditField1 = new QPlainTextEdit(this);
    EditField1->setObjectName("EditField1");
    EditField1->setFont(fields);
    EditField1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Narrow tab stops keep a row of the K constants on one line.
    EditField1->setTabStopDistance(QFontMetricsF(fields).horizontalAdvance("00 "));
    EditField1->setGeometry(0, kLogTop, kWidth, 140);
    BevelButton1 = button("BevelButton1", "Update", QRect(134, 228, 50, 13), &Form::BevelButton1_Action);
    BevelButton2 = button("BevelButton2", "Hide", QRect(90, 228, 40, 13), &Form::BevelButton2_Action);
    BevelButton3 = button("BevelButton3", "Clear", QRect(2, 228, 50, 13), &Form::BevelButton3_Action);
    // The five fields are 40 pixels apart at x = 5, 45, 85, 125 and 165, each 30 wide, on the row
    // at y 28.
    for (int i = 0; i < 5; ++i) {
        auto* field = new QLineEdit(this);
        field->setObjectName(QString("EditField2_%1").arg(i));
        field->setFont(fields);
        field->setGeometry(5 + 40 * i, 28, 30, 20);
        cards_[static_cast<std::size_t>(i)] = field;
    }
    BevelButton4 = button("BevelButton4", "Set", QRect(125, 5, 70, 15), &Form::BevelButton4_Action);
    StaticText1 = new QLabel("Card rawdata :", this);
    StaticText1->setObjectName("StaticText1");
    StaticText1->setFont(buttons);
    StaticText1->setGeometry(5, 5, 110, 15);
    BevelButton5 = button("BevelButton5", "Calculate K constants", QRect(50, 58, 145, 15), &Form::BevelButton5_Action);
    BevelButton6 = button("BevelButton6", "Info.", QRect(5, 58, 40, 15), &Form::BevelButton6_Action);

    // Only the log and the card fields are in the tab chain, since every button is made with
    // NoFocus.
    setTabOrder(EditField1, cards_[0]);
    for (std::size_t i = 1; i < cards_.size(); ++i) setTabOrder(cards_[i - 1], cards_[i]);
}

// The text area takes up every change of height; the bottom row follows the
// bottom edge.
void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    const int h = height();
    // At height 300 the text area becomes 300 - 85 - 17 = 198 tall and the bottom buttons move to
    // y 286. Below a height of 102, the area's height is held at 0.
    EditField1->setGeometry(0, kLogTop, kWidth, std::max(0, h - kLogTop - kLogBottomGap));
    for (QPushButton* b : {BevelButton1, BevelButton2, BevelButton3}) b->move(b->x(), h - kButtonsFromBottom);
}

void Form::FollowRun() {
    const bool idle = !Busy();
    BevelButton4->setEnabled(idle);
    BevelButton5->setEnabled(idle);
}

void Form::Event_Open() {
    EditField1->setPlainText(Shown(Session::DiagnosticsLog()));
    const std::array<Integer, 5> cards = Session::CurrentHandCards();
    // Field i shows the number of card position i + 1 of the current hand.
    for (std::size_t i = 0; i < cards.size(); ++i) cards_[i]->setText(QString::fromStdString(Fmt::Str(cards[i])));
}

void Form::BevelButton1_Action() { EditField1->setPlainText(Shown(Session::DiagnosticsLog())); }

void Form::BevelButton2_Action() { close(); }

void Form::BevelButton3_Action() {
    Session::ClearDiagnosticsLog();
    EditField1->setPlainText(Shown(Session::DiagnosticsLog()));
    // Repaints at once rather than waiting for the event loop.
    repaint();
}

// "Set": the five fields become the current hand in the order typed. Only
// five distinct cards of the current deck are taken, since the evaluators
// and counters expect nothing else; otherwise the beep and the message name
// the first field at fault and nothing changes.
void Form::BevelButton4_Action() {
    if (Busy()) return;  // a running analysis deals its own hands into the current hand
    std::array<String, 5> texts;
    for (std::size_t i = 0; i < texts.size(); ++i) texts[i] = cards_[i]->text().toStdString();
    // A refusal carries the message to show, and it returns before anything changes.
    const Session::TypedHand typed = Session::ReadTypedHand(texts);
    if (typed.refusal) {
        Session::Show(*typed.refusal);
        return;
    }
    Window1::Form* hand = Window1::Instance();
    // The old cards' buttons are unchecked before the session's hand is replaced, because
    // afterwards the old numbers are gone. Numbers outside 1..kCardButtons have no button.
    for (const Integer old : Session::CurrentHandCards()) {
        if (old >= 1 && old <= Window1::kCardButtons) hand->BevelButton1(old - 1)->setChecked(false);
    }
    Session::SetCurrentHandCards(typed.cards);
    hand->PressTypedHand(typed.cards);
    repaint();
}

void Form::BevelButton5_Action() {
    if (Busy()) return;
    Session::RecountKConstants();
}

void Form::BevelButton6_Action() { Session::WriteInfoReport(); }

void Form::closeEvent(QCloseEvent* e) {
    // Tells the main window first so that its "Advanced..." state follows the close; the accept
    // then destroys the window.
    Window_Main::AdvancedWindowClosed();
    e->accept();
}

Form* Existing() { return g_form.data(); }
Form* Instance() { return App::OpenSingle(g_form); }

void Show() {
    Form* form = Instance();
    form->show();
    form->raise();
}

// Hiding keeps the window and its field texts for the next Show.
void Hide() {
    if (Form* form = Existing()) form->hide();
}

}  // namespace Window_Advanced
