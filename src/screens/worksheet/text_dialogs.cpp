// The dialogs of the loan type and the fee-financed answer.
#include "base/picture.hpp"
#include "model/entry_effects.hpp"
#include "model/worksheet_items.hpp"
#include "screens/desk.hpp"
#include "screens/worksheet/dialog_steps.hpp"
#include "screens/worksheet/item_dialogs.hpp"
#include "screens/worksheet/mip_dialog.hpp"

namespace closewrite {

namespace {

// The prompt filled with the text, the text read in place at its cell.
void inPlaceText(Desk& desk, const WorksheetItem& item) {
    std::string& text = desk.worksheet.*item.text;
    showPrompt(desk, formatPicture(item.prompt, {text}), item.promptCol);
    enterTextInPlace(desk, item.row, item.cols[0], text);
}

}  // namespace

void fhaMipPercentEntry(Desk& desk) {
    numberEntry(desk, worksheetItem(4)->entries[0]);
}

void loanTypeDialog(Desk& desk) {
    inPlaceText(desk, *worksheetItem(4));
    clearPrompt(desk);
    switch (loanTypeEntered(desk.worksheet)) {
        case LoanTypeFollowUp::mortgageInsurance:
            pmiMipVaDialog(desk);
            break;
        case LoanTypeFollowUp::fhaMipPercent:
            fhaMipPercentEntry(desk);
            break;
        case LoanTypeFollowUp::none:
            break;
    }
}

void feeFinancedDialog(Desk& desk) {
    inPlaceText(desk, *worksheetItem(9));
}

}  // namespace closewrite
