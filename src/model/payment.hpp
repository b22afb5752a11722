#pragma once

#include "model/worksheet.hpp"

namespace closewrite {

// Whether the worksheet has a loan to pay: loanAmount, interestRate and termYears all above 0.
bool paysLoan(const Worksheet& worksheet);

// monthlyPrincipalInterest, monthlyInterest and monthlyPrincipal of the first payment. Only when
// the worksheet pays a loan; otherwise nothing changes and false is given back.
bool computePrincipalAndInterest(Worksheet& worksheet);

// monthlyPrincipalInterest + monthlyTaxes + monthlyInsurance + half of mipEscrowBuyer (which holds
// two months) + the three monthly assessments, added left to right and rounded once.
float monthlyPaymentSum(const Worksheet& worksheet);

// The worksheet payment: principal and interest, then totalMonthlyPayment. With a loan amount,
// rate or term of 0 or less nothing changes, not even the total.
void computePayment(Worksheet& worksheet);

// The payment as the worksheet screen shows and keeps it after every command: computePayment for
// a loan; a worksheet without one pays nothing, so that no earlier loan's figures stay:
// monthlyPrincipalInterest, monthlyInterest, monthlyPrincipal and totalMonthlyPayment are 0.
void settlePayment(Worksheet& worksheet);

}  // namespace closewrite
