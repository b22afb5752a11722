#pragma once

#include "platform/file_system.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {

// A text of the command line or of a JSON file (UTF-8) as the worksheet holds it (code page 437,
// each character converted as export converts it back), or why it cannot be one, to follow the
// field's name: not UTF-8, a character code page 437 lacks, or one a worksheet file cannot hold in
// a text and give back (the double quote, CR, LF and NUL), named with its code point.
struct WorksheetText {
    std::string text;
    std::string refusal;      // empty when the text can be held
    bool unstorable = false;  // refused for a byte the file cannot give back, not for the code page
};
WorksheetText worksheetText(std::string_view utf8);

// FIELD=VALUE of the command line.
struct FieldEntry {
    std::string field;
    std::string value;
};

// Raises CliError (kCliBadUsage) when the argument has no "=" or no field name before it.
FieldEntry parseFieldEntry(const std::string& argument);

// The field names to suggest for a name that is none, or none of those wanted (`among`; every
// field when nullptr), at most three: first the fields a word people use means ("rate":
// interestRate, "taxes": yearlyTaxesBuyer and yearlyTaxesSeller, "payoff": the seller's first and
// second mortgage ...), then the names nearest to
// it (the fewest edits, at most three of them). Empty when none is that near.
std::vector<std::string_view> nearestFieldNames(std::string_view name,
                                                bool (*among)(const WorksheetField&) = nullptr);

// Each entry in turn as applyEntry applies it, texts converted by worksheetText and numbers read
// strictly (readsAsStrictEntry); loanType takes 1, 2 or 3 only, or the words conventional, FHA
// and VA for them in any case, as no other loan type is worked out. Raises CliError (kCliBadUsage)
// naming the entry, with the record unchanged, for an entry that is refused, that leaves a figure
// that cannot be worked out, or that does not hold: once all are applied and the worksheet is
// recalculated as opening the file does, each entry's field must be as the entry's dialog stored it
// (compared as the file stores it; a title column answered auto must still be calculated; an entry
// followed by another of the same field gives way to that one). The message names what replaced it
// (a later entry or the worksheet's own derivation) and what to enter instead.
void applyFieldEntries(Worksheet& worksheet, const TitleRateTable& rates,
                       const std::vector<FieldEntry>& entries);

// The record of a new worksheet as the worksheet screen opens it after New.
Worksheet openedNewWorksheet(const TitleRateTable& rates);
// The same with the entries applied.
Worksheet newWorksheetWith(const TitleRateTable& rates, const std::vector<FieldEntry>& entries);

// The fields of the file whose stored form differs, a line each, in file order: "name: old ->
// new", numbers as the file gives them back, texts in double quotes.
std::string fieldChanges(const Worksheet& before, const Worksheet& after);

// Writes the net-sheet file of a worksheet at the path as given, whole or not at all. A worksheet
// whose file would be larger than the readers take (kLargestReadableFile) is refused
// (kCliBadUsage) with the size. A file that is there already is refused (kCliBadFile) unless it
// may be replaced. `beforePutInPlace` is the check of the lock the write is made under.
void writeWorksheetFile(const std::string& fileName, const Worksheet& worksheet, bool mayReplace,
                        const BeforePutInPlace& beforePutInPlace = {});

// Every field of the file, by name, in file order: numbers as the shortest decimal that reads
// back as the same single, texts as UTF-8.
nlohmann::ordered_json exportedFields(const Worksheet& worksheet);

// A record from an object such as exportedFields gives, the values stored as they stand and the
// fields it lacks as New leaves them. Raises CliError naming the file and the key: kCliBadFile
// for text that is not a JSON object, an unknown key, a value of the wrong type or a number
// outside the single range; kCliBadUsage, as new and set refuse such an entry, for a text the
// worksheet cannot hold (worksheetText).
Worksheet importedWorksheet(const std::string& fileName, const std::string& jsonText);

// A text as a CSV field: after an apostrophe when it starts with "=", "+", "-", "@", TAB or CR,
// so that a spreadsheet shows it rather than running it as a formula, and quoted as RFC 4180
// asks when it holds a comma, a double quote, CR or LF. Numbers are written as they are.
std::string csvField(std::string_view text);
// The shortest decimal that reads back as the same single, without an exponent.
std::string shortestNumberText(float value);

}  // namespace closewrite
