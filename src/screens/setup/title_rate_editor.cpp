#include "screens/setup/title_rate_editor.hpp"

#include <cstddef>
#include <iterator>
#include <string>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "base/single.hpp"
#include "console/input_field.hpp"
#include "platform/file_system.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/setup/setup_files.hpp"

namespace closewrite {

namespace {

constexpr int kFirstRow = 9;
constexpr int kLastRow = 13;  // the binder fee, in the buyer column only
constexpr int kBuyerCol = 58;
constexpr int kOwnerCol = 68;
constexpr int kCellWidth = 6;

constexpr std::size_t kCaptionWidth = 26;  // the rates start after it, at column 57

// The rows of the table: one line for each band with its two rates, then the binder fee, which
// has only the buyer column.
static_assert(kLastRow - kFirstRow == static_cast<int>(std::size(kTitleRateBands)));

float& cellValue(TitleRateTable& r, int row, int col) {
    if (row == kLastRow) return r.titleBinderFee;
    const TitleRateBand& band = kTitleRateBands[row - kFirstRow];
    return r.*(col == kBuyerCol ? band.buyer : band.owner);
}

std::string rowText(const TitleRateTable& r, int row) {
    if (row == kLastRow)
        return formatPicture("COMMITMENT / BINDER FEE   $###.##", {r.titleBinderFee});
    const TitleRateBand& band = kTitleRateBands[row - kFirstRow];
    std::string caption = band.caption;
    caption.resize(kCaptionWidth, ' ');
    return caption + formatPicture("$ ##.##     ##.##", {r.*band.buyer, r.*band.owner});
}

const char* cellPicture(int row) {
    return row == kLastRow ? "###.##" : " ##.##";
}

void drawEditor(Desk& desk) {
    Console& console = desk.console;
    const TitleRateTable& r = desk.titleRates;
    // Rates too large for the example leave it at 0, after the recovery's message.
    float example = 0;
    runStep(desk, [&] {
        example = toSingle(static_cast<long double>(r.titleRateBuyer1) * 50 + r.titleBinderFee);
    });
    desk.normalColors();
    console.printAt(3, 30, "TITLE INSURANCE ");
    console.printAt(5, 10, "LOAN BALANCE DIVIDED BY 1000 * COST PER THOUSAND + ADD ON COST");
    console.printAt(7, 30, "                            RATE PER $1000 ");
    console.printAt(8, 30, "                            BUYER     OWNER");
    for (int row = kFirstRow; row <= kLastRow; ++row) console.printAt(row, 31, rowText(r, row));
    console.printAt(16, 10,
                    formatPicture(" EXAMPLE : $50,000 / 1000 * $##.##  +  $##.##  =   $###.##    ",
                                  {r.titleRateBuyer1, r.titleBinderFee, example}));
    desk.fieldColors();
    console.printAt(18, 16, "The program uses these Title Insurance Rates to  ");
    console.printAt(19, 16, "calculate the Title Insurance Amount for you.    ");
    console.printAt(20, 16, "You can change the rates to suit you application.");
    console.printAt(22, 16, cp437("Press Enter ◄──┘ to Select or Change, Esc to EXIT"));
    console.printAt(23, 16, cp437("Use the ← → ↑ ↓ cursor keys to move to Entry Item"));
}

void saveAndLeave(Desk& desk, FileSystem& files) {
    Console& console = desk.console;
    console.showCursor(false);
    saveTitleRates(desk, files, desk.titleRates);
    desk.alertColors();
    console.printAt(23, 16, "                   FILE SAVED                    ");
    console.pause(1);
    desk.normalColors();
    console.printAt(23, 16, std::string(49, ' '));
}

// Reads a new value into the cell at the field's position and shows it there; a number too large
// for a rate goes to the recovery and the cell keeps its value.
void editCell(Desk& desk, InputField& field) {
    readField(desk.console, desk.colors, field);
    float& value = cellValue(desk.titleRates, field.fieldRow, field.fieldCol);
    runStep(desk, [&] { value = parseTypedNumber(field.fieldText); });
    desk.normalColors();
    desk.console.printAt(field.fieldRow, field.fieldCol,
                         formatPicture(cellPicture(field.fieldRow), {value}));
}

}  // namespace

void titleRateEditor(Desk& desk, FileSystem& files) {
    Console& console = desk.console;
    desk.normalColors();
    console.cls();
    if (files.fileExists("ptitle.dst")) {
        readTitleRatesFile(desk, files, desk.titleRates);
    } else {
        desk.titleRates = TitleRateTable{};
    }
    drawEditor(desk);

    // The cell under the cursor, from one key to the next.
    InputField field{kFirstRow, kBuyerCol, kCellWidth, {}};
    int lastDownRow = 0;  // the row the latest down arrow left the cursor on; none yet
    while (true) {
        console.locate(field.fieldRow, field.fieldCol);
        console.showCursor(true, true);
        const std::optional<Key> k = console.pollKey();
        if (!k) continue;
        if (k->isExtended()) {
            switch (k->scan) {
                case key::scan::down:
                    if (field.fieldRow == kLastRow && lastDownRow == kLastRow) {
                        saveAndLeave(desk, files);
                        return;
                    }
                    if (field.fieldRow < kLastRow) ++field.fieldRow;
                    lastDownRow = field.fieldRow;
                    break;
                case key::scan::up:
                    if (field.fieldRow > kFirstRow) --field.fieldRow;
                    break;
                case key::scan::left:
                    field.fieldCol = kBuyerCol;
                    break;
                case key::scan::right:
                    field.fieldCol = kOwnerCol;
                    break;
                default:
                    break;
            }
            continue;
        }
        if (k->is(key::esc)) {
            saveAndLeave(desk, files);
            return;
        }
        if (!k->is(key::enter)) continue;
        if (field.fieldRow == kLastRow && field.fieldCol == kOwnerCol) {
            saveAndLeave(desk, files);
            return;
        }
        editCell(desk, field);
        if (field.fieldRow == kLastRow) {
            saveAndLeave(desk, files);
            return;
        }
        ++field.fieldRow;
    }
}

}  // namespace closewrite
