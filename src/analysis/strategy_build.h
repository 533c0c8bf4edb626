#pragma once
// The strategy list of the ordinary method: its ordering, shared by every
// strategy builder, and the strategy build that follows a whole-game chart
// analysis or a random-deal simulation.
#include "analysis/game_analysis.h"
#include "platform/arrays.h"
#include "platform/types.h"

namespace Module_Count {

// One kind of strategy elements (the natural deals, or in a one-joker game
// the deals holding the joker), how their kept cards are labelled, and the
// strategy list they fill.
struct ElementPass {
    const Arr<Integer, 32>& n;
    const DynRows<String>& hand;
    DynRows<Double>& ev;
    DynRows<Double>& hit;
    const DynRows<Integer>& count;
    void (*label)();
    DynArr<Double>& elemEV;
    DynArr<String>& elemStrategy;
    DynArr<String>& elemPredraw;
    DynArr<Integer>& elemCount;
    long cap;  // most entries
};
// The natural elements with the natural list, the joker elements with the
// joker list.
ElementPass Natural_Elements(long cap);
ElementPass Joker_Elements(long cap);
// The entries the pass's list can take: its cap, held to the list arrays.
long List_Room(const ElementPass& pass);
// Lists element (h, n) as entry m + 1 (its stored EV and count, the long
// hand text with the kept pattern, the label just made) when h is not hold 0
// and fewer than `room` entries are listed; m counts the entries.
void List_Element(const ElementPass& pass, Integer h, Integer n, Integer& m, long room);

// Orders the strategy list by EV, highest first, into sortlabels(1..n) (and,
// in a game with one joker and a non-empty joker list, the joker list into
// sortlabels_J). The entries never move. The order is that of an exchange
// sort that swaps on a strictly smaller EV, so equal EVs keep the places
// those exchanges give them (0.4, 0.4, 0.9 gives 3, 2, 1), which the chart
// lines rely on. Resizes sortlabels to 0..Window2::k_Strategies and
// sortlabels_J to 0..Int(0.5 x k). Honours pause and abort every million
// comparisons.
void Sort_Strategy();

// Reads the five card numbers that open an element's deal text, each
// followed by a Tab, into Module1::D_cards(1..5); false when the text does
// not hold five cards of the deck.
bool Read_Deal(const String& text);

// The kept pattern: per position the rank character of Module1::Dealthand
// where Hold_EVstrategy keeps the card, "-" where it throws it away.
String Kept_Pattern();

// Values every strategy element's deal again with `driver`, hold 0 to 31
// and within a hold in filed order, labels the cards the best hold keeps
// and appends an entry (stored EV, long hand text with the kept pattern,
// label, weight) for each element filed under a hold that keeps a card, at
// most Window2::k_Strategies of them. An element whose best EV differs from
// its stored one shows "<h> <n> lastEV:<stored> C_EV:<now>" for the first such
// element and, at the end, how many more there were. Then orders the list
// and writes the full chart "Strategy_F" and the strategy chart
// "Elem_Strategy" (which stores the game's return). Builds no joker list:
// totalstrategycount_J is 0 afterwards. An aborted build writes no file.
void Build_Strategy(const DealDriver& driver);

// Most entries of the one-joker games' strategy lists.
inline constexpr Integer kStrategyListCap = 4000;
inline constexpr Integer kStrategyListCap_J = 1000;

// The build of the one-joker games 14-16, with the game's own driver for
// both passes: the natural elements into the natural list (at most
// min(4000, k) entries, labelled by Predraw_Description), then the joker
// elements into the joker list (at most min(1000, Int(0.5 x k)), labelled by
// Predraw_Description_JW). Each list's length is the entries filled; the
// elements of hold 0 are replayed but never listed. The replay check, the
// order and the files as above, "Elem_Strategy" with the joker list after a
// second "---". A list cut short says so on the status line.
void Build_Strategy_JW(const DealDriver& driver);

}  // namespace Module_Count
