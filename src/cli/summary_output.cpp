/*
 * Lays out the summary figures of one or more worksheets as aligned text, JSON or CSV. Each
 * function walks summaryFigures in table order, asks shown whether a figure applies to the
 * worksheet, and leaves the formatting of the value to the figure functions. A figure that does
 * not apply is dropped from a single summary and from JSON objects, but becomes an empty cell in a
 * table whose columns must line up. Comparisons take the first worksheet of the list as their
 * base, so the order of the files matters.
 */
#include "cli/summary_output.hpp"

#include <algorithm>

#include "base/cp437.hpp"
#include "cli/summary_figures.hpp"
#include "cli/worksheet_commands.hpp"

namespace closewrite {

namespace {

// Label and number columns together make 38 columns, where the numbers of a single summary end
// unless one is wider than its column.
constexpr std::size_t kLabelWidth = 26;
constexpr std::size_t kNumberWidth = 12;
constexpr std::size_t kGap = 2;

bool shown(const SummaryFigure& figure, const Worksheet& worksheet) {
    return !figure.fhaOnly || hasFhaFigures(worksheet);
}

// One FHA loan is enough to keep an FHA row in the comparison; compareCell leaves the cells of the
// other loans empty.
bool shownForAny(const SummaryFigure& figure, const std::vector<NamedWorksheet>& worksheets) {
    return std::any_of(worksheets.begin(), worksheets.end(),
                       [&](const NamedWorksheet& named) { return shown(figure, named.worksheet); });
}

// Pads by terminal columns and not by bytes, as an accented letter of a name takes two bytes in
// UTF-8 and one column on the screen. A text already wide enough is returned whole, never cut.
std::string padRight(std::string text, std::size_t width) {
    const std::size_t taken = terminalColumns(text);
    if (taken < width) text.append(width - taken, ' ');
    return text;
}

std::string padLeft(const std::string& text, std::size_t width) {
    const std::size_t taken = terminalColumns(text);
    return taken < width ? std::string(width - taken, ' ') + text : text;
}

// A cell: numbers right-aligned in the number column, texts from its left edge.
std::string cell(const SummaryFigure& figure, const std::string& value) {
    return figure.number != nullptr ? padLeft(value, kNumberWidth) : value;
}

std::string withoutTrailingBlanks(std::string line) {
    // For a line of blanks only, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
    // line is erased as it should be.
    line.erase(line.find_last_not_of(' ') + 1);
    return line;
}

std::string compareCell(const SummaryFigure& figure, const Worksheet& first,
                        const NamedWorksheet& named, bool isFirst) {
    const Worksheet& w = named.worksheet;
    if (!shown(figure, w)) return "";
    std::string value = cell(figure, figureText(figure, w));
    // The base column, texts, and a figure the first worksheet does not show have nothing to be
    // compared with, so they get the plain value.
    if (isFirst || figure.number == nullptr || !shown(figure, first)) return value;
    // The difference of the two figures as they are shown, so that it adds up on the page.
    const std::int64_t difference = shownFigureUnits(figure, w) - shownFigureUnits(figure, first);
    if (difference != 0) value += ' ' + differenceText(figure, difference);
    return value;
}

}  // namespace

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx). An é is the bytes C3 A9: C3
// is counted and A9 is not, giving one column.
std::size_t terminalColumns(const std::string& utf8) {
    return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// Text values are not padded, so a long name or address simply runs on past the number column. An
// empty value leaves the label alone on its line.
std::string summaryText(const Worksheet& worksheet) {
    std::string out;
    for (const SummaryFigure& figure : summaryFigures()) {
        if (!shown(figure, worksheet)) continue;
        out += withoutTrailingBlanks(padRight(std::string(figure.label), kLabelWidth) +
                                     cell(figure, figureText(figure, worksheet))) +
               "\n";
    }
    return out;
}

nlohmann::ordered_json summaryJson(const Worksheet& worksheet) {
    nlohmann::ordered_json object = nlohmann::ordered_json::object();
    for (const SummaryFigure& figure : summaryFigures()) {
        if (shown(figure, worksheet)) {
            object[std::string(figureKey(figure))] = figureJson(figure, worksheet);
        }
    }
    return object;
}

// Builds the whole table as cells first, because a column's width is known only once its longest
// cell is. Each row gets one cell for the label and one for each worksheet, so indexing widths by
// cell is within range.
std::string compareText(const std::vector<NamedWorksheet>& worksheets) {
    // Must come before the call of front, which an empty list does not allow.
    if (worksheets.empty()) return "";
    const Worksheet& first = worksheets.front().worksheet;
    std::vector<std::vector<std::string>> rows;
    rows.push_back({""});
    for (const NamedWorksheet& named : worksheets) rows.front().push_back(named.fileName);
    for (const SummaryFigure& figure : summaryFigures()) {
        if (!shownForAny(figure, worksheets)) continue;
        std::vector<std::string> row{std::string(figure.label)};
        for (std::size_t i = 0; i < worksheets.size(); ++i) {
            row.push_back(compareCell(figure, first, worksheets[i], i == 0));
        }
        rows.push_back(std::move(row));
    }
    std::vector<std::size_t> widths(rows.front().size(), 0);
    // The gap is added to every column when the lines are written, so 24 here gives the label
    // column the same 26 as in summaryText.
    widths.front() = kLabelWidth - kGap;
    for (const auto& row : rows) {
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], terminalColumns(row[c]));
    }
    std::string out;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c) line += padRight(row[c], widths[c] + kGap);
        out += withoutTrailingBlanks(line) + "\n";
    }
    return out;
}

