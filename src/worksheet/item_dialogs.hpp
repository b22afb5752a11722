#pragma once

namespace closewrite {

struct Program;

// The entry dialogs of the worksheet items, each named after its item. They ask on row 23 with
// the help line on row 25, read over the item's own cell, store into the worksheet and show what
// they stored; an empty entry keeps the value. What has to be worked out again afterwards is the
// command loop's business.

void buyerNameDialog(Program& program);        // 1
void sellerNameDialog(Program& program);       // 2
void propertyDialog(Program& program);         // 3
void loanTypeDialog(Program& program);         // 4
void salesPriceDialog(Program& program);       // 5
void downPaymentDialog(Program& program);      // 6
void loanAmountDialog(Program& program);       // 7
void interestRateDialog(Program& program);     // 8, first half
void termDialog(Program& program);             // 8, second half
void feeFinancedDialog(Program& program);      // 9
void brokerageDialog(Program& program);        // 10
void surveyDialog(Program& program);           // 12
void discountPointsDialog(Program& program);   // 13
void loanOriginationDialog(Program& program);  // 14
void mipEscrowDialog(Program& program);        // 16
void transferFeeDialog(Program& program);      // 21
void otherCost1Dialog(Program& program);       // 23
void otherCost2Dialog(Program& program);       // 24
void creditReportDialog(Program& program);     // 25
void appraisalDialog(Program& program);        // 28
void warrantyDialog(Program& program);         // 29
void earnestMoneyDialog(Program& program);     // 30

// The FHA mortgage insurance percentage beside item 9, asked when the loan becomes FHA.
void fhaMipPercentEntry(Program& program);

}  // namespace closewrite
