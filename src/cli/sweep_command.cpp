/*
 * Tries a range of values in one field of a worksheet and tabulates what the main results become.
 * parseSweepRange turns the argument into a list of entry texts, using whole-number arithmetic so
 * that decimal steps do not drift. sweepTable enters each text into its own copy of the opened
 * worksheet, passes it through savedAndOpened and picks the columns once all rows are known.
 * sweepText, sweepJson and sweepCsv then only format that table, checking row by row whether an
 * FHA figure applies.
 */
#include "cli/sweep_command.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

#include "base/number_text.hpp"
#include "cli/cli_error.hpp"
#include "cli/field_guide.hpp"
#include "cli/saved_worksheet.hpp"
#include "cli/summary_output.hpp"
#include "cli/worksheet_commands.hpp"
#include "model/apply_entry.hpp"
#include "model/cents.hpp"
#include "model/loan_type.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {

namespace {

// Does not return, so the callers may use their optionals right after a check that ends here.
[[noreturn]] void badUsage(const std::string& message) {
    throw CliError(kCliBadUsage, message);
}

// The most digits a number of a range may have once FROM, TO and STEP are written with the same
// decimals: its values are then worked out exactly in whole units of the last decimal.
constexpr std::size_t kMostRangeDigits = 18;

// A number of a range as it is written: its digits without the point, and how many of them are
// decimals.
struct RangeNumber {
    bool negative = false;
    std::string digits;
    std::size_t decimals = 0;
};

// Splits the number without converting it, so no digit is lost: "-1250.50" gives negative, digits
// "125050" and decimals 2. A text that is not a strict entry gives nullopt.
std::optional<RangeNumber> rangeNumber(const std::string& text) {
    if (!readsAsStrictEntry(text)) return std::nullopt;
    const std::string plain = filterChars(text, kAmountChars);
    RangeNumber number;
    number.negative = plain.starts_with('-');
    const std::string magnitude = number.negative ? plain.substr(1) : plain;
    const std::size_t point = magnitude.find('.');
    number.digits = magnitude.substr(0, point);
    if (point != std::string::npos) {
        number.decimals = magnitude.size() - point - 1;
        number.digits += magnitude.substr(point + 1);
    }
    return number;
}

// The number in units of `decimals` decimals, or nullopt when that takes too many digits.
std::optional<std::int64_t> unitsOf(const RangeNumber& number, std::size_t decimals) {
    std::string digits = number.digits + std::string(decimals - number.decimals, '0');
    // Leading zeros go before the length is checked, so they do not count as digits. For a zero
    // all digits go, and the empty text then gives 0 units.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    if (digits.size() > kMostRangeDigits) return std::nullopt;
    std::int64_t units = 0;
    for (const char c : digits) units = units * 10 + (c - '0');
    return number.negative ? -units : units;
}

// Units of a value as an entry types it: no trailing zeros after the point, no point without
// decimals.
std::string enteredText(std::int64_t units, std::size_t decimals) {
    std::string text = unitsText(units, static_cast<int>(decimals));
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

// A value as entered, with at least the decimals its figure is shown with: "290000.00".
std::string shownValue(const std::string& value, int decimals) {
    const std::size_t point = value.find('.');
    const std::size_t has = point == std::string::npos ? 0 : value.size() - point - 1;
    const auto wanted = static_cast<std::size_t>(decimals);
    if (has >= wanted) return value;
    return value + (point == std::string::npos ? "." : "") + std::string(wanted - has, '0');
}

// The label of a field: the summary's, else its screen's with the column.
std::string labelOf(std::string_view field) {
    if (const SummaryFigure* figure = figureOf(field)) {
        const std::string_view label = figure->label;
        return std::string(label.substr(label.find_first_not_of(' ')));
    }
    for (const FieldPlace& place : fieldPlaces()) {
        if (place.field != field) continue;
        std::string label(place.label);
        if (!place.column.empty()) label += " (" + std::string(place.column) + ")";
        return label;
    }
    return std::string(field);
}

// Asked for each row and not once for the table, since the entered value can change the loan type
// from one row to the next.
bool shownIn(const SummaryFigure& figure, const SweepRow& row) {
    return !figure.fhaOnly || hasFhaFigures(row.worksheet);
}

}  // namespace

SweepRange parseSweepRange(const std::string& argument) {
    const FieldEntry entry = parseFieldEntry(argument);
    const std::size_t first = entry.value.find(':');
    const std::size_t second =
        first == std::string::npos ? std::string::npos : entry.value.find(':', first + 1);
    if (second == std::string::npos) {
        badUsage("sweep needs FIELD=FROM:TO:STEP, not '" + argument + "'");
    }
    const std::string fromText = entry.value.substr(0, first);
    const std::string toText = entry.value.substr(first + 1, second - first - 1);
    const auto from = rangeNumber(fromText);
    const auto to = rangeNumber(toText);
    const auto step = rangeNumber(entry.value.substr(second + 1));
    if (!from || !to || !step) {
        badUsage("sweep needs numbers in FIELD=FROM:TO:STEP, not '" + argument + "'");
    }
    // All three numbers are brought to the same decimals, so that whole units can be added and
    // compared: 6.5:7:0.25 becomes 650, 700 and 25.
    const std::size_t decimals = std::max({from->decimals, to->decimals, step->decimals});
    const auto fromUnits = unitsOf(*from, decimals);
    const auto toUnits = unitsOf(*to, decimals);
    const auto stepUnits = unitsOf(*step, decimals);
    if (!fromUnits || !toUnits || !stepUnits) {
        badUsage("sweep takes numbers of at most " + std::to_string(kMostRangeDigits) +
                 " digits, not '" + argument + "'");
    }
    // Each number has at most 18 digits, so the difference stays below 2 * 10^18 and fits in 64
    // bits.
    const std::int64_t span = *toUnits - *fromUnits;
    // A step of 0 is refused even when FROM equals TO, which also keeps it out of the division
    // below. With FROM equal to TO a step of either sign is accepted and gives one row.
    if (*stepUnits == 0 || (span != 0 && (span < 0) != (*stepUnits < 0))) {
        badUsage("the step of " + entry.field + " must lead from " + fromText + " to " + toText);
    }
    // The division drops the remainder, so TO is a row only when the steps land on it. 650 to 700
    // by 25 gives 50 / 25 + 1 = 3 rows; 1 to 10 by 4 gives 9 / 4 + 1 = 3 rows: 1, 5 and 9.
    const std::int64_t count = span / *stepUnits + 1;
    // Checked before the list is filled, so a tiny step over a wide range is refused without
    // building its values.
    if (count > static_cast<std::int64_t>(kMostSweepRows)) {
        badUsage("sweep gives at most " + std::to_string(kMostSweepRows) + " rows");
    }
    SweepRange range{entry.field, {}};
    for (std::int64_t i = 0; i < count; ++i) {
        range.values.push_back(enteredText(*fromUnits + i * *stepUnits, decimals));
    }
    return range;
}

SweepTable sweepTable(const Worksheet& opened, const std::string& fileName,
                      const TitleRateTable& rates, const SweepRange& range) {
    const WorksheetField* swept = findField(range.field);
    // Only a field that findField knows is tested for its kind; any other name goes on to
    // applyFieldEntries.
    if (swept != nullptr && swept->kind != FieldKind::number) {
        badUsage("sweep takes a number field, and " + range.field + " is a text");
    }
    SweepTable table{range.field, labelOf(range.field), 0, {}, {}};
    // The decimals start from those of the field's own summary figure, or 0 if it has none, and
    // rise to the most that a value uses. A sale price is shown with 2, but with 3 once a value
    // such as 290000.125 is in the range.
    if (const SummaryFigure* figure = figureOf(range.field)) {
        table.decimals = shownDecimals(*figure);
    }
    for (const std::string& value : range.values) {
        const std::size_t point = value.find('.');
        if (point != std::string::npos) {
            table.decimals = std::max(table.decimals, static_cast<int>(value.size() - point - 1));
        }
    }
    // Each row starts from the opened worksheet and not from the row before, so the order of the
    // values does not affect the results.
    for (const std::string& value : range.values) {
        // What set does with the entry, then what summary does with the file it saves.
        Worksheet entered = opened;
        applyFieldEntries(entered, rates, {{range.field, value}});
        table.rows.push_back({value, savedAndOpened(entered, fileName, rates)});
    }
    // An entry can make the loan FHA (additionalDown, fhaAppraisedValue), so the rows decide.
    const bool fha = std::any_of(table.rows.begin(), table.rows.end(),
                                 [](const SweepRow& row) { return isFhaLoan(row.worksheet); });
    // Each member listed must be a number figure of the summary table, because the pointer
    // figureOf returns is used without a check.
    for (const auto member : {&Worksheet::loanAmount, &Worksheet::totalSellersCost,
                              &Worksheet::sellersNetProceeds, &Worksheet::totalBuyersCost,
                              &Worksheet::buyersCostAtClosing, &Worksheet::totalMonthlyPayment,
                              &Worksheet::fhaMaximumMortgage, &Worksheet::fhaMinimumDown}) {
        const SummaryFigure* figure = figureOf(fieldName(member));
        // The swept field already fills the first column, so it is not repeated. FHA figures
        // become columns only if at least one row is an FHA loan.
        if (figureKey(*figure) != range.field && (fha || !figure->fhaOnly)) {
            table.figures.push_back(figure);
        }
    }
    return table;
}

// Puts the header and the rows in one list of cells, so the headings count towards the column
// widths and are right-aligned with the numbers. Every line has a cell for each column, an empty
// one where an FHA figure does not apply.
std::string sweepText(const SweepTable& table) {
    constexpr std::size_t kGap = 2;
    std::vector<std::vector<std::string>> lines{{table.label}};
    for (const SummaryFigure* figure : table.figures) {
        const std::string_view label = figure->label;
        lines.front().emplace_back(label.substr(label.find_first_not_of(' ')));
    }
    for (const SweepRow& row : table.rows) {
        std::vector<std::string> cells{shownValue(row.value, table.decimals)};
        for (const SummaryFigure* figure : table.figures) {
            cells.push_back(shownIn(*figure, row) ? figureText(*figure, row.worksheet) : "");
        }
        lines.push_back(std::move(cells));
    }
    std::vector<std::size_t> widths(lines.front().size(), 0);
    for (const auto& cells : lines) {
        for (std::size_t c = 0; c < cells.size(); ++c) {
            widths[c] = std::max(widths[c], terminalColumns(cells[c]));
        }
    }
    std::string text;
    for (const auto& cells : lines) {
        std::string line;
        for (std::size_t c = 0; c < cells.size(); ++c) {
            // The blanks go in front of the cell, which aligns it to the right; the gap is left
            // out before the first column so that the table starts at the left edge.
            line += std::string((c > 0 ? kGap : 0) + widths[c] - terminalColumns(cells[c]), ' ');
            line += cells[c];
        }
        // A row ending in cells that do not apply would otherwise end in blanks.
        line.erase(line.find_last_not_of(' ') + 1);
        text += line + "\n";
    }
    return text;
}

// The result is a bare array with one object a row. The swept field is written first and so leads
// each object; an FHA figure that does not apply to a row has no key there.
nlohmann::ordered_json sweepJson(const SweepTable& table) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const SweepRow& row : table.rows) {
        nlohmann::ordered_json object = nlohmann::ordered_json::object();
        double value = 0;
        // Reads the entered text directly into a double, so a value of "6.5" appears in the JSON
        // as 6.5.
        std::from_chars(row.value.data(), row.value.data() + row.value.size(), value);
        object[table.field] = value;
        for (const SummaryFigure* figure : table.figures) {
            if (shownIn(*figure, row)) {
                object[std::string(figureKey(*figure))] = figureJson(*figure, row.worksheet);
            }
        }
        rows.push_back(std::move(object));
    }
    return rows;
}

std::string sweepCsv(const SweepTable& table) {
    std::string csv = csvField(table.field);
    for (const SummaryFigure* figure : table.figures) csv += "," + csvField(figureKey(*figure));
    csv += "\r\n";
    for (const SweepRow& row : table.rows) {
        // The value holds only digits, a point and perhaps a minus sign, so it needs no quoting.
        csv += shownValue(row.value, table.decimals);
        for (const SummaryFigure* figure : table.figures) {
            // The comma is written whether or not the figure applies, which keeps each row at the
            // header's number of columns.
            csv += ",";
            if (shownIn(*figure, row)) csv += figureCsv(*figure, row.worksheet);
        }
        csv += "\r\n";
    }
    return csv;
}

}  // namespace closewrite
