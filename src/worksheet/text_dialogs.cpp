// The dialogs of the items that hold texts: the names, the property, the loan type and the
// fee-financed answer.
#include "console/picture.hpp"
#include "model/entry_effects.hpp"
#include "shell/program.hpp"
#include "worksheet/dialog_steps.hpp"
#include "worksheet/item_dialogs.hpp"
#include "worksheet/mip_dialog.hpp"

namespace closewrite {

namespace {

constexpr const char* kShownName = "\\                            \\";  // 30 wide

// Asks for a text of 30 columns at its cell; the cell is blanked and the text shown cut to 30.
void nameDialog(Program& program, const char* prompt, int row, int col, std::string& text) {
    showPrompt(program, formatPicture(prompt, {text}), 1);
    enterText(program, row, col, 30, text);
    showSpaces(program, row, col, 30);
    // The cut applies to the shown copy only; the picture does not shorten the stored text.
    showText(program, row, col, formatPicture(kShownName, {text}));
    clearPrompt(program);
}

}  // namespace

// Both names share row 2: at 30 columns each, the buyer's covers columns 10 to 39 and the seller's
// 49 to 78.
void buyerNameDialog(Program& program) {
    nameDialog(program,
               "Enter Buyers Name; 30 Characters Max, Current entry is \\                       \\",
               2, 10, program.worksheet.buyerName);
}

void sellerNameDialog(Program& program) {
    nameDialog(program,
               "Enter Sellers Name; 30 Characters Max, Current entry is \\                      \\",
               2, 49, program.worksheet.sellerName);
}

void propertyDialog(Program& program) {
    nameDialog(program,
               "Enter Address; 30 Characters Max, Current Entry is \\                           \\",
               3, 12, program.worksheet.propertyAddress);
}

// Entry and display both use the six columns 74 to 79, which gives the percentage three decimals.
// loanTypeDialog calls it when the type just entered asks for this follow-up.
void fhaMipPercentEntry(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program,
               formatPicture(
                   "Enter Mortgage Ins. multiplier in % - Current entry amount is     ######.## %",
                   {w.fhaMipPercent}),
               2);
    enterNumber(program, 5, 74, 6, w.fhaMipPercent);
    showValue(program, 5, 74, "##.###", w.fhaMipPercent);
}

// Stores the type first and then lets loanTypeEntered decide from the updated worksheet whether
// another question follows.
void loanTypeDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program,
               formatPicture("Enter Mortgage Loan Type - Current entry is \\                    \\",
                             {w.loanType}),
               14);
    enterTextInPlace(program, 3, 59, w.loanType);
    // Cleared before the follow-up, since that dialog may put its own prompt on the same row.
    clearPrompt(program);
    switch (loanTypeEntered(w)) {
        case LoanTypeFollowUp::mortgageInsurance:
            pmiMipVaDialog(program);
            break;
        case LoanTypeFollowUp::fhaMipPercent:
            fhaMipPercentEntry(program);
            break;
        // Listed explicitly with no default label, so a compiler that checks enum switches can
        // report a follow-up added later and not handled here.
        case LoanTypeFollowUp::none:
            break;
    }
}

// The answer is kept as typed, in either case; code that tests it compares it upper-cased.
void feeFinancedDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program,
               formatPicture("Is Mortgage Insurance Financed Yes / No, Current entry is \\      \\",
                             {w.feeFinanced}),
               10);
    enterTextInPlace(program, 5, 70, w.feeFinanced);
}

}  // namespace closewrite
