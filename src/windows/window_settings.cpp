/*
 * Builds the modeless Settings window: a General tab of seven popups, each bound to one integer
 * member of Session::Settings, and a Color tab of nine swatches, each editing one palette slot.
 * set_popmenu selects the popups from the current settings with selecting_ raised, so
 * PopupMenu_Change ignores those changes. A user's pick rewrites one member through the
 * PopupSetting table and applies it at once. Swatch presses go through the installed ColorChooser
 * or, when none is installed, QColorDialog. The menu bar is told of the window's creation,
 * activation and destruction.
 */
#include "windows/window_settings.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

#include "platform/platform.h"
#include "session/settings.h"
#include "shell/list_columns.h"
#include "shell/single_window.h"

namespace Window_Settings {
namespace {

// QPointer turns null when the window is deleted on close, so Existing() then returns nullptr.
QPointer<Form> g_form;
// Empty until SetColorChooser installs one; Canvas1_MouseDown then falls back to PlatformChooser.
ColorChooser g_chooser;

constexpr int kWidth = 320;
constexpr int kHeight = 400;

const QStringList kSeparators{"None", "Thin Dotted Line", "Thin Solid Line", "Thick Solid Line", "Thin Double Line"};
const QStringList kFontSizes{"9", "10", "11", "12"};

// Popup n (1..7): its setting and the value of entry 0; entry k stands for
// first + k.
struct PopupSetting {
    // A pointer to member, so one loop can read and write any of the seven settings.
    Integer Session::Settings::*setting;
    Integer first;
};
// Indexed by popup number minus one, in the order CreateControls builds the popups. For example, a
// font size of 11 selects entry 11 − 9 = 2.
std::array<PopupSetting, 7> Settings() {
    using S = Session::Settings;
    return {{{&S::sound, 0},
             {&S::strategyHSeparator, 1},
             {&S::strategyVSeparator, 1},
             {&S::fontSizeAnyhand, 9},
             {&S::fontSizePaytable, 9},
             {&S::fontSizeStrategy, 9},
             {&S::fontSizeHandDetail, 9}}};
}

QColor ToQColor(RGBColor c) { return QColor(c.r, c.g, c.b); }

std::optional<RGBColor> PlatformChooser(RGBColor start, const QString& prompt) {
    // Parented to the open window when there is one; QColorDialog returns an invalid colour on
    // cancel, which becomes nullopt.
    const QColor chosen = QColorDialog::getColor(ToQColor(start), g_form.data(), prompt);
    if (!chosen.isValid()) return std::nullopt;
    return RGBColor{static_cast<std::uint8_t>(chosen.red()), static_cast<std::uint8_t>(chosen.green()),
                    static_cast<std::uint8_t>(chosen.blue())};
}

}  // namespace

// Swatches 0..6 edit slots 0..6; swatches 7 and 8 edit slots 7 + 12 = 19 and 8 + 12 = 20.
int SwatchSlot(int index) { return index <= 6 ? index : index + 12; }

// ---- swatches ----

Swatch::Swatch(int index, QWidget* parent) : QWidget(parent), index_(index) {
    setObjectName(QString("Canvas1_%1").arg(index));
    setFixedSize(60, 20);
}

void Swatch::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(Qt::black);
    p.setBrush(Qt::NoBrush);
    p.drawRect(0, 0, width() - 1, height() - 1);
    // The frame takes the outer pixel ring and the colour fills the inside. The colour is read
    // from the session at each paint, so update() after a palette change is enough.
    p.fillRect(1, 1, width() - 2, height() - 2, ToQColor(Session::PaletteColor(SwatchSlot(index_))));
}

void Swatch::mousePressEvent(QMouseEvent* e) {
    // Only the left button opens the chooser.
    if (e->button() == Qt::LeftButton) emit Pressed(index_);
}

// ---- the window ----

Form::Form() {
    // Deletion on close runs the destructor and clears g_form.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("Window_Settings");
    setWindowTitle("Settings");
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowMinimizeButtonHint);
    // The layout is in pixels for text of 12 points at 72 points to the inch,
    // that is 12 pixels; 12 points on a finer screen would not fit the labels.
    QFont text = font();
    text.setPixelSize(12);
    setFont(text);
    int menuHeight = 0;
    if (App::Menu* menu = App::MenuBar()) {
        menu->AttachTo(this);
        menu->WindowCreated(this);
        // The fixed height below grows by the menu bar's height, so the 400-pixel content area
        // stays whole.
        menuHeight = menuBar()->sizeHint().height();
    }
    auto* central = new QWidget(this);
    setCentralWidget(central);
    CreateControls(central);
    setFixedSize(kWidth, kHeight + menuHeight);
}

Form::~Form() {
    if (App::Menu* menu = App::MenuBar()) menu->WindowDestroyed(this);
}

