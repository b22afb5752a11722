#pragma once

namespace closewrite {

struct Desk;

// The detail screens behind the worksheet items that are sums of itemised costs. Each opens its
// framed panel over the worksheet, runs the edit pass over every entry at once, writes the
// item's seller and buyer amounts, then offers EXIT or EDIT. Everything typed is in the
// worksheet at once; ESC keeps it. Each returns with the whole screen cleared in the normal
// colours, for the caller to draw the worksheet again.

void editLegalDetail(Desk& desk);            // item 11
void editMortgageBalanceDetail(Desk& desk);  // item 15
void editInspectionDetail(Desk& desk);       // item 17
void editTaxesDetail(Desk& desk);            // item 18
void editInsuranceEscrowDetail(Desk& desk);  // item 20
void editOtherEscrowDetail(Desk& desk);      // item 22
void editRecordingDetail(Desk& desk);        // item 26
void editSellerCreditsDetail(Desk& desk);    // item 31

}  // namespace closewrite
