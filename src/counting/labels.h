#pragma once
// Kept-cards labels: the short text that names what one hold of a deal keeps
// ("Redraw", "Single Ace", "3RF Open (TJQs)", "Wild + Ace", "Dealt " and the
// hand name ...), shown under the best hold in the hand window and beside
// every entry of the strategy lists.
//
// Calling order: the deal's hand evaluator (leaves Module_Count::D, E, XJoker
// and Module1::HRank), then Module_Count::MaxEVstgy_2_holdcard(h) for the hold
// to label, then one of these routines; the caller reads Predrawhand at once.

namespace Module_Count {

// Label of a hold of a deal without wild cards. Reads Hold_EVstrategy, D, E,
// the rule flags, HighPair, the traits of gamekind's row, qualifiedquads and,
// when all five cards are kept, HRank with the catalogue and the paytable
// map. Writes Predrawhand (never left empty) and the kept ranks in position
// order into ND(1..k).
void Predraw_Description();

// Label of a hold of a deal with exactly one wild card: only the kept natural
// cards (positions not marked in XJoker) are looked at, and every label is
// worded for a hold that keeps the wild card. Reads F_KingsorBetter,
// F_ThreeJA, F_BonusQuads and F_Ranked3K only. Five kept natural cards (no
// wild position marked) leave Predrawhand empty.
void Predraw_Description_JW();

// Label of a hold of a deal with exactly two wild cards (positions marked in
// XJoker): only the kept natural cards are looked at, the two wild cards
// count as kept. Reads E (two suited cards), F_KingsorBetter, F_BonusQuads,
// and HRank mod 100 with the catalogue when three natural cards are kept.
// Four or five kept natural cards leave Predrawhand empty.
void Predraw_Description_2J();

// Label of a hold of a deal with three or more wild cards: their number w
// (every position marked in XJoker, kept or not) and the kept natural cards,
// "3Wilds", "4Wilds + Ace", "Dealt " and the hand name with " (3w)". Three or
// more kept natural cards leave Predrawhand empty.
void Predraw_Description_NJ();

// The labeller of the wild cards dealt, Module1::HN_Jokers +
// Module1::HN_Deuces: none Predraw_Description, one Predraw_Description_JW,
// two Predraw_Description_2J, more Predraw_Description_NJ. Every caller that
// labels an array-method hold chooses by it.
void Predraw_Description_ByWilds();

}  // namespace Module_Count
