/*
 * Asks for the seller's and then the buyer's percentage of item 27, working out and showing the
 * amount of one before asking for the other.
 */
#include "screens/worksheet/mip_dialog.hpp"

#include "base/picture.hpp"
#include "model/entry_effects.hpp"
#include "model/worksheet_items.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"

namespace closewrite {

void pmiMipVaDialog(Desk& desk) {
    // Item 27 has to be in the item table with two entries in both follows and numbers, as the
    // loop indexes them by column.
    const WorksheetItem& item = *worksheetItem(27);
    Worksheet& w = desk.worksheet;
    for (std::size_t column = 0; column < 2; ++column) {
        const ShownAmount& amount = item.follows[column];
        float& percent = w.*item.numbers[column];
        paintCells(desk, amount.row, amount.col, item.width);
        showPrompt(desk, formatPicture(mortgageInsurancePrompt(w.loanType), {percent}),
                   item.promptCol);
        // Both are read at the percent cell, nothing painted there.
        float& entered = column == 1 && buyerEntersFhaMip(w) ? w.fhaMipPercent : percent;
        enterNumber(desk, item.row, item.cols[0], 0, entered);
        // Has to stand between the entry, whose percentage it uses, and the display of its result.
        // It runs after an empty entry too.
        runStep(desk, [&] { amount.effect(w, desk.titleRates); });
        showValue(desk, amount.row, amount.col, item.picture, w.*amount.amount);
    }
    clearPrompt(desk);
}

}  // namespace closewrite
