#pragma once
// Reading the header of a chart file: the game named in line 1, the pays of
// the result table up to its "Garbage" row, and the labelled option lines up
// to the first "---". Any text laid out that way is read, whichever writer
// produced it; the strategy part after "---" is never looked at.
//
// Import is three steps, so that nothing changes unless the whole header
// makes sense:
//   1. ReadChartHeader / ParseChartHeader gather the values; nothing is set.
//   2. CheckChartHeader refuses a text that is no chart header (line 1 names
//      none of the games, or there is no "Garbage" row) and drops option
//      values outside the ranges the option dialogs accept, with a message.
//   3. The chart's game is loaded (the caller's game change), then
//      ApplyChartHeader writes the pays and the option values.
// ImportChartHeader does all three with Set_Rule as the game change.
//
// Letter case is ignored in every comparison; a line ends at CR, LF or CRLF.
#include <filesystem>
#include <functional>
#include <istream>
#include <utility>
#include <vector>

#include "platform/types.h"

namespace Module1 {

// What an option line sets.
enum class ChartOption {
    HighPair,         // Module1::HighPair (games with the high-pair option)
    QualifiedRankX,   // Module_Count::qualifiedquads(1) (games with qualified ranks)
    QualifiedRankY,   // Module_Count::qualifiedquads(2)
    QualifiedRankZ,   // Module_Count::qualifiedquads(3)
    JokerMulti1,      // Module1::J_PayMulti(1) and RHOM(1..N), as RowMulti
    JokerMulti2,      // Module1::J_PayMulti(2)
    JokerMulti3,      // Module1::J_PayMulti(3)
    RowMulti,         // Module1::RHOM(1..N) and J_PayMulti(1), as JokerMulti1
    PayAdd4Aces,      // Module1::B_PayAdd(4), (5), (6)
    PayAdd3Aces,      // Module1::B_PayAdd(19), (23)
    PayAddBlackAces,  // Module1::B_PayAdd(0)
    PowerMulti1,      // Module1::A_PayMulti(1)
    PowerMulti2,      // Module1::A_PayMulti(2)
    QualifiedCard1,   // Module_Count::qualifiedpowercard(1)
    QualifiedCard2,   // Module_Count::qualifiedpowercard(2)
};

struct ChartOptionValue {
    ChartOption target;
    String label;  // field 1 of the line, as the file has it
    String text;   // field 2
};

struct ChartHeader {
    Integer gamekind = 0;         // field 2 of line 1, whole part
    Boolean hasGarbageRow = false;
    // Counted lines of the result section: element 0 is the column heading,
    // element n the pay of paytable row n. Lines past the largest paytable
    // row are counted but not kept.
    std::vector<Double> pays;
    // The pay column of each further result table between the "Garbage" row
    // and the "Total" row, in file order: the joker blocks 1.. of a joker
    // game's chart, the power-card blocks 1 and 2 of a power-card chart. A
    // line without a Tab opens a table; element j - 1 of a table is the pay
    // of its row j. Pays are finite numbers (Fmt::ReadNumber) up to the
    // square of the limit of a typed pay: a joker block's pay is block 0's
    // times a multiplier. The tables end at the "Total" row, an option line,
    // "Detail:" or a "Hand Rank" heading; at most 8 are kept.
    std::vector<std::vector<Double>> blockPays;
    // Rows of those tables whose pay is no number or too large, as badPays;
    // such a pay is kept as 0. They refuse the header in a joker game only.
    std::vector<std::pair<String, String>> badBlockPays;
    std::vector<ChartOptionValue> options;  // in file order; the later of two wins
    // Pay lines whose pay is there but is no number or too large
    // (Fmt::ReadSetting): the hand name and the pay text; such a pay, and an
    // empty one, is kept as 0 in `pays`.
    std::vector<std::pair<String, String>> badPays;
};

// Gathers the header from a text stream or a file. A name under which
// nothing exists gives false and an empty header silently; a file that
// cannot be opened (no read permission, a link that points nowhere), a
// folder, pipe or device, or a file whose reading fails part way, gives
// false with the message kNotAChartHeader.
ChartHeader ParseChartHeader(std::istream& in);
bool ReadChartHeader(const std::filesystem::path& file, ChartHeader& header);

// Whether an option line of this kind is applied in this game.
bool ChartOptionApplies(ChartOption target, Integer gamekind);

// Refuses a text that is no chart header with a message (false), and one
// with a pay that is no number or lies beyond Fmt::kMaxSettingMagnitude
// ("Value out of range, not imported: " with the row and its text, false),
// or, in a joker game, a joker block's pay that is no number or too large.
// Otherwise removes each option value that the chart's game would apply but
// that is no number, is too large, or lies outside the range its dialog
// accepts (high-pair rank 0..13, ranks X, Y, Z 1..13, qualified cards 1..52),
// one message each, and returns true.
bool CheckChartHeader(ChartHeader& header);

// With the chart's game loaded: the pays of rows 1..N - 1 (a row without a
// counted line pays 0; row N keeps paying 0), then the option values that
// apply to the game, in file order. Then the rules the chart's return was
// counted under that no option line sets alone:
//  - games 12 and 13: "Power Aces" (Module2::F_PowerAces) is on exactly when
//    the chart carries the power-aces lines (constants or multipliers);
//  - a joker game whose chart carries its multiplier lines and lists a table
//    for every joker block: where those tables' pays are not the ones block
//    0 and the multipliers derive (RHO(j) x J_PayMulti(k), as the array
//    method derives them), the chart was counted under the full paytable:
//    its layout goes on (Module2::F_SetFullPayTable) and the listed pays of
//    blocks 1..N_Jokers are put in force, each block's row N paying 0.
//    A chart without multiplier lines (written before they were always
//    written) takes the game's multipliers and derived blocks, as it did;
//    where its tables list other pays, or tables are missing, the message
//    kJokerPaysNotImported says that the listed pays are not in force.
// Returns whether the joker blocks were put in force so.
bool ApplyChartHeader(const ChartHeader& header);

// Read, check, load the chart's game with `loadGame` (Set_Rule when empty),
// apply. Returns whether the header was applied; a file that is not there
// changes nothing and shows nothing, one that cannot be read changes
// nothing and shows kNotAChartHeader. `jokerBlocks`, when given, receives
// what ApplyChartHeader returned (false when nothing was applied).
bool ImportChartHeader(const std::filesystem::path& file, const std::function<void()>& loadGame = {},
                       bool* jokerBlocks = nullptr);

// The message shown for a file that is no chart header.
inline constexpr const char* kNotAChartHeader = "This file is not a chart header.";
// The message shown when a chart lists joker pays that opening it cannot put
// in force.
inline constexpr const char* kJokerPaysNotImported =
    "The joker pays this chart lists were not imported: the joker pays follow the multipliers in force.";

}  // namespace Module1
