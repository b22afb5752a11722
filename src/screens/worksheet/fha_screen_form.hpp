#pragma once

#include <string_view>

namespace closewrite {

struct Desk;
struct Ui;

// The FHA acquisition screen's drawing: its form, its values, and the few texts that go with
// them. Everything is written in the normal colours unless said otherwise.

// The labels with the title bar (field colours) and the date, the MIP financed answer and
// percent; the cursor is hidden.
void drawFhaForm(Desk& desk);

// Every figure of the screen in a fixed order; fhaTotalPayment is worked out again on the way.
// A figure that cannot be worked out is reported and left as the screen showed it.
void showFhaValues(Desk& desk);

// The loan figures written once more right after the seller's share is judged on opening: the
// buyer's allowable costs, the appraisal limit with its label, the MIP financed answer, the
// minimum down payment, and the loan column down to the MIP escrow.
void showFhaLoanFigures(Desk& desk);

// A value at a cell through a picture, in the normal colours.
void showFhaValue(Ui& ui, int row, int col, std::string_view picture, float value);

}  // namespace closewrite
