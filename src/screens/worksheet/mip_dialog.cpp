#include "screens/worksheet/mip_dialog.hpp"

#include "base/picture.hpp"
#include "model/entry_effects.hpp"
#include "model/worksheet_items.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"

namespace closewrite {

void pmiMipVaDialog(Program& program) {
    const WorksheetItem& item = *worksheetItem(27);
    Worksheet& w = program.worksheet;
    for (std::size_t column = 0; column < 2; ++column) {
        const ShownAmount& amount = item.follows[column];
        float& percent = w.*item.numbers[column];
        paintCells(program, amount.row, amount.col, item.width);
        showPrompt(program, formatPicture(mortgageInsurancePrompt(w.loanType), {percent}),
                   item.promptCol);
        // Both are read at the percent cell, nothing painted there.
        float& entered = column == 1 && buyerEntersFhaMip(w) ? w.fhaMipPercent : percent;
        enterNumber(program, item.row, item.cols[0], 0, entered);
        runStep(program, [&] { amount.effect(w, program.titleRates); });
        showValue(program, amount.row, amount.col, item.picture, w.*amount.amount);
    }
    clearPrompt(program);
}

}  // namespace closewrite
