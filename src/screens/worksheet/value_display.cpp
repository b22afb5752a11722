/*
 * Draws the worksheet's values from a table of display cells, each giving a position, the
 * worksheet fields to read and the way to show them. One entry point first settles the values that
 * depend on others and then draws; the other only draws. Drawing reads the worksheet without
 * changing it and follows the order of the table.
 */
#include "screens/worksheet/value_display.hpp"

#include <string>

#include "base/cp437.hpp"
#include "base/picture.hpp"
#include "model/entry_effects.hpp"
#include "model/recalculate.hpp"
#include "model/worksheet_items.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

// The count must not be negative, as the cast would turn it into a huge length.
std::string spaces(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// The one percentage cell of an item shows the seller's figure whenever the seller has one.
float shownPercent(float seller, float buyer) {
    // Seller 0 and buyer 1.5 give 1.5; seller 1 and buyer 2 give 1.
    return seller > 0 ? seller : buyer;
}

void showMipPercent(Console& console, const Worksheet& w, const DisplayCell& cell) {
    const int row = cell.row;
    const int col = cell.cols[0];
    const float seller = w.*cell.numbers[0];
    const float buyer = w.*cell.numbers[1];
    if (seller > 0 && buyer <= 0) {
        console.printAt(row, col, formatPicture(cell.picture, {seller}));
    } else if (seller <= 0 && buyer > 0) {
        console.printAt(row, col, formatPicture(cell.picture, {buyer}));
    } else {
        console.printAt(row, col, "0.00");
    }
    // Comes last so that the FHA percentage replaces whatever was printed in the cell above.
    if (buyerEntersFhaMip(w))
        console.printAt(row, col, formatPicture(cell.picture, {w.fhaMipPercent}));
}

void showCell(Console& console, const Worksheet& w, const DisplayCell& cell) {
    const int row = cell.row;
    const int col = cell.cols[0];
    switch (cell.how) {
        case Shown::blank:
            console.printAt(row, col, spaces(cell.width));
            break;
        case Shown::text:
            console.printAt(row, col,
                            cell.picture != nullptr ? formatPicture(cell.picture, {w.*cell.text})
                                                    : w.*cell.text);
            break;
        case Shown::upperText:
            console.printAt(row, col, upperCase(w.*cell.text));
            break;
        case Shown::costName:
            // An empty name leaves the cell as it stands on the screen, without even blanking it.
            if ((w.*cell.text).empty()) break;
            // Blanks the whole width first, so a shorter name leaves no tail of a longer one.
            console.printAt(row, col, spaces(cell.width));
            console.printAt(row, col, formatPicture(cell.picture, {w.*cell.text}));
            break;
        case Shown::amount:
            console.printAt(row, col, formatPicture(cell.picture, {w.*cell.numbers[0]}));
            break;
        case Shown::pair:
            console.printAt(row, col, formatPicture(cell.picture, {w.*cell.numbers[0]}));
            console.printAt(row, cell.cols[1], formatPicture(cell.picture, {w.*cell.numbers[1]}));
            break;
        case Shown::percent:
            console.printAt(row, col,
                            formatPicture(cell.picture,
                                          {shownPercent(w.*cell.numbers[0], w.*cell.numbers[1])}));
            break;
        case Shown::mipPercent:
            showMipPercent(console, w, cell);
            break;
    }
}

}  // namespace

void showWorksheetValues(Desk& desk) {
    // Failures arrive through the callback and are reported there; once settling returns, the
    // values are drawn all the same.
    settleWorksheetValues(desk.worksheet, desk.titleRates,
                          [&](const Failure& failure) { reportFailure(desk, failure.kind()); });
    drawWorksheetValues(desk);
}

void drawWorksheetValues(Desk& desk) {
    desk.normalColors();
    for (const DisplayCell* cell : valueDisplayCells()) {
        showCell(desk.console, desk.worksheet, *cell);
    }
}

}  // namespace closewrite
