/*
 * Works out an FHA loan in place on the worksheet. A pass turns the price and the down payments
 * into a base loan, places the up-front MIP and then refreshes the amounts that depend on the
 * loan. fhaRecalculate runs the pass twice, because a calculated title premium can follow the loan
 * amount, which the first pass has to produce. The steps hand their results on through worksheet
 * fields, so their order matters: the minimum down payment comes before the loan, and the loan
 * before the monthly MIP.
 */
#include "model/fha.hpp"

#include <optional>

#include "base/single.hpp"
#include "model/codes.hpp"
#include "model/fha_allowable_costs.hpp"
#include "model/loan_amounts.hpp"
#include "model/payment.hpp"
#include "model/percent.hpp"
#include "model/rounding.hpp"
#include "model/title_mode.hpp"
#include "model/title_premium.hpp"
#include "model/totals.hpp"

namespace closewrite {

namespace {

// Only a calculated premium follows the amount; when both are calculated only the
// buyer's is. Beyond the rate table the amount stays as it was.
void automaticTitleInsurance(Worksheet& w, float amount, const TitleRateTable& rates) {
    if (titleMode(w.titleModeBuyer) == TitleMode::calculated) {
        if (const auto premium = titlePremium(amount, TitleColumn::buyer, rates)) {
            w.titleInsuranceBuyer = *premium;
        }
    } else if (titleMode(w.titleModeSeller) == TitleMode::calculated) {
        if (const auto premium = titlePremium(amount, TitleColumn::owner, rates)) {
            w.titleInsuranceSeller = *premium;
        }
    }
}

// The sale price plus the ten FHA-allowable closing costs of the buyer, rounded down to $50.
float adjustedPrice(const Worksheet& w) {
    return roundDownToFifty(toSingle(fhaAllowableBuyerSum(w) + w.salePrice));
}

// An adjusted price of exactly 50,000 still takes the 97 % branch and gives 48,500. For 100,000
// the other gives about 95,499.9988, because 0.95f lies just below 0.95; single precision makes
// that 95,500 before the step down to $50.
float maximumMortgage(float adjusted) {
    const float mortgage = adjusted <= 50000.0f
                               ? toSingle(static_cast<long double>(adjusted) * 0.97f)
                               : toSingle(static_cast<long double>(adjusted) * 0.95f + 500);
    return roundDownToFifty(mortgage);
}

// The sale price picks the rate, but the rate applies to the appraised value. The label must
// change together with its rate.
void appraisalLimit(Worksheet& w) {
    if (w.salePrice < 50000.0f) {
        w.fhaAppraisalLimit = toSingle(static_cast<long double>(w.fhaAppraisedValue) * 0.9875f);
        w.fhaLtvLabel = "98.75%";
    } else {
        w.fhaAppraisalLimit = toSingle(static_cast<long double>(w.fhaAppraisedValue) * 0.9775f);
        w.fhaLtvLabel = "97.75%";
    }
}

// With a price of 100,000, a minimum down payment of 4,500, 500 more down and a 2 % MIP, the base
// is 95,000 and the fee 1,900: financed, the loan is 96,900, otherwise 95,000.
void loanAndMip(Worksheet& w) {
    const float base =
        toSingle(static_cast<long double>(w.salePrice) - w.fhaMinimumDown - w.additionalDown);
    w.financedFee = percentOf(base, w.fhaMipPercent);
    if (codeIs(w.feeFinanced, "Y")) {
        w.loanAmount = toSingle(static_cast<long double>(base) + w.financedFee);
        // A financed fee is already in the loan, so both columns are cleared to keep it from being
        // charged again in cash. The seller's percent is lost here and does not return if the
        // answer changes later.
        w.pmiMipVaPercentBuyer = 0;
        w.pmiMipVaBuyer = 0;
        w.pmiMipVaSeller = 0;
        w.pmiMipVaPercentSeller = 0;
    } else {
        w.loanAmount = base;
        if (w.pmiMipVaPercentSeller > 0) {
            w.pmiMipVaSeller = percentOf(w.loanAmount, w.pmiMipVaPercentSeller);
            w.financedFee = 0;
        } else {
            // The buyer pays the MIP in cash; financedFee goes on holding it.
            w.pmiMipVaPercentBuyer = w.fhaMipPercent;
            w.pmiMipVaBuyer = w.financedFee;
        }
    }
    w.fhaMark = "X";
    w.vaMark = "";
}

void recalculationPass(Worksheet& w, float titleAmount, const TitleRateTable& rates) {
    automaticTitleInsurance(w, titleAmount, rates);
    computeTotals(w);
    w.fhaAdjustedPrice = adjustedPrice(w);
    w.fhaMinimumDown = fhaMinimumDownOf(w.salePrice);
    w.fhaMaximumMortgage = maximumMortgage(w.fhaAdjustedPrice);
    appraisalLimit(w);
    loanAndMip(w);
    updateLoanPercentAmounts(w);
    updateLoanDependentAmounts(w);
}

}  // namespace

float monthlyMipOf(const Worksheet& w) {
    return toSingle((static_cast<long double>(w.loanAmount) - w.financedFee) * 0.0004151f);
}

// A price of exactly 50,000 takes the second formula: 750 + 5 % of 25,000 = 2,000. Each step is
// rounded to single before the next, so merging them could change the last digit.
float fhaMinimumDownOf(float salePrice) {
    if (salePrice < 50000.0f) return toSingle(static_cast<long double>(salePrice) * 0.03f);
    const float above = toSingle(static_cast<long double>(salePrice) - 25000);
    const float share = toSingle(static_cast<long double>(above) * 0.05f);
    return toSingle(750 + static_cast<long double>(share));
}

void fhaRecalculate(Worksheet& w, const TitleRateTable& rates) {
    recalculationPass(w, w.salePrice, rates);
    recalculationPass(w, w.loanAmount, rates);
    w.downPayment = toSingle(static_cast<long double>(w.fhaMinimumDown) + w.additionalDown);
    w.monthlyMip = roundDownWithSlack(monthlyMipOf(w), 0.1f);
    computePrincipalAndInterest(w);
    w.buyersCostAtClosing = cashToClose(w);
    w.fhaTotalPayment = monthlyPaymentSum(w);
}

}  // namespace closewrite
