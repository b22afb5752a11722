#pragma once

namespace closewrite {

struct Program;

// The detail screens behind the worksheet items that are sums of itemised costs. Each opens its
// framed panel over the worksheet, runs the edit pass over every entry at once, writes the
// item's seller and buyer amounts, then offers EXIT or EDIT. Everything typed is in the
// worksheet at once; ESC keeps it. Each returns with the whole screen cleared in the normal
// colours, for the caller to draw the worksheet again.

void editLegalDetail(Program& program);            // item 11
void editMortgageBalanceDetail(Program& program);  // item 15
void editInspectionDetail(Program& program);       // item 17
void editTaxesDetail(Program& program);            // item 18
void editInsuranceEscrowDetail(Program& program);  // item 20
void editOtherEscrowDetail(Program& program);      // item 22
void editRecordingDetail(Program& program);        // item 26
void editSellerCreditsDetail(Program& program);    // item 31

}  // namespace closewrite
