#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/summary_figures.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// FIELD=FROM:TO:STEP of sweep.
struct SweepRange {
    std::string field;
    // Each value as it is entered: FROM, FROM + STEP, ... up to TO, worked out in decimal and
    // written without trailing zeros ("6", "6.25", "319148.93").
    std::vector<std::string> values;
};
inline constexpr std::size_t kMostSweepRows = 10000;
// The three numbers are written as an entry writes a number (readsAsStrictEntry: "290000",
// "$290,000.00"). Raises CliError (kCliBadUsage) for a range that does not read so, numbers of
// more than 18 digits, a step of 0 or of the wrong sign, or more than kMostSweepRows values.
SweepRange parseSweepRange(const std::string& argument);

// One row a value: the worksheet `set FILE.net FIELD=VALUE` saves, as `summary` shows it (the
// file's seven digits, recalculated as opening the file does).
struct SweepRow {
    std::string value;  // as entered
    Worksheet worksheet;
};
struct SweepTable {
    std::string field;  // the swept field's name
    std::string label;  // its label, as summary or the field's screen
    int decimals = 0;   // the values are shown with: those of the field in summary, or more
    std::vector<const SummaryFigure*> figures;  // the figures an offer turns on
    std::vector<SweepRow> rows;
};
// The figures are the loan amount, the seller's total cost and net proceeds, the buyer's total
// cost and cash at closing, the monthly payment and, when a row's loan is FHA, the FHA maximum
// mortgage and minimum down payment. Raises CliError (kCliBadUsage) for a field that is no
// number field or an entry that is refused, as set does.
SweepTable sweepTable(const Worksheet& opened, const std::string& fileName,
                      const TitleRateTable& rates, const SweepRange& range);

// As summary writes its figures: the text under summary's labels, the money to the cent, a
// column a figure and a row a value; JSON an array of objects keyed by the record's field names;
// CSV a header row of those names and a row a value. The value as entered, the FHA figures only
// for an FHA loan.
std::string sweepText(const SweepTable& table);
nlohmann::ordered_json sweepJson(const SweepTable& table);
std::string sweepCsv(const SweepTable& table);

}  // namespace closewrite
