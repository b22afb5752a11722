#pragma once

#include <string>
#include <string_view>

#include "model/detail_steps.hpp"
#include "model/entry_effects.hpp"

namespace closewrite {

struct Desk;
struct Ui;

// The pieces the detail screens are drawn and edited with, beside the frame, the plain amount
// entry and the EXIT/EDIT selection of detail_frame.hpp. Rows and columns count from 1.

inline constexpr int kDetailPanelCol = 16;  // panel lines, hints and prompt rows
inline constexpr int kDetailPanelWidth = 49;
inline constexpr int kDetailSellerCol = 36;
inline constexpr int kDetailBuyerCol = 50;
inline constexpr int kDetailRateCol =
    32;  // the rate per $100 of a stamp or tax, before its amounts
inline constexpr std::string_view kDetailAmountPicture = "########.##";

// The cell column of a detail step's side: the seller's or the buyer's.
constexpr int detailColumnOf(const DetailStep& step) {
    return step.column == 0 ? kDetailSellerCol : kDetailBuyerCol;
}

// The title on row 5 from column 24, in black on the field background.
void showDetailTitle(Ui& ui, std::string_view title);
// A text at a cell in the normal colours.
void showDetailText(Ui& ui, int row, int col, std::string_view text);
// A panel line from column 16 in the normal colours, filled with spaces to 49 characters.
void showPanelLine(Ui& ui, int row, std::string_view text);
// A value at a cell through a picture, in the normal colours.
void showDetailValue(Ui& ui, int row, int col, float value,
                     std::string_view picture = kDetailAmountPicture);
// The seller and the buyer amount of a row.
void showDetailPair(Ui& ui, int row, float seller, float buyer);

// Row 23 from column 16, where the worksheet's command prompt shows below the frame.
void clearCommandPrompt(Ui& ui);

// A number of an edit pass read at a cell of the given width: the prompt rows show its current
// value, the line is read as every typed number is (parseTypedNumber) and an empty line keeps
// the value.
// Nothing is shown afterwards; the caller shows the value its own way.
void readDetailNumber(Ui& ui, int promptRow, int row, int col, int width, float& value);

// The name of an "other" line: the prompt rows show the current name, a line typed at
// (row, 16), 20 wide, replaces it as typed unless it is empty; the name is then shown there in
// 22 columns.
void enterDetailName(Ui& ui, int promptRow, int row, std::string& name);

// A cost worked out at a rate per $100 of the sale price less the down payment and charged to
// one side only: a positive amount on one side clears the other side's rate and amount (a
// negative one clears nothing); the effects of model/entry_effects.hpp work it out.
struct OneSidedCharge {
    float& rateSeller;
    float& rateBuyer;
    float& seller;
    float& buyer;
    Effect fromSellerRate;
    Effect fromBuyerRate;
};
enum class Side { seller, buyer };

// One side's rate of the charge on a row: that side's amount cell is painted in the field
// colours, the rate is read at (row, 32), 4 wide, and, typed or skipped, that side's amount is
// worked out again on the current sale price and down payment. Both amounts are shown; the rate
// cell is left to the caller.
void enterChargeRate(Desk& desk, int promptRow, int row, OneSidedCharge charge, Side side);
// A rate in its cell at (row, 32) with ".###".
void showChargeRate(Ui& ui, int row, float rate);

}  // namespace closewrite
