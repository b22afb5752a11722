#include "screens/worksheet/value_display.hpp"

#include <cctype>
#include <string>

#include "base/picture.hpp"
#include "model/codes.hpp"
#include "model/recalculate.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr const char* kName = "\\                            \\";  // 30 wide
constexpr const char* kCostName = "\\             \\";             // 15 wide
constexpr const char* kAmount = "######.##";
constexpr const char* kPercent = "#.###";

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// A seller and a buyer amount on one row.
void showPair(Console& console, int row, int sellerCol, int buyerCol, const char* picture,
              float seller, float buyer) {
    console.printAt(row, sellerCol, formatPicture(picture, {seller}));
    console.printAt(row, buyerCol, formatPicture(picture, {buyer}));
}

// The one percentage cell of an item shows the seller's figure whenever the seller has one.
float shownPercent(float seller, float buyer) {
    return seller > 0 ? seller : buyer;
}

void showOtherCostName(Console& console, int row, const std::string& name) {
    if (name.empty()) return;
    console.printAt(row, 45, std::string(15, ' '));
    console.printAt(row, 45, formatPicture(kCostName, {name}));
}

void showPmiMipVaPercent(Console& console, const Worksheet& w) {
    const float seller = w.pmiMipVaPercentSeller;
    const float buyer = w.pmiMipVaPercentBuyer;
    if (seller > 0 && buyer <= 0) {
        console.printAt(14, 56, formatPicture("#.##", {seller}));
    } else if (seller <= 0 && buyer > 0) {
        console.printAt(14, 56, formatPicture("#.##", {buyer}));
    } else {
        console.printAt(14, 56, "0.00");
    }
    if (codeIs(w.loanType, "2") && (codeIs(w.feeFinanced, "N") || codeIs(w.feeFinanced, "Y"))) {
        console.printAt(14, 56, formatPicture("#.##", {w.fhaMipPercent}));
    }
}

}  // namespace

void showWorksheetValues(Program& program) {
    settleWorksheetValues(program.worksheet, program.titleRates,
                          [&](const Failure& failure) { reportFailure(program, failure.kind()); });
    drawWorksheetValues(program);
}

void drawWorksheetValues(Program& program) {
    Console& console = program.console;
    const Worksheet& w = program.worksheet;
    program.normalColors();

    console.printAt(2, 10, std::string(30, ' '));
    console.printAt(2, 10, formatPicture(kName, {w.buyerName}));
    console.printAt(2, 50, std::string(30, ' '));
    console.printAt(2, 49, formatPicture(kName, {w.sellerName}));
    console.printAt(3, 12, std::string(30, ' '));
    console.printAt(5, 70, upperCase(w.feeFinanced));
    console.printAt(5, 74, formatPicture("##.###", {w.fhaMipPercent}));
    console.printAt(3, 12, formatPicture(kName, {w.propertyAddress}));
    console.printAt(4, 16, formatPicture(" ########.##", {w.salePrice}));
    console.printAt(4, 43, formatPicture("########.##", {w.downPayment}));
    console.printAt(4, 69, formatPicture("########.##", {w.loanAmount}));
    console.printAt(5, 10, formatPicture("##.##", {w.interestRate}));
    console.printAt(5, 26, formatPicture("## ", {w.termYears}));
    console.printAt(3, 59, w.loanType);

    console.printAt(
        7, 15,
        formatPicture(kPercent, {shownPercent(w.brokeragePercentSeller, w.brokeragePercentBuyer)}));
    showPair(console, 7, 20, 31, kAmount, w.brokerageSeller, w.brokerageBuyer);
    showPair(console, 8, 20, 31, kAmount, w.legalFeesSeller, w.legalFeesBuyer);
    showPair(console, 9, 20, 31, kAmount, w.surveySeller, w.surveyBuyer);
    console.printAt(
        10, 15,
        formatPicture(kPercent, {shownPercent(w.discountPointsSeller, w.discountPointsBuyer)}));
    showPair(console, 10, 20, 31, kAmount, w.discountSeller, w.discountBuyer);
    console.printAt(
        11, 15,
        formatPicture(kPercent, {shownPercent(w.loanOrigPercentSeller, w.loanOrigPercentBuyer)}));
    showPair(console, 11, 20, 31, kAmount, w.loanOrigSeller, w.loanOrigBuyer);
    showPair(console, 12, 19, 30, "#######.##", w.loanBalanceSeller, w.loanBalanceBuyer);
    showPair(console, 13, 20, 31, kAmount, w.mipEscrowSeller, w.mipEscrowBuyer);
    showPair(console, 14, 20, 31, kAmount, w.inspectionsSeller, w.inspectionsBuyer);
    showPair(console, 15, 20, 31, kAmount, w.taxEscrowSeller, w.taxEscrowBuyer);
    showPair(console, 16, 20, 31, kAmount, w.titleInsuranceSeller, w.titleInsuranceBuyer);

    showPair(console, 7, 60, 71, kAmount, w.hazardEscrowSeller, w.hazardEscrowBuyer);
    showPair(console, 8, 60, 71, kAmount, w.transferFeeSeller, w.transferFeeBuyer);
    showPair(console, 9, 60, 71, kAmount, w.otherEscrowSeller, w.otherEscrowBuyer);
    showOtherCostName(console, 10, w.otherCost1Name);
    showPair(console, 10, 60, 71, kAmount, w.otherCost1Seller, w.otherCost1Buyer);
    showOtherCostName(console, 11, w.otherCost2Name);
    showPair(console, 11, 60, 71, kAmount, w.otherCost2Seller, w.otherCost2Buyer);
    showPair(console, 12, 60, 71, kAmount, w.creditReportSeller, w.creditReportBuyer);
    showPair(console, 13, 60, 71, kAmount, w.recordingSeller, w.recordingBuyer);
    showPmiMipVaPercent(console, w);
    showPair(console, 14, 60, 71, kAmount, w.pmiMipVaSeller, w.pmiMipVaBuyer);
    showPair(console, 15, 20, 31, kAmount, w.taxEscrowSeller, w.taxEscrowBuyer);
    showPair(console, 15, 60, 71, kAmount, w.appraisalSeller, w.appraisalBuyer);
    showPair(console, 16, 60, 71, kAmount, w.warrantySeller, w.warrantyBuyer);
    console.printAt(18, 71, formatPicture(kAmount, {w.earnestMoney}));
}

}  // namespace closewrite
