// The dialogs of the loan type and the fee-financed answer.
#include "base/picture.hpp"
#include "model/entry_effects.hpp"
#include "model/worksheet_items.hpp"
#include "screens/program.hpp"
#include "screens/worksheet/dialog_steps.hpp"
#include "screens/worksheet/item_dialogs.hpp"
#include "screens/worksheet/mip_dialog.hpp"

namespace closewrite {

namespace {

// The prompt filled with the text, the text read in place at its cell.
void inPlaceText(Program& program, const WorksheetItem& item) {
    std::string& text = program.worksheet.*item.text;
    showPrompt(program, formatPicture(item.prompt, {text}), item.promptCol);
    enterTextInPlace(program, item.row, item.cols[0], text);
}

}  // namespace

void fhaMipPercentEntry(Program& program) {
    numberEntry(program, worksheetItem(4)->entries[0]);
}

void loanTypeDialog(Program& program) {
    inPlaceText(program, *worksheetItem(4));
    clearPrompt(program);
    switch (loanTypeEntered(program.worksheet)) {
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
    inPlaceText(program, *worksheetItem(9));
}

}  // namespace closewrite
