// The dialogs of the items that hold amounts: the sale price, down payment, loan amount, rate
// and term, and the cost items typed in a seller and a buyer column.
#include "console/entry_prompt.hpp"
#include "console/picture.hpp"
#include "model/entry_effects.hpp"
#include "shell/program.hpp"
#include "shell/recovery.hpp"
#include "worksheet/codes.hpp"
#include "worksheet/dialog_steps.hpp"
#include "worksheet/item_dialogs.hpp"

namespace closewrite {

namespace {

// Nine columns wide, the same width enterCostColumn passes to enterNumber, so the shown amount
// fills the cell that was typed in.
constexpr const char* kAmount = "######.##";
constexpr const char* kCostAmountPrompt = "Enter Cost Amount - Current entry amount is $######.##";
constexpr const char* kAllowableCostPrompt =
    "* FHA Allowable Cost - Enter Cost Amount - Current entry amount is $######.##";

// A cost item typed in both columns: the same prompt filled with each column's amount.
struct CostItem {
    // Must hold exactly one number field, since costDialog fills it with a single amount.
    const char* prompt;
    int promptCol;
    int row;
    int sellerCol;
    int buyerCol;
    // Pointers to members rather than references, so an item can be described without a worksheet;
    // costDialog applies them to the program's own.
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

// Runs one column: prompt, entry, then the stored amount shown in place of what was typed. The
// prompt arrives already filled in because callers differ: costDialog puts one number in it,
// mipEscrowDialog two. The amount is a reference into the worksheet, so the entry is stored
// without a further step.
void enterCostColumn(Program& program, const std::string& prompt, int promptCol, int row, int col,
                     float& amount) {
    showPrompt(program, prompt, promptCol);
    enterNumber(program, row, col, 9, amount);
    showValue(program, row, col, kAmount, amount);
}

// Asks for the seller amount first and then the buyer amount, on the same row.
void costDialog(Program& program, const CostItem& item) {
    Worksheet& w = program.worksheet;
    for (const auto& [col, amount] :
         {std::pair{item.sellerCol, item.seller}, std::pair{item.buyerCol, item.buyer}}) {
        // The prompt is built inside the loop and before the entry, so it quotes this column's
        // amount as it was before typing replaces it.
        enterCostColumn(program, formatPicture(item.prompt, {w.*amount}), item.promptCol, item.row,
                        col, w.*amount);
    }
    clearPrompt(program);
}

// For items in the right half of the screen. With nine-column amounts the seller cell covers
// columns 60 to 68 and the buyer cell 71 to 79, which leaves two columns between them.
void costOnRightDialog(Program& program, const char* prompt, int promptCol, int row,
                       float Worksheet::*seller, float Worksheet::*buyer) {
    costDialog(program, {prompt, promptCol, row, 60, 71, seller, buyer});
}

// Asks for the name of the cost, then for its two amounts. The name comes as a reference but the
// amounts as member pointers applied to program.worksheet, so a caller has to pass the name from
// that same worksheet.
void otherCostDialog(Program& program, const char* namePrompt, int row, std::string& name,
                     float Worksheet::*seller, float Worksheet::*buyer) {
    showPrompt(program, formatPicture(namePrompt, {name}), 1);
    enterText(program, row, 45, 15, name);
    // The backslashes count as columns: two of them around 13 spaces give a field of 15, the
    // length asked for in enterText.
    showText(program, row, 45, formatPicture("\\             \\", {name}));
    // The name prompt starts at column 1 and the amount prompt at column 15, so the row is cleared
    // between the two.
    clearPrompt(program);
    costOnRightDialog(program, kCostAmountPrompt, 15, row, seller, buyer);
}

}  // namespace

// Stores the price, then works out and repaints both brokerage amounts. Those steps read the price
// from the worksheet, so they have to come after the entry.
void salesPriceDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program,
               formatPicture("Enter Sales Price Amount - Current entry amount is $#######.##",
                             {w.salePrice}),
               12);
    enterNumber(program, 4, 17, 11, w.salePrice);
    showValue(program, 4, 17, "########.##", w.salePrice);
    clearPrompt(program);
    // The brokerage follows the new price at once.
    runStep(program, [&] { brokerageBuyerFromPrice(w, program.titleRates); });
    showValue(program, 7, 31, kAmount, w.brokerageBuyer);
    // Each amount is shown only after its own step has run; shown earlier, the cell would still
    // hold the brokerage on the old price.
    runStep(program, [&] { brokerageSellerFromPrice(w, program.titleRates); });
    showValue(program, 7, 20, kAmount, w.brokerageSeller);
}

// What is typed means different things by loan type: for FHA the part above the minimum, kept in
// additionalDown, otherwise the whole down payment. Both branches use the same cell.
void downPaymentDialog(Program& program) {
    Worksheet& w = program.worksheet;
    if (codeIs(w.loanType, "2")) {
        // The FHA down payment is the minimum plus what is typed here.
        showPrompt(program,
                   formatPicture("Enter Additional Down Payment Amount > FHA Minimum   -  FHA "
                                 "Minimum = #####.##",
                                 {w.fhaMinimumDown}),
                   2);
        enterNumber(program, 4, 45, 9, w.additionalDown);
        // The picture is ten wide and starts one column left of the entry cell, so the dollar sign
        // stands in column 44 and the digits begin in column 45.
        showValue(program, 4, 44, "$######.##", w.downPayment);
    } else {
        showPrompt(program,
                   formatPicture("Enter Down Payment Amount - Current entry amount is $######.##",
                                 {w.downPayment}),
                   10);
        enterNumber(program, 4, 45, 9, w.downPayment);
        // The leading blank overwrites a dollar sign that the FHA branch may have left in column
        // 44.
        showValue(program, 4, 44, " ######.##", w.downPayment);
    }
    clearPrompt(program);
}

