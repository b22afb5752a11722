// The dialogs of the loan type and the fee-financed answer.
#include "base/picture.hpp"
#include "model/entry_effects.hpp"
#include "screens/program.hpp"
#include "screens/worksheet/dialog_steps.hpp"
#include "screens/worksheet/item_dialogs.hpp"
#include "screens/worksheet/mip_dialog.hpp"

namespace closewrite {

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

void loanTypeDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program,
               formatPicture("Enter Mortgage Loan Type - Current entry is \\                    \\",
                             {w.loanType}),
               14);
    enterTextInPlace(program, 3, 59, w.loanType);
    clearPrompt(program);
    switch (loanTypeEntered(w)) {
        case LoanTypeFollowUp::mortgageInsurance:
            pmiMipVaDialog(program);
            break;
        case LoanTypeFollowUp::fhaMipPercent:
            fhaMipPercentEntry(program);
            break;
        case LoanTypeFollowUp::none:
            break;
    }
}

void feeFinancedDialog(Program& program) {
    Worksheet& w = program.worksheet;
    showPrompt(program,
               formatPicture("Is Mortgage Insurance Financed Yes / No, Current entry is \\      \\",
                             {w.feeFinanced}),
               10);
    enterTextInPlace(program, 5, 70, w.feeFinanced);
}

}  // namespace closewrite
