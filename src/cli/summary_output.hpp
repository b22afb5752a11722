#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/worksheet.hpp"

namespace closewrite {

// The width a UTF-8 text takes on a terminal: one column a character.
std::size_t terminalColumns(const std::string& utf8);

// The summary of a recalculated worksheet for a terminal: one figure a line, the labels in one
// column and the numbers right-aligned in the next.
std::string summaryText(const Worksheet& worksheet);

// The summary as one JSON object keyed by the record's field names, the amounts to the cent as
// the text shows them; the FHA figures only for an FHA loan.
nlohmann::ordered_json summaryJson(const Worksheet& worksheet);

// A saved worksheet with the name it was given on the command line.
struct NamedWorksheet {
    std::string fileName;
    Worksheet worksheet;
};

// The summaries side by side, one column a file, each column after the first with its
// differences from the first beside the numbers: the figure as shown less the first's as shown.
// The FHA figures are shown when any loan is FHA.
std::string compareText(const std::vector<NamedWorksheet>& worksheets);

// {"worksheets": [{"file", "figures", "differences"}, ...]}: each file's summary object and, for
// every file after the first, the numbers of its summary less those of the first (the amounts
// to the cent as the two summaries show them).
nlohmann::ordered_json compareJson(const std::vector<NamedWorksheet>& worksheets);

// One header row of field names after "file", then a row a file: texts as UTF-8, amounts to the
// cent as the terminal shows them ("14000.00"), rates and the term as the shortest decimal that
// reads back as the same single, the FHA figures empty for a loan that is not FHA; RFC 4180
// quoting and CR LF line ends.
std::string summaryCsv(const std::vector<NamedWorksheet>& worksheets);

// The summary of one file as summaryText and summaryJson give it; of several, each under its
// file's name ("==> NAME <==" and a blank line between them) or {"worksheets": [{"file",
// "figures"}, ...]}.
std::string summariesText(const std::vector<NamedWorksheet>& worksheets);
nlohmann::ordered_json summariesJson(const std::vector<NamedWorksheet>& worksheets);

}  // namespace closewrite
