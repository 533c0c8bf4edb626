// What every one of the 54 games is, read through the code that acts on it:
// its deck and paytable, the option dialogs and chart options that apply,
// its result blocks with and without "Power Aces", the array method's member,
// block rules and run row, the ordinary routes and refusals, the rule lines of
// every chart, the kept-cards labels that depend on the game, the pays its
// evaluator compares and the power-ace values it keeps. One row per game.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis_setup.h"
#include "analysis/chart_files.h"
#include "arraymethod/block_rules.h"
#include "arraymethod/chart_genius.h"
#include "arraymethod/game_run.h"
#include "arraymethod/members.h"
#include "arraymethod/tables.h"
#include "arraymethod/tables_key.h"
#include "counting/holds.h"
#include "counting/labels.h"
#include "rules/cards.h"
#include "rules/catalogue.h"
#include "rules/chart_header.h"
#include "rules/game_table.h"
#include "rules/rule_loading.h"
#include "rules/rule_options.h"
#include "session/pay_schedule.h"
#include "session/quick_strategy.h"
#include "session/routes.h"
#include "state/array_strategy_state.h"
#include "state/deal_state.h"
#include "state/game_state.h"
#include "state/hand_state.h"
#include "state/module2_state.h"
#include "state/rule_maps.h"
#include "state/settings_state.h"
#include "state/strategy_state.h"
#include "state/totals.h"
#include "support/recording_host.h"

