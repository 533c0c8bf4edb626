#pragma once
// The deal sets of the whole-game runs over the joker decks and over every
// deal; the 52-card suit classes are kSuitClasses52 (game_run.h).
#include "arraymethod/game_run.h"

namespace Module2 {

// The suit classes of the decks with jokers, ascending cards, jokers last:
// 153,894 visits for the 2,869,685 deals of 53 cards (reports after every
// loop nest but the last), 155,649 for the 3,162,510 of 54 and 155,896 for
// the 3,478,761 of 55 (reports after every loop nest).
extern const DealSet kSuitClassesOneJoker;
extern const DealSet kSuitClassesTwoJokers;
extern const DealSet kSuitClassesThreeJokers;
// Every deal once, weight 1: the 2,598,960 of 52 cards, the 2,869,685 of 52
// cards and a joker; a report after each outer pass and at each phase's end.
extern const DealSet kEveryDeal52;
extern const DealSet kEveryDeal53;

}  // namespace Module2