void Form::CreateControls(QWidget* central) {
    TabPanel1 = new QTabWidget(central);
    TabPanel1->setObjectName("TabPanel1");
    TabPanel1->setGeometry(10, 10, 300, 340);
    auto* general = new QWidget;
    auto* color = new QWidget;
    TabPanel1->addTab(general, "General");
    TabPanel1->addTab(color, "Color");

    const char* const captions[] = {"Sounds:",
                                    "Strategy H. separator:",
                                    "Strategy V. separator:",
                                    "Font size (Anyhand):",
                                    "Font size (Paytable):",
                                    "Font size (Strategy):",
                                    "Font size (Detail, Batch):"};
    // One list per popup, in the order of Settings(): the sound entries start at value 0, the
    // separators at 1 and the font sizes at 9.
    const QStringList entries[] = {{"None", "System", "Melody"}, kSeparators, kSeparators, kFontSizes,
                                   kFontSizes, kFontSizes, kFontSizes};
    for (int i = 0; i < 7; ++i) {
        const int top = 15 + 30 * i;
        auto* label = new QLabel(captions[i], general);
        label->setObjectName(QString("StaticText3_%1").arg(i));
        // The sound label is narrower, leaving room for the Test button at x 85.
        label->setGeometry(10, top, i == 0 ? 70 : 150, 22);
        rowLabels_[static_cast<std::size_t>(i)] = label;
        auto* popup = new QComboBox(general);
        popup->setObjectName(QString("PopupMenu%1").arg(i + 1));
        popup->addItems(entries[i]);
        // No entry is selected until set_popmenu runs.
        popup->setCurrentIndex(-1);
        popup->setGeometry(160, top, 125, 22);
        // Captures the popup number i + 1. Qt sends −1 when the selection is cleared, and
        // PopupMenu_Change rejects it.
        connect(popup, &QComboBox::currentIndexChanged, this, [this, i](int k) { PopupMenu_Change(i + 1, k); });
        popups_[static_cast<std::size_t>(i)] = popup;
    }
    PushButton4 = new QPushButton("Test", general);
    PushButton4->setObjectName("PushButton4");
    PushButton4->setGeometry(85, 15, 65, 22);
    connect(PushButton4, &QPushButton::clicked, this, &Form::PushButton4_Action);

    StaticText2 = new QLabel("Click Color Indicators to Change", color);
    StaticText2->setObjectName("StaticText2");
    StaticText2->setGeometry(10, 10, 280, 20);
    const char* const colorCaptions[] = {"Option Color 2", "Royal Flush", "Straight Flush", "Pair",      "Option Color 1",
                                         "Flush",          "Straight",    "Single",         "Text Color"};
    // Row r sits at top 40 + 30r; for example swatch 8, "Text Color", is on row 8 at 280.
    const int rowOfSwatch[] = {7, 0, 1, 2, 6, 3, 4, 5, 8};  // top to bottom: 1, 2, 3, 5, 6, 7, 4, 0, 8
    for (int i = 0; i < 9; ++i) {
        const int top = 40 + 30 * rowOfSwatch[i];
        auto* label = new QLabel(colorCaptions[i], color);
        label->setObjectName(QString("StaticText1_%1").arg(i));
        label->setGeometry(20, top, 160, 20);
        colorLabels_[static_cast<std::size_t>(i)] = label;
        auto* swatch = new Swatch(i, color);
        swatch->move(200, top);
        connect(swatch, &Swatch::Pressed, this, &Form::Canvas1_MouseDown);
        swatches_[static_cast<std::size_t>(i)] = swatch;
    }

    PushButton2 = new QPushButton("Set Default", central);
    PushButton2->setObjectName("PushButton2");
    PushButton2->setGeometry(10, 362, 100, 26);
    // Not auto-default, so Return goes to Done.
    PushButton2->setAutoDefault(false);
    connect(PushButton2, &QPushButton::clicked, this, &Form::PushButton2_Action);
    PushButton3 = new QPushButton("Cancel", central);
    PushButton3->setObjectName("PushButton3");
    PushButton3->setGeometry(145, 362, 80, 26);
    PushButton3->setAutoDefault(false);
    // Escape triggers Cancel, and Return triggers Done below.
    PushButton3->setShortcut(Qt::Key_Escape);
    connect(PushButton3, &QPushButton::clicked, this, &Form::PushButton3_Action);
    PushButton1 = new QPushButton("Done", central);
    PushButton1->setObjectName("PushButton1");
    PushButton1->setGeometry(230, 362, 80, 26);
    PushButton1->setDefault(true);
    PushButton1->setShortcut(Qt::Key_Return);
    connect(PushButton1, &QPushButton::clicked, this, &Form::PushButton1_Action);
}

bool Form::event(QEvent* e) {
    // Each activation is passed to the menu bar before normal event handling.
    if (e->type() == QEvent::WindowActivate) {
        if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(this);
    }
    return QMainWindow::event(e);
}

void Form::Event_Open() {
    // Each opening starts on the General tab.
    TabPanel1->setCurrentIndex(0);
    set_popmenu();
}