namespace {

// One row of expectations for a game. Each field is text rendered from live calls after loading,
// so a change in any code it reads shows up as a single field that mismatches, and game is the
// gamekind that Load writes.
struct Traits {
    Integer game;
    std::string deck;          // jokers and paytable rows the rules load, and the long name
    std::string dialogs;       // option items the game sets on (joker games leave the other four)
    std::string chartOptions;  // chart header option lines applied: H(igh pair), XYZ (qualified ranks)
    std::string blocksOff;     // "Power Aces" off: Blocks(), chart block kind, results record kind and last block
    std::string blocksOn;      // the same with "Power Aces" on
    std::string member;        // the array method's member, "Power Aces" off / on
    std::string blockRules;    // what the block rules leave, "Power Aces" off / on
    std::string runRow;        // the array method's run row: deal set and result blocks
    std::string ordinary;      // routes, the game run's refusal, the quick build's answer
    std::string charts;        // rule lines of the full, array, strategy and window charts
    std::string labels;        // three kept of the qualified rank X; all five kept with hand id 102
    std::string pays;          // rows the evaluator's pays compare, rank orders derived, power-ace values
    // The defaulted comparison lets EXPECT_EQ compare all thirteen fields at once, and the
    // operator<< below prints the whole row read from the code when they differ.
    bool operator==(const Traits&) const = default;
};

// A field as a string literal, for a failure message that reads like a row
// of the table.
std::string Quoted(const std::string& s) {
    // Builds a C++ string literal: opens with a quote, puts a backslash before each quote or
    // backslash, and writes a carriage return as backslash-r. The refusal texts in kTraits
    // therefore print as they are written there; for example a"b becomes "a\"b".
    std::string q = "\"";
    for (char c : s) {
        // The backslash is only a prefix; the else branch below still appends the character
        // itself.
        if (c == '"' || c == '\\') q += '\\';
        if (c == '\r') q += "\\r";
        else q += c;
    }
    return q + "\"";
}

// Prints in the layout of a kTraits row, with the same line breaks and a trailing comma, so a
// failing row can be set side by side with its entry or pasted over it.
std::ostream& operator<<(std::ostream& o, const Traits& t) {
    return o << "{" << t.game << ", " << Quoted(t.deck) << ",\n " << Quoted(t.dialogs) << ", "
             << Quoted(t.chartOptions) << ", " << Quoted(t.blocksOff) << ",\n " << Quoted(t.blocksOn) << ", "
             << Quoted(t.member) << ",\n " << Quoted(t.blockRules) << ",\n " << Quoted(t.runRow) << ",\n "
             << Quoted(t.ordinary) << ",\n " << Quoted(t.charts) << ",\n " << Quoted(t.labels) << ",\n "
             << Quoted(t.pays) << "},";
}

// clang-format off
const Traits kTraits[] = {
{1, "0 joker(s), 10 rows, \"JACKS OR BETTER\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N10 H5 ids 0 pay -1 / J0 N10 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -1 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{2, "0 joker(s), 10 rows, \"KINGS OR BETTER\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N10 H5 ids 0 pay -1 / J0 N10 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -2 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{3, "0 joker(s), 13 rows, \"DOUBLE BONUS\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N13 H5 ids 0 pay -1 / J0 N13 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -3 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{4, "0 joker(s), 15 rows, \"DOUBLE DOUBLE BONUS\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N15 H5 ids 0 pay -1 / J0 N15 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -4 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{5, "0 joker(s), 15 rows, \"DOUBLE DOUBLE JACKPOT\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N15 H5 ids 0 pay -1 / J0 N15 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -5 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{6, "0 joker(s), 15 rows, \"TRIPLE DOUBLE BONUS\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N15 H5 ids 0 pay -1 / J0 N15 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -6 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{7, "0 joker(s), 15 rows, \"TRIPLE DOUBLE JACKPOT\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N15 H5 ids 0 pay -1 / J0 N15 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -7 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{8, "0 joker(s), 29 rows, \"RANKED3K DELUXE JACKS+\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N29 H5 ids 0 pay -1 / J0 N29 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -8 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{9, "0 joker(s), 29 rows, \"RANKED 3K DELUXE KINGS+\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DB/DB",
 "J0 N29 H5 ids 0 pay -1 / J0 N29 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "HTCSM/TCM | This version do not support this game.\rCode: -9 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{10, "0 joker(s), 30 rows, \"RANKED3K DELUXE JACKS+ QFH\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DBQFH/DBQFH",
 "J0 N30 H5 ids 0 pay -1 / J0 N30 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | Not Support: 10 | quick: Not Support: 10",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{11, "0 joker(s), 30 rows, \"RANKED 3K DELUXE KINGS+ QFH\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DBQFH/DBQFH",
 "J0 N30 H5 ids 0 pay -1 / J0 N30 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | Not Support: 11 | quick: Not Support: 11",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{12, "0 joker(s), 30 rows, \"RANKED3K DELUXE JACKS+ QFH\", multipliers reset",
 "PowerAces", "-", "1 None None:0 ordinary None",
 "3 PowerAces PowerAces:2 ordinary None", "DBQFH/DBPA",
 "J0 N30 H5 ids 0 pay -1 / J0 N30 H5 ids 64 pay 1999",
 "every deal of 52 cards, blocks of the game",
 "...../TCM | Not Support: 12 | quick: Not Support: 12",
 "full - | array - - | strategy -/- | power aces: array A strategy A/A",
 "Three of a Kind except Bonus quads / Dealt Two Pair (1PA)",
 "compared - | orders - | power aces stored"},
{13, "0 joker(s), 30 rows, \"RANKED 3K DELUXE KINGS+ QFH\", multipliers reset",
 "PowerAces", "-", "1 None None:0 ordinary None",
 "3 PowerAces PowerAces:2 ordinary None", "DBQFH/DBPA",
 "J0 N30 H5 ids 0 pay -1 / J0 N30 H5 ids 64 pay 1599",
 "every deal of 52 cards, blocks of the game",
 "...../TCM | Not Support: 13 | quick: Not Support: 13",
 "full - | array - - | strategy -/- | power aces: array A strategy A/A",
 "Three of a Kind except Bonus quads / Dealt Two Pair (1PA)",
 "compared - | orders - | power aces stored"},
{14, "1 joker(s), 12 rows, \"JOKER WILD\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "JW/JW",
 "J1 N12 H0 ids 14 pay 1000 / J1 N12 H0 ids 14 pay 1000",
 "suit classes of 53 cards, 2 block(s)",
 "HTCS./TCM | This version do not support this game.\rCode: -14 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{15, "1 joker(s), 18 rows, \"JOKER WILD DELUXE\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "JW/JW",
 "J1 N18 H0 ids 20 pay 1000 / J1 N18 H0 ids 20 pay 1000",
 "suit classes of 53 cards, 2 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -15 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{16, "1 joker(s), 21 rows, \"Ranked 3K JOKER DELUXE\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "JW/JW",
 "J1 N21 H0 ids 23 pay 1000 / J1 N21 H0 ids 23 pay 1000",
 "suit classes of 53 cards, 2 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -16 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{17, "1 joker(s), 21 rows, \"Ranked 3K JOKER DELUXE ACES OR BETTER\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "JW/JW",
 "J1 N21 H0 ids 23 pay 1000 / J1 N21 H0 ids 23 pay 1000",
 "suit classes of 53 cards, 2 block(s)",
 "...../TCM | This version do not support this game.\rCode: -17 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{18, "1 joker(s), 21 rows, \"Ranked 3K JOKER DELUXE KINGS OR BETTER\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "JW/JW",
 "J1 N21 H0 ids 23 pay 1000 / J1 N21 H0 ids 23 pay 1000",
 "suit classes of 53 cards, 2 block(s)",
 "...../TCM | This version do not support this game.\rCode: -18 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{19, "1 joker(s), 23 rows, \"Ranked 3K JOKER DELUXE Bonus Flush\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "JW_BFL/JW_BFL",
 "J1 N23 H0 ids 25 pay 1000 / J1 N23 H0 ids 25 pay 1000",
 "every deal of 53 cards, 2 block(s)",
 "...../TCM | This version do not support this game.\rCode: -19 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{21, "2 joker(s), 21 rows, \"Ranked 3K DOUBLE JOKERS\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "3 Jokers Jokers:2 ordinary None",
 "3 Jokers Jokers:2 ordinary None", "JW/JW",
 "J2 N21 H0 ids 46 pay 1000 / J2 N21 H0 ids 46 pay 1000",
 "suit classes of 54 cards, 3 block(s)",
 "...../TCM | This version do not support this game.\rCode: -21 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 15,16,17,18 | orders 3K | power aces ignored"},
{22, "2 joker(s), 21 rows, \"Ranked 3K DOUBLE JOKERS ACES OR BETTER\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "3 Jokers Jokers:2 ordinary None",
 "3 Jokers Jokers:2 ordinary None", "JW/JW",
 "name \"Ranked 3K DOUBLE JOKERS Aces+\" J2 N21 H0 ids 46 pay 1000 / name \"Ranked 3K DOUBLE JOKERS Aces+\" J2 N21 H0 ids 46 pay 1000",
 "suit classes of 54 cards, 3 block(s)",
 "...../TCM | This version do not support this game.\rCode: -22 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 15,16,17,18 | orders 3K | power aces ignored"},
{23, "2 joker(s), 21 rows, \"Ranked 3K DOUBLE JOKERS KINGS OR BETTER\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "3 Jokers Jokers:2 ordinary None",
 "3 Jokers Jokers:2 ordinary None", "JW/JW",
 "name \"Ranked 3K DOUBLE JOKERS Kings+\" J2 N21 H0 ids 46 pay 1000 / name \"Ranked 3K DOUBLE JOKERS Kings+\" J2 N21 H0 ids 46 pay 1000",
 "suit classes of 54 cards, 3 block(s)",
 "...../TCM | This version do not support this game.\rCode: -23 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 15,16,17,18 | orders 3K | power aces ignored"},
{25, "0 joker(s), 20 rows, \"Ranked 3K One-Eyed JACK's Wild\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "R7W/R7W",
 "J0 N20 H5 ids 0 pay -1 / J0 N20 H5 ids 0 pay -1",
 "every deal of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -25 | quick: This version do not support this game.\rCode: -25",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 15,16,17,18 | orders 3K | power aces ignored"},
{26, "0 joker(s), 20 rows, \"Ranked 3K Red Sevens Wild\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "R7W/R7W",
 "J0 N20 H5 ids 0 pay -1 / J0 N20 H5 ids 0 pay -1",
 "every deal of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -26 | quick: This version do not support this game.\rCode: -26",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 15,16,17,18 | orders 3K | power aces ignored"},
{28, "3 joker(s), 21 rows, \"Ranked 3K TRIPLE JOKERS\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "4 Jokers Jokers:3 ordinary None",
 "4 Jokers Jokers:3 ordinary None", "JW/JW",
 "J3 N21 H0 ids 69 pay 1000 / J3 N21 H0 ids 69 pay 1000",
 "suit classes of 55 cards, 4 block(s)",
 "...../TCM | This version do not support this game.\rCode: -28 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 2,3,4,5,6,7,8,9,10,11,15,16,17,18 | orders 3K 4K | power aces ignored"},
{31, "0 joker(s), 12 rows, \"DEUCES WILD\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DW/DW",
 "J0 N12 H5 ids 0 pay -1 / J0 N12 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -31 | quick: This version do not support this game.\rCode: -31",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4 | orders - | power aces ignored"},
{32, "0 joker(s), 22 rows, \"DEUCES WILD SUPER DELUXE\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DW/DW",
 "J0 N22 H5 ids 0 pay -1 / J0 N22 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -32 | quick: This version do not support this game.\rCode: -32",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14 | orders - | power aces ignored"},
{33, "0 joker(s), 22 rows, \"SEVENS WILD SUPER DELUXE\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "7W/7W",
 "J0 N22 H5 ids 0 pay -1 / J0 N22 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -33 | quick: This version do not support this game.\rCode: -33",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14 | orders - | power aces ignored"},
{34, "0 joker(s), 29 rows, \"DEUCES WILD SUPER DELUXE 3D Ranked\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DWBD/DWBD",
 "J0 N29 H5 ids 0 pay -1 / J0 N29 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -34 | quick: This version do not support this game.\rCode: -34",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14,22,23,24,25,26,27,28 | orders - | power aces ignored"},
{35, "0 joker(s), 26 rows, \"LOOSE DEUCES WILD DELUXE\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "LDW/LDW",
 "J0 N26 H5 ids 0 pay -1 / J0 N26 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -35 | quick: This version do not support this game.\rCode: -35",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18 | orders - | power aces ignored"},
{37, "1 joker(s), 23 rows, \"DEUCES WILD DELUXE + Joker\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "DW/DW",
 "J1 N23 H0 ids 34 pay 800 / J1 N23 H0 ids 34 pay 800",
 "suit classes of 53 cards, 2 block(s)",
 "...../TCM | This version do not support this game.\rCode: -37 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 | orders - | power aces ignored"},
{38, "1 joker(s), 23 rows, \"SEVENS WILD DELUXE + Joker\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "7W/7W",
 "J1 N23 H0 ids 34 pay 1000 / J1 N23 H0 ids 34 pay 1000",
 "suit classes of 53 cards, 2 block(s)",
 "...../TCM | This version do not support this game.\rCode: -38 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 | orders - | power aces ignored"},
{39, "1 joker(s), 30 rows, \"DEUCES WILD DELUXE + Joker 3D Ranked\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "DWBD/DWBD",
 "name \"DEUCES WILD DELUXE + Joker w/BonusDraw\" J1 N30 H0 ids 41 pay 2000 / name \"DEUCES WILD DELUXE + Joker w/BonusDraw\" J1 N30 H0 ids 41 pay 2000",
 "suit classes of 53 cards, 2 block(s)",
 "...../TCM | This version do not support this game.\rCode: -39 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,23,24,25,26,27,28,29 | orders - | power aces ignored"},
{40, "1 joker(s), 35 rows, \"DEUCES WILD DELUXE + Joker 3W Ranked\"",
 "JokerMulti SetFullPayTable (others kept)", "-", "2 Jokers Jokers:1 ordinary None",
 "2 Jokers Jokers:1 ordinary None", "DWBW/DWBW",
 "J1 N35 H0 ids 46 pay 2000 / J1 N35 H0 ids 46 pay 2000",
 "suit classes of 53 cards, 2 block(s)",
 "...../TCM | This version do not support this game.\rCode: -40 | quick: This function does not support Joker Poker.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,23,24,25,26,27,28,29,30,31,32,33,34 | orders - | power aces ignored"},
{41, "0 joker(s), 13 rows, \"ACES OR BETTER\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "XB/XB",
 "J0 N13 H5 ids 0 pay -1 / J0 N13 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -41 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{42, "0 joker(s), 29 rows, \"RANKED 3K DELUXE ACES+\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "XB/XB",
 "J0 N29 H5 ids 0 pay -1 / J0 N29 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -42 | quick: builds",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{43, "0 joker(s), 13 rows, \"X'S OR BETTER\"",
 "xb", "H", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "XB/XB",
 "J0 N13 H5 ids 0 pay -1 / J0 N13 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -43 | quick: This function does not support type of game.",
 "full H | array H H | strategy H/H | power aces: array H strategy H/H",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{44, "0 joker(s), 29 rows, \"RANKED 3K DELUXE Xs+\"",
 "xb", "H", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "XB/XB",
 "J0 N29 H5 ids 0 pay -1 / J0 N29 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -44 | quick: This function does not support type of game.",
 "full H | array H H | strategy H/H | power aces: array H strategy H/H",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{45, "0 joker(s), 30 rows, \"RANKED 3K DELUXE Xs+ QFH\", multipliers reset",
 "xb qk", "H", "3 QualifiedCards QualifiedCards:2 ordinary None",
 "3 QualifiedCards PowerAces:2 ordinary None", "XBPQ/XBPQ",
 "J0 N30 H5 ids 64 pay 2000 / J0 N30 H5 ids 64 pay 2000",
 "every deal of 52 cards, 3 block(s)",
 "...../TCM | This version do not support this game.\rCode: -45 | quick: This function does not support type of game.",
 "full - | array - Q | strategy HQ/HQ | power aces: array Q strategy HAQ/HAQ",
 "Three of a Kind except Bonus quads / Dealt Two Pair (1PA)",
 "compared - | orders - | power aces ignored"},
{51, "0 joker(s), 14 rows, \"ACES AND EIGHTS\"",
 "qq", "XYZ", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "96B/96B",
 "J0 N14 H5 ids 0 pay -1 / J0 N14 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -51 | quick: This function does not support type of game.",
 "full XYZ | array XYZ XYZ | strategy XYZ/XYZ | power aces: array XYZ strategy XYZ/XYZ",
 "Three Xs or Ys / Dealt ",
 "compared - | orders - | power aces ignored"},
{52, "0 joker(s), 14 rows, \"6's and 9's\"",
 "qq", "XYZ", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "96B/96B",
 "J0 N14 H5 ids 0 pay -1 / J0 N14 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -52 | quick: This function does not support type of game.",
 "full XYZ | array XYZ XYZ | strategy XYZ/XYZ | power aces: array XYZ strategy XYZ/XYZ",
 "Three Xs or Ys / Dealt ",
 "compared - | orders - | power aces ignored"},
{53, "0 joker(s), 19 rows, \"6's and 9's Bonus\"",
 "qq", "XYZ", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "96B/96B",
 "J0 N19 H5 ids 0 pay -1 / J0 N19 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -53 | quick: This function does not support type of game.",
 "full XYZ | array XYZ XYZ | strategy XYZ/XYZ | power aces: array XYZ strategy XYZ/XYZ",
 "Three Xs or Ys / Dealt ",
 "compared - | orders - | power aces ignored"},
{54, "0 joker(s), 21 rows, \"Aces and Kings Bonus\"",
 "qq", "XYZ", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "96D/96D",
 "J0 N21 H5 ids 0 pay -1 / J0 N21 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -54 | quick: This function does not support type of game.",
 "full XYZ | array XYZ XYZ | strategy XYZ/XYZ | power aces: array XYZ strategy XYZ/XYZ",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{55, "0 joker(s), 23 rows, \"6's and 9's Sigma\"",
 "qq", "XYZ", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "96S/96S",
 "J0 N23 H5 ids 0 pay -1 / J0 N23 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -55 | quick: This function does not support type of game.",
 "full XYZ | array XYZ XYZ | strategy XYZ/XYZ | power aces: array XYZ strategy XYZ/XYZ",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{56, "0 joker(s), 25 rows, \"Aces and Deuces\"",
 "qq", "XYZ", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "96Z/96Z",
 "J0 N25 H5 ids 0 pay -1 / J0 N25 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -56 | quick: This function does not support type of game.",
 "full XYZ | array XYZ XYZ | strategy XYZ/XYZ | power aces: array XYZ strategy XYZ/XYZ",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{57, "0 joker(s), 21 rows, \"Aces and Queens Bonus\"",
 "xb qq", "HXYZ", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "96X/96X",
 "J0 N21 H5 ids 0 pay -1 / J0 N21 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -57 | quick: This function does not support type of game.",
 "full HXYZ | array HXYZ HXYZ | strategy HXYZ/HXYZ | power aces: array HXYZ strategy HXYZ/HXYZ",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{58, "0 joker(s), 21 rows, \"Cash Queen AQBX\", multipliers reset",
 "xb qk qq", "HXYZ", "3 QualifiedCards QualifiedCards:2 ordinary None",
 "3 QualifiedCards PowerAces:2 ordinary None", "AQBQFH/AQBQFH",
 "J0 N21 H5 ids 48 pay 2000 / J0 N21 H5 ids 48 pay 2000",
 "every deal of 52 cards, 3 block(s)",
 "...../TCM | This version do not support this game.\rCode: -58 | quick: This function does not support type of game.",
 "full XYZ | array XYZ Q | strategy HXYZQ/HXYZQ | power aces: array Q strategy HXYZAQ/HXYZAQ",
 "Three of a Kind except Bonus quads / Dealt Two Pair (1PA)",
 "compared - | orders - | power aces ignored"},
{60, "0 joker(s), 29 rows, \"Loose Bonus Xs+，2s-4s as 2s-5s; Js-Ks as Ts-Ks\"",
 "xb", "H", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DBBMH/DBBMH",
 "J0 N29 H5 ids 168 pay -1 / J0 N29 H5 ids 168 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -60 | quick: This function does not support type of game.",
 "full H | array H H | strategy H/H | power aces: array H strategy H/H",
 "Three of a Kind except Bonus quads / Dealt Four As w/low kicker",
 "compared - | orders - | power aces ignored"},
{61, "0 joker(s), 23 rows, \"BJB Poker\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "BJB/BJB",
 "J0 N23 H5 ids 0 pay -1 / J0 N23 H5 ids 0 pay -1",
 "every deal of 52 cards, 1 block(s)",
 "H.CS./TCM | This version do not support this game.\rCode: -61 | quick: This function does not support type of game.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{62, "0 joker(s), 23 rows, \"BKB Poker : Js,Jc as Ks,Kc and 4 Jacks as 4 Kings\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "BKB/BKB",
 "J0 N23 H5 ids 0 pay -1 / J0 N23 H5 ids 0 pay -1",
 "every deal of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -62 | quick: This function does not support type of game.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{63, "0 joker(s), 23 rows, \"BQB Poker : Js,Jc as Qs,Qc ; 4 Jacks as 4 Queens\"",
 "xb", "H", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "BQB/BQB",
 "J0 N23 H5 ids 0 pay -1 / J0 N23 H5 ids 0 pay -1",
 "every deal of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -63 | quick: This function does not support type of game.",
 "full H | array H H | strategy H/H | power aces: array H strategy H/H",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{71, "0 joker(s), 12 rows, \"QC DOUBLE BONUS\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DBQC/DBQC",
 "J0 N12 H5 ids 0 pay -1 / J0 N12 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -71 | quick: This function does not support type of game.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{72, "0 joker(s), 27 rows, \"QC RANKED 3K DELUXE Xs+\"",
 "xb", "H", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DBQC/DBQC",
 "J0 N27 H5 ids 0 pay -1 / J0 N27 H5 ids 0 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -72 | quick: This function does not support type of game.",
 "full H | array H H | strategy H/H | power aces: array H strategy H/H",
 "Three of a Kind except Bonus quads / Dealt ",
 "compared - | orders - | power aces ignored"},
{91, "0 joker(s), 170 rows, \"All Quads\"",
 "-", "-", "1 None None:0 ordinary None",
 "1 None None:0 ordinary None", "DBBMH/DBBMH",
 "J0 N170 H5 ids 156 pay -1 / J0 N170 H5 ids 156 pay -1",
 "suit classes of 52 cards, 1 block(s)",
 "...../TCM | This version do not support this game.\rCode: -91 | quick: This function does not support type of game.",
 "full - | array - - | strategy -/- | power aces: array - strategy -/-",
 "Three of a Kind except Bonus quads / Dealt -",
 "compared - | orders - | power aces ignored"},
};
// clang-format on

void Load(Integer game, bool powerAces) {
    // The power-aces switch is set before loading because the rows differ by it: block rules read
    // after Load(game, true) give game 12 "ids 64" against "ids 0". F_SetFullPayTable is always
    // cleared so no earlier setting leaks into a row.
    Module2::F_PowerAces = powerAces;
    Module2::F_SetFullPayTable = false;
    Module_Count::gamekind = game;
    // A game that Set_Rule_Batch refuses fails here, and the message carries its number.
    ASSERT_TRUE(Module1::Set_Rule_Batch()) << game;
}

// Joins the non-empty parts with sep, skipping empty ones so separators never double; an empty or
// all-empty list gives "-", the mark the table uses for nothing. For example {"xb", "", "qq"}
// gives "xb qq".
std::string Join(const std::vector<std::string>& parts, const char* sep = " ") {
    std::string s;
    for (const std::string& p : parts) {
        if (p.empty()) continue;
        if (!s.empty()) s += sep;
        s += p;
    }
    return s.empty() ? "-" : s;
}

std::string Dialogs(Integer game) {
    // OptionItemsFor gives each of the six dialog items an optional<bool>: true means the game
    // turns the item on, false means off, and no value means the item is left as it was. Game 14
    // reads "JokerMulti SetFullPayTable (others kept)", and game 58 reads "xb qk qq".
    const Module1::OptionItemStates s = Module1::OptionItemsFor(game, Module1::N_Jokers);
    std::vector<std::string> on;
    // Each pair holds a reference into s, which lives until the function returns, so the loop
    // below reads the states without copying them.
    const std::pair<const char*, const std::optional<bool>&> items[] = {
        {"JokerMulti", s.JokerMulti}, {"SetFullPayTable", s.SetFullPayTable}, {"PowerAces", s.PowerAces},
        {"xb", s.xb}, {"qk", s.qk}, {"qq", s.qq}};
    // kept becomes true once for any item without a value, so "(others kept)" is appended at most
    // once and always last.
    bool kept = false;
    for (const auto& [name, state] : items) {
        if (!state) kept = true;
        else if (*state) on.push_back(name);
    }
    if (kept) on.push_back("(others kept)");
    return Join(on);
}

// H for the high-pair option, then X, Y and Z for the qualified-rank options, always in that
// order; "-" when none apply, as for game 1, while game 57 reads "HXYZ".
std::string ChartOptions(Integer game) {
    using Module1::ChartOption;
    std::string s;
    if (Module1::ChartOptionApplies(ChartOption::HighPair, game)) s += "H";
    // The letter is chosen by the option's offset from QualifiedRankX, which requires X, Y and Z
    // to be consecutive enumerators in that order; QualifiedRankZ, at offset 2, picks 'Z'.
    for (ChartOption o : {ChartOption::QualifiedRankX, ChartOption::QualifiedRankY, ChartOption::QualifiedRankZ})
        if (Module1::ChartOptionApplies(o, game)) s += "XYZ"[static_cast<int>(o) - static_cast<int>(ChartOption::QualifiedRankX)];
    return s.empty() ? "-" : s;
}

// Spells the four ResultBlocks values as the table writes them, with "?" for any value outside
// them.
const char* Name(Module_Count::ResultBlocks b) {
    switch (b) {
        case Module_Count::ResultBlocks::None: return "None";
        case Module_Count::ResultBlocks::Jokers: return "Jokers";
        case Module_Count::ResultBlocks::PowerAces: return "PowerAces";
        case Module_Count::ResultBlocks::QualifiedCards: return "QualifiedCards";
    }
    return "?";
}
// Blocks(), the array chart's block kind and the array results record.
std::string Blocks() {
    // true selects the array-method results record; the ordinary record, from
    // Results_Record_Of(false), comes last. Game 45 with Power Aces on prints "3 QualifiedCards
    // PowerAces:2 ordinary None": three blocks, QualifiedCards as the chart kind, a PowerAces
    // record whose last block is 2, and no blocks in the ordinary record.
    const Module_Count::ResultsRecord r = Module_Count::Results_Record_Of(true);
    std::ostringstream o;
    o << Module2::Blocks() << " " << Name(Module2::Chart_Blocks_Of_Game()) << " " << Name(r.blocks) << ":"
      << r.lastBlock << " ordinary " << Name(Module_Count::Results_Record_Of(false).blocks);
    return o.str();
}

std::string MemberName() {
    // Looks up the member registered for the loaded gamekind. Read calls this with Power Aces off
    // and then on, which is how game 12 shows "DBQFH/DBPA". A null result prints "-".
    const Module2::Member* m = Module2::MemberOfGame(Module_Count::gamekind);
    return m ? m->name : "-";
}

// The block rules on the loaded game: the name, deck, rows and high-pair rank
// they leave, the hand ids of the blocks they map, and the pay of row 1 of
// block 1 (a power-ace rule keeps B_PayAdd out of the multiplier).
std::string BlockRules() {
    // Seeds what the rules may overwrite with known values: high pair 5, one B_PayAdd entry,
    // power-ace multipliers 2 and 4, and -1 in the first row past the paytable. Unchanged values
    // read back as the seeds, so game 1 gives "J0 N10 H5 ids 0 pay -1", while game 12 with Power
    // Aces gives "ids 64 pay 1999".
    Module1::HighPair = 5;
    Module1::B_PayAdd.Clear();
    Module1::B_PayAdd(1) = 1;
    Module1::A_PayMulti(1) = 2;
    Module1::A_PayMulti(2) = 4;
    Module1::RHO(1 + Module1::N_HandswithReturn) = -1;  // unless a block rule writes it
    // The name is copied first so that only a rule which renames the game prints it, as games 22,
    // 23 and 39 do.
    const String before = Module1::Rule_Name;
    Module2::ApplyBlockRules();
    Integer ids = 0;
    // Counts only the ids from 100 up to kMaxHandId that InvRH maps to a nonzero value; ids below
    // 100 are not counted.
    for (long id = 100; id <= Module1::kMaxHandId; ++id)
        if (Module1::InvRH(id) != 0) ++ids;
    std::ostringstream o;
    if (Module1::Rule_Name != before) o << "name \"" << Module1::Rule_Name << "\" ";
    o << "J" << Module1::N_Jokers << " N" << Module1::N_HandswithReturn << " H" << Module1::HighPair << " ids "
      << ids << " pay " << Module1::RHO(1 + Module1::N_HandswithReturn);
    return o.str();
}

std::string RunRow(Integer game) {
    // Prints the deal-set name, then the block count, or "blocks of the game" when the row holds
    // kBlocksOfGame; a game without a row prints "-". Game 12 reads "every deal of 52 cards,
    // blocks of the game".
    const Module2::RunRow* row = Module2::RunRowOfGame(game);
    if (!row) return "-";
    std::ostringstream o;
    o << row->deals->name << ", ";
    if (row->blocks == Module2::kBlocksOfGame) o << "blocks of the game";
    else o << row->blocks << " block(s)";
    return o.str();
}

std::string Ordinary(Integer game) {
    // One letter per ordinary route (hand, totals, chart, strategy, simulation), then after '/'
    // the array routes (totals, chart, member), with '.' for each route that is missing. Game 1
    // reads "HTCSM/TCM", and game 10 reads "...../TCM".
    const Session::Route& r = Session::RouteFor(game);
    std::string routes;
    routes += r.hand ? 'H' : '.';
    routes += r.totals ? 'T' : '.';
    routes += r.chart ? 'C' : '.';
    routes += r.strategy ? 'S' : '.';
    routes += r.simulation ? 'M' : '.';
    routes += '/';
    routes += r.arrayTotals ? 'T' : '.';
    routes += r.arrayChart ? 'C' : '.';
    // arrayMember is a callable that may be empty, so it is tested before being called with the
    // game; an empty one counts as '.'.
    routes += r.arrayMember && r.arrayMember(game) ? 'M' : '.';
    // QuickBuildRefusal takes no game, so its answer comes from the state that Load left, and this
    // call has to follow Load. No value means the quick build goes ahead and is printed as
    // "builds".
    const std::optional<String> quick = Session::QuickBuildRefusal();
    // The game-run refusal for the ordinary method; game 10 gives "Not Support: 10", and game 14
    // gives a text with a carriage return inside.
    return routes + " | " + Session::RefusalText(game, Session::Method::Ordinary, Session::Surface::GameRun) +
           " | quick: " + (quick ? *quick : String("builds"));
}

// The rule and constant lines of a chart text, by letter: H "HighPair H:",
// X, Y, Z, Q "Qualified Power Card (1)", A "4 Aces Constant".
std::string RuleLetters(const String& text) {
    // Appends one letter for each line that starts with a known prefix, in the order the lines
    // appear; rfind(prefix, 0) == 0 is a starts-with test. A chart with a "HighPair H:" line
    // followed by an "X:" line gives "HX", and a chart with neither gives "-".
    std::string s;
    std::istringstream in(text);
    std::string line;
    // Splits on carriage returns when the text contains any and on newlines otherwise, so texts in
    // either line style break into their lines.
    while (std::getline(in, line, text.find('\r') != String::npos ? '\r' : '\n')) {
        if (line.rfind("HighPair H:", 0) == 0) s += 'H';
        if (line.rfind("X:", 0) == 0) s += 'X';
        if (line.rfind("Y:", 0) == 0) s += 'Y';
        if (line.rfind("Z:", 0) == 0) s += 'Z';
        if (line.rfind("Qualified Power Card (1)", 0) == 0) s += 'Q';
        if (line.rfind("4 Aces Constant", 0) == 0) s += 'A';
    }
    return s.empty() ? "-" : s;
}

std::string StrategyCharts() {
    // Sets Totals_Record to the array results record first and then reads the strategy chart in
    // file form and in window form, joined by '/'. Read and TearDown reset Totals_Record to {}
    // afterwards.
    Module_Count::Totals_Record = Module_Count::Results_Record_Of(true);
    return RuleLetters(Module_Count::Strategy_Chart_Text(Module_Count::ChartForm::File)) + "/" +
           RuleLetters(Module_Count::Strategy_Chart_Text(Module_Count::ChartForm::Window));
}

bool Deal(const std::string& text) {
    // Returns false when the hand text is refused. On success it runs Textize_5Cards on the dealt
    // cards and zeroes XJoker at all five positions, so no value from an earlier joker game
    // remains on them.
    if (!Module1::Inv_Textize_5Cards(text)) return false;
    Module1::Textize_5Cards();
    for (int p = 1; p <= 5; ++p) Module_Count::XJoker(p) = 0;
    return true;
}

std::string Label(std::uint8_t keptMask) {
    // Turns the bit mask into a hold pattern, applies it as the held cards, and returns the text
    // that Predraw_Description leaves in Predrawhand; 0b11111 holds all five positions.
    Module_Count::MaxEVstgy_2_holdcard(Holds::PatternOfMask(keptMask));
    Module_Count::Predraw_Description();
    return Module_Count::Predrawhand;
}

std::string Labels() {
    // X, Y and Z become 6, 9 and 1, so the three sixes dealt below are of rank X.
    Module_Count::qualifiedquads(1) = 6;
    Module_Count::qualifiedquads(2) = 9;
    Module_Count::qualifiedquads(3) = 1;
    // F_BonusQuads is saved and forced on only for the three-kept label, then restored before the
    // five-kept label, which is read under the game's own setting.
    const bool bonus = Module1::F_BonusQuads;
    Module1::F_BonusQuads = true;  // the qualified label is one of the bonus games' lines
    if (!Deal("6s6d6c8hKs")) return "deal refused";
    const std::string trips = Label(0b00111);
    Module1::F_BonusQuads = bonus;
    // The five-kept label is read with hand id 102. In the table, games 12, 13, 45 and 58 print
    // "Dealt Two Pair (1PA)", game 60 prints "Dealt Four As w/low kicker", game 91 prints "Dealt
    // -", and the rest print nothing after "Dealt".
    Module1::HRank = 102;
    const std::string dealt = Label(0b11111);
    return trips + " / " + dealt;
}

std::string Pays() {
    std::string rows;
    // Lists the rows the evaluator compares, joined by commas in the order returned; game 21 gives
    // 15,16,17,18.
    for (Integer r : Module2::ClassifierPayRows()) rows += (rows.empty() ? "" : ",") + std::to_string(r);
    // Writes 1 to 4 into RHO rows 15 to 18 and 8 to 11, fills both order arrays with 7, and runs
    // Set_RHO_Order. A first entry other than 7 afterwards means the game derives that order: game
    // 28 reads "orders 3K 4K", and game 21 reads only "3K".
    for (Integer g = 1; g <= 4; ++g) {
        Module1::RHO(14 + g) = g;
        Module1::RHO(7 + g) = g;
    }
    Module1::RHO_Order_3K.Fill(7);
    Module1::RHO_Order_4K.Fill(7);
    Window_Main::Set_RHO_Order();
    std::string orders;
    if (Module1::RHO_Order_3K(1) != 7) orders += " 3K";
    if (Module1::RHO_Order_4K(1) != 7) orders += " 4K";
    // B_PayAdd is cleared and F_Game_Busy turned off before Store_PowerAces, so a 9 in B_PayAdd(4)
    // can only come from this call. Games 12 and 13 read "stored", and all the others read
    // "ignored".
    Module1::B_PayAdd.Clear();
    Module1::F_Game_Busy = false;
    Module1::Store_PowerAces({"9", "8", "7", "3", "5"});
    const bool stored = Module1::B_PayAdd(4) == 9;
    return "compared " + (rows.empty() ? std::string("-") : rows) + " | orders" + (orders.empty() ? " -" : orders) +
           " | power aces " + (stored ? "stored" : "ignored");
}

Traits Read(Integer game) {
    // Read fills the fields in a fixed order and reloads the game between steps, because several
    // helpers leave state behind: Blocks and MemberName flip Power Aces, the charts clear the
    // totals, Labels sets qualified ranks and HRank, and BlockRules seeds high pair, B_PayAdd,
    // multipliers and an RHO row.
    Traits t;
    t.game = game;
    // The power-ace multipliers another game left: a power-aces game puts
    // back its own.
    Module1::A_PayMulti(1) = 7;
    // If loading changes the 7 seeded into A_PayMulti(1), the deck field gets ", multipliers
    // reset", as for games 12, 13, 45 and 58.
    Load(game, false);
    {
        std::ostringstream o;
        o << Module1::N_Jokers << " joker(s), " << Module1::N_HandswithReturn << " rows, \"" << Module1::Rule_Name
          << "\"" << (Module1::A_PayMulti(1) == 7 ? "" : ", multipliers reset");
        t.deck = o.str();
    }
    t.dialogs = Dialogs(game);
    t.chartOptions = ChartOptions(game);
    // Only the flag is flipped and put back, without reloading, so Blocks and MemberName read the
    // rules as Load(game, false) left them, under both settings.
    t.blocksOff = Blocks();
    Module2::F_PowerAces = true;
    t.blocksOn = Blocks();
    Module2::F_PowerAces = false;
    t.member = MemberName();
    Module2::F_PowerAces = true;
    t.member += "/" + MemberName();
    Module2::F_PowerAces = false;
    t.runRow = RunRow(game);
    t.ordinary = Ordinary(game);

    // Charts on empty totals: only their rule and constant lines are read.
    Module_Count::Total_Count.Clear();
    // Totals, counts and strategy EVs are cleared so the charts carry no data from earlier games.
    // HighPair is seeded with 5 so every game's charts start from the same value.
    Module_Count::Total_Count_d.Clear();
    Module2::F_Count.Clear();
    Module2::F_Count_d.Clear();
    Module_Count::N_Strategy_lastEV.Clear();
    Module_Count::N_Strategy_lastEV_J.Clear();
    Module2::N_strategy_lastEV.Clear();
    Module_Count::totalstrategycount = 0;
    Module_Count::totalstrategycount_J = 0;
    Module1::HighPair = 5;
    // Reads the full chart, then the array chart with no blocks and with the game's blocks, then
    // the strategy charts, and repeats the array chart and strategy charts with Power Aces. Game
    // 45 reads "array - Q", and under Power Aces "strategy HAQ/HAQ".
    std::string charts = "full " + RuleLetters(Module_Count::Chart_Full_Text());
    charts += " | array " + RuleLetters(Module2::Chart_Full_Genius_Text(Module2::ChartBlocks::None));
    charts += " " + RuleLetters(Module2::Chart_Full_Genius_Text(Module2::Chart_Blocks_Of_Game()));
    charts += " | strategy " + StrategyCharts();
    Module2::F_PowerAces = true;
    charts += " | power aces: array " + RuleLetters(Module2::Chart_Full_Genius_Text(Module2::Chart_Blocks_Of_Game()));
    charts += " strategy " + StrategyCharts();
    Module2::F_PowerAces = false;
    Module_Count::Totals_Record = {};
    t.charts = charts;

    // Labels reads the game as Load left it, before the block rules touch any of the state it
    // uses.
    t.labels = Labels();

    // Each block-rule reading gets a fresh load, first without and then with Power Aces, since
    // BlockRules overwrites what it seeds and the second reading must not see the first one's
    // changes. The last load, without Power Aces, gives Pays the plain rules.
    Load(game, false);
    t.blockRules = BlockRules();
    Load(game, true);
    t.blockRules += " / " + BlockRules();
    Load(game, false);
    t.pays = Pays();
    return t;
}

class GameTraits : public ::testing::Test {
protected:
    // Set_Hands runs once for the whole suite.
    static void SetUpTestSuite() { Module1::Set_Hands(); }
    // Turns Power Aces and the full-pay-table flag off, clears B_PayAdd and Totals_Record, and
    // loads game 1, so whatever game the last row loaded, later tests start from game 1.
    void TearDown() override {
        Module2::F_PowerAces = false;
        Module2::F_SetFullPayTable = false;
        Module1::B_PayAdd.Clear();
        Module_Count::Totals_Record = {};
        Load(1, false);
    }
    // Receives the messages raised while the rows are read, so refusals and dialogs go to this
    // recorder.
    TestSupport::RecordingHost host;
};

TEST_F(GameTraits, EveryGameAsTheCodeReadsIt) {
    // The table must have one row per game, in GameTable order; a size mismatch fails before any
    // game is read.
    ASSERT_EQ(Module1::GameTable().size(), std::size(kTraits));
    std::size_t i = 0;
    for (const Module1::GameMenuEntry* game : Module1::GameTable()) {
        const Traits t = Read(game->gamekind);
        ASSERT_LT(i, std::size(kTraits));
        // On a mismatch, the row read from the code is printed in kTraits layout, so each field
        // can be checked against its entry.
        EXPECT_EQ(t, kTraits[i]) << "\n" << t;
        ++i;
    }
}

}  // namespace
