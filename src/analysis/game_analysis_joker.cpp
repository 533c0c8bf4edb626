// The whole-game analyses of the one-joker games over the 53-card deck.
#include "analysis/game_analysis.h"
#include "counting/dead_cards.h"
#include "joker/joker_driver.h"

namespace Module_Count {

namespace {
const DealDriver kJokerWildDriver = {Initialize_Discards, Seek_Strategy_JW};
}

void Analyze_Gametotal_JW() { Analyze_Gametotal_OneJoker(kJokerWildDriver); }

}  // namespace Module_Count
