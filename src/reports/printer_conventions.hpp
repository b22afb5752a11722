#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reports/printout.hpp"
#include "shell/program.hpp"

namespace closewrite {

// Whether a printer status byte means ready: the status as the high byte of a signed word,
// divided by 0x7000 with truncation, is not zero. That holds for 0x70 to 0x90 (0x90 idle, 0x80
// not selected yet ready); 0xD0 and everything else is not ready.
bool statusIsReady(std::uint8_t status);
// Whether the printer on the port (1 = LPT1, the only one) is ready.
bool printerReady(Program& program, int port);
// "Printer not ready" on row 23 with its tone and pause; row 23 is left blank.
void reportPrinterNotReady(Program& program);

// The page set-up of the printer type: types 0 and 1 cancel condensed and set 1/8 inch line
// spacing, each on a line of its own; type 2 resets, sets portrait and 6 lines per inch on the
// current line; other types get nothing.
void sendPrinterSetup(Printout& out);
// The small pitch of the disclaimer block for the printer type, nothing for other types.
void sendCondensedPitch(Printout& out);
// The disclaimer paragraph and the signature lines with the agent's name, from column 25.
void printClosingBlock(Printout& out);

inline constexpr std::string_view kPageOneOfTwo =
    "                                                               Page 1 of 2";
// Byte 12 and CR LF.
void formFeed(Printout& out);
// The ending of the last page of a two-page report: a blank line, byte 18 back to normal pitch,
// "Page 2 of 2" and the form feed.
void endLastPage(Printout& out);

// A number as the reports print it without a picture: its number text, with a blank before it
// when it is not negative and always one after it.
std::string plainNumber(float value);

// A printed figure worked out from stored ones: the formula in extended precision, rounded once
// to single. Unlike a stored result it raises no overflow: the picture shows what it is.
inline float printedFigure(long double value) {
    return static_cast<float>(value);
}

// The item at a column: tabTo(column), then the number through the picture.
void amountAt(Printout& out, int column, std::string_view picture, float value);
// A caption at column 15 and an amount at a column, ending the line.
void captionLine(Printout& out, std::string_view caption, int column, std::string_view picture,
                 float value);
// Column 15: 60 underscores, ending the line.
void ruleLine(Printout& out);
// Text at a column, ending the line.
void lineAt(Printout& out, int column, std::string_view text);

// The buyer lines of a page heading, with the page's own captions: the buyer's caption at column
// 15, the name at 24, the date's caption at 60 and the date at 65; then the address caption at 15
// and the property address at its column.
void buyerHeadingLines(Printout& out, std::string_view buyerCaption, std::string_view dateCaption,
                       std::string_view addressCaption, int addressColumn);

}  // namespace closewrite
