/*
 * Builds a report in memory: the writer tracks the column and appends to the text, which records
 * where each line ends so that lines can be handed over one by one.
 */
#include "reports/report_text.hpp"

#include <algorithm>

namespace closewrite {

void ReportText::endLine() {
    bytes_ += "\r\n";
    lineEnds_.push_back(bytes_.size());
}

std::vector<std::string> ReportText::take(bool withOpenLine) {
    std::vector<std::string> taken;
    // The search starts beyond what was taken, even in mid-line: after an open "AB" was taken,
    // ending the line with "C" yields just "C" and its CR LF.
    for (auto end = std::upper_bound(lineEnds_.begin(), lineEnds_.end(), taken_);
         end != lineEnds_.end(); ++end) {
        taken.push_back(bytes_.substr(taken_, *end - taken_));
        taken_ = *end;
    }
    if (withOpenLine && taken_ < bytes_.size()) {
        taken.push_back(bytes_.substr(taken_));
        taken_ = bytes_.size();
    }
    return taken;
}

void ReportWriter::print(std::string_view text) {
    text_.append(text);
    column_ += static_cast<int>(text.size());
}

void ReportWriter::endLine() {
    text_.endLine();
    column_ = 1;
}

void ReportWriter::lines(int count, std::string_view text) {
    for (int i = 0; i < count; ++i) line(text);
}

void ReportWriter::tabTo(int column) {
    if (column_ > column) endLine();
    if (column_ < column) print(std::string(static_cast<std::size_t>(column - column_), ' '));
}

}  // namespace closewrite
