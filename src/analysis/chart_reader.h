#pragma once
// Reading the strategy elements of a full chart back into the element store
// of the ordinary method, so a strategy built earlier can be re-rated or
// adopted under the current paytable.
#include <array>
#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/types.h"

namespace Module_Count {

// The deals of a 52-card deck: the weights of a complete chart add up to it.
inline constexpr std::int64_t kDealsOf52 = 2598960;
// The deals of the 53-card deck of the one-joker games.
inline constexpr std::int64_t kDealsOf53 = 2869685;

// Reads the element sections of the full chart `name` (a bare name lies in
// the application's folder; "Strategy_F" by default). A section opens after
// a line beginning "---" and ends before a line beginning "//" or at the end
// of the file; lines outside sections are passed over. Every element line
// must hold exactly eight Tabs: five card numbers, each a distinct card of
// the current deck, the long hand text, a whole weight >= 0, a hold 0..32
// and a number as EV.
//
// The whole file is checked before the store changes. A missing or
// unreadable file, or one too large for the memory left, shows "<name>
// could not be read."; the first bad line
// shows "<name> line <n> is not a strategy element line."; a file without a
// line beginning "---" shows "<name> holds no strategy elements." In each
// case the store stays as it was and false is returned.
//
// Otherwise the store is cleared (Analyze_Initialize), each hold given the
// room an analysis gives it or, when its lines need more, room for its
// lines (and no more), and filled in line order: hand text (cards and long
// text with their Tabs), weight and EV; hits and moments are 0. A weight sum
// other than kDealsOf52 shows "This Strategy File maybe Corrupt." once and the
// elements stay; so does a file that does not end as the writers end it
// (ElementScan::closed). Returns true. The progress value reads 0 while
// reading and -1 after.
bool Read_Chart(const String& name = "Strategy_F");

// What a section scan saw of the file besides its element lines.
struct ElementScan {
    bool anySection = false;  // a line beginning "---" opened a section
    // The file ends as the chart writers end it: no section is still open at
    // its end (the last one was closed by a line beginning "//") and its last
    // line has its line end. A file cut short lacks one or the other.
    bool closed = false;
};

// The section scan every chart reader shares: opens the chart `name` (a bare
// name lies in the application's folder) and calls take(line) for every
// line of its element sections (line ends
// stripped), which returns false for a line that is no element line. A
// section line without a line end, the last line of a file cut inside it,
// is no element line either: its last field may have lost digits. A
// missing or unreadable file shows "<name> could not be read.", a refused
// line "<name> line <n> is not a strategy element line."; false then.
// `scan`, when given, receives what the scan saw.
bool Read_Element_Lines(const String& name, const std::function<bool(std::string_view line)>& take,
                        ElementScan* scan = nullptr);

// The nine Tab-separated fields of an element line (cards 1-5, long hand
// text, weight, hold, EV); false when the line holds another number of Tabs.
bool Element_Fields(std::string_view line, std::array<std::string_view, 9>& fields);

// How an element section opened by "---" is laid out: element lines up to
// "//", or (one joker) the natural deals up to a second "---" (or "//": a
// 52-card chart reads as one section) and then the joker deals up to "//".
enum class ElementSections { One, NaturalThenJoker };
enum class ChartSection { Natural, Joker };
// The section scan with the section each line stands in.
bool Read_Element_Lines(const String& name, ElementSections sections,
                        const std::function<bool(std::string_view line, ChartSection section)>& take,
                        ElementScan* scan = nullptr);

// The same reading as Read_Chart for the one-joker games, on the same checks:
// the natural deals (without card 53) and the joker deals (card 53 once, at
// any position) of the two-section layout. The store is cleared by
// Analyze_Initialize_J and the natural elements fill the plain arrays, the
// joker elements their _J twins, each sized to fit. The weights of both
// sections are checked against kDealsOf53.
bool Read_Chart_JW(const String& name = "Strategy_F");

// Most entries of the quick strategy list.
inline constexpr Integer kQuickListCap = 3000;

// Reads the element sections of `name` ("Strategy_Q" for the quick build),
// checked line by line as Read_Chart does and with its messages; a missing
// file or a bad line leaves the store as it was and returns false. The end
// of the file is not checked: a section it cuts short after a whole line
// ends there, silently.
//
// Otherwise holds 0..31 are emptied and filled with the file's elements in
// line order (elements of hold 32 are passed over and hold 32 keeps what it
// holds), a hold whose room is too small gets room for its elements, and
// the strategy list gets
// room for kQuickListCap entries. Nothing else is initialised, the weights
// are not summed and the progress is not touched. Returns true.
bool Read_Quick(const String& name = "Strategy_Q");

}  // namespace Module_Count
