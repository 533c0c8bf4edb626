#pragma once
// What loading a game's rules shows in the GUI (the Game menu's check mark,
// the option items that fit the game, the main window's game label). The
// engine announces it here; the GUI installs a listener at start-up. With no
// listener installed the announcements go nowhere.
#include <optional>

#include "platform/types.h"

namespace Module1 {

// Enabled state to give each option item; an empty value leaves the item as it is.
struct OptionItemStates {
    std::optional<bool> JokerMulti;       // "Joker Multiplier..."
    std::optional<bool> SetFullPayTable;  // "Set Full Paytable"
    std::optional<bool> PowerAces;        // "Power Aces..."
    std::optional<bool> xb;               // "Specify HighPair Rank..."
    std::optional<bool> qk;               // "Specify Qualified Cards..."
    std::optional<bool> qq;               // "Specify Qualified Quads..."
    bool operator==(const OptionItemStates&) const = default;
};

class RuleListener {
public:
    virtual ~RuleListener() = default;
    // The check mark goes to the item of this game number; 0 clears every mark.
    virtual void GameChecked(Integer gamekind) = 0;
    virtual void OptionItemsEnabled(const OptionItemStates& states) = 0;
    virtual void GameLabel(const String& ruleName) = 0;
};

// Installs the listener (nullptr removes it); returns the previous one.
RuleListener* SetRuleListener(RuleListener* listener);
RuleListener* CurrentRuleListener();

}  // namespace Module1
