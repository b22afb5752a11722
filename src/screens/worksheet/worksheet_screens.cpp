/*
 * Fills the table of screens with the program's own functions and runs an entry on request.
 * Functions that can be called with the Program alone are stored by address. The others are
 * wrapped in lambdas that capture nothing and take the further arguments, such as the files or the
 * calculator's result, from the Program given at the call, so the table is not tied to one
 * Program.
 */
#include "screens/worksheet/worksheet_screens.hpp"

#include "screens/files/file_menu.hpp"
#include "screens/loans/amortization_worksheet.hpp"
#include "screens/loans/calculator.hpp"
#include "screens/program.hpp"
#include "screens/worksheet/detail_screens.hpp"
#include "screens/worksheet/fha_screen.hpp"
#include "screens/worksheet/print_estimates.hpp"

namespace closewrite {

// The member names hide the functions of the same names, hence the qualified names.
WorksheetScreens::WorksheetScreens()
    : editLegalDetail(&closewrite::editLegalDetail),
      editMortgageBalanceDetail(&closewrite::editMortgageBalanceDetail),
      editInspectionDetail(&closewrite::editInspectionDetail),
      editTaxesDetail(&closewrite::editTaxesDetail),
      editInsuranceEscrowDetail(&closewrite::editInsuranceEscrowDetail),
      editOtherEscrowDetail(&closewrite::editOtherEscrowDetail),
      editRecordingDetail(&closewrite::editRecordingDetail),
      editSellerCreditsDetail(&closewrite::editSellerCreditsDetail),
      fhaWorksheet(&closewrite::fhaWorksheet),
      printEstimates([](Program& program) { closewrite::printEstimates(program, program); }),
      fileMenu([](Program& program) { closewrite::fileMenu(program, program.files); }),
      amortizationWorksheet(
          [](Program& program) { closewrite::amortizationWorksheet(program, program); }),
      calculator([](Program& program) { closewrite::calculator(program, program.calcResult); }) {}

void openScreen(const WorksheetScreens::Handler& screen, Program& program) {
    // The test is needed because calling an empty std::function throws std::bad_function_call.
    if (screen) screen(program);
}

}  // namespace closewrite
