#pragma once
// Strategy elements of the array method: after the hold evaluation of every
// deal of a chart run, the deal is filed under its best hold. Deals whose
// best hold has the same exact EV, moment and hit (on the scale L) and, in
// the games with wild cards or jokers, the same number of wild cards dealt
// share one element, which adds up their weights and keeps the first deal's
// text. The store is Module2's (state/array_strategy_state.h).
#include <array>

#include "platform/types.h"

namespace Module2 {

// Room per hold: Int((k x 0.2) x (w + 1)), k = Window2::k_Strategies held
// within 1..2,000,000 and w = 2 with wild deuces, else 1 with wild sevens or
// two named wild cards, else the jokers of the deck.
Integer Strategy_Room_Genius();

// Empties the element store and sets its room for the game in force: holds
// Window2::k_Strategies within its range and copies it to k_strategy_size;
// the wild count joins the key in games with wild cards or jokers; sizes the
// strategy list (0..k, the joker list 0..Int(0.5 x k)); forgets the lookup
// index and the "full hold" messages of the last run. Every chart run calls
// it once before its first deal, every totals-only run at its start, and the
// chart reader before it fills the store.
void Analyze_Initialize_Strategy_Genius();

// Files the deal in Module1::D_cards(1..5) under its best hold C_Best (as
// Seek_Strategy_Genius left it) with the weight Module2::phase, keyed by that
// hold's C_EV, C_Mom and C_Hit: the first element with the same key gains
// the weight; otherwise, while the hold has fewer elements than its room, a
// new element is appended with the deal's card numbers, each followed by a
// Tab, and its long hand text. A deal new to a full hold is left out of the
// elements (it still counts in every total) and shows "Over <k> Strategies
// in Make_Chart, maxStr:<hold>" once per hold and run. Call it right after
// Seek_Strategy_Genius valued the deal.
void Make_Chart_Genius();

// The same with the dealt hand's wild cards (Module1::HN_Deuces +
// Module1::HN_Jokers, as the evaluator left them) as a fourth key field.
void Make_Chart_Genius_DW();

// The collector of the game the store was initialised for: Make_Chart_Genius_DW
// in the games with wild cards or jokers, else Make_Chart_Genius.
void Record_Deal_Genius();

// A parallel run's two halves of the collector: a worker takes the key of
// the deal it valued into `v` (its best hold, that hold's exact EV, moment
// and hit, and with `withWild` the wild cards of the dealt hand as the
// calling thread's hand state holds them, else 0); the frame files the deals
// in deal order with their keys, weights and cards, as the collector would
// have filed them one by one (its element texts, "Over" messages and all).
struct Evaluation;
struct ElementKey {
    Integer hold = 0;
    Int64 ev = 0, mom = 0, hit = 0;
    Int32 wild = 0;
};
ElementKey Element_Key_Genius(const Evaluation& v, bool withWild);
// Puts the cards in Module1::D_cards for the element's text.
void File_Deal_Genius(const ElementKey& key, bool withWild, Int64 weight, const std::array<Integer, 5>& cards);

// Sum of the weights of every element.
Int64 Element_Weights_Genius();

}  // namespace Module2
