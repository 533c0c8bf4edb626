#include "session/game.h"

#include <algorithm>

#include "platform/platform.h"
#include "rules/batch_queue.h"
#include "rules/chart_header.h"
#include "rules/game_table.h"
#include "rules/rule_events.h"
#include "rules/rule_loading.h"
#include "session/game_events.h"
#include "session/pay_schedule.h"
#include "state/game_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/window_state.h"

namespace Session {

void Show(const Refusal& refusal) {
    if (refusal.beep) Platform::Beep();
    if (!refusal.text.empty()) Platform::MsgBox(refusal.text);
}

// ---- the run state ----

// GameAnalysisRunning: run_state.cpp, with the run's state.

std::optional<Refusal> OptionChangeRefusal() {
    if (!GameAnalysisRunning()) return std::nullopt;
    return Refusal{"A game analysis is running. Change the options when it has ended."};
}

std::optional<Refusal> RuleChangeRefusal() {
    if (!GameAnalysisRunning()) return std::nullopt;
    return Refusal{"", true};
}

// ---- the game in force ----

Integer CurrentGame() { return Module_Count::gamekind; }
Integer LoadedGame() { return Module1::LoadedGameKind; }
String GameName() { return Module1::Rule_Name; }
Integer GameJokers() { return Module1::N_Jokers; }

namespace {

OptionItems ItemsOf(const Module1::OptionItemStates& s) {
    return {s.JokerMulti, s.SetFullPayTable, s.PowerAces, s.xb, s.qk, s.qq};
}

}  // namespace

OptionItems OptionItemsOfGame() { return ItemsOf(Module1::OptionItemsFor(Module_Count::gamekind, Module1::N_Jokers)); }

std::vector<GameMenuItem> GameMenu() {
    using Kind = Module1::GameMenuEntry::Kind;
    std::vector<GameMenuItem> items;
    for (const Module1::GameMenuEntry& e : Module1::GameMenuLayout()) {
        GameMenuItem item;
        switch (e.kind) {
            case Kind::Submenu: item.kind = GameMenuItem::Kind::Submenu; break;
            case Kind::Separator: item.kind = GameMenuItem::Kind::Separator; break;
            case Kind::Game: item.kind = GameMenuItem::Kind::Game; break;
            case Kind::Inert: item.kind = GameMenuItem::Kind::Inert; break;
        }
        item.parent = String(e.parent);
        item.name = String(e.name);
        item.caption = String(e.caption);
        item.game = e.kind == Kind::Game ? e.gamekind : 0;
        items.push_back(std::move(item));
    }
    return items;
}

// ---- notifications ----

namespace {

std::vector<GameListener*>& Listeners() {
    static std::vector<GameListener*> listeners;
    return listeners;
}

// Calls every listener subscribed now that is still subscribed when its turn
// comes (a listener may go away while another is told).
template <class Call>
void Tell(Call call) {
    const std::vector<GameListener*> now = Listeners();
    for (GameListener* listener : now) {
        const auto& still = Listeners();
        if (std::find(still.begin(), still.end(), listener) != still.end()) call(*listener);
    }
}

// The engine's rule loads, passed on to the listeners.
class RuleEvents final : public Module1::RuleListener {
public:
    void GameChecked(Integer gamekind) override {
        Tell([&](GameListener& l) { l.GameChecked(gamekind); });
    }
    void OptionItemsEnabled(const Module1::OptionItemStates& states) override {
        const OptionItems items = ItemsOf(states);
        Tell([&](GameListener& l) { l.OptionItemsEnabled(items); });
    }
    void GameLabel(const String& ruleName) override {
        Tell([&](GameListener& l) { l.GameLabel(ruleName); });
    }
};

RuleEvents g_ruleEvents;

}  // namespace

void TellPaytableChanged() {
    Tell([](GameListener& l) { l.PaytableChanged(); });
}

void Subscribe(GameListener* listener) {
    if (!listener) return;
    std::vector<GameListener*>& all = Listeners();
    if (std::find(all.begin(), all.end(), listener) == all.end()) all.push_back(listener);
    Module1::SetRuleListener(&g_ruleEvents);
}

void Unsubscribe(GameListener* listener) {
    std::vector<GameListener*>& all = Listeners();
    all.erase(std::remove(all.begin(), all.end(), listener), all.end());
    if (all.empty() && Module1::CurrentRuleListener() == &g_ruleEvents) Module1::SetRuleListener(nullptr);
}

// ---- use cases ----

namespace {

// Loads the selected game's rules and default pays without telling anyone:
// the joker blocks follow the new pays, then the rank orders, which in the
// full layout read the blocks.
void LoadSelected() {
    Module1::Set_Rule();
    Window_Main::ResetFullPayBlocks();
    Window_Main::PaysChanged();
}

void Reload() {
    LoadSelected();
    TellPaytableChanged();
}

}  // namespace

std::optional<Refusal> SelectGame(Integer game) {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    Module_Count::gamekind = game;
    Reload();
    return std::nullopt;
}

std::optional<Refusal> ReloadGame() {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    Reload();
    return std::nullopt;
}

std::optional<Refusal> RestoreDefaultPays() {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    if (const Module1::GameMenuEntry* game = Module1::FindGame(Module_Count::gamekind)) game->setter();
    Window_Main::ResetFullPayBlocks();
    Window_Main::PaysChanged();
    TellPaytableChanged();
    return std::nullopt;
}

bool ImportChart(const std::filesystem::path& file) {
    if (RuleChangeRefusal()) {
        Platform::MsgBox(kImportDuringRun);
        return false;
    }
    bool listedBlocks = false;
    if (!Module1::ImportChartHeader(file, [] { Reload(); }, &listedBlocks)) return false;
    // A chart counted under the full paytable has put its joker blocks in
    // force, with the layout on; otherwise the blocks follow the imported
    // pays and multipliers, not the defaults the game change put there. The
    // rank orders follow the pays.
    if (listedBlocks) {
        Window_Main::FullPayBlocksRestored();
    } else {
        Window_Main::ResetFullPayBlocks();
    }
    Window_Main::PaysChanged();
    TellPaytableChanged();
    return true;
}

std::optional<Refusal> QueueBatchJob() {
    if (std::optional<Refusal> busy = RuleChangeRefusal()) return busy;
    Window_Main::add_batchlist();
    return std::nullopt;
}

bool GameWindowOpen() { return Window_Main::F_Window2_Opened; }
void SetGameWindowOpen(bool open) { Window_Main::F_Window2_Opened = open; }
bool HandWindowOpen() { return Window_Main::F_Window1_Opened; }
void SetHandWindowOpen(bool open) { Window_Main::F_Window1_Opened = open; }

}  // namespace Session
