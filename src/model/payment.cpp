#include "model/payment.hpp"

#include <cmath>

#include "base/single.hpp"

namespace closewrite {

bool computePrincipalAndInterest(Worksheet& worksheet) {
    const float loan = worksheet.loanAmount;
    const float rate = worksheet.interestRate;
    if (!(loan > 0 && rate > 0 && worksheet.termYears > 0)) return false;
    const long double growth = 1 + static_cast<long double>(rate) / 1200;
    const long double months = static_cast<long double>(worksheet.termYears) * 12;
    const long double divisor = (1 - std::pow(growth, -months)) * 1200;
    worksheet.monthlyPrincipalInterest = toSingle(loan / divisor * rate);
    worksheet.monthlyInterest = toSingle(static_cast<long double>(loan) * rate / 1200);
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
