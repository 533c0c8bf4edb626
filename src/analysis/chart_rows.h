#pragma once
// The line helpers every chart writer shares: a chart text built line by
// line with its fields separated by a Tab, the hand name of a paytable row,
// and one result row (name, pay, frequencies, probability, average cycle,
// return share).
#include <initializer_list>

#include "platform/types.h"

namespace Module_Count {

inline constexpr const char* kFreqMask = "#######.#######";
inline constexpr const char* kReturnMask = "#.########e+";

// A chart text being built; every line ends with the text's line end: LF in
// files, CR in the game analysis window's chart text.
class Chart_Lines {
public:
    explicit Chart_Lines(char end) : end_(end) {}
    void Line(std::initializer_list<String> fields);
    String& Text() { return out_; }

private:
    String out_;
    char end_;
};

// The name of the hand id of paytable row `row` (block 0's names serve
// every block).
String Chart_Hand_Name(Integer row);

// One result row: name, the pay to its last digit (importing the chart gives
// it back), [the exact frequency when given,] the frequency (masked or
// plain), its share of all final hands in percent, the average cycle and the
// return share in percent.
void Chart_Result_Row(Chart_Lines& w, Integer row, double f, double pay, double returnShare, double total,
                      bool maskFrequency, const String* exactFrequency = nullptr);

}  // namespace Module_Count
