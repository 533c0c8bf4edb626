/*
 * Holds the installed rule listener in one file-level pointer; installing hands back the replaced
 * one for restoring.
 */
#include "rules/rule_events.h"

namespace Module1 {
namespace {
RuleListener* g_listener = nullptr;
}

RuleListener* SetRuleListener(RuleListener* listener) {
    RuleListener* previous = g_listener;
    g_listener = listener;
    return previous;
}

RuleListener* CurrentRuleListener() { return g_listener; }

}  // namespace Module1
