#pragma once

namespace closewrite {

struct Desk;

// Works out the loan terms and the amounts that follow the loan (the loan-type derivation, the
// stamps and intangible tax, discount and origination, who pays the title policy), then shows
// every item value in its cell.
void showWorksheetValues(Desk& desk);
// Shows every item value in its cell as the worksheet holds it, working nothing out.
void drawWorksheetValues(Desk& desk);

}  // namespace closewrite
