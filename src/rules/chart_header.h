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
// ("Value out of range, not imported: " with the row and its text, false).
// Otherwise removes each option value that the chart's game would apply but
// that is no number, is too large, or lies outside the range its dialog
// accepts (high-pair rank 0..13, ranks X, Y, Z 1..13, qualified cards 1..52),
// one message each, and returns true.
bool CheckChartHeader(ChartHeader& header);

// With the chart's game loaded: the pays of rows 1..N - 1 (a row without a
// counted line pays 0; row N keeps paying 0), then the option values that
// apply to the game, in file order. Block 0 of the paytable only.
void ApplyChartHeader(const ChartHeader& header);

// Read, check, load the chart's game with `loadGame` (Set_Rule when empty),
// apply. Returns whether the header was applied; a file that is not there
// changes nothing and shows nothing, one that cannot be read changes
// nothing and shows kNotAChartHeader.
bool ImportChartHeader(const std::filesystem::path& file, const std::function<void()>& loadGame = {});

// The message shown for a file that is no chart header.
inline constexpr const char* kNotAChartHeader = "This file is not a chart header.";

}  // namespace Module1
