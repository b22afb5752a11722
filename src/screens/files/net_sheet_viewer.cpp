#include "screens/files/net_sheet_viewer.hpp"

#include <string>

#include "base/picture.hpp"
#include "base/single.hpp"
#include "model/totals.hpp"
#include "model/worksheet_fields.hpp"
#include "platform/file_system.hpp"
#include "screens/desk.hpp"
#include "screens/files/net_sheet_files.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/value_display.hpp"
#include "screens/worksheet/worksheet_form.hpp"

namespace closewrite {

namespace {

constexpr const char* kAmount = "$######.##";

// The fields the viewer clears on its way out: the cost items, earnest money, totals, price,
// loan and percents, the parties, codes and marks, and most spare texts.
void clearViewedWorksheet(Worksheet& w) {
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.fate != FieldFate::clearedByViewer) continue;
        if (field.kind == FieldKind::number) {
            numberOf(w, field) = 0;
        } else {
            textOf(w, field).clear();
        }
    }
}

// Clears the viewed fields however the viewer is left.
class ClearOnExit {
  public:
    explicit ClearOnExit(Worksheet& worksheet) : worksheet_(worksheet) {}
    ~ClearOnExit() { clearViewedWorksheet(worksheet_); }
    ClearOnExit(const ClearOnExit&) = delete;
    ClearOnExit& operator=(const ClearOnExit&) = delete;

  private:
    Worksheet& worksheet_;
};

// The summary's two columns: a label and its amount.
constexpr int kLeftLabel = 3, kLeftAmount = 30, kRightLabel = 45, kRightAmount = 70;

void showFigure(Console& console, int row, int labelCol, int amountCol, const char* label,
                float value) {
    console.locate(row, labelCol);
    console.printLine(label);
    console.locate(row, amountCol);
    console.printLine(formatPicture(kAmount, {value}));
}

void showSummary(Desk& desk) {
    Worksheet& w = desk.worksheet;
    runStep(desk, [&] { computeTotals(w); });
    // The buyer's figure here leaves the earnest money out, unlike the worksheet's.
    runStep(desk, [&] {
        w.sellersNetProceeds =
            toSingle(static_cast<long double>(w.sellerCredits) - w.totalSellersCost + w.salePrice);
    });
    runStep(desk, [&] {
        w.buyersCostAtClosing =
            toSingle(static_cast<long double>(w.totalBuyersCost) + w.downPayment);
    });
    Console& console = desk.console;
    desk.normalColors();
    showFigure(console, 18, kLeftLabel, kLeftAmount, "TOTAL SELLERS COST", w.totalSellersCost);
    showFigure(console, 18, kRightLabel, kRightAmount, "TOTAL BUYERS COST ", w.totalBuyersCost);
    showFigure(console, 19, kLeftLabel, kLeftAmount, "SELLING PRICE     ", w.salePrice);
    showFigure(console, 19, kRightLabel, kRightAmount, "DOWN PAYMENT      ", w.downPayment);
    showFigure(console, 20, kLeftLabel, kLeftAmount, "NET PROCEEDS      ", w.sellersNetProceeds);
    showFigure(console, 20, kRightLabel, kRightAmount, "BUYERS COST       ", w.buyersCostAtClosing);
}

}  // namespace

void viewNetSheet(Desk& desk, FileSystem& files) {
    ClearOnExit clearOnExit(desk.worksheet);
    Console& console = desk.console;
    showNetSheetListing(desk, files);
    askNetFileName(desk);
    if (isQuitAnswer(desk.netFileName)) return;
    if (!files.fileExists(netSheetFileName(desk.netFileName))) {
        console.locate(23, 20, false);
        console.print("              File Not Found                        ");
        console.pause(5);
        return;
    }
    readNetSheetFile(desk, files);
    desk.normalColors();
    console.cls();
    drawWorksheetForm(desk);
    showWorksheetValues(desk);
    showSummary(desk);
    console.locate(23, 22);
    console.print("     Press ENTER To Continue     ");
    // Taken whole, so that a key without a character leaves nothing for the set-up menu.
    console.waitWholeKey();
}

}  // namespace closewrite
