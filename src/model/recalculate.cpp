/*
 * Runs the worksheet's calculations in a fixed order, each step on the values the earlier ones
 * stored. A step that fails is reported and the next still runs.
 */
#include "model/recalculate.hpp"

#include "model/loan_amounts.hpp"
#include "model/loan_terms.hpp"
#include "model/payment.hpp"
#include "model/totals.hpp"

namespace closewrite {

namespace {

// Only a Failure is caught; other exceptions pass through. Nothing is rolled back, so fields
// stored before the failure keep their new values.
template <typename Step>
void runGuarded(const StepFailed& stepFailed, Step&& step) {
    try {
        step();
    } catch (const Failure& failure) {
        stepFailed(failure);
    }
}

}  // namespace

void settleWorksheetValues(Worksheet& w, const TitleRateTable& rates,
                           const StepFailed& stepFailed) {
    runGuarded(stepFailed, [&] { deriveLoanTerms(w, rates); });
    runGuarded(stepFailed, [&] { updateLoanDependentAmounts(w); });
    runGuarded(stepFailed, [&] { updateLoanPercentAmounts(w); });
    // The seller is asked first, so "S" stands when both amounts are above 0.
    w.titlePaidBy = w.titleInsuranceSeller > 0 ? "S" : w.titleInsuranceBuyer > 0 ? "B" : "N/A";
}

void recalculateWorksheet(Worksheet& w, const TitleRateTable& rates, const StepFailed& stepFailed) {
    settleWorksheetValues(w, rates, stepFailed);
    runGuarded(stepFailed, [&] { computeTotals(w); });
    runGuarded(stepFailed, [&] { computeNetResults(w); });
    runGuarded(stepFailed, [&] { computePayment(w); });
}

}  // namespace closewrite
