#pragma once
// The hand analysis window: five cards picked on 55 card buttons or dealt at
// random, "Analyze", and the 32 holds of the hand listed best first with
// their EV, hit probability, draws and draws per paytable row.
//
// One instance at a time: Instance() returns the open window or creates,
// opens and shows a new one; closing destroys it, so the next one starts
// afresh (no card pressed, "Show All", "Array Method" checked).
#include <QMainWindow>
#include <array>
#include <optional>
#include <vector>

#include "platform/types.h"
#include "session/game.h"
#include "session/hand.h"
#include "shell/menu.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QToolButton;

namespace App {
class ColumnFit;
}

namespace Window1 {

// One card button per card number 1..55 (52..54 the jokers).
inline constexpr int kCardButtons = Session::kCardButtons;

class Form final : public QMainWindow, public App::MenuWindow, public Session::GameListener {
    Q_OBJECT
public:
    Form();
    ~Form() override;

    // Controls, named as the program names them.
    QTableWidget* ListBox1 = nullptr;   // the 32 holds
    QPushButton* PushButton1 = nullptr; // "Analyze", pressed by Return while enabled
    QPushButton* PushButton2 = nullptr; // "Done"
    QGroupBox* GroupBox1 = nullptr;     // "Dealt Hand"
    QPushButton* PushButton3 = nullptr; // "Random"
    QLabel* StaticText1 = nullptr;      // the dealt-hand summary
    QPushButton* PushButton4 = nullptr; // "Clear Select"
    QLabel* StaticText3 = nullptr;      // the best hold's kept-cards label
    QGroupBox* GroupBox2 = nullptr;     // "Current Game:"
    QLabel* StaticText2 = nullptr;      // the current game's long name
    QComboBox* PopupMenu1 = nullptr;    // "Show All", "Show Natural Freq.", "Show Joker Freq."
    QCheckBox* CheckBox1 = nullptr;     // "Array Method"
    // Card button of card number index + 1 (0..54; 52..54 the jokers).
    QToolButton* BevelButton1(int index) const { return cards_[static_cast<std::size_t>(index)]; }

    // Control handlers.
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void BevelButton1_Action(int index);
    void PushButton4_Action();
    void PopupMenu1_Change(int index);

    // Window events.
    void Event_Open();
    bool Event_KeyDown(const QString& key);
    void Event_Close();

    // App::MenuWindow
    QWidget* Widget() override { return this; }
    void EnableMenuItems() override;
    bool HandleMenuCommand(const QString& itemName) override;

    // Session::GameListener: a game's rules were loaded.
    void GameLabel(const String& name) override;

    // Methods.
    void Fill_5Cards();
    void Set_popmenu_Default();
    // The list's columns and the game name for the game in force.
    void Set_ListBox_Column();
    // The chosen hand by the ordinary method (a deck without jokers, with
    // one) or by the array method, shown in the list and labels.
    void Analyze_DB();
    void Analyze_JW();
    void Analyze_Genius();
    // A game chosen in this window: its rules and default pays loaded (the
    // main window's schedule follows), the window set up for it and the
    // chosen hand valued again.
    void Change_Game(Integer game);
    // The rules of another game were loaded elsewhere (the main window, a
    // chart import): the columns, the game name and the joker buttons follow
    // at once.
    void FollowGame();
    void Clear_Select();
    void Set_Random();

    // A hand typed in the diagnostics window: five distinct cards of the
    // current deck, in the order typed. Their buttons are pressed without
    // running the buttons' handler, and "Analyze" keeps the typed order while
    // exactly these five are pressed.
    void PressTypedHand(const std::array<Integer, 5>& cards);

    // A strategy row picked in a game's strategy list: the window follows the
    // current game, only the row's five cards are pressed (their order kept,
    // so the holds name the row's positions) and the hand is valued by the
    // pick's method, or the pick's refusal shown when the ordinary method has
    // no road for the deck.
    void AnalyzePickedHand(const Session::PickedHand& picked);

    // A game analysis locks the window for its run (true) and unlocks it when
    // it has ended (false); "Analyze" then comes back only with five cards.
    void LockForGameAnalysis(bool locked);

    Integer N_Selected_Cards() const { return selection_.Count(); }
    Integer lastgame() const { return lastgame_; }

protected:
    bool event(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void CreateControls();
    void Anchor(QWidget* w, bool left, bool top, bool right, bool bottom);
    void FollowResize();
    Session::PressedButtons Pressed() const;
    void Recount();
    // The columns, game name and joker buttons for the current game; joker
    // buttons the game lacks are released and the selection counted again.
    void SetUpForGame();
    // Values the chosen hand by the method the check box picks; nothing for
    // a deck the ordinary method has no road for when that method is picked.
    void AnalyzeSelected();
    // Values the chosen hand by the method, or shows `refused` instead when
    // there is one.
    void AnalyzeSelectedBy(Session::HandMethod method, const std::optional<Session::Refusal>& refused = {});
    void Analyze(Session::HandMethod method);
    // The labels and list of an analysis; one not valued shows its refusal,
    // if any, and leaves nothing of an earlier hand on show.
    void ShowResult(const Session::HandResult& result);
    void ClearRows();
    void ClearResults();
    // Writes the cell texts of list rows 0..31.
    void ShowRows(const std::vector<Session::HandRow>& rows);
    // Shows a table fill behind an application-modal progress dialog with
    // its Cancel until it has ended.
    void WatchFill(Session::ArrayTableFill& fill);
    void ApplyListFont();

    // The result list's columns, fitted to what they show; the first six
    // are never narrower than they were created.
    App::ColumnFit* columns_ = nullptr;

    struct Anchored {
        QWidget* widget;
        QRect created;
        bool left, top, right, bottom;
    };
    std::vector<Anchored> anchored_;
    QWidget* central_ = nullptr;
    std::array<QToolButton*, kCardButtons> cards_{};
    Session::HandSelection selection_;
    Integer lastgame_ = 0;
    bool locked_ = false;
    bool analyzing_ = false;  // an analysis is under way (its fill lets events through)
};

// The open hand window, or nullptr.
Form* Existing();
// The open hand window, created, opened and shown when there is none.
Form* Instance();
// Instance(), brought to the front: "Any Hand...".
Form* ShowInFront();

}  // namespace Window1
