#pragma once
// "Settings": the sound at the end of an analysis, the grid lines and font
// sizes of the lists, and nine colours of the strategy lists' palette. A pick
// takes effect in memory at once; "Done" and File > "Close" also save the
// settings to the preferences file, "Cancel" and the close box do not. The
// palette is never saved.
//
// One modeless instance at a time, allowed while a game analysis runs (it
// changes only what is shown and heard): Show() creates it from the current
// settings or brings the open one to the front; closing destroys it.
#include <QMainWindow>
#include <QString>
#include <array>
#include <functional>
#include <optional>

#include "platform/types.h"
#include "shell/menu.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace Window_Settings {

// A colour swatch: a black frame around the colour of its palette slot;
// a press lets the user choose the colour.
class Swatch final : public QWidget {
    Q_OBJECT
public:
    Swatch(int index, QWidget* parent);
    int Index() const { return index_; }

signals:
    void Pressed(int index);

protected:
    void paintEvent(QPaintEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    int index_;
};

class Form final : public QMainWindow, public App::MenuWindow {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    QTabWidget* TabPanel1 = nullptr;     // "General", "Color"
    QPushButton* PushButton1 = nullptr;  // "Done"
    QPushButton* PushButton2 = nullptr;  // "Set Default"
    QPushButton* PushButton3 = nullptr;  // "Cancel"
    QPushButton* PushButton4 = nullptr;  // "Test"
    QLabel* StaticText2 = nullptr;       // the colour tab's hint
    // Popups 1..7: sound, H. and V. separator, the four font sizes.
    QComboBox* PopupMenu(int n) const { return popups_.at(static_cast<std::size_t>(n - 1)); }
    QLabel* StaticText3(int index) const { return rowLabels_.at(static_cast<std::size_t>(index)); }
    // Swatch index i and its label (0..8).
    Swatch* Canvas1(int index) const { return swatches_.at(static_cast<std::size_t>(index)); }
    QLabel* StaticText1(int index) const { return colorLabels_.at(static_cast<std::size_t>(index)); }

    void Event_Open();
    void set_popmenu();
    void PopupMenu_Change(int n, int index);
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void PushButton4_Action();
    void set_default_settings();
    void set_default_color();
    void Canvas1_MouseDown(int index);

    // App::MenuWindow
    QWidget* Widget() override { return this; }
    void EnableMenuItems() override;
    bool HandleMenuCommand(const QString& itemName) override;

protected:
    bool event(QEvent* e) override;

private:
    void CreateControls(QWidget* central);
    void SaveAndClose();

    std::array<QComboBox*, 7> popups_{};
    std::array<QLabel*, 7> rowLabels_{};
    std::array<Swatch*, 9> swatches_{};
    std::array<QLabel*, 9> colorLabels_{};
    bool selecting_ = false;  // popups being set from the settings
};

// The palette slot a swatch edits: slots 0..6 for swatches 0..6, then 19 and 20.
int SwatchSlot(int index);

Form* Existing();
// The open dialog, created from the current settings when there is none.
Form* Instance();
// "Settings...": Instance(), brought to the front.
void Show();

// The colour chooser: the starting colour and the prompt in, the chosen
// colour out, or none when cancelled. The platform's colour dialog unless a
// test installs another; nullptr restores it.
using ColorChooser = std::function<std::optional<RGBColor>(RGBColor start, const QString& prompt)>;
void SetColorChooser(ColorChooser chooser);

}  // namespace Window_Settings
