/*
 * Holds the edit pass of each detail screen as a constant table of steps, so that whoever walks
 * the tables enters and works out the same things in the same order. The order carries meaning: an
 * effect reads the fields entered or worked out above it, so the sums stand last. kScreens ties a
 * table to its item number and, for two of the screens, to an effect that runs on opening.
 * detailScreens hands out the whole list and detailScreen finds one screen by its item.
 */
#include "model/detail_steps.hpp"

namespace closewrite {

namespace {

using W = Worksheet;
using enum DetailStep::Kind;

// The values are given by position, so they must follow the order of the members of DetailStep:
// kind, number, text, effect, row, column. The four helpers here fill in only the members that
// suit their kind, and other code relies on the unused pointers being null to tell a number from a
// text.
constexpr DetailStep number(int row, int column, float W::*field) {
    return {amount, field, nullptr, nullptr, row, column};
}
// The column is fixed at 0. A name shares its row with the amounts it describes, as on row 15 of
// item 11, and is read before them.
constexpr DetailStep named(int row, std::string W::*field) {
    return {name, nullptr, field, nullptr, row, 0};
}
// The effect travels with the entry so that it runs straight after the rate is read. The seller's
// rate comes before the buyer's in the tables, and a charge above zero clears the other side. A
// buyer's rate typed over a seller's charge therefore takes it over, because its effect runs last.
constexpr DetailStep rateOf(int row, int column, float W::*field, Effect worksOut) {
    return {rate, field, nullptr, worksOut, row, column};
}
// Nothing is read at such a step, so row and column keep their defaults of 0 and do not stand for
// a cell.
constexpr DetailStep then(Effect e) {
    return {effect, nullptr, nullptr, e};
}

// Item 11.
constexpr DetailStep kLegal[] = {
    number(8, 0, &W::taxServiceSeller),
    number(8, 1, &W::taxServiceBuyer),
    number(9, 0, &W::attorneyFeeSeller),
    number(9, 1, &W::attorneyFeeBuyer),
    number(10, 0, &W::underwritingSeller),
    number(10, 1, &W::underwritingBuyer),
    number(11, 0, &W::titleEndorsementSeller),
    number(11, 1, &W::titleEndorsementBuyer),
    rateOf(12, 0, &W::intangibleTaxRateSeller, intangibleTaxSellerFromRate),
    rateOf(12, 1, &W::intangibleTaxRateBuyer, intangibleTaxBuyerFromRate),
    number(13, 0, &W::assumptionFeeSeller),
    number(13, 1, &W::assumptionFeeBuyer),
    number(14, 0, &W::documentPrepSeller),
    number(14, 1, &W::documentPrepBuyer),
    named(15, &W::legalOtherName),
    number(15, 0, &W::legalOtherSeller),
    number(15, 1, &W::legalOtherBuyer),
    then(legalFeesSellerSum),
    then(legalFeesBuyerSum)};
// Item 15.
constexpr DetailStep kMortgageBalance[] = {number(8, 0, &W::firstMortgageSeller),
                                           number(8, 1, &W::firstMortgageBuyer),
                                           number(9, 0, &W::secondMortgageSeller),
                                           number(9, 1, &W::secondMortgageBuyer),
                                           then(loanBalanceSellerSum),
                                           then(loanBalanceBuyerSum)};
// Item 17.
constexpr DetailStep kInspections[] = {number(8, 0, &W::termiteSeller),
                                       number(8, 1, &W::termiteBuyer),
                                       number(9, 0, &W::waterSepticSeller),
                                       number(9, 1, &W::waterSepticBuyer),
                                       number(10, 0, &W::propertyInspectionSeller),
                                       number(10, 1, &W::propertyInspectionBuyer),
                                       number(11, 0, &W::otherInspectionSeller),
                                       number(11, 1, &W::otherInspectionBuyer),
                                       then(inspectionsSellerSum),
                                       then(inspectionsBuyerSum)};
// Items 18 and 20: the yearly amounts, then the months escrowed.
constexpr DetailStep kTaxes[] = {
    number(8, 0, &W::yearlyTaxesSeller), number(8, 1, &W::yearlyTaxesBuyer),
    then(monthlyTaxesFromYearly),        number(10, 0, &W::taxMonthsSeller),
    number(10, 1, &W::taxMonthsBuyer),   then(taxEscrowSellerFromMonths),
    then(taxEscrowBuyerFromMonths)};
// The monthly amount must be worked out before the buyer's escrow, which reads monthlyInsurance
// from the record. The seller's escrow divides its own yearly amount instead. With 1200 a year and
// 3 months for the buyer, the steps give 100 a month and then 300 in escrow.
constexpr DetailStep kInsurance[] = {
    number(8, 0, &W::yearlyInsuranceSeller), number(8, 1, &W::yearlyInsuranceBuyer),
    then(monthlyInsuranceFromYearly),        number(10, 0, &W::insuranceMonthsSeller),
    number(10, 1, &W::insuranceMonthsBuyer), then(hazardEscrowSellerFromMonths),
    then(hazardEscrowBuyerFromMonths)};
// Item 22.
constexpr DetailStep kOtherEscrow[] = {number(8, 0, &W::floodInsuranceSeller),
                                       number(8, 1, &W::floodInsuranceBuyer),
                                       number(9, 0, &W::interestEscrowSeller),
                                       number(9, 1, &W::interestEscrowBuyer),
                                       named(10, &W::otherEscrow1Name),
                                       number(10, 0, &W::otherEscrow1Seller),
                                       number(10, 1, &W::otherEscrow1Buyer),
                                       named(11, &W::otherEscrow2Name),
                                       number(11, 0, &W::otherEscrow2Seller),
                                       number(11, 1, &W::otherEscrow2Buyer),
                                       then(otherEscrowSellerSum),
                                       then(otherEscrowBuyerSum)};
// Item 26.
constexpr DetailStep kRecording[] = {
    number(8, 0, &W::recordingFeeSeller),
    number(8, 1, &W::recordingFeeBuyer),
    rateOf(9, 0, &W::deedStampRateSeller, deedStampSellerFromRate),
    rateOf(9, 1, &W::deedStampRateBuyer, deedStampBuyerFromRate),
    rateOf(10, 0, &W::noteStampRateSeller, noteStampSellerFromRate),
    rateOf(10, 1, &W::noteStampRateBuyer, noteStampBuyerFromRate),
    number(11, 0, &W::notaryFeeSeller),
    number(11, 1, &W::notaryFeeBuyer),
    number(12, 0, &W::photoVideoFeeSeller),
    number(12, 1, &W::photoVideoFeeBuyer),
    then(recordingSellerSum),
    then(recordingBuyerSum)};
// Item 31: the seller's column only.
constexpr DetailStep kSellerCredits[] = {number(8, 0, &W::creditTaxes),
                                         number(9, 0, &W::creditInterest),
                                         number(10, 0, &W::creditOther), then(sellerCreditsSum)};
// Item 32: one column.
constexpr DetailStep kAssessments[] = {
    number(11, 0, &W::associationFee), number(12, 0, &W::maintenanceFee),
    number(13, 0, &W::otherMonthlyFee), then(monthlyPaymentWithFees)};

// Items 18 and 20 work out the monthly amount on opening as well, so it agrees with the yearly
// amount in the record before anything is typed; the other screens leave opened null. The table is
// constant and lasts for the whole run, so the spans and pointers handed out below stay valid.
constexpr DetailScreen kScreens[] = {
    {11, kLegal},
    {15, kMortgageBalance},
    {17, kInspections},
    {18, kTaxes, monthlyTaxesFromYearly},
    {20, kInsurance, monthlyInsuranceFromYearly},
    {22, kOtherEscrow},
    {26, kRecording},
    {31, kSellerCredits},
    {32, kAssessments},
};

}  // namespace

std::span<const DetailScreen> detailScreens() {
    return kScreens;
}

// Searches by item number, not by position, because the numbers have gaps. Callers must be ready
// for nullptr.
const DetailScreen* detailScreen(int item) {
    for (const DetailScreen& screen : kScreens) {
        if (screen.item == item) return &screen;
    }
    return nullptr;
}

}  // namespace closewrite
