/*
 * Refreshes the worksheet amounts that are a percent of the loan, and the two sums per side that
 * contain some of them. Both functions read loanAmount as it stands, so it has to be settled
 * first, and financedFee too for the amounts on the base loan.
 */
#include "model/loan_amounts.hpp"

#include "base/single.hpp"
#include "model/percent.hpp"

namespace closewrite {

void updateLoanDependentAmounts(Worksheet& w) {
    // The financed fee is taken out again: a loan of 101500 with a fee of 1500 gives a base of
    // 100000, on which a rate of 0.5 comes to 500.
    const long double base = static_cast<long double>(w.loanAmount) - w.financedFee;

    w.intangibleTaxSeller = percentOf(base, w.intangibleTaxRateSeller);
    w.intangibleTaxBuyer = percentOf(base, w.intangibleTaxRateBuyer);

    // Has to follow the intangible tax above, which is one of its parts. The wide first operand
    // carries the whole sum, so it is rounded to single only once.
    w.legalFeesSeller =
        toSingle(static_cast<long double>(w.taxServiceSeller) + w.attorneyFeeSeller +
                 w.underwritingSeller + w.titleEndorsementSeller + w.intangibleTaxSeller +
                 w.assumptionFeeSeller + w.legalOtherSeller + w.documentPrepSeller);
    w.legalFeesBuyer =
        toSingle(static_cast<long double>(w.taxServiceBuyer) + w.attorneyFeeBuyer +
                 w.underwritingBuyer + w.titleEndorsementBuyer + w.intangibleTaxBuyer +
                 w.assumptionFeeBuyer + w.legalOtherBuyer + w.documentPrepBuyer);

    w.deedStampSeller = percentOf(base, w.deedStampRateSeller);
    w.deedStampBuyer = percentOf(base, w.deedStampRateBuyer);
    w.noteStampSeller = percentOf(base, w.noteStampRateSeller);
    w.noteStampBuyer = percentOf(base, w.noteStampRateBuyer);

    // The stamps just worked out go in here, so this sum comes after them.
    w.recordingSeller =
        toSingle(static_cast<long double>(w.recordingFeeSeller) + w.deedStampSeller +
                 w.noteStampSeller + w.notaryFeeSeller + w.photoVideoFeeSeller);
    w.recordingBuyer = toSingle(static_cast<long double>(w.recordingFeeBuyer) + w.deedStampBuyer +
                                w.noteStampBuyer + w.notaryFeeBuyer + w.photoVideoFeeBuyer);
}

void updateLoanPercentAmounts(Worksheet& w) {
    w.loanOrigSeller = percentOf(w.loanAmount, w.loanOrigPercentSeller);
    w.loanOrigBuyer = percentOf(w.loanAmount, w.loanOrigPercentBuyer);
    w.discountBuyer = percentOf(w.loanAmount, w.discountPointsBuyer);
    w.discountSeller = percentOf(w.loanAmount, w.discountPointsSeller);
}

}  // namespace closewrite
