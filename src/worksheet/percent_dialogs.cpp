// The dialogs of the items typed as percentages, whose amounts follow at once: brokerage on the
// sale price, discount points and loan origination on the loan amount.
#include "console/picture.hpp"
#include "model/entry_effects.hpp"
#include "shell/program.hpp"
#include "shell/recovery.hpp"
#include "worksheet/dialog_steps.hpp"
#include "worksheet/item_dialogs.hpp"

namespace closewrite {

namespace {

// Describes one item for percentDialog. The members of a column belong together: the effect has to
// write the amount field named for that column, because that field is what gets shown after it
// runs.
struct PercentItem {
    const char* prompt;
    int promptCol;
    int row;
    float Worksheet::*percentSeller;
    float Worksheet::*percentBuyer;
    float Worksheet::*amountSeller;
    float Worksheet::*amountBuyer;
    Effect sellerAmount;
    Effect buyerAmount;
};

// Seller and buyer percentages are both typed in this one column; only the amounts have cells of
// their own.
constexpr int kPercentCol = 15;

// Handles one column from prompt to result.
void percentColumn(Program& program, const PercentItem& item, int amountCol,
                   float Worksheet::*percent, float Worksheet::*amount, Effect amountEffect) {
    Worksheet& w = program.worksheet;
    // Paints the nine cells that the "######.##" picture fills again below.
    paintCells(program, item.row, amountCol, 9);
    showPrompt(program, formatPicture(item.prompt, {w.*percent}), item.promptCol);
    // The typed percentage echoes from the percentage cell; nothing is painted for it.
    enterNumber(program, item.row, kPercentCol, 0, w.*percent);
    // The effect takes the percentage from the worksheet, so it must run after the entry and
    // before the amount is shown.
    runStep(program, [&] { amountEffect(w, program.titleRates); });
    showValue(program, item.row, amountCol, "######.##", w.*amount);
}

// Completes the seller column, amount included, before asking for the buyer's percentage.
void percentDialog(Program& program, const PercentItem& item) {
    Worksheet& w = program.worksheet;
    percentColumn(program, item, 20, item.percentSeller, item.amountSeller, item.sellerAmount);
    percentColumn(program, item, 31, item.percentBuyer, item.amountBuyer, item.buyerAmount);
    clearPrompt(program);
    program.console.showCursor(false);
    const float seller = w.*item.percentSeller;
    // One cell has to stand for two percentages: the seller's wins when it is above zero,
    // otherwise the buyer's is shown. With seller 6 and buyer 1 it shows 6; with seller 0 and
    // buyer 2.5 it shows 2.5.
    showValue(program, item.row, kPercentCol, "#.###", seller > 0 ? seller : w.*item.percentBuyer);
}

}  // namespace

void brokerageDialog(Program& program) {
    percentDialog(program, {"Enter % Multiplier - Current entry is ######.### %", 15, 7,
                            &Worksheet::brokeragePercentSeller, &Worksheet::brokeragePercentBuyer,
                            &Worksheet::brokerageSeller, &Worksheet::brokerageBuyer,
                            brokerageSellerFromPercent, brokerageBuyerFromPercent});
}

// Points are percents of the loan amount, so they go through the same steps as the other
// percentages; only the wording of the prompt differs.
void discountPointsDialog(Program& program) {
    percentDialog(program, {"Enter % Multiplier - Current entry is ######.### points", 15, 10,
                            &Worksheet::discountPointsSeller, &Worksheet::discountPointsBuyer,
                            &Worksheet::discountSeller, &Worksheet::discountBuyer,
                            discountSellerFromPoints, discountBuyerFromPoints});
}

void loanOriginationDialog(Program& program) {
    percentDialog(program,
                  {"* FHA Allowable Cost - Enter % Multiplier - Current entry amount is $######.##",
                   2, 11, &Worksheet::loanOrigPercentSeller, &Worksheet::loanOrigPercentBuyer,
                   &Worksheet::loanOrigSeller, &Worksheet::loanOrigBuyer, loanOrigSellerFromPercent,
                   loanOrigBuyerFromPercent});
}

}  // namespace closewrite