// Selects the entry of every setting; a value without an entry leaves its
// popup with no selection and the setting as it is, and the popup shows the
// value in force in place of an entry: "Default" for the lists' own grid
// lines (0), the size the lists take for the default font size (0), or the
// size read from the preferences file.
void Form::set_popmenu() {
    // Raised so that the index changes below do not write the settings back.
    selecting_ = true;
    const std::array<PopupSetting, 7> settings = Settings();
    const Session::Settings current = Session::CurrentSettings();
    for (std::size_t i = 0; i < settings.size(); ++i) {
        const Integer value = current.*settings[i].setting;
        // For example, strategyHSeparator 3 gives entry 3 − 1 = 2, while a separator value of 0
        // gives −1, which is out of range and leaves no selection.
        const Integer k = value - settings[i].first;
        QComboBox* popup = popups_[i];
        popup->setCurrentIndex(k >= 0 && k < popup->count() ? k : -1);
        QString inForce;
        if (i == 1 || i == 2) {
            if (value == 0) inForce = "Default";
        } else if (i >= 3) {
            // pointSize() is −1 when the application font is sized in pixels, and then the text is
            // a plain "Default".
            const int platform = QApplication::font().pointSize();
            if (value > 0) {
                inForce = QString::number(value);
            } else {
                inForce = platform > 0 ? QString("Default (%1)").arg(platform) : QString("Default");
            }
        }
        // QComboBox shows the placeholder only while no entry is selected; an empty text shows
        // nothing.
        popup->setPlaceholderText(inForce);
    }
    selecting_ = false;
}

void Form::PopupMenu_Change(int n, int index) {
    if (selecting_) return;
    QComboBox* popup = PopupMenu(n);
    // Any index out of range, including −1 from clearing, changes nothing; only popup 1 reports
    // it.
    if (index < 0 || index >= popup->count()) {
        if (n == 1) Platform::MsgBox("ListIndex Error");
        return;
    }
    const PopupSetting setting = Settings()[static_cast<std::size_t>(n - 1)];
    Session::Settings settings = Session::CurrentSettings();
    // For example, popup 5 with entry 2 sets fontSizePaytable to 9 + 2 = 11.
    settings.*setting.setting = setting.first + index;
    Session::ApplySettings(settings);
    // The lists take up their new text size and grid lines and fit their
    // columns to them.
    if (n >= 2) App::ListSettingsChanged();
}

void Form::PushButton1_Action() { SaveAndClose(); }

void Form::PushButton2_Action() {
    // Set Default restores both the settings and the palette.
    set_default_settings();
    set_default_color();
}

void Form::PushButton3_Action() { close(); }

void Form::PushButton4_Action() { Session::PlayEndSignal(); }

void Form::set_default_settings() {
    Session::RestoreDefaultSettings();
    set_popmenu();
    // The lists refit to the restored sizes and grid lines.
    App::ListSettingsChanged();
}

void Form::set_default_color() {
    // Holding Shift at the press picks the alternative palette in place of the default one.
    if (Platform::ShiftDown()) {
        Session::AlternativePalette();
    } else {
        Session::DefaultPalette();
    }
    // Repaints each swatch from the new palette.
    for (Swatch* swatch : swatches_) swatch->update();
}

void Form::Canvas1_MouseDown(int index) {
    const int slot = SwatchSlot(index);
    // For example, "Select a Royal Flush" for swatch 1.
    const QString prompt = "Select a " + StaticText1(index)->text();
    const ColorChooser& choose = g_chooser ? g_chooser : ColorChooser(PlatformChooser);
    // When the chooser returns none, the palette and the swatch stay as they were.
    if (const std::optional<RGBColor> chosen = choose(Session::PaletteColor(slot), prompt)) {
        Session::SetPaletteColor(slot, *chosen);
        Canvas1(index)->update();
    }
}

void Form::SaveAndClose() {
    // A failed write has been reported; the settings stay in effect anyway.
    Session::SavePreferences();
    close();
}

void Form::EnableMenuItems() {
    // File_Close is the only item this window enables.
    if (App::Menu* menu = App::MenuBar()) menu->Enable("File_Close", true);
}

bool Form::HandleMenuCommand(const QString& itemName) {
    // File > Close saves like Done; returning false leaves other commands to the caller.
    if (itemName == "File_Close") {
        SaveAndClose();
        return true;
    }
    return false;
}

Form* Existing() { return g_form.data(); }
Form* Instance() { return App::OpenSingle(g_form); }

void Show() {
    Form* form = Instance();
    form->show();
    form->raise();
    form->activateWindow();
    // Tells the menu bar directly as well, besides the WindowActivate event.
    if (App::Menu* menu = App::MenuBar()) menu->WindowActivated(form);
}

void SetColorChooser(ColorChooser chooser) { g_chooser = std::move(chooser); }

}  // namespace Window_Settings
