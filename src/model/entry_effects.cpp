/*
 * Works out the worksheet figures that follow from an entry. Most functions share one signature,
 * taking the record and the title rates, so that the dialogs and applyEntry can hold them as steps
 * and call them in order. They take no typed value: the entry must already be in the record, and
 * the result is written back there for later steps to read. Beside them stand the questions and
 * changes that depend on the loan type, which decide what a dialog asks next. afterCommand closes
 * an entry by bringing the totals, net results and payment up to date.
 */
#include "model/entry_effects.hpp"

#include <initializer_list>

#include "base/number_text.hpp"
#include "base/single.hpp"
#include "model/codes.hpp"
#include "model/fha.hpp"
#include "model/loan_terms.hpp"
#include "model/loan_type.hpp"
#include "model/payment.hpp"
#include "model/percent.hpp"
#include "model/title_mode.hpp"
#include "model/title_premium.hpp"
#include "model/totals.hpp"

namespace closewrite {

namespace {

using Rates = TitleRateTable;

// Adds in long double and rounds to a single once, at the end. The order of the terms is part of
// the result, since floating-point sums can differ in the last digit when it changes.
float sumInOrder(std::initializer_list<float> terms) {
    long double sum = 0;
    for (const float term : terms) sum += term;
    return toSingle(sum);
}

// A charge at a rate per $100 of the sale price less the down payment, charged to one side.
void chargeFromRate(const Worksheet& w, float rate, float& amount, float& otherRate,
                    float& otherAmount) {
    // The base is rounded to a single before the rate is applied. A price of 200,000 with 40,000
    // down gives a base of 160,000, and a rate of 0.50 per $100 charges 800.
    const float base = toSingle(static_cast<long double>(w.salePrice) - w.downPayment);
    amount = percentOf(base, rate);
    // Only a positive amount moves the charge to this side. A rate of 0 clears this side's amount
    // and leaves the other side's rate and amount as they were.
    if (amount > 0) {
        otherAmount = 0;
        otherRate = 0;
    }
}

float monthlyOf(float yearly) {
    return toSingle(static_cast<long double>(yearly) / 12);
}

// The months may be a fraction. The monthly figure comes in already rounded to a single, but not
// to the cent.
float escrowOf(float monthly, float months) {
    return toSingle(static_cast<long double>(monthly) * months);
}

}  // namespace

void brokerageBuyerFromPrice(Worksheet& w, const Rates&) {
    w.brokerageBuyer = percentOf(w.salePrice, w.brokeragePercentBuyer);
}
void brokerageSellerFromPrice(Worksheet& w, const Rates&) {
    w.brokerageSeller = percentOf(w.salePrice, w.brokeragePercentSeller);
}
// Gives the same figure as the effect that follows the price; the two names stand for the two
// entries, price and percent, that call for it.
void brokerageSellerFromPercent(Worksheet& w, const Rates& r) {
    brokerageSellerFromPrice(w, r);
}
void brokerageBuyerFromPercent(Worksheet& w, const Rates& r) {
    brokerageBuyerFromPrice(w, r);
}
// Points and origination are taken on the loan amount, unlike the brokerage, which is taken on the
// sale price.
void discountSellerFromPoints(Worksheet& w, const Rates&) {
    w.discountSeller = percentOf(w.loanAmount, w.discountPointsSeller);
}
void discountBuyerFromPoints(Worksheet& w, const Rates&) {
    w.discountBuyer = percentOf(w.loanAmount, w.discountPointsBuyer);
}
void loanOrigSellerFromPercent(Worksheet& w, const Rates&) {
    w.loanOrigSeller = percentOf(w.loanAmount, w.loanOrigPercentSeller);
}
void loanOrigBuyerFromPercent(Worksheet& w, const Rates&) {
    w.loanOrigBuyer = percentOf(w.loanAmount, w.loanOrigPercentBuyer);
}

// Brings the three marks in line with the type and tells the caller what to ask next. A
// conventional loan also loses its FHA down payment figures; a VA loan keeps them. An unknown type
// changes nothing, so the old marks stay, and nothing more is asked.
LoanTypeFollowUp loanTypeEntered(Worksheet& w) {
    switch (loanTypeOf(w)) {
        case LoanType::conventional:
            setLoanTypeMarks(w, "X", "", "");
            w.fhaMinimumDown = 0;
            w.additionalDown = 0;
            return LoanTypeFollowUp::mortgageInsurance;
        case LoanType::fha:
            setLoanTypeMarks(w, "", "X", "");
            return LoanTypeFollowUp::fhaMipPercent;
        case LoanType::va:
            setLoanTypeMarks(w, "", "", "X");
            return LoanTypeFollowUp::mortgageInsurance;
        case LoanType::unknown:
            break;
    }
    return LoanTypeFollowUp::none;
}

void walkThroughLoanTypeTyped(Worksheet& w) {
    // The empty test must come first, so that parseNumber is not given an empty text. "7" becomes
    // "1", while a number of 3 or less stays as typed.
    if (w.loanType.empty() || parseNumber(w.loanType) > 3) w.loanType = "1";
}

bool fhaScreenFollowsPrice(const Worksheet& w) {
    return isFhaLoan(w);
}

bool entersAdditionalDown(const Worksheet& w) {
    return isFhaLoan(w);
}

void paymentFromRateAndTerm(Worksheet& w, const Rates&) {
    computePayment(w);
}

void pmiMipVaSellerFromPercent(Worksheet& w, const Rates&) {
    w.pmiMipVaSeller = percentOf(w.loanAmount, w.pmiMipVaPercentSeller);
}

bool buyerEntersFhaMip(const Worksheet& w) {
    // The case does not matter, so "y" counts as "Y". With the fee still unanswered an FHA loan
    // enters the ordinary percent.
    return isFhaLoan(w) && (codeIs(w.feeFinanced, "N") || codeIs(w.feeFinanced, "Y"));
}

void pmiMipVaBuyerEntered(Worksheet& w, const Rates& rates) {
    if (!buyerEntersFhaMip(w)) {
        w.pmiMipVaBuyer = percentOf(w.loanAmount, w.pmiMipVaPercentBuyer);
        return;
    }
    // With "N" the buyer's percent is fhaMipPercent; with "Y" it is 0. It is set before
    // fhaRecalculate so that the new percent is in the record by then, and pmiMipVaBuyer is not
    // written in this function on this path.
    w.pmiMipVaPercentBuyer = codeIs(w.feeFinanced, "N") ? w.fhaMipPercent : 0;
    fhaRecalculate(w, rates);
}

// Returns the estimate without storing it: a monthly figure of 45.50 gives 91.
float twoMonthsMipEstimate(const Worksheet& w) {
    return toSingle(2 * static_cast<long double>(monthlyMipOf(w)));
}

void titleColumnAnswered(Worksheet& w, const Rates& rates, TitleSide side, bool calculate) {
    const bool seller = side == TitleSide::seller;
    float& premium = seller ? w.titleInsuranceSeller : w.titleInsuranceBuyer;
    float& mode = seller ? w.titleModeSeller : w.titleModeBuyer;
    if (!calculate) {
        // The premium and its mode are cleared together; a premium left behind with mode none
        // would still stand in the record as an amount.
        premium = 0;
        mode = storedTitleMode(TitleMode::none);
        return;
    }
    // The mode is set even when the premium cannot be worked out.
    mode = storedTitleMode(TitleMode::calculated);
    // When titlePremium gives no value, the old premium stays beside the new mode. The seller's
    // side is priced from the owner column.
    if (const auto value =
            titlePremium(w.loanAmount, seller ? TitleColumn::owner : TitleColumn::buyer, rates)) {
        premium = *value;
    }
}

// Changes the modes alone; the premiums stay until an amount is typed over them.
void titleTypedChosen(Worksheet& w) {
    w.titleModeSeller = storedTitleMode(TitleMode::typed);
    w.titleModeBuyer = storedTitleMode(TitleMode::typed);
}

// Sets the type together with the marks, so that isFhaLoan and the printed mark agree afterwards.
// Unlike loanTypeEntered it does not read the type but forces it.
void fhaChosen(Worksheet& w) {
    w.fhaMark = "X";
    w.vaMark = "";
    w.conventionalMark = "";
    w.loanType = "2";
}

// In these six charges the side being entered comes first and the side to clear second. Swapping
// the pairs would wipe out the rate just typed.
void deedStampSellerFromRate(Worksheet& w, const Rates&) {
    chargeFromRate(w, w.deedStampRateSeller, w.deedStampSeller, w.deedStampRateBuyer,
                   w.deedStampBuyer);
}
void deedStampBuyerFromRate(Worksheet& w, const Rates&) {
    chargeFromRate(w, w.deedStampRateBuyer, w.deedStampBuyer, w.deedStampRateSeller,
                   w.deedStampSeller);
}
void noteStampSellerFromRate(Worksheet& w, const Rates&) {
    chargeFromRate(w, w.noteStampRateSeller, w.noteStampSeller, w.noteStampRateBuyer,
                   w.noteStampBuyer);
}
void noteStampBuyerFromRate(Worksheet& w, const Rates&) {
    chargeFromRate(w, w.noteStampRateBuyer, w.noteStampBuyer, w.noteStampRateSeller,
                   w.noteStampSeller);
}
void intangibleTaxSellerFromRate(Worksheet& w, const Rates&) {
    chargeFromRate(w, w.intangibleTaxRateSeller, w.intangibleTaxSeller, w.intangibleTaxRateBuyer,
                   w.intangibleTaxBuyer);
}
void intangibleTaxBuyerFromRate(Worksheet& w, const Rates&) {
    chargeFromRate(w, w.intangibleTaxRateBuyer, w.intangibleTaxBuyer, w.intangibleTaxRateSeller,
                   w.intangibleTaxSeller);
}

void recordingSellerSum(Worksheet& w, const Rates&) {
    w.recordingSeller = sumInOrder({w.recordingFeeSeller, w.deedStampSeller, w.noteStampSeller,
                                    w.notaryFeeSeller, w.photoVideoFeeSeller});
}
void recordingBuyerSum(Worksheet& w, const Rates&) {
    w.recordingBuyer = sumInOrder({w.recordingFeeBuyer, w.deedStampBuyer, w.noteStampBuyer,
                                   w.notaryFeeBuyer, w.photoVideoFeeBuyer});
}
// Document preparation comes last, after the other cost.
void legalFeesSellerSum(Worksheet& w, const Rates&) {
    // The intangible tax is summed here and not with the deed and note stamps, which belong to the
    // recording sum, although all three are worked out from a rate in the same way.
    w.legalFeesSeller = sumInOrder(
        {w.taxServiceSeller, w.attorneyFeeSeller, w.underwritingSeller, w.titleEndorsementSeller,
         w.intangibleTaxSeller, w.assumptionFeeSeller, w.legalOtherSeller, w.documentPrepSeller});
}
void legalFeesBuyerSum(Worksheet& w, const Rates&) {
    w.legalFeesBuyer = sumInOrder({w.taxServiceBuyer, w.attorneyFeeBuyer, w.underwritingBuyer,
                                   w.titleEndorsementBuyer, w.intangibleTaxBuyer,
                                   w.assumptionFeeBuyer, w.legalOtherBuyer, w.documentPrepBuyer});
}
void loanBalanceSellerSum(Worksheet& w, const Rates&) {
    w.loanBalanceSeller = sumInOrder({w.firstMortgageSeller, w.secondMortgageSeller});
}
void loanBalanceBuyerSum(Worksheet& w, const Rates&) {
    w.loanBalanceBuyer = sumInOrder({w.firstMortgageBuyer, w.secondMortgageBuyer});
}
void inspectionsSellerSum(Worksheet& w, const Rates&) {
    w.inspectionsSeller = sumInOrder({w.termiteSeller, w.waterSepticSeller,
                                      w.propertyInspectionSeller, w.otherInspectionSeller});
}
void inspectionsBuyerSum(Worksheet& w, const Rates&) {
    w.inspectionsBuyer = sumInOrder(
        {w.termiteBuyer, w.waterSepticBuyer, w.propertyInspectionBuyer, w.otherInspectionBuyer});
}
void sellerCreditsSum(Worksheet& w, const Rates&) {
    w.sellerCredits = sumInOrder({w.creditTaxes, w.creditInterest, w.creditOther});
}
void otherEscrowSellerSum(Worksheet& w, const Rates&) {
    w.otherEscrowSeller = sumInOrder({w.floodInsuranceSeller, w.interestEscrowSeller,
                                      w.otherEscrow1Seller, w.otherEscrow2Seller});
}
void otherEscrowBuyerSum(Worksheet& w, const Rates&) {
    w.otherEscrowBuyer = sumInOrder(
        {w.floodInsuranceBuyer, w.interestEscrowBuyer, w.otherEscrow1Buyer, w.otherEscrow2Buyer});
}

// monthlyTaxes is a twelfth of the buyer's yearly taxes. It must be worked out before
// taxEscrowBuyerFromMonths, which reads the stored figure.
void monthlyTaxesFromYearly(Worksheet& w, const Rates&) {
    w.monthlyTaxes = monthlyOf(w.yearlyTaxesBuyer);
}
void taxEscrowSellerFromMonths(Worksheet& w, const Rates&) {
    // The seller's monthly share is worked out on the spot and not stored, since monthlyTaxes is
    // the buyer's. Yearly taxes of 2,400 and 3 months give 200 * 3 = 600.
    w.taxEscrowSeller = escrowOf(monthlyOf(w.yearlyTaxesSeller), w.taxMonthsSeller);
}
void taxEscrowBuyerFromMonths(Worksheet& w, const Rates&) {
    w.taxEscrowBuyer = escrowOf(w.monthlyTaxes, w.taxMonthsBuyer);
}
void monthlyInsuranceFromYearly(Worksheet& w, const Rates&) {
    // Follows the same pattern as the taxes: the stored monthly figure is the buyer's, and
    // hazardEscrowBuyerFromMonths depends on it.
    w.monthlyInsurance = monthlyOf(w.yearlyInsuranceBuyer);
}
void hazardEscrowSellerFromMonths(Worksheet& w, const Rates&) {
    w.hazardEscrowSeller = escrowOf(monthlyOf(w.yearlyInsuranceSeller), w.insuranceMonthsSeller);
}
void hazardEscrowBuyerFromMonths(Worksheet& w, const Rates&) {
    w.hazardEscrowBuyer = escrowOf(w.monthlyInsurance, w.insuranceMonthsBuyer);
}

void monthlyPaymentWithFees(Worksheet& w, const Rates&) {
    // Where paysLoan says no, the total is set to 0, so that an earlier loan's payment does not
    // stay in the record.
    w.totalMonthlyPayment = paysLoan(w) ? monthlyPaymentSum(w) : 0;
}

void afterCommand(Worksheet& w, const Rates& rates, bool valuesShown,
                  const StepFailed& stepFailed) {
    // Runs before the totals so that they add up the settled values. It is given stepFailed to
    // report its own failures, as it stands outside the try below.
    if (valuesShown) settleWorksheetValues(w, rates, stepFailed);
    // The three steps run in this order on the same record, and a failure in one is reported
    // without stopping the next, so the payment is still worked out when the totals fail.
    for (void (*step)(Worksheet&) : {computeTotals, computeNetResults, computePayment}) {
        try {
            step(w);
        } catch (const Failure& failure) {
            stepFailed(failure);
        }
    }
}

}  // namespace closewrite
