/*
 * Test fixtures that write the evaluator's global rule flags. SetRuleFlags turns each mask bit
 * into one flag and forces the wild-card and joker flags off. The other two functions load a whole
 * natural game through LoadNaturalGame.
 */
#include "support/game_rules.h"

#include "state/game_state.h"
#include "support/natural_games.h"

namespace TestSupport {


void SetRuleFlags(unsigned flags, int highPair) {
    using namespace Module1;
    R_DucesWild = false;
    R_SevensWild = false;
    F_JacksorBetter = (flags & kJB) != 0;
    F_KingsorBetter = (flags & kKB) != 0;
    F_AcesorBetter = (flags & kAB) != 0;
    F_JokerAnything = false;
    F_JokerRoyal = false;
    F_ThreeJA = (flags & k3JA) != 0;
    F_BonusQuads = (flags & kBQ) != 0;
    F_HighKicker = (flags & kHK) != 0;
    F_LowKicker = (flags & kLK) != 0;
    F_AceKicker = (flags & kAK) != 0;
    F_WheelSF = (flags & kWSF) != 0;
    F_Ranked3K = (flags & kR3K) != 0;
    F_QuadsDetail = (flags & kQD) != 0;
    F_2PwJB = (flags & k2PJ) != 0;
    F_4KwThreeDecues = false;
    HighPair = highPair;
}

bool SetGameFlags(int game) { return LoadNaturalGame(game); }

// The result is ignored. Game 1 is in the natural-game list, so LoadNaturalGame always goes on to
// run the rule loader.
void SetJacksOrBetterPaytable() { LoadNaturalGame(1); }

}  // namespace TestSupport
