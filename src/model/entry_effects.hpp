#pragma once

#include "model/recalculate.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// What follows an entry, as a function of the record alone: the amounts an item's dialog or a
// detail screen works out at once after a value is stored. The screens call these after they
// have read a value; applyEntry calls them without a screen. Each may raise the overflow failure;
// the caller reports it and goes on with the next step, as the screens do.

using Effect = void (*)(Worksheet&, const TitleRateTable&);

// Item 5: the brokerage follows the price at once, the buyer's amount first.
void brokerageBuyerFromPrice(Worksheet& w, const TitleRateTable& rates);
void brokerageSellerFromPrice(Worksheet& w, const TitleRateTable& rates);

// Items 10, 13 and 14: a column's amount from its percent (of the sale price or the loan).
void brokerageSellerFromPercent(Worksheet& w, const TitleRateTable& rates);
void brokerageBuyerFromPercent(Worksheet& w, const TitleRateTable& rates);
void discountSellerFromPoints(Worksheet& w, const TitleRateTable& rates);
void discountBuyerFromPoints(Worksheet& w, const TitleRateTable& rates);
void loanOrigSellerFromPercent(Worksheet& w, const TitleRateTable& rates);
void loanOrigBuyerFromPercent(Worksheet& w, const TitleRateTable& rates);

// Item 4: what the loan type just stored sets (the marks; a conventional loan drops the FHA down
// payments) and which entry follows it.
enum class LoanTypeFollowUp { none, mortgageInsurance, fhaMipPercent };
LoanTypeFollowUp loanTypeEntered(Worksheet& w);

// The New walk-through's loan type, just typed: an empty one or a number above 3 is a
// conventional loan ("1"); anything else stays as typed. The marks follow later, by
// loanTypeEntered.
void walkThroughLoanTypeTyped(Worksheet& w);

// Item 5: for an FHA loan the FHA screen follows the new price.
bool fhaScreenFollowsPrice(const Worksheet& w);

// Item 6: for an FHA loan the entry is the amount above the FHA minimum (the recalculation then
// sets the down payment), otherwise the down payment itself.
bool entersAdditionalDown(const Worksheet& w);

// Item 8: the payment worked out from the new rate and term.
void paymentFromRateAndTerm(Worksheet& w, const TitleRateTable& rates);

// Item 27, seller column: the amount from its percent of the loan.
void pmiMipVaSellerFromPercent(Worksheet& w, const TitleRateTable& rates);
// Item 27, buyer column: for an FHA loan whose fee is answered Y or N the entry is the FHA MIP
// percent; otherwise the buyer's own percent.
bool buyerEntersFhaMip(const Worksheet& w);
// After the buyer's entry: the FHA MIP percent taken over (fee not financed) or cleared (fee
// financed) and the FHA figures worked out again; otherwise the buyer's amount from its percent.
void pmiMipVaBuyerEntered(Worksheet& w, const TitleRateTable& rates);

// Item 16: the estimate of two months of mortgage insurance the prompts offer.
float twoMonthsMipEstimate(const Worksheet& w);

// Item 19. A column answered on the calculating path: calculated from the rate table (mode 1),
// or deleted (premium 0, mode 0). The manual path marks both columns typed (mode 2) before the
// amounts are read.
enum class TitleSide { seller, buyer };
void titleColumnAnswered(Worksheet& w, const TitleRateTable& rates, TitleSide side, bool calculate);
void titleTypedChosen(Worksheet& w);

// The FHA command: the loan becomes FHA before the FHA screen opens.
void fhaChosen(Worksheet& w);

// Detail screens. A charge at a rate per $100 of the price less the down payment, charged to
// one side: a positive amount clears the other side's rate and amount.
void deedStampSellerFromRate(Worksheet& w, const TitleRateTable& rates);
void deedStampBuyerFromRate(Worksheet& w, const TitleRateTable& rates);
void noteStampSellerFromRate(Worksheet& w, const TitleRateTable& rates);
void noteStampBuyerFromRate(Worksheet& w, const TitleRateTable& rates);
void intangibleTaxSellerFromRate(Worksheet& w, const TitleRateTable& rates);
void intangibleTaxBuyerFromRate(Worksheet& w, const TitleRateTable& rates);
// The subtotals of the detail screens, each column added in the screen's order.
void recordingSellerSum(Worksheet& w, const TitleRateTable& rates);
void recordingBuyerSum(Worksheet& w, const TitleRateTable& rates);
void legalFeesSellerSum(Worksheet& w, const TitleRateTable& rates);
void legalFeesBuyerSum(Worksheet& w, const TitleRateTable& rates);
void loanBalanceSellerSum(Worksheet& w, const TitleRateTable& rates);
void loanBalanceBuyerSum(Worksheet& w, const TitleRateTable& rates);
void inspectionsSellerSum(Worksheet& w, const TitleRateTable& rates);
void inspectionsBuyerSum(Worksheet& w, const TitleRateTable& rates);
void sellerCreditsSum(Worksheet& w, const TitleRateTable& rates);
void otherEscrowSellerSum(Worksheet& w, const TitleRateTable& rates);
void otherEscrowBuyerSum(Worksheet& w, const TitleRateTable& rates);
// The escrow screens (taxes, insurance): the buyer's monthly figure from the yearly one, and
// each column's escrow as its monthly figure times its months.
void monthlyTaxesFromYearly(Worksheet& w, const TitleRateTable& rates);
void taxEscrowSellerFromMonths(Worksheet& w, const TitleRateTable& rates);
void taxEscrowBuyerFromMonths(Worksheet& w, const TitleRateTable& rates);
void monthlyInsuranceFromYearly(Worksheet& w, const TitleRateTable& rates);
void hazardEscrowSellerFromMonths(Worksheet& w, const TitleRateTable& rates);
void hazardEscrowBuyerFromMonths(Worksheet& w, const TitleRateTable& rates);
// The monthly assessments: the payment total with the fees; without a loan (see paysLoan) there is
// no payment to add them to, and the total is 0.
void monthlyPaymentWithFees(Worksheet& w, const TitleRateTable& rates);

// What the worksheet's command loop works out after a command, before it reads the next one:
// the values settled when the command shows them again, then the totals, the net results and the
// payment.
void afterCommand(Worksheet& w, const TitleRateTable& rates, bool valuesShown,
                  const StepFailed& stepFailed);

}  // namespace closewrite
