#include "screens/worksheet/mip_dialog.hpp"

#include "base/picture.hpp"
#include "model/entry_effects.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"

namespace closewrite {

namespace {

constexpr int kRow = 14;
constexpr int kPercentCol = 56;
constexpr int kSellerCol = 60;
constexpr int kBuyerCol = 71;

// The prompt follows the loan type as typed.
const char* promptFor(const std::string& loanType) {
    if (loanType == "3") return "Enter % VA Multiplier   -   Current entry is ####.## %";
    if (loanType == "2") return "Enter % MIP Multiplier  -   Current entry is ####.## %";
    return "Enter % PMI Multiplier  -   Current entry is ####.## %";
}

void askPercent(Program& program, int amountCol, float shownPercent) {
    paintCells(program, kRow, amountCol, 9);
    showPrompt(program, formatPicture(promptFor(program.worksheet.loanType), {shownPercent}), 18);
}

}  // namespace

void pmiMipVaDialog(Program& program) {
    Worksheet& w = program.worksheet;
    askPercent(program, kSellerCol, w.pmiMipVaPercentSeller);
    enterNumber(program, kRow, kPercentCol, 0, w.pmiMipVaPercentSeller);
    runStep(program, [&] { pmiMipVaSellerFromPercent(w, program.titleRates); });
    showValue(program, kRow, kSellerCol, "######.##", w.pmiMipVaSeller);

    askPercent(program, kBuyerCol, w.pmiMipVaPercentBuyer);
    enterNumber(program, kRow, kPercentCol, 0,
                buyerEntersFhaMip(w) ? w.fhaMipPercent : w.pmiMipVaPercentBuyer);
    runStep(program, [&] { pmiMipVaBuyerEntered(w, program.titleRates); });
    showValue(program, kRow, kBuyerCol, "######.##", w.pmiMipVaBuyer);
    clearPrompt(program);
}

}  // namespace closewrite
