#pragma once
// The menu bar: File, Edit, Game, Analyze and Option, built once at start-up
// from one shared set of actions. Every window shows the same menus in a menu
// bar of its own; items are found by their names, which are unique across the
// whole bar (separators and submenus included).
//
// Enabling follows the frontmost window: at every menu update (a menu about
// to open, or a key press that may be a shortcut) each item goes back to its
// default state (enabled when its auto-enable flag is on, else disabled) and
// the frontmost window's EnableMenuItems turns on what it offers. A command
// goes to the frontmost window's HandleMenuCommand; "Quit" not handled there
// quits the application.
#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/types.h"
#include "session/game.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace App {

// A window that takes part in menu enabling and command routing.
class MenuWindow {
public:
    virtual ~MenuWindow() = default;
    virtual QWidget* Widget() = 0;
    // Turns on the items this window offers; runs after every item has been
    // put back into its default state.
    virtual void EnableMenuItems() = 0;
    // Carries out a menu command; returns whether it was handled.
    virtual bool HandleMenuCommand(const QString& itemName) = 0;
};

// One entry of a menu: a plain item, a separator (caption "-") or a submenu
// title (an entry that later entries name as their parent).
struct MenuEntry {
    QString parent;       // name of the menu or submenu it stands in
    QString name;
    QString caption;
    QStringList shortcuts;  // key sequences in portable form ("Ctrl+Shift+,")
    bool autoEnable = false;
    Integer gamekind = 0;   // Game menu: the game number it selects (0 none)
};

class Menu final : public QObject {
    Q_OBJECT
public:
    Menu();
    ~Menu() override;

    // Every entry in menu order, the five top-level menus included.
    const QList<MenuEntry>& Entries() const { return entries_; }
    // The item of this name anywhere in the bar; nullptr when there is none.
    QAction* FindItem(const QString& name) const;
    // The menu or submenu of this name; nullptr when there is none.
    QMenu* FindMenu(const QString& name) const;
    QList<QMenu*> TopMenus() const { return top_; }

    // The names of the 54 items that select a game, in menu order, and the
    // game number of an item (0 for every other item).
    const QStringList& GameItemNames() const { return gameItems_; }
    Integer GameNumber(const QString& itemName) const;
    QString GameItemName(Integer gamekind) const;  // empty when no item selects it

    // Gives a window its own menu bar holding the shared menus.
    void AttachTo(QMainWindow* window);

    // Windows register when created and report each activation; the most
    // recently activated registered window that still exists is the frontmost.
    void WindowCreated(MenuWindow* window);
    void WindowActivated(MenuWindow* window);
    void WindowDestroyed(MenuWindow* window);
    MenuWindow* Frontmost() const;

    // The menu update: defaults, then the frontmost window's enabling.
    void Update();
    // Runs the command of an item, as choosing it does.
    void Dispatch(const QString& itemName);

    // What loading a game's rules shows in the menus: the check mark moves to
    // the game's item (0: no item keeps one), the option items get the given
    // enabled states.
    void GameChecked(Integer gamekind);
    void OptionItemsEnabled(const Session::OptionItems& states);

    // Sets an item's enabled state by name; an unknown name does nothing.
    void Enable(const QString& itemName, bool enabled = true) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void StandardEdit(const QString& itemName, bool run);

    QList<MenuEntry> entries_;
    QList<QMenu*> top_;
    QHash<QString, QAction*> items_;
    QHash<QString, QMenu*> menus_;
    QStringList gameItems_;
    QHash<QString, Integer> gameNumber_;
    QList<MenuWindow*> windows_;  // most recently activated first
};

// The application's menu bar: created by the start-up, nullptr before.
Menu* MenuBar();
void SetMenuBar(Menu* menu);

// The standard quit: every window is asked to close; when all of them close
// the application leaves its event loop with this exit code.
void Quit(int exitCode = 0);
// A quit is closing the windows.
bool Quitting();

// Asked before a quit closes any window: returns true (having said why) when
// the quit must not happen now. One guard; an empty function removes it.
void SetQuitGuard(std::function<bool()> refuses);
// Asks the guard as a quit would: true (the guard having said why) when a
// quit must not happen now. A window whose closing quits the program asks
// first, so that a refused quit leaves it open.
bool QuitRefused();

}  // namespace App
