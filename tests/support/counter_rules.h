#pragma once
// Paytables for the draw counters' flag combinations: one row per engine
// category the flags switch on, so that every category a counter fills is
// read through a row of its own.
namespace TestSupport {

// Loads game 1, then sets exactly the base counter's flags of the mask (kBQ,
// kKB, kWSF, kR3K of RuleFlag; F_JacksorBetter unless kKB) and writes a
// paytable: royal flush (1), wheel straight flush (19, with kWSF), straight
// flush (2), four of a kind (3, or 11-14 with kBQ), full house (4), flush (5),
// straight (6), three of a kind (7, or 25, 26, 7, 28 with kR3K), two pair
// (8), the paying pair (9) and nothing (10). Every hand id Description_DB0
// gives under those flags is mapped to its row; every other id to the last.
void LoadBaseCounterRules(unsigned flags);

// The same for the kicker-bonus counter's flags as well (kHK, kLK, kAK, kQD,
// k2PJ besides the base counter's): with kBQ the rank groups' four of a kind
// rows are joined by a row for each kicker category the kicker flags switch
// on (15-18, 20-24, 29, 30), and with k2PJ two pair with jacks or better (27)
// has a row before two pair. A four of a kind whose kicker row the flags do
// not switch on is paid on its rank group's row, as the games do.
void LoadCounterRules(unsigned flags);

// The same rows for the high-pair counters: no pair flag set (kKB is
// ignored), the high-pair rank highPair, and the paying pair's row paying
// hand id 21, which Module1::Description_XB gives a pair of a paying rank.
void LoadHighPairCounterRules(unsigned flags, int highPair);

// The same for the qualified-quads counter: loads game 51, sets exactly the
// flags of the mask it reads (kJB, kKB, kBQ, kHK, kWSF, kR3K, k2PJ) and the
// qualified ranks X, Y, Z, and writes a row for royal flush (1), wheel
// straight flush (19, with kWSF), straight flush (2), four X or Y with the
// other as fifth card (17, with kBQ and kHK), four X or Y (11) and four Z
// (12, both with kBQ), four of a kind (3), full house of X and Y (15), full
// house (4), flush (5), straight (6), three of a kind (7, or 25, 26, 7, 28
// with kR3K), two pair with jacks or better (27, with k2PJ), two pair (8),
// the paying pair (9: jacks or better with kJB, kings or better with kJB and
// kKB, X or Y without kJB) and nothing (10).
void LoadQualifiedCounterRules(unsigned flags, int x, int y, int z);

// The same for the counters of games 53 and 54: loads the game, sets exactly
// the flags of the mask they read (kJB, kKB, kBQ, kHK, kWSF, kR3K, k2PJ) and
// X, Y, Z, and writes the game's rows for the categories the flags switch
// on: royal flush (1), the straight flushes apart (19: 5-9 and 6-10 in game
// 53, the wheel in 54), straight flush (2), four X or Y and four Z (game 53:
// 17, 11, 12; game 54: 17, 14, 11, 13, 12), four of a kind (3), full house
// of X and Y (15), full house (4), flush (5), straight (6), three X, Y, Z
// (25, 26, 28, with kR3K), three of a kind (7), two pair of sixes and nines
// (27, with k2PJ), two pair (8), the paying pair (9: jacks or better with
// kJB, kings or better with kJB and kKB, X or Y without kJB) and nothing (10).
void LoadSixesNinesFamilyRules(int game, unsigned flags, int x, int y, int z);

// The same for the XBJB counter: loads game 61, sets exactly the flags of the
// mask it reads (kBQ, kWSF, kR3K, k2PJ; F_JacksorBetter always) and the
// high-pair rank, and writes game 61's rows for the categories the flags
// switch on: royal flush (1), wheel straight flush (19, with kWSF), straight
// flush (2), the four of a kind rows by rank group and black-jack kicker
// (15, 11, 20, 18, 14, 17, 13, 16, 12 with kBQ; else one row for 3), full
// house (4), flush (5), straight (6), three of a kind (25, 26, 7, 28 with
// kR3K; else 7), two pair with jacks or better (27, with k2PJ), two pair (8),
// the paying pair (9, hand id 11) and nothing (10).
void LoadBlackJackCounterRules(unsigned flags, int highPair);

}  // namespace TestSupport
