#include "screens/worksheet/detail_screens.hpp"

#include <string>

#include "base/picture.hpp"
#include "base/single.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Item 22: flood insurance, interest collected at closing and two named costs.

namespace closewrite {

namespace {

constexpr int kPromptRow = 16;
constexpr int kHintRow = 15;
constexpr int kFloodRow = 8;
constexpr int kInterestRow = 9;
constexpr int kOther1Row = 10;
constexpr int kOther2Row = 11;
constexpr int kSubtotalRow = 13;
// A name drawn on opening starts in column 17 and is cut at the panel's right edge, so that a
// long one cannot run over the frame.
constexpr int kNameCol = 17;
constexpr std::size_t kNameRoom = kDetailPanelCol + kDetailPanelWidth - kNameCol;

void showHint(Ui& ui, std::string_view hint) {
    showDetailText(ui, kHintRow, kDetailPanelCol, hint);
}

void showName(Ui& ui, int row, const std::string& name) {
    if (name.empty()) {
        showDetailText(ui, row, kDetailPanelCol, " OTHER");
    } else {
        showDetailText(ui, row, kNameCol, name.substr(0, kNameRoom));
    }
}

void drawOtherEscrowDetail(Program& program) {
    const Worksheet& w = program.worksheet;
    drawDetailFrame(program);
    showDetailTitle(program, "         OTHER ESCROW           ");
    showDetailText(program, 7, kDetailPanelCol, "                      SELLER         BUYER ");
    showDetailText(program, kFloodRow, kDetailPanelCol, " FLOOD INSURANCE");
    showDetailText(program, kInterestRow, kDetailPanelCol, " INTEREST      ");
    showName(program, kOther1Row, w.otherEscrow1Name);
    showName(program, kOther2Row, w.otherEscrow2Name);
    showDetailText(program, 12, kDetailSellerCol, "-----------");
    showDetailText(program, 12, kDetailBuyerCol, "-----------");
    showDetailText(program, kSubtotalRow, kDetailPanelCol,
                   " SUBTOTAL                                        ");
    showDetailPair(program, kFloodRow, w.floodInsuranceSeller, w.floodInsuranceBuyer);
    showDetailPair(program, kInterestRow, w.interestEscrowSeller, w.interestEscrowBuyer);
    showDetailPair(program, kOther1Row, w.otherEscrow1Seller, w.otherEscrow1Buyer);
    showDetailPair(program, kOther2Row, w.otherEscrow2Seller, w.otherEscrow2Buyer);
    showDetailPair(program, kSubtotalRow, w.otherEscrowSeller, w.otherEscrowBuyer);
    clearCommandPrompt(program);
}

// One month's interest on the loan and a thirtieth of it, as guides for the interest entries.
void showInterestHint(Program& program) {
    const float monthly = program.worksheet.monthlyInterest;
    const float daily = toSingle(static_cast<long double>(monthly) / 30);
    showHint(program,
             formatPicture(" Interest -  Monthly $ ###.##  Daily $ ###.## ", {monthly, daily}));
}

void enterNamedCost(Ui& ui, int row, std::string& name, float& seller, float& buyer) {
    showHint(ui, std::string(kDetailPanelWidth, ' '));
    showHint(ui, "    Enter Name of Cost; 20 Characters Max        ");
    enterDetailName(ui, kPromptRow, row, name);
    const char* const amountHint = "            Enter amount of other cost           ";
    showHint(ui, amountHint);
    editDetailAmount(ui, kPromptRow, row, kDetailSellerCol, seller);
    showHint(ui, amountHint);
    editDetailAmount(ui, kPromptRow, row, kDetailBuyerCol, buyer);
}

void editPass(Program& program) {
    Worksheet& w = program.worksheet;
    showHint(program, "     Enter amount of Yearly Flood Insurance      ");
    editDetailAmount(program, kPromptRow, kFloodRow, kDetailSellerCol, w.floodInsuranceSeller);
    editDetailAmount(program, kPromptRow, kFloodRow, kDetailBuyerCol, w.floodInsuranceBuyer);
    showInterestHint(program);
    editDetailAmount(program, kPromptRow, kInterestRow, kDetailSellerCol, w.interestEscrowSeller);
    editDetailAmount(program, kPromptRow, kInterestRow, kDetailBuyerCol, w.interestEscrowBuyer);
    enterNamedCost(program, kOther1Row, w.otherEscrow1Name, w.otherEscrow1Seller,
                   w.otherEscrow1Buyer);
    enterNamedCost(program, kOther2Row, w.otherEscrow2Name, w.otherEscrow2Seller,
                   w.otherEscrow2Buyer);
    showHint(program, std::string(kDetailPanelWidth, ' '));
    runStep(program, [&] { otherEscrowSellerSum(w, program.titleRates); });
    runStep(program, [&] { otherEscrowBuyerSum(w, program.titleRates); });
    showDetailPair(program, kSubtotalRow, w.otherEscrowSeller, w.otherEscrowBuyer);
    showDetailChoices(program, kPromptRow);
}

}  // namespace

void editOtherEscrowDetail(Program& program) {
    drawOtherEscrowDetail(program);
    editPass(program);
    runDetailSelection(program, kPromptRow, [&] { editPass(program); });
}

}  // namespace closewrite