nlohmann::ordered_json compareJson(const std::vector<NamedWorksheet>& worksheets) {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < worksheets.size(); ++i) {
        const Worksheet& w = worksheets[i].worksheet;
        nlohmann::ordered_json entry = {{"file", worksheets[i].fileName},
                                        {"figures", summaryJson(w)}};
        // The first entry carries no "differences" key. In the others a positive number means more
        // than the first file: 290000 in the first and 300000 here give 10000. Unlike the text
        // table, zero differences are written too.
        if (i > 0) {
            const Worksheet& first = worksheets.front().worksheet;
            nlohmann::ordered_json differences = nlohmann::ordered_json::object();
            for (const SummaryFigure& figure : summaryFigures()) {
                if (figure.number == nullptr || !shown(figure, w) || !shown(figure, first))
                    continue;
                differences[std::string(figureKey(figure))] = differenceJson(figure, first, w);
            }
            entry["differences"] = std::move(differences);
        }
        list.push_back(std::move(entry));
    }
    return {{"worksheets", std::move(list)}};
}

// The header names every figure, FHA ones included, whatever loans are listed, so the columns are
// the same for any set of files.
std::string summaryCsv(const std::vector<NamedWorksheet>& worksheets) {
    std::string csv = "file";
    for (const SummaryFigure& figure : summaryFigures()) csv += "," + csvField(figureKey(figure));
    csv += "\r\n";
    for (const NamedWorksheet& named : worksheets) {
        csv += csvField(named.fileName);
        for (const SummaryFigure& figure : summaryFigures()) {
            csv += ",";
            // The comma is already written, so skipping the value leaves an empty cell and the
            // later columns stay in place.
            if (!shown(figure, named.worksheet)) continue;
            csv += figureCsv(figure, named.worksheet);
        }
        csv += "\r\n";
    }
    return csv;
}

// A single file is shown without its name. An empty list gives an empty text.
std::string summariesText(const std::vector<NamedWorksheet>& worksheets) {
    if (worksheets.size() == 1) return summaryText(worksheets.front().worksheet);
    std::string text;
    for (const NamedWorksheet& named : worksheets) {
        if (!text.empty()) text += "\n";
        text += "==> " + named.fileName + " <==\n" + summaryText(named.worksheet);
    }
    return text;
}

// The shape depends on the count: one file gives the bare summary object, any other number an
// object with a "worksheets" list, which is empty when there are no files.
nlohmann::ordered_json summariesJson(const std::vector<NamedWorksheet>& worksheets) {
    if (worksheets.size() == 1) return summaryJson(worksheets.front().worksheet);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const NamedWorksheet& named : worksheets) {
        list.push_back({{"file", named.fileName}, {"figures", summaryJson(named.worksheet)}});
    }
    return {{"worksheets", std::move(list)}};
}

}  // namespace closewrite
