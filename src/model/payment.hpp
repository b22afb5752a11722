#pragma once

#include "model/worksheet.hpp"

namespace closewrite {

// monthlyPrincipalInterest, monthlyInterest and monthlyPrincipal of the first payment. Only when
// loanAmount, interestRate and termYears are all above 0; otherwise nothing changes and false is
// given back.
bool computePrincipalAndInterest(Worksheet& worksheet);

// monthlyPrincipalInterest + monthlyTaxes + monthlyInsurance + half of mipEscrowBuyer (which holds
// two months) + the three monthly assessments, added left to right and rounded once.
float monthlyPaymentSum(const Worksheet& worksheet);

// The worksheet payment: principal and interest, then totalMonthlyPayment. With a loan amount,
// rate or term of 0 or less nothing changes, not even the total.
void computePayment(Worksheet& worksheet);

}  // namespace closewrite
