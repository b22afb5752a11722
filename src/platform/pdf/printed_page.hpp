#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace closewrite {

// A run of characters printed at one pitch on one line, placed on the sheet in inches from the
// top-left corner of the printable area.
struct PrintedRun {
    double x = 0;        // left edge of the first character
    double line = 0;     // top of the line
    double pitch = 10;   // characters per inch
    double spacing = 0;  // the line spacing in force (inches), which sizes the type
    std::string text;    // UTF-8
    bool operator==(const PrintedRun&) const = default;
};

struct PrintedPage {
    std::vector<PrintedRun> runs;
};

// The paper the stream is laid out on: US letter with margins that keep an 80-column line at
// 10 characters per inch on the sheet, and 10.5 inches of lines: the seller's page (81 lines at
// 1/8 inch after its first at 6 per inch) ends on the sheet it starts on.
struct PaperLayout {
    double width = 8.5;
    double height = 11.0;
    double left = 0.25;
    double top = 0.25;
    double bottom = 0.25;
};

// Lays out the byte stream a report sends to the printer as the printer types the program knows
// would print it: CR, LF and form feeds move the head; 10 characters per inch, 16.66 after ESC SI
// or ESC "(s16.66H" until DC2 or a reset; 6 lines per inch by default and after ESC "&l6D", 1/8
// inch after ESC "0"; a page that runs past the bottom margin goes on on the next sheet. Control
// bytes and the characters of control sequences print nothing. Printable bytes are CP437.
std::vector<PrintedPage> layOutPrinterStream(std::string_view bytes,
                                             const PaperLayout& paper = PaperLayout{});

}  // namespace closewrite
