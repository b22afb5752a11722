/*
 * Works out the monthly payment of a worksheet and its first split into interest and principal,
 * then the total, which is refreshed only when that first part succeeded.
 */
#include "model/payment.hpp"

#include "base/single.hpp"
#include "model/amortization_math.hpp"

namespace closewrite {

bool computePrincipalAndInterest(Worksheet& worksheet) {
    const float loan = worksheet.loanAmount;
    const float rate = worksheet.interestRate;
    // Written as a negated test so that a loan or rate that is not a number is turned away too.
    if (!(loan > 0 && rate > 0 && worksheet.termYears > 0)) return false;
    worksheet.monthlyPrincipalInterest = monthlyPaymentFor(loan, rate, worksheet.termYears);
    worksheet.monthlyInterest = firstMonthInterest(loan, rate);
    // Principal is what the stored interest leaves of the payment: 1000 with 750 interest gives
    // 250.
    worksheet.monthlyPrincipal = toSingle(
        static_cast<long double>(worksheet.monthlyPrincipalInterest) - worksheet.monthlyInterest);
    return true;
}

float monthlyPaymentSum(const Worksheet& worksheet) {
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

}  // namespace closewrite
