/*
 * Works out a worksheet's monthly payment in place: first principal and interest from the loan,
 * then a total that adds escrow and fees. Both payment functions go on to the total only if the
 * first step reports a loan, and differ in what they leave behind without one.
 */
#include "model/payment.hpp"

#include "base/single.hpp"
#include "model/amortization_math.hpp"

namespace closewrite {

bool paysLoan(const Worksheet& worksheet) {
    return worksheet.loanAmount > 0 && worksheet.interestRate > 0 && worksheet.termYears > 0;
}

bool computePrincipalAndInterest(Worksheet& worksheet) {
    if (!paysLoan(worksheet)) return false;
    const float loan = worksheet.loanAmount;
    const float rate = worksheet.interestRate;
    worksheet.monthlyPrincipalInterest = monthlyPaymentFor(loan, rate, worksheet.termYears);
    worksheet.monthlyInterest = firstMonthInterest(loan, rate);
    // Taken from the payment and interest just stored, so it must come after both: 600 less 500
    // leaves 100.
    worksheet.monthlyPrincipal = toSingle(
        static_cast<long double>(worksheet.monthlyPrincipalInterest) - worksheet.monthlyInterest);
    return true;
}

float monthlyPaymentSum(const Worksheet& worksheet) {
    // The cast on the first operand carries the whole sum in long double. The stored
    // monthlyPrincipalInterest must already be current, or an earlier loan's payment is added.
    return toSingle(
        static_cast<long double>(worksheet.monthlyPrincipalInterest) + worksheet.monthlyTaxes +
        worksheet.monthlyInsurance + static_cast<long double>(worksheet.mipEscrowBuyer) / 2 +
        worksheet.associationFee + worksheet.maintenanceFee + worksheet.otherMonthlyFee);
}

void computePayment(Worksheet& worksheet) {
    if (computePrincipalAndInterest(worksheet)) {
        worksheet.totalMonthlyPayment = monthlyPaymentSum(worksheet);
    }
}

void settlePayment(Worksheet& worksheet) {
    if (computePrincipalAndInterest(worksheet)) {
        worksheet.totalMonthlyPayment = monthlyPaymentSum(worksheet);
        return;
    }
    // The total is cleared too, not reduced to the other charges: monthlyTaxes of 200 without a
    // loan still gives 0.
    worksheet.monthlyPrincipalInterest = 0;
    worksheet.monthlyInterest = 0;
    worksheet.monthlyPrincipal = 0;
    worksheet.totalMonthlyPayment = 0;
}

}  // namespace closewrite