// Shows the help line but no prompt, so there is no prompt to clear at the end. Entry covers
// columns 70 to 79; the eleven-column picture starts one column earlier and ends in the same
// place.
void loanAmountDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showHelpLine(program.console, program.colors);
    enterNumber(program, 4, 70, 10, w.loanAmount);
    showValue(program, 4, 69, "########.##", w.loanAmount);
}

void interestRateDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showSpaces(program, 5, 11, 3);
    showPrompt(program,
               formatPicture("Enter Loan Interest Rate, Current Interest Rate is #####.###",
                             {w.interestRate}),
               8);
    enterNumber(program, 5, 10, 5, w.interestRate);
    // The cell has room for two decimals while the prompt quotes three. A rate of 8.125 stays
    // 8.125 in the worksheet; only its display is shortened.
    showValue(program, 5, 10, "##.##", w.interestRate);
    clearPrompt(program);
}

void termDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program, formatPicture("Enter Term of Loan, Current Term is ###", {w.termYears}), 9);
    enterNumber(program, 5, 26, 3, w.termYears);
    // The trailing blank covers the third column of the three-column entry cell, where a typed
    // character could otherwise remain.
    showValue(program, 5, 26, "## ", w.termYears);
    clearPrompt(program);
}

void surveyDialog(Program& program) {
    // Survey sits in the left half of the screen, with its columns at 20 and 31, so it calls
    // costDialog directly instead of costOnRightDialog.
    costDialog(program, {kAllowableCostPrompt, 2, 9, 20, 31, &Worksheet::surveySeller,
                         &Worksheet::surveyBuyer});
}

// Has its own loop instead of using costDialog because its prompt takes two numbers, the column's
// current amount and the estimate.
void mipEscrowDialog(Program& program) {
    Worksheet& w = program.worksheet;
    // Offered as a guide only.
    float twoMonths = 0;
    // Worked out once before the loop, so both columns' prompts quote the same estimate. It goes
    // into the prompt text only and is not stored in the worksheet.
    runStep(program, [&] { twoMonths = twoMonthsMipEstimate(w); });
    const char* prompt =
        "Enter Cost Amount - Current entry amount is $####.##    (Estimated $######.##)";
    for (const auto& [col, amount] :
         {std::pair{20, &Worksheet::mipEscrowSeller}, std::pair{31, &Worksheet::mipEscrowBuyer}}) {
        enterCostColumn(program, formatPicture(prompt, {w.*amount, twoMonths}), 2, 13, col,
                        w.*amount);
    }
    clearPrompt(program);
}

void transferFeeDialog(Program& program) {
    costOnRightDialog(program, kCostAmountPrompt, 15, 8, &Worksheet::transferFeeSeller,
                      &Worksheet::transferFeeBuyer);
}

void otherCost1Dialog(Program& program) {
    Worksheet& w = program.worksheet;
    otherCostDialog(
        program,
        "Enter Name of Cost, 15 Characters Max, Current entry is \\                      \\", 10,
        w.otherCost1Name, &Worksheet::otherCost1Seller, &Worksheet::otherCost1Buyer);
}

void otherCost2Dialog(Program& program) {
    Worksheet& w = program.worksheet;
    otherCostDialog(
        program,
        "Enter Name of Cost, 15 Characters Max. Current Entry is \\                      \\", 11,
        w.otherCost2Name, &Worksheet::otherCost2Seller, &Worksheet::otherCost2Buyer);
}

void creditReportDialog(Program& program) {
    // This prompt has two spaces before its dash where kAllowableCostPrompt has one, so swapping
    // in the shared constant would change the screen.
    costOnRightDialog(
        program, "* FHA Allowable Cost - Enter Cost Amount  - Current entry amount is $######.##",
        2, 12, &Worksheet::creditReportSeller, &Worksheet::creditReportBuyer);
}

void appraisalDialog(Program& program) {
    costOnRightDialog(program, kAllowableCostPrompt, 2, 15, &Worksheet::appraisalSeller,
                      &Worksheet::appraisalBuyer);
}

void warrantyDialog(Program& program) {
    costOnRightDialog(program, kCostAmountPrompt, 15, 16, &Worksheet::warrantySeller,
                      &Worksheet::warrantyBuyer);
}

// A single amount with no seller counterpart, so it does not go through costDialog. It is typed at
// column 71, in line with the buyer amounts above it.
void earnestMoneyDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program,
               formatPicture("Enter Earnest Money Amount - Current entry amount is $######.##",
                             {w.earnestMoney}),
               10);
    enterNumber(program, 18, 71, 9, w.earnestMoney);
    showValue(program, 18, 71, kAmount, w.earnestMoney);
    clearPrompt(program);
}

}  // namespace closewrite
