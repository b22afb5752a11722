#pragma once

namespace closewrite {

struct Desk;
struct NumberEntry;
struct WorksheetItem;

// The entry dialogs of the worksheet items, each named after its item. They ask on row 23 with
// the help line on row 25, read over the item's own cell, store into the worksheet and show what
// they stored; an empty entry keeps the value. What has to be worked out again afterwards is the
// command loop's business.

// The dialog of an item of a common form (model/worksheet_items.hpp): items 1, 2, 3, 5,
// 10, 12, 13, 14, 16, 21, 23, 24, 25, 28, 29 and 30. Any other number does nothing.
void itemDialog(Desk& desk, const WorksheetItem& item);
void itemDialog(Desk& desk, int item);

// A number of an item with steps of its own: its prompt (or the help line alone), the entry at
// its cell and the value it shows.
void numberEntry(Desk& desk, const NumberEntry& entry);

// The items with steps of their own.
void loanTypeDialog(Desk& desk);      // 4
void downPaymentDialog(Desk& desk);   // 6
void loanAmountDialog(Desk& desk);    // 7
void interestRateDialog(Desk& desk);  // 8, first half
void termDialog(Desk& desk);          // 8, second half
void feeFinancedDialog(Desk& desk);   // 9

// The FHA mortgage insurance percentage beside item 9, asked when the loan becomes FHA.
void fhaMipPercentEntry(Desk& desk);

}  // namespace closewrite
