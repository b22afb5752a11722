#pragma once

#include <string>
#include <string_view>

#include "base/number_text.hpp"
#include "screens/program.hpp"

namespace closewrite {

// One report on its way to the printer. Lines are built from printed text, control bytes and
// tabs, and each goes to the printer as soon as it ends. A line the printer refuses is reported
// by the recovery and abandons the report: nothing more is sent until the next claim, so a
// printer that fails costs one message, not one for each line.
class Printout {
  public:
    explicit Printout(Program& program) : program_(program) {}
    // A claim still open (a report left by an interruption) is released without a report.
    ~Printout();
    Printout(const Printout&) = delete;
    Printout& operator=(const Printout&) = delete;

    Program& program() { return program_; }
    const Worksheet& worksheet() const { return program_.worksheet; }
    float printerType() const { return program_.settings.printerType; }
    // The date printed on the pages, taken once for the whole report.
    std::string date = dateText();

    // Opens the printer; a failure is reported and false given back.
    bool claim();
    bool claimed() const { return claimed_; }
    // A line was refused since the claim: the rest of the report goes nowhere.
    bool abandoned() const { return abandoned_; }
    // Sends what is left of the current line and closes the printer; a failure is reported.
    void release();

    // Text that is printed: every byte takes a column.
    void print(std::string_view text);
    // Control bytes and printer control sequences: they take no column.
    void control(std::string_view bytes);
    // CR LF: the line goes to the printer and the next one starts at column 1.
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
    void send();
    void releaseQuietly();

    Program& program_;
    std::string pending_;
    int column_ = 1;
    bool claimed_ = false;
    bool abandoned_ = false;
};

}  // namespace closewrite
