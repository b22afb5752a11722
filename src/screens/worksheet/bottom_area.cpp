/*
 * Paints the lower rows of the worksheet screen and its command bar. Drawing also changes the
 * worksheet: the net results are computed partway down and the payment is settled just before its
 * line is printed. A step that fails is reported, and drawing goes on with whatever the worksheet
 * then holds.
 */
#include "screens/worksheet/bottom_area.hpp"

#include "base/cp437.hpp"
#include "base/picture.hpp"
#include "model/payment.hpp"
#include "model/totals.hpp"
#include "model/worksheet_items.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

// Eleven columns wide: an amount at column 69 ends at column 79.
constexpr const char* kTotal = "########.##";

void labelAndAmount(Console& console, int row, int labelCol, const char* label, int amountCol,
                    float amount, const char* picture = kTotal) {
    console.locate(row, labelCol);
    console.printLine(cp437(label));
    console.locate(row, amountCol);
    console.printLine(formatPicture(picture, {amount}));
}

}  // namespace

void drawBottomArea(Desk& desk) {
    Console& console = desk.console;
    Worksheet& w = desk.worksheet;
    desk.normalColors();
    labelAndAmount(console, 17, 45, "TOTAL BUYERS COST     $", 69, w.totalBuyersCost);
    labelAndAmount(console, 17, 4, "TOTAL SELLERS COST   $", 29, w.totalSellersCost);
    // Item 31 takes its row, amount column and picture from the item table, which must hold it:
    // the pointer is not checked.
    const WorksheetItem& credits = *worksheetItem(31);
    labelAndAmount(console, credits.row, 1, "31►LESS CREDITS         $", credits.cols[0],
                   w.*credits.numbers[0], credits.picture);
    // Only the label is printed here, without an amount.
    console.locate(18, 42);
    console.printLine(cp437("30►LESS: EARNEST MONEY   $"));
    labelAndAmount(console, 19, 4, "SALES PRICE          $", 29, w.salePrice);
    labelAndAmount(console, 19, 45, "PLUS: DOWN PAYMENT    $", 69, w.downPayment);
    runStep(desk, [&] { computeNetResults(w); });
    // Sets the colours again, since a failure reported by the step may have changed them.
    desk.normalColors();
    labelAndAmount(console, 20, 4, "SELLERS NET PROCEEDS $", 29, w.sellersNetProceeds);
    labelAndAmount(console, 20, 45, "BUYER'S COST @ CLOSING$", 69, w.buyersCostAtClosing);
    // The payment line shows the loan as it now stands, whatever came before it.
    runStep(desk, [&] { settlePayment(w); });
    desk.normalColors();
    const WorksheetItem& fees = *worksheetItem(32);
    // The six values must follow the order of the picture's fields. PMI shows half of
    // mipEscrowBuyer: 90 prints as 45.00.
    console.printAt(
        fees.row, fees.cols[0],
        formatPicture(
            cp437(
                "32►Fees + Pri####.##  Int####.##  Ins###.##  Tax###.## PMI###.## = Pmt $####.##"),
            {w.monthlyPrincipal, w.monthlyInterest, w.monthlyInsurance, w.monthlyTaxes,
             w.mipEscrowBuyer / 2, w.totalMonthlyPayment}));
}

void drawMenuBar(Ui& ui) {
    struct Command {
        const char* key;
        const char* caption;
    };
    static constexpr Command kCommands[] = {
        {"/", "Calculator "}, {"#", "Change "}, {"P", "Print "}, {"F", "File  "},
        {"A", "Amortize  "},  {"FHA", "  "},    {"N", "New  "},  {"Q", " Quit "},
    };
    Console& console = ui.console;
    ui.normalColors();
    console.printAt(25, 1, " ");
    // Each entry starts where the last one ended. With the leading blank they take exactly 80
    // columns, so a longer caption would overrun the row.
    for (const Command& command : kCommands) {
        ui.normalColors();
        console.print(cp437("◄"));
        ui.hotColors();
        console.print(command.key);
        ui.normalColors();
        console.print(cp437("►"));
        console.print(command.caption);
    }
    console.showCursor(false);
    ui.normalColors();
    console.printAt(
        23, 1, "                          Enter Choice and Press ENTER                          ");
}

}  // namespace closewrite
