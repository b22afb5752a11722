#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {

// UTF-8 as CP437, or nullopt for a text that is not UTF-8 or has a character CP437 lacks.
std::optional<std::string> cp437Exactly(std::string_view utf8);

// FIELD=VALUE of the command line.
struct FieldEntry {
    std::string field;
    std::string value;
};

// Raises CliError (kCliBadUsage) when the argument has no "=" or no field name before it.
FieldEntry parseFieldEntry(const std::string& argument);

// The field names to suggest for a name that is none, or none of those wanted (`among`; every
// field when nullptr), at most three: first the fields a word people use means ("rate":
// interestRate, "taxes": yearlyTaxesBuyer and yearlyTaxesSeller ...), then the names nearest to
// it (the fewest edits, at most three of them). Empty when none is that near.
std::vector<std::string_view> nearestFieldNames(std::string_view name,
                                                bool (*among)(const WorksheetField&) = nullptr);

// Each entry in turn as applyEntry applies it, numbers read strictly. An entry that is refused or
// leaves a figure that cannot be worked out raises CliError (kCliBadUsage) naming it.
void applyFieldEntries(Worksheet& worksheet, const TitleRateTable& rates,
                       const std::vector<FieldEntry>& entries);

// The record of a new worksheet as the worksheet screen opens it after New, with the entries
// applied.
Worksheet newWorksheetWith(const TitleRateTable& rates, const std::vector<FieldEntry>& entries);

// Writes the net-sheet file of a worksheet at the path as given, whole or not at all. A file
// that is there already is refused (kCliBadFile) unless it may be replaced.
void writeWorksheetFile(const std::string& fileName, const Worksheet& worksheet,
                        bool mayReplace);

// Every field of the file, by name, in file order: numbers as the shortest decimal that reads
// back as the same single, texts as UTF-8.
nlohmann::ordered_json exportedFields(const Worksheet& worksheet);

// A record from an object such as exportedFields gives, the values stored as they stand and the
// fields it lacks as New leaves them. Raises CliError (kCliBadFile) naming the file and the key
// for text that is not a JSON object, an unknown key, a value of the wrong type, a number outside
// the single range or a text with a character CP437 does not have.
Worksheet importedWorksheet(const std::string& fileName, const std::string& jsonText);

// FIELD=FROM:TO:STEP of sweep.
struct SweepRange {
    std::string field;
    std::vector<std::string> values;  // each value as it is entered
};
inline constexpr std::size_t kMostSweepRows = 10000;
// Raises CliError (kCliBadUsage) for a range that does not read strictly, a step of 0 or of the
// wrong sign, or more than kMostSweepRows values.
SweepRange parseSweepRange(const std::string& argument);

// One row a value: the swept field, then the figures an offer turns on; the FHA figures only for
// an FHA loan.
struct SweepTable {
    std::vector<std::string> columns;  // field names
    std::vector<std::vector<float>> rows;
};
SweepTable sweepTable(const Worksheet& worksheet, const TitleRateTable& rates,
                      const SweepRange& range);
std::string sweepText(const SweepTable& table);
nlohmann::ordered_json sweepJson(const SweepTable& table);
std::string sweepCsv(const SweepTable& table);

// A text as a CSV field: after an apostrophe when it starts with "=", "+", "-", "@", TAB or CR,
// so that a spreadsheet shows it rather than running it as a formula, and quoted as RFC 4180
// asks when it holds a comma, a double quote, CR or LF. Numbers are written as they are.
std::string csvField(std::string_view text);
// The shortest decimal that reads back as the same single, without an exponent.
std::string shortestNumberText(float value);

}  // namespace closewrite
