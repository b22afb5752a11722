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
// 10 characters per inch on the sheet, and 10.5 inches of lines.
struct PaperLayout {
    double width = 8.5;
    double height = 11.0;
    double left = 0.25;
    double top = 0.25;
    double bottom = 0.25;
    double right = 0.25;
};

// The closest lines a page is set at to keep it on its sheet: ten to the inch, about as close as
// printed lines stay easy to read. A longer page (an amortization schedule, which sends no page end
// of its own before its last line) runs on over further sheets instead.
inline constexpr double kClosestLineSpacing = 0.1;
// The narrowest a page's characters are set to keep its widest line on the sheet: half their
// width. Whatever a line holds beyond that runs off the sheet's right edge.
inline constexpr double kNarrowestCharacters = 0.5;

// Lays out the byte stream a report sends to the printer as the printer types the program knows
// would print it: CR, LF and form feeds move the head; 10 characters per inch, 16.66 after ESC SI
// or ESC "(s16.66H" until DC2 or a reset; 6 lines per inch by default and after ESC "&l6D", 1/8
// inch after ESC "0". Control bytes and the characters of control sequences print nothing, and
// neither do blanks. Printable bytes are CP437.
//
// Each page of the stream (up to a form feed) is one sheet, whatever the printer type: a page
// whose lines run past the bottom margin at the spacing the stream sets has all its lines set
// closer in proportion, so that its last line ends at the bottom margin (a LaserJet's page of 78
// lines at 6 to the inch comes out at 7.4 to the inch), as long as that keeps them at least
// kClosestLineSpacing apart; a longer page goes on on the next sheet at its own spacing, as
// continuous paper takes it. Likewise a page whose widest line runs past the right margin has
// its characters set narrower in proportion, down to kNarrowestCharacters of their width. Pages
// that fit are laid out exactly as the stream sets them.
std::vector<PrintedPage> layOutPrinterStream(std::string_view bytes,
                                             const PaperLayout& paper = PaperLayout{});

}  // namespace closewrite
