/*
 * Holds the layout and printer rules that the report pages share. Text goes through helpers that
 * tab to a column and print there, while set-up and pitch bytes go through control(), which leaves
 * the column count alone; sent as text they would shift everything after them on the line. The
 * bytes depend on the printer model, and a page sends its set-up first, the small pitch just
 * before the closing block and the page ending last.
 */
#include "reports/printer_conventions.hpp"

#include <array>

#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "model/settings.hpp"

namespace closewrite {

namespace {

constexpr char kEscape = '\x1b';
constexpr std::string_view kNormalPitch = "\x12";  // DC2, cancels condensed
constexpr std::string_view kFormFeed = "\x0c";
constexpr std::string_view kPageTwoOfTwo =
    "                                                               Page 2 of 2";

// clang-format off
constexpr std::array<std::string_view, 6> kDisclaimer{{
    "This is to further advise that the undersigned Realtor being the person procuring the sale of the real",
    "property in question represents the Seller, Is the agent of the Seller and will be paid by the Seller.",
    "Buyer acknowledges that this instrument has been read and signed before any Contract for Sale and",
    "Purchase of real estate here in question has been signed. The above costs are approximate and may not",
    "reflect Seller's escrows, Insurance, or prepayment penalties, if any. The Realtor does not warrant the",
    "accuracy of this estimate and assumes no responsibility for errors or omissions.",
}};
// clang-format on
constexpr int kClosingColumn = 25;
// The doubled backslashes stand for single ones, which mark off the field that takes the agent's
// name.
constexpr std::string_view kSignaturePicture =
    "                __ BUYER __ SELLER                            "
    "\\                               \\";

bool isDotMatrix(PrinterModel model) {
    return model == PrinterModel::epsonLq2500 || model == PrinterModel::ibmProprinter;
}

}  // namespace

bool statusIsReady(std::uint8_t status) {
    // Reading the shifted byte as signed makes the upper statuses negative. 0x90 becomes -28672,
    // and divided by 28672 that is -1, so ready; 0xD0 becomes -12288, which truncates to 0, so not
    // ready.
    const auto word = static_cast<std::int16_t>(static_cast<std::uint16_t>(status << 8));
    return word / 0x7000 != 0;
}

void sendPrinterSetup(ReportWriter& out) {
    const PrinterModel model = out.printer();
    if (isDotMatrix(model)) {
        out.control(kNormalPitch);
        out.endLine();
        // The braces matter: they make a string of two characters, while parentheses would ask for
        // 27 copies of '0'.
        out.control(std::string{kEscape, '0'});
        out.endLine();
    } else if (model == PrinterModel::laserJet) {
        // The reset goes first because it returns the printer to its defaults and would undo the
        // orientation and line spacing set after it.
        out.control(std::string{kEscape, 'E'});
        out.control("\x1b&l0O");
        out.control("\x1b&l6D");
    }
}

void sendCondensedPitch(ReportWriter& out) {
    const PrinterModel model = out.printer();
    if (isDotMatrix(model)) {
        out.control(std::string{kEscape, '\x0f'});
        out.endLine();
    } else if (model == PrinterModel::laserJet) {
        out.control("\x1b(s16.66H");
    }
}

void printClosingBlock(ReportWriter& out) {
    for (const std::string_view text : kDisclaimer) lineAt(out, kClosingColumn, text);
    out.endLine();
    // The two rules and the gap make 50 + 3 + 49 = 102 characters, about the width of the
    // disclaimer above.
    lineAt(out, kClosingColumn, std::string(50, '_') + "   " + std::string(49, '_'));
    lineAt(out, kClosingColumn, formatPicture(kSignaturePicture, {out.settings().agentName}));
}

void formFeed(ReportWriter& out) {
    out.control(kFormFeed);
    // Ending the line makes the form feed part of a finished line, which is handed to the printer
    // without asking for an open one.
    out.endLine();
}

void endLastPage(ReportWriter& out) {
    out.line(" ");
    out.control(kNormalPitch);
    out.endLine();
    out.line(kPageTwoOfTwo);
    formFeed(out);
}

std::string plainNumber(float value) {
    // Zero counts as not negative and gets the leading blank too.
    std::string text = value >= 0 ? " " : "";
    text += numberText(value);
    text += ' ';
    return text;
}

void amountAt(ReportWriter& out, int column, std::string_view picture, float value) {
    out.tabTo(column);
    out.print(formatPicture(picture, {value}));
}

// The caption must fit between column 15 and the amount. For an amount at 65 that is 50
// characters; with 51 the tab ends the line and the amount falls on the next.
void captionLine(ReportWriter& out, std::string_view caption, int column, std::string_view picture,
                 float value) {
    out.tabTo(15);
    out.print(caption);
    amountAt(out, column, picture, value);
    out.endLine();
}

void ruleLine(ReportWriter& out) {
    lineAt(out, 15, std::string(60, '_'));
}

void lineAt(ReportWriter& out, int column, std::string_view text) {
    out.tabTo(column);
    out.line(text);
}

void buyerHeadingLines(ReportWriter& out, std::string_view buyerCaption,
                       std::string_view dateCaption, std::string_view addressCaption,
                       int addressColumn) {
    const Worksheet& w = out.worksheet();
    out.tabTo(15);
    out.print(buyerCaption);
    out.tabTo(24);
    // A name of up to 36 characters leaves the date on the same line, since 24 + 36 = 60; a longer
    // one pushes it to the next.
    out.print(w.buyerName);
    out.tabTo(60);
    out.print(dateCaption);
    lineAt(out, 65, out.date());
    out.tabTo(15);
    out.print(addressCaption);
    lineAt(out, addressColumn, w.propertyAddress);
}

}  // namespace closewrite
