#pragma once

#include <functional>

namespace closewrite {

struct Program;

// The screens the worksheet command loop opens that live outside the worksheet's own dialogs:
// the detail screens of items 11, 15, 17, 18, 20, 22, 26 and 31, the FHA acquisition worksheet,
// printing, the file menu, the amortization worksheet and the calculator. The command loop and
// the New walk-through reach each one only through this table, so a screen is plugged in at one
// place: its line in the constructor (worksheet_screens.cpp). A screen not yet there does
// nothing. Tests may put their own handlers in.
struct WorksheetScreens {
    using Handler = std::function<void(Program&)>;

    WorksheetScreens();

    Handler editLegalDetail;            // item 11
    Handler editMortgageBalanceDetail;  // item 15
    Handler editInspectionDetail;       // item 17
    Handler editTaxesDetail;            // item 18
    Handler editInsuranceEscrowDetail;  // item 20
    Handler editOtherEscrowDetail;      // item 22
    Handler editRecordingDetail;        // item 26
    Handler editSellerCreditsDetail;    // item 31
    Handler fhaWorksheet;               // "FHA", item 5 and New for an FHA loan
    Handler printEstimates;             // "P"
    Handler fileMenu;                   // "F"
    Handler amortizationWorksheet;      // "A"
    Handler calculator;                 // "/"
};

// Runs a screen of the table; an empty handler does nothing.
void openScreen(const WorksheetScreens::Handler& screen, Program& program);

}  // namespace closewrite
