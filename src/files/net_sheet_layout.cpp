/*
 * Fixes which worksheet member stands at which place of a net-sheet file. The table is built and
 * checked at compile time, then exported for netSheetText and readNetSheetText, which both walk it
 * from front to back. Moving an entry therefore changes writing and reading together, and a file
 * saved with the former order would be read into the wrong members. The checks cover the line
 * numbers and the number of entries of each kind, not which member stands where, so two numbers
 * swapped on one line still compile.
 */
#include "files/net_sheet_layout.hpp"

namespace closewrite {

namespace {

using W = Worksheet;
using Kind = NetSheetField::Kind;

// Sets the kind and its matching member pointer together and leaves the other pointer null. The
// reader and writer choose the pointer by kind alone, so an entry whose kind and pointer disagree
// would go through a null member pointer. The parameter type makes a string member passed here a
// compile error.
constexpr NetSheetField num(int line, float W::*field) {
    return {line, Kind::number, field, nullptr};
}

// The counterpart of num for strings. The discarded text is spelled out in the table instead,
// because it needs a kind of its own.
constexpr NetSheetField txt(int line, std::string W::*field) {
    return {line, Kind::text, nullptr, field};
}

constexpr std::array<NetSheetField, kNetSheetFieldCount> kFields{{
    // Line 1: seller amounts.
    num(1, &W::earnestMoney),
    num(1, &W::warrantySeller),
    num(1, &W::recordingSeller),
    num(1, &W::creditReportSeller),
    num(1, &W::pmiMipVaSeller),
    num(1, &W::otherCost2Seller),
    num(1, &W::taxEscrowSeller),
    num(1, &W::otherEscrowSeller),
    num(1, &W::transferFeeSeller),
    num(1, &W::hazardEscrowSeller),
    num(1, &W::titleInsuranceSeller),
    // Line 2.
    num(2, &W::appraisalSeller),
    num(2, &W::otherCost1Seller),
    num(2, &W::inspectionsSeller),
    num(2, &W::mipEscrowSeller),
    num(2, &W::loanBalanceSeller),
    num(2, &W::loanOrigSeller),
    num(2, &W::discountSeller),
    num(2, &W::surveySeller),
    num(2, &W::legalFeesSeller),
    num(2, &W::brokerageSeller),
    num(2, &W::warrantyBuyer),
    // Line 3: buyer amounts.
    num(3, &W::recordingBuyer),
    num(3, &W::creditReportBuyer),
    num(3, &W::pmiMipVaBuyer),
    num(3, &W::otherCost2Buyer),
    num(3, &W::taxEscrowBuyer),
    num(3, &W::otherEscrowBuyer),
    num(3, &W::transferFeeBuyer),
    num(3, &W::hazardEscrowBuyer),
    num(3, &W::titleInsuranceBuyer),
    // Line 4.
    num(4, &W::appraisalBuyer),
    num(4, &W::otherCost1Buyer),
    num(4, &W::inspectionsBuyer),
    num(4, &W::mipEscrowBuyer),
    num(4, &W::loanBalanceBuyer),
    num(4, &W::loanOrigBuyer),
    num(4, &W::discountBuyer),
    num(4, &W::surveyBuyer),
    num(4, &W::legalFeesBuyer),
    // Line 5: totals and the loan.
    num(5, &W::brokerageBuyer),
    num(5, &W::totalSellersCost),
    num(5, &W::totalBuyersCost),
    num(5, &W::salePrice),
    num(5, &W::downPayment),
    num(5, &W::loanAmount),
    num(5, &W::sellersNetProceeds),
    num(5, &W::buyersCostAtClosing),
    num(5, &W::additionalDown),
    // Line 6: percents.
    num(6, &W::fhaMinimumDown),
    num(6, &W::brokeragePercentSeller),
    num(6, &W::brokeragePercentBuyer),
    num(6, &W::discountPointsSeller),
    num(6, &W::discountPointsBuyer),
    num(6, &W::loanOrigPercentSeller),
    num(6, &W::loanOrigPercentBuyer),
    num(6, &W::pmiMipVaPercentSeller),
    num(6, &W::pmiMipVaPercentBuyer),
    // Line 7: parties and codes.
    num(7, &W::financedFee),
    num(7, &W::termYears),
    txt(7, &W::sellerName),
    txt(7, &W::buyerName),
    txt(7, &W::propertyAddress),
    txt(7, &W::spareText1),
    txt(7, &W::otherCost1Name),
    txt(7, &W::feeFinanced),
    txt(7, &W::otherCost2Name),
    txt(7, &W::loanType),
    // Line 8: rate, FHA and monthly figures.
    num(8, &W::interestRate),
    num(8, &W::fhaAppraisedValue),
    num(8, &W::spareNumber3),
    num(8, &W::fhaAdjustedPrice),
    num(8, &W::fhaMaximumMortgage),
    num(8, &W::monthlyPrincipalInterest),
    num(8, &W::spareNumber1),
    num(8, &W::fhaTotalPayment),
    num(8, &W::monthlyInsurance),
    num(8, &W::monthlyTaxes),
    num(8, &W::spareNumber2),
    // Line 9.
    num(9, &W::monthlyMip),
    num(9, &W::spareNumber4),
    txt(9, &W::spareText2),
    txt(9, &W::spareText3),
    txt(9, &W::spareText4),
    txt(9, &W::spareText5),
    txt(9, &W::spareText6),
    txt(9, &W::spareText7),
    txt(9, &W::spareText8),
    txt(9, &W::spareText9),
    txt(9, &W::spareText10),
    txt(9, &W::spareText11),
    txt(9, &W::spareText12),
    // Line 10.
    txt(10, &W::spareText13),
    txt(10, &W::spareText14),
    txt(10, &W::spareText15),
    txt(10, &W::spareText16),
    txt(10, &W::spareText17),
    txt(10, &W::spareText18),
    txt(10, &W::fhaMark),
    txt(10, &W::spareText19),
    txt(10, &W::spareText20),
    txt(10, &W::conventionalMark),
    txt(10, &W::spareText21),
    // Line 11.
    txt(11, &W::spareText22),
    txt(11, &W::spareText23),
    txt(11, &W::spareText24),
    txt(11, &W::spareText25),
    txt(11, &W::spareText26),
    txt(11, &W::spareText27),
    txt(11, &W::spareText28),
    // Line 12.
    txt(12, &W::spareText29),
    txt(12, &W::spareText30),
    txt(12, &W::spareText31),
    txt(12, &W::spareText32),
    txt(12, &W::spareText33),
    NetSheetField{12, Kind::discardedText, nullptr, &W::spareText34},
    txt(12, &W::spareText35),
    // Line 13: marks, title modes and detail names.
    txt(13, &W::spareText36),
    txt(13, &W::vaMark),
    txt(13, &W::titlePaidBy),
    txt(13, &W::spareText37),
    num(13, &W::titleModeSeller),
    num(13, &W::titleModeBuyer),
    txt(13, &W::legalOtherName),
    txt(13, &W::otherEscrow1Name),
    txt(13, &W::otherEscrow2Name),
    txt(13, &W::spareText38),
    // Line 14: recording and legal detail.
    num(14, &W::recordingFeeSeller),
    num(14, &W::recordingFeeBuyer),
    num(14, &W::deedStampSeller),
    num(14, &W::deedStampBuyer),
    num(14, &W::noteStampSeller),
    num(14, &W::noteStampBuyer),
    num(14, &W::notaryFeeSeller),
    num(14, &W::notaryFeeBuyer),
    num(14, &W::photoVideoFeeSeller),
    num(14, &W::photoVideoFeeBuyer),
    num(14, &W::taxServiceSeller),
    num(14, &W::taxServiceBuyer),
    num(14, &W::attorneyFeeSeller),
    num(14, &W::attorneyFeeBuyer),
    num(14, &W::underwritingSeller),
    num(14, &W::underwritingBuyer),
    num(14, &W::titleEndorsementSeller),
    num(14, &W::titleEndorsementBuyer),
    // Line 15: legal, mortgage and inspection detail.
    num(15, &W::intangibleTaxSeller),
    num(15, &W::intangibleTaxBuyer),
    num(15, &W::assumptionFeeSeller),
    num(15, &W::assumptionFeeBuyer),
    num(15, &W::legalOtherSeller),
    num(15, &W::legalOtherBuyer),
    num(15, &W::firstMortgageSeller),
    num(15, &W::firstMortgageBuyer),
    num(15, &W::secondMortgageSeller),
    num(15, &W::secondMortgageBuyer),
    num(15, &W::termiteSeller),
    num(15, &W::termiteBuyer),
    num(15, &W::waterSepticSeller),
    num(15, &W::waterSepticBuyer),
    num(15, &W::propertyInspectionSeller),
    num(15, &W::propertyInspectionBuyer),
    num(15, &W::otherInspectionSeller),
    num(15, &W::otherInspectionBuyer),
    // Line 16: escrow detail.
    num(16, &W::floodInsuranceSeller),
    num(16, &W::floodInsuranceBuyer),
    num(16, &W::interestEscrowSeller),
    num(16, &W::interestEscrowBuyer),
    num(16, &W::otherEscrow1Seller),
    num(16, &W::otherEscrow1Buyer),
    num(16, &W::otherEscrow2Seller),
    num(16, &W::otherEscrow2Buyer),
    num(16, &W::yearlyTaxesSeller),
    num(16, &W::yearlyTaxesBuyer),
    num(16, &W::spareNumber5),
    num(16, &W::spareNumber6),
    num(16, &W::taxMonthsSeller),
    num(16, &W::taxMonthsBuyer),
    num(16, &W::yearlyInsuranceSeller),
    num(16, &W::yearlyInsuranceBuyer),
    num(16, &W::insuranceMonthsSeller),
    num(16, &W::insuranceMonthsBuyer),
    // Line 17: credits, monthly fees and rates.
    num(17, &W::creditTaxes),
    num(17, &W::totalMonthlyPayment),
    num(17, &W::creditInterest),
    num(17, &W::documentPrepSeller),
    num(17, &W::creditOther),
    num(17, &W::documentPrepBuyer),
    num(17, &W::sellerCredits),
    num(17, &W::fhaMipPercent),
    num(17, &W::associationFee),
    num(17, &W::maintenanceFee),
    num(17, &W::otherMonthlyFee),
    num(17, &W::spareNumber7),
    num(17, &W::deedStampRateSeller),
    num(17, &W::deedStampRateBuyer),
    num(17, &W::noteStampRateSeller),
    num(17, &W::noteStampRateBuyer),
    num(17, &W::intangibleTaxRateSeller),
    num(17, &W::intangibleTaxRateBuyer),
}};

constexpr bool linesInOrder() {
    int line = 1;
    for (const NetSheetField& f : kFields) {
        if (f.line != line && f.line != line + 1) return false;
        line = f.line;
    }
    return line == kNetSheetLines;
}

// Counts the entries of one kind; constexpr, so that the assertions below can call it during
// compilation.
constexpr int countOf(Kind kind) {
    int n = 0;
    for (const NetSheetField& f : kFields) n += f.kind == kind ? 1 : 0;
    return n;
}

static_assert(linesInOrder());
// Together with the 52 texts this makes the 199 fields. Counting each kind apart catches an entry
// changed from number to text, which leaves the total as it was.
static_assert(countOf(Kind::number) == 147);
// The discarded text is counted with the texts because it still takes up a quoted place in the
// file: 51 kept and 1 dropped.
static_assert(countOf(Kind::text) + countOf(Kind::discardedText) == 52);

}  // namespace

// The header's extern declaration gives this copy external linkage, while kFields stays private to
// this source. Its initializer is a constant, so the table is ready before any dynamic
// initialization that might use it.
const std::array<NetSheetField, kNetSheetFieldCount> kNetSheetFields = kFields;

}  // namespace closewrite
