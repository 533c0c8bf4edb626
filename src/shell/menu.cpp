#include "shell/menu.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <algorithm>

#include "session/game.h"
#include "session/options.h"
#include "session/pay_schedule.h"

namespace App {
namespace {

Menu* g_menu = nullptr;

// File, Edit, Analyze and Option menus, in menu order. "Cmd" is Ctrl and
// "Option" is Alt here; a shifted punctuation key is registered both as
// Shift plus the key and as the character it types (Ctrl+Shift+, and Ctrl+<).
QList<MenuEntry> FileEditEntries() {
    return {
        {"", "Filemenu", "File", {}, false, 0},
        {"Filemenu", "File_Open", "Open...", {"Ctrl+O"}, true, 0},
        {"Filemenu", "File_Close", "Close", {"Ctrl+W"}, false, 0},
        {"Filemenu", "UntitledMenu7", "-", {}, false, 0},
        {"Filemenu", "File_Save", "Save", {"Ctrl+S"}, false, 0},
        {"Filemenu", "File_SaveAs", "Save As...", {}, false, 0},
        {"Filemenu", "UntitledMenu6", "-", {}, false, 0},
        {"Filemenu", "File_Quit", "Quit", {"Ctrl+Q"}, true, 0},

        {"", "Editmenu", "Edit", {}, false, 0},
        {"Editmenu", "EditUndo", "Undo", {"Ctrl+Z"}, false, 0},
        {"Editmenu", "UntitledMenu4", "-", {}, false, 0},
        {"Editmenu", "EditCut", "Cut", {"Ctrl+X"}, false, 0},
        {"Editmenu", "EditCopy", "Copy", {"Ctrl+C"}, false, 0},
        {"Editmenu", "EditPaste", "Paste", {"Ctrl+V"}, false, 0},
        {"Editmenu", "EditClear", "Clear", {}, false, 0},
        {"Editmenu", "UntitledSeparator8", "-", {}, false, 0},
        {"Editmenu", "Edit_To10times", "To 10 times payoff", {"Ctrl+Shift+,", "Ctrl+<"}, false, 0},
        {"Editmenu", "Edit_ToOne10th", "To 1/10 payoff", {"Ctrl+Shift+.", "Ctrl+>"}, false, 0},
    };
}

QList<MenuEntry> AnalyzeOptionEntries() {
    return {
        {"", "Analyzemenu", "Analyze", {}, false, 0},
        {"Analyzemenu", "Analyze_Hand", "Any Hand...", {"Ctrl+1"}, false, 0},
        {"Analyzemenu", "Analyze_Game", "Game and Strategy...", {"Ctrl+2"}, false, 0},
        {"Analyzemenu", "UntitledSeparator9", "-", {}, false, 0},
        {"Analyzemenu", "Batch_Add", "Add Batch", {"Ctrl+B"}, false, 0},
        {"Analyzemenu", "Batch_List", "Show Batch List...", {"Ctrl+L"}, false, 0},

        {"", "Optionmenu", "Option", {}, false, 0},
        {"Optionmenu", "Option_Showmain", "Show Main Window", {"Ctrl+M"}, false, 0},
        {"Optionmenu", "UntitledMenu1", "-", {}, false, 0},
        {"Optionmenu", "Option_Settings", "Settings...", {"Ctrl+,"}, true, 0},
        {"Optionmenu", "Option_xb", "Specify HighPair Rank...", {"Ctrl+H"}, false, 0},
        {"Optionmenu", "Option_qq", "Specify Qualified Quads...", {"Ctrl+U"}, false, 0},
        {"Optionmenu", "Option_JokerMulti", "Joker Multiplier...", {"Ctrl+J"}, false, 0},
        {"Optionmenu", "Option_SetFullPayTable", "Set Full Paytable", {"Ctrl+F"}, false, 0},
        {"Optionmenu", "Option_PowerAces", "Power Aces...", {"Ctrl+R"}, false, 0},
        {"Optionmenu", "Option_qk", "Specify Qualified Cards...", {"Ctrl+Shift+R"}, false, 0},
        {"Optionmenu", "Option_Advanced", "Advanced...", {"Ctrl+Alt+A"}, false, 0},
        {"Optionmenu", "UntitledSeparator", "-", {}, false, 0},
        {"Optionmenu", "About", "About Tessarine Quil...", {}, false, 0},
    };
}

}  // namespace

// The Game menu from the game table: twelve submenus, ten separators and 58
// game items, 54 of which select a game. The table names an entry's parent by
// its caption; the menu bar finds parents by name. No entry has a shortcut;
// the submenus and separators enable themselves, the game items do not.
static QList<MenuEntry> GameMenuEntries() {
    using Kind = Session::GameMenuItem::Kind;
    QList<MenuEntry> entries{{"", "Gamemenu", "Game", {}, false, 0}};
    QHash<QString, QString> submenuByCaption;
    for (const Session::GameMenuItem& e : Session::GameMenu()) {
        const QString parent =
            e.parent.empty() ? QString("Gamemenu") : submenuByCaption.value(QString::fromStdString(e.parent));
        const QString name = QString::fromStdString(e.name);
        const QString caption = QString::fromStdString(e.caption);
        const bool selfEnabling = e.kind == Kind::Submenu || e.kind == Kind::Separator;
        entries.append({parent, name, caption, {}, selfEnabling, e.kind == Kind::Game ? e.game : 0});
        if (e.kind == Kind::Submenu) submenuByCaption.insert(caption, name);
    }
    return entries;
}

Menu::Menu() {
    entries_ = FileEditEntries();
    entries_ += GameMenuEntries();
    entries_ += AnalyzeOptionEntries();
    Build();
    qApp->installEventFilter(this);
}

Menu::~Menu() {
    qApp->removeEventFilter(this);
    if (g_menu == this) g_menu = nullptr;
    qDeleteAll(top_);  // submenus and actions are children of their menus
}

void Menu::Build() {
    for (const MenuEntry& e : entries_) {
        if (e.parent.isEmpty()) {
            // Alt and the first letter opens the menu (Alt+F the File menu);
            // the caption reads the same.
            auto* menu = new QMenu("&" + e.caption);
            menu->setObjectName(e.name);
            menu->menuAction()->setObjectName(e.name);
            menus_.insert(e.name, menu);
            items_.insert(e.name, menu->menuAction());
            top_.append(menu);
            connect(menu, &QMenu::aboutToShow, this, &Menu::Update);
            continue;
        }
        QMenu* parent = menus_.value(e.parent);
        Q_ASSERT(parent);
        const bool isSubmenu = std::any_of(entries_.begin(), entries_.end(),
                                           [&](const MenuEntry& other) { return other.parent == e.name; });
        QAction* action = nullptr;
        if (isSubmenu) {
            QMenu* sub = parent->addMenu(e.caption);
            sub->setObjectName(e.name);
            action = sub->menuAction();
            menus_.insert(e.name, sub);
            connect(sub, &QMenu::aboutToShow, this, &Menu::Update);
        } else if (e.caption == "-") {
            action = parent->addSeparator();
        } else {
            action = parent->addAction(e.caption);
            QList<QKeySequence> keys;
            for (const QString& k : e.shortcuts) keys.append(QKeySequence(k, QKeySequence::PortableText));
            action->setShortcuts(keys);
            action->setShortcutContext(Qt::WindowShortcut);
            const QString name = e.name;
            connect(action, &QAction::triggered, this, [this, name] { Dispatch(name); });
        }
        action->setObjectName(e.name);
        action->setEnabled(e.autoEnable);
        items_.insert(e.name, action);
        if (e.gamekind > 0) {
            action->setCheckable(true);
            gameItems_.append(e.name);
            gameNumber_.insert(e.name, e.gamekind);
        }
    }
    for (const char* toggled : {"Option_SetFullPayTable", "Option_PowerAces"}) items_.value(toggled)->setCheckable(true);
    items_.value("File_Quit")->setMenuRole(QAction::QuitRole);
    items_.value("Option_Settings")->setMenuRole(QAction::PreferencesRole);
    items_.value("About")->setMenuRole(QAction::AboutRole);
}

QAction* Menu::FindItem(const QString& name) const { return items_.value(name, nullptr); }
QMenu* Menu::FindMenu(const QString& name) const { return menus_.value(name, nullptr); }

Integer Menu::GameNumber(const QString& itemName) const { return gameNumber_.value(itemName, 0); }

QString Menu::GameItemName(Integer gamekind) const {
    for (const QString& name : gameItems_) {
        if (gameNumber_.value(name) == gamekind) return name;
    }
    return {};
}

void Menu::AttachTo(QMainWindow* window) {
    auto* bar = new QMenuBar(window);
    bar->setNativeMenuBar(false);
    for (QMenu* menu : top_) bar->addMenu(menu);
    window->setMenuBar(bar);
}

void Menu::WindowCreated(MenuWindow* window) {
    windows_.removeAll(window);
    windows_.prepend(window);
}

void Menu::WindowActivated(MenuWindow* window) { WindowCreated(window); }

void Menu::WindowDestroyed(MenuWindow* window) { windows_.removeAll(window); }

MenuWindow* Menu::Frontmost() const { return windows_.isEmpty() ? nullptr : windows_.front(); }

void Menu::Enable(const QString& itemName, bool enabled) const {
    if (QAction* a = FindItem(itemName)) a->setEnabled(enabled);
}

void Menu::Update() {
    for (const MenuEntry& e : entries_) {
        if (e.parent.isEmpty()) continue;  // the menus themselves always open
        if (menus_.contains(e.name) || e.caption == "-") continue;
        items_.value(e.name)->setEnabled(e.autoEnable);
    }
    if (MenuWindow* front = Frontmost()) front->EnableMenuItems();
    for (const char* name : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear"}) StandardEdit(name, false);
    // The two switches show the rules in force, whichever road set them last
    // (a batch job restores its own). While a run is on they stay as they
    // were: the batch runner writes the switches on its worker.
    if (Session::GameAnalysisRunning()) return;
    if (QAction* a = FindItem("Option_SetFullPayTable")) a->setChecked(Session::FullPaytable());
    if (QAction* a = FindItem("Option_PowerAces")) a->setChecked(Session::PowerAces());
}

// The standard editing commands act on the focused text field; they are
// offered only when that field can carry them out.
void Menu::StandardEdit(const QString& itemName, bool run) {
    auto* edit = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!edit) return;
    const bool writable = !edit->isReadOnly();
    const bool selected = edit->hasSelectedText();
    if (itemName == "EditUndo") {
        if (run) edit->undo(); else Enable(itemName, writable && edit->isUndoAvailable());
    } else if (itemName == "EditCut") {
        if (run) edit->cut(); else Enable(itemName, writable && selected);
    } else if (itemName == "EditCopy") {
        if (run) edit->copy(); else Enable(itemName, selected);
    } else if (itemName == "EditPaste") {
        if (run) edit->paste(); else Enable(itemName, writable);
    } else if (itemName == "EditClear") {
        if (run) edit->del(); else Enable(itemName, writable && selected);
    }
}

void Menu::Dispatch(const QString& itemName) {
    MenuWindow* front = Frontmost();
    if (front && front->HandleMenuCommand(itemName)) return;
    if (itemName == "File_Quit") {
        Quit(0);
    } else if (itemName.startsWith("Edit") && !itemName.startsWith("Edit_")) {
        StandardEdit(itemName, true);
    }
}

void Menu::GameChecked(Integer gamekind) {
    for (const QString& name : gameItems_) items_.value(name)->setChecked(gameNumber_.value(name) == gamekind);
}

void Menu::OptionItemsEnabled(const Session::OptionItems& states) {
    auto apply = [this](const char* name, const std::optional<bool>& state) {
        if (state) Enable(name, *state);
    };
    apply("Option_JokerMulti", states.JokerMulti);
    apply("Option_SetFullPayTable", states.SetFullPayTable);
    apply("Option_PowerAces", states.PowerAces);
    apply("Option_xb", states.xb);
    apply("Option_qk", states.qk);
    apply("Option_qq", states.qq);
}

// A key press may be a shortcut: bring the menus up to date before the
// shortcut map looks at which actions are enabled.
//
// An item with two sequences for one key (Ctrl+Shift+, and Ctrl+<) is found
// twice when the keyboard reads the key both ways, as X11 does; the shortcut
// map then reports the key as ambiguous and the action would do nothing. No
// two items share a sequence, so such a key is this item's own: run it.
bool Menu::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) Update();
    if (event->type() == QEvent::Shortcut && static_cast<QShortcutEvent*>(event)->isAmbiguous()) {
        auto* action = qobject_cast<QAction*>(watched);
        if (action && action->shortcuts().size() > 1 && items_.value(action->objectName()) == action) {
            if (action->isEnabled()) action->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

Menu* MenuBar() { return g_menu; }
void SetMenuBar(Menu* menu) { g_menu = menu; }

namespace {
bool g_quitting = false;
std::function<bool()>& QuitGuard() {
    static std::function<bool()> guard;
    return guard;
}
}  // namespace

bool Quitting() { return g_quitting; }

void SetQuitGuard(std::function<bool()> refuses) { QuitGuard() = std::move(refuses); }

bool QuitRefused() { return QuitGuard() && QuitGuard()(); }

void Quit(int exitCode) {
    if (g_quitting) return;
    // Asked first, so that a refused quit closes no window at all.
    if (QuitRefused()) return;
    g_quitting = true;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isWindow() || !w->isVisible() || w->inherits("QMenu")) continue;
        if (!w->close()) {  // a window kept itself open: the quit stops
            g_quitting = false;
            return;
        }
    }
    g_quitting = false;
    QCoreApplication::exit(exitCode);
}

}  // namespace App
