#pragma once

namespace closewrite {

struct Desk;
struct Ui;

// Rows 17 to 21: the totals, credits, sale price and down payment, the net results and the
// payment (both worked out on the way, the payment as settlePayment keeps it) and the payment
// line. The totals are computed by the caller.
void drawBottomArea(Desk& desk);

// The command bar on row 25 and the command prompt on row 23.
void drawMenuBar(Ui& ui);

}  // namespace closewrite
