#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/settings.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// What a report is rendered from besides the worksheet.
struct ReportSettings {
    PrinterModel printer = PrinterModel::ibmProprinter;  // the set-up and pitch bytes follow it
    std::string agentName = "    ** ? ** ";
    std::string date;  // the date printed on the pages, taken once for the whole report
};

// A report's bytes, kept line by line: a printer is sent one line at a time, each as it ends.
class ReportText {
  public:
    void append(std::string_view bytes) { bytes_ += bytes; }
    // CR LF, ending the open line.
    void endLine();

    // Every byte so far.
    const std::string& bytes() const { return bytes_; }
    // The lines ended since the last take, each with its CR LF, then what follows them when
    // `withOpenLine`; taken, so that the next take starts after them.
    std::vector<std::string> take(bool withOpenLine = false);

  private:
    std::string bytes_;
    std::vector<std::size_t> lineEnds_;  // the offset after each CR LF
    std::size_t taken_ = 0;              // the bytes before it have been taken
};

// Writes a report into its text. Lines are built from printed text, control bytes and tabs.
class ReportWriter {
  public:
    ReportWriter(ReportText& text, const Worksheet& worksheet, const ReportSettings& settings)
        : text_(text), worksheet_(worksheet), settings_(settings) {}

    const Worksheet& worksheet() const { return worksheet_; }
    const ReportSettings& settings() const { return settings_; }
    PrinterModel printer() const { return settings_.printer; }
    const std::string& date() const { return settings_.date; }

    // Text that is printed: every byte takes a column.
    void print(std::string_view text);
    // Control bytes and printer control sequences: they take no column.
    void control(std::string_view bytes) { text_.append(bytes); }
    // CR LF: the next line starts at column 1.
    void endLine();
    void line(std::string_view text = {}) {
        print(text);
        endLine();
    }
    // `count` lines, each holding `text`.
    void lines(int count, std::string_view text);
    // Pads with blanks to a column; from beyond it, the line is ended first and the padding goes
    // on the new line.
    void tabTo(int column);
    // The column the next printed character takes, counted from 1.
    int column() const { return column_; }

  private:
    ReportText& text_;
    const Worksheet& worksheet_;
    const ReportSettings& settings_;
    int column_ = 1;
};

// A report written whole by `write` (taking a ReportWriter&).
template <typename Write>
ReportText renderReport(const Worksheet& worksheet, const ReportSettings& settings, Write&& write) {
    ReportText text;
    ReportWriter out(text, worksheet, settings);
    write(out);
    return text;
}

}  // namespace closewrite
