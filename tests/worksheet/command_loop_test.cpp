// The worksheet command loop: dispatch, what it redraws afterwards, and the way back.
#include "screens/worksheet/command_loop.hpp"

#include <gtest/gtest.h>

#include <map>

#include "model/net_sheet_format.hpp"
#include "shell/main_menu.hpp"
#include "worksheet_scenario.hpp"

namespace closewrite {
namespace {

using testing::sameRecord;
using testing::WorksheetScenario;

void fillSomeItems(Worksheet& w) {
    w.buyerName = "Pat Buyer";
    w.loanType = "1";
    w.salePrice = 100000;
    w.downPayment = 10000;
    w.interestRate = 10;
    w.termYears = 30;
    w.surveySeller = 150;
    w.earnestMoney = 1000;
}

TEST(WorksheetCommandLoop, TextsThatAreNoCommandChangeNothing) {
    // One pass first, so that the payment line has caught up with the loan.
    WorksheetScenario baseline;
    fillSomeItems(baseline.w());
    baseline.run("\r");
    for (const char* text : {"", "Fha", " 1", "1 ", "01", "0", "33", "C", "c", "xyzzy", "QQ"}) {
        WorksheetScenario s;
        fillSomeItems(s.w());
        s.run("\r" + std::string(text) + "\r");
        EXPECT_TRUE(sameRecord(s.w(), baseline.w())) << '"' << text << '"';
        const auto prompts = s.promptScreens();
        ASSERT_EQ(prompts.size(), 3u) << '"' << text << '"';
        for (int row = 1; row <= 25; ++row) {
            EXPECT_EQ(rowUtf8(*prompts[2], row), rowUtf8(*prompts[1], row))
                << '"' << text << "\" row " << row;
        }
    }
}

TEST(WorksheetCommandLoop, QInEitherCaseLeavesWithTheScreenCleared) {
    for (const char* quit : {"q\r", "Q\r"}) {
        WorksheetScenario s;
        s.type(quit);
        worksheetCommandLoop(s.program);
        EXPECT_EQ(s.terminal.keysLeft(), 0u);
        for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.row(row), "") << quit << row;
    }
}

TEST(WorksheetCommandLoop, CommandLineIsReadAtColumn57AndClearedAfterwards) {
    WorksheetScenario s;
    s.run("xyzzy\r");
    const auto* typed = s.frameWith(23, "xyzzy");
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(textAt(typed->screen, 23, 57, 5), "xyzzy");
    EXPECT_EQ(typed->screen.at(23, 57), (Cell{'x', 14, 1}));
    EXPECT_EQ(s.lastAt(23, 57, 5), "     ");
}

// Each screen of the table records that it ran and clears the screen as a detail screen does,
// so that what the loop draws afterwards shows.
struct Recorder {
    std::map<std::string, int> calls;
    void install(WorksheetScreens& screens) {
        const std::pair<const char*, WorksheetScreens::Handler WorksheetScreens::*> members[] = {
            {"legal", &WorksheetScreens::editLegalDetail},
            {"mortgage", &WorksheetScreens::editMortgageBalanceDetail},
            {"inspection", &WorksheetScreens::editInspectionDetail},
            {"taxes", &WorksheetScreens::editTaxesDetail},
            {"insurance", &WorksheetScreens::editInsuranceEscrowDetail},
            {"otherEscrow", &WorksheetScreens::editOtherEscrowDetail},
            {"recording", &WorksheetScreens::editRecordingDetail},
            {"credits", &WorksheetScreens::editSellerCreditsDetail},
            {"fha", &WorksheetScreens::fhaWorksheet},
            {"print", &WorksheetScreens::printEstimates},
            {"file", &WorksheetScreens::fileMenu},
            {"amortize", &WorksheetScreens::amortizationWorksheet},
            {"calculator", &WorksheetScreens::calculator},
        };
        for (const auto& [name, member] : members) {
            screens.*member = [this, name = std::string(name)](Program& program) {
                ++calls[name];
                program.console.color({7, 0});
                program.console.cls();
                program.console.printAt(22, 1, std::string(60, '*'));
            };
        }
    }
};

TEST(WorksheetCommandLoop, ScreensOfTheTableAndWhatIsRedrawnAfterThem) {
    struct Case {
        const char* command;
        const char* screen;
    };
    const Case cases[] = {
        {"11", "legal"},     {"15", "mortgage"},    {"17", "inspection"}, {"18", "taxes"},
        {"20", "insurance"}, {"22", "otherEscrow"}, {"26", "recording"},  {"31", "credits"},
        {"A", "amortize"},   {"a", "amortize"},     {"F", "file"},        {"f", "file"},
        {"FHA", "fha"},      {"fha", "fha"},        {"P", "print"},       {"p", "print"},
        {"/", "calculator"},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        Recorder recorder;
        recorder.install(s.program.screens);
        s.w().salePrice = 100000;
        s.run(std::string(c.command) + "\r");
        EXPECT_EQ(recorder.calls, (std::map<std::string, int>{{c.screen, 1}})) << c.command;
        // The bottom area and the menu bar come back in every pass, and the form is whole
        // again after every screen, with the values as they stand.
        EXPECT_EQ(s.lastAt(19, 4, 11), "SALES PRICE") << c.command;
        EXPECT_EQ(s.lastAt(25, 3, 1), "/") << c.command;
        EXPECT_EQ(s.lastAt(1, 29, 26), "SALES / PURCHASE WORKSHEET") << c.command;
        EXPECT_EQ(s.lastAt(4, 16, 12), "   100000.00") << c.command;
    }
}

TEST(WorksheetCommandLoop, CalculatorLeavesTheFormWhole) {
    WorksheetScenario s;
    Recorder recorder;
    recorder.install(s.program.screens);
    s.run("/\r");
    EXPECT_EQ(s.lastAt(22, 1, 80), std::string(80, ' '));
    EXPECT_EQ(s.lastAt(24, 1, 80), std::string(80, ' '));
}

// The calculator's result stays on row 22 from column 40 through the commands that do not write
// over it, and goes with the first that does; whatever else a command leaves on row 22 goes.
TEST(WorksheetCommandLoop, CalculatorResultStaysUntilWrittenOver) {
    const std::string blank39(39, ' ');
    struct Step {
        std::string keys;
        std::string row22;  // from column 1
    };
    const Step steps[] = {
        {"/\r19.99\r*3\r", blank39 + "=    59.97"},
        // Dialogs on rows 23 and 25 only, a refused command, the file menu left with Q.
        {"12\r\r\r", blank39 + "=    59.97"},
        {"1\rLee Buyer\r", blank39 + "=    59.97"},
        {"xyzzy\r", blank39 + "=    59.97"},
        {"f\rq\r", blank39 + "=    59.97"},
        // A new result replaces it; a division by zero shows the last one again.
        {"/\r1234.5\r-34.25\r", blank39 + "=  1200.25"},
        {"/\r7\r/0\r", blank39 + "=  1200.25"},
        // A first entry whose echo runs over the whole row; a result too wide for its picture.
        {"/\r12" + std::string(100, 'x') + "\r*2\r", blank39 + "=    24.00"},
        {"/\r1000000\r+1\r", blank39 + "=%1000001.00"},
        {"/\r$1,250.50\r+49.5\r", blank39 + "=  1300.00"},
        // The amortization screen clears the screen.
        {"a\rQ", ""},
    };
    WorksheetScenario s;
    std::string keys;
    for (const Step& step : steps) keys += step.keys;
    s.run(keys);
    const auto prompts = s.promptScreens();
    ASSERT_EQ(prompts.size(), std::size(steps) + 1);
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        const std::string& row22 = steps[i].row22;  // rows are compared without trailing blanks
        EXPECT_EQ(rowUtf8(*prompts[i + 1], 22), row22) << steps[i].keys;
        EXPECT_EQ(rowUtf8(*prompts[i + 1], 24), "") << steps[i].keys;
        if (!row22.empty()) {
            const auto last = static_cast<unsigned char>(row22[48]);
            EXPECT_EQ(prompts[i + 1]->at(22, 49), (Cell{last, 14, 1})) << steps[i].keys;
        }
    }
}

// A sale at 410,000 with 77,800 down at 6.875 % over 30 years, 450 of taxes and 134 of insurance a
// month: a loan of 332,200.
void fillLoan(Worksheet& w) {
    w.loanType = "1";
    w.salePrice = 410000;
    w.downPayment = 77800;
    w.interestRate = 6.875f;
    w.termYears = 30;
    w.yearlyTaxesBuyer = 5400;
    w.monthlyTaxes = 450;
    w.yearlyInsuranceBuyer = 1608;
    w.monthlyInsurance = 134;
}

// Row 21 shows, right after each command, the payment of the worksheet as that command left it,
// every figure of it; without a loan it shows, and the worksheet holds, a payment of 0.
TEST(WorksheetCommandLoop, PaymentLineShowsTheWorksheetAsEachCommandLeavesIt) {
    struct Case {
        const char* keys;
        const char* row21;  // the level payment worked out apart, to the cent
    };
    const Case cases[] = {
        // The first view: 332,200 at 6.875 %.
        {"", "32►Fees + Pri 279.09  Int1903.23  Ins134.00  Tax450.00 PMI  0.00 = Pmt $2766.32"},
        // A lower price: 311,200.
        {"5\r389000\r",
         "32►Fees + Pri 261.45  Int1782.92  Ins134.00  Tax450.00 PMI  0.00 = Pmt $2628.36"},
        // FHA at 1.75 %, not financed: the minimum down of 750 + 5 % of 385,000, so 390,000.
        {"4\r2\r1.75\r",
         "32►Fees + Pri 327.65  Int2234.38  Ins134.00  Tax450.00 PMI  0.00 = Pmt $3146.02"},
        {"8\r7.25\r15\r",
         "32►Fees + Pri1025.49  Int2007.04  Ins134.00  Tax450.00 PMI  0.00 = Pmt $3616.53"},
        // Two months of mortgage insurance in escrow: 125 a month.
        {"16\r\r250\r",
         "32►Fees + Pri 279.09  Int1903.23  Ins134.00  Tax450.00 PMI125.00 = Pmt $2891.32"},
        // No rate, no term, or no loan left: nothing to pay.
        {"8\r0\r\r",
         "32►Fees + Pri   0.00  Int   0.00  Ins134.00  Tax450.00 PMI  0.00 = Pmt $   0.00"},
        {"8\r\r0\r",
         "32►Fees + Pri   0.00  Int   0.00  Ins134.00  Tax450.00 PMI  0.00 = Pmt $   0.00"},
        {"6\r410000\r",
         "32►Fees + Pri   0.00  Int   0.00  Ins134.00  Tax450.00 PMI  0.00 = Pmt $   0.00"},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        fillLoan(s.w());
        s.run(c.keys);
        const auto prompts = s.promptScreens();
        ASSERT_EQ(prompts.size(), std::string(c.keys).empty() ? 1u : 2u) << c.keys;
        EXPECT_EQ(rowUtf8(*prompts.back(), 21), c.row21) << c.keys;
        if (std::string(c.row21).ends_with("$   0.00")) {
            EXPECT_EQ(s.w().totalMonthlyPayment, 0) << c.keys;
            EXPECT_EQ(s.w().monthlyPrincipalInterest, 0) << c.keys;
        }
    }
}

// A loan given up keeps no payment in the file either.
TEST(WorksheetCommandLoop, AWorksheetWithoutALoanIsSavedWithoutAPayment) {
    WorksheetScenario s;
    fillLoan(s.w());
    s.run("8\r0\r\rf\rs\rcash\r");
    Worksheet saved;
    readNetSheetText(s.dir.read("cash.net"), saved);
    EXPECT_EQ(saved.interestRate, 0);
    EXPECT_EQ(saved.monthlyPrincipalInterest, 0);
    EXPECT_EQ(saved.totalMonthlyPayment, 0);
}

// A file opened shows its own loan's payment at once, whatever payment it was saved with and
// whatever the worksheet showed before.
TEST(WorksheetCommandLoop, AnOpenedFileShowsItsOwnPayment) {
    WorksheetScenario s;
    Worksheet file;
    newWorksheet(file);
    fillLoan(file);
    file.salePrice = 389000;
    file.totalMonthlyPayment = 2766.32f;
    file.monthlyPrincipalInterest = 2182.32f;
    s.dir.write("elm.net", netSheetText(file));
    s.w().salePrice = 100000;
    s.w().interestRate = 10;
    s.w().termYears = 30;
    s.run("f\ro\relm\r");
    EXPECT_EQ(s.lastRow(21),
              "32►Fees + Pri 261.45  Int1782.92  Ins134.00  Tax450.00 PMI  0.00 = Pmt $2628.36");
    EXPECT_EQ(s.lastAt(1, 2, 1), " ");  // what the screen worked out is no change
}

TEST(WorksheetCommandLoop, FhaTurnsAConventionalLoanIntoFha) {
    WorksheetScenario s;
    Recorder recorder;
    recorder.install(s.program.screens);
    fillSomeItems(s.w());
    s.w().fhaMipPercent = 3.8f;
    s.run("fha\r");
    const Worksheet& w = s.w();
    EXPECT_EQ(recorder.calls["fha"], 1);
    EXPECT_EQ(w.loanType, "2");
    EXPECT_EQ(w.fhaMark, "X");
    EXPECT_EQ(w.conventionalMark, "");
    EXPECT_EQ(w.vaMark, "");
    // The first display answered "N", so this is FHA without financing: the minimum down
    // payment on 100000 is 750 + 5 % of 75000.
    EXPECT_EQ(w.fhaMinimumDown, 4500);
    EXPECT_EQ(w.downPayment, 4500);
    EXPECT_EQ(w.loanAmount, 95500);
    EXPECT_EQ(s.lastAt(3, 59, 1), "2");
}

TEST(WorksheetCommandLoop, SalesPriceOfAnFhaLoanOpensTheFhaWorksheet) {
    for (const char* loanType : {"1", "2"}) {
        WorksheetScenario s;
        Recorder recorder;
        recorder.install(s.program.screens);
        s.w().loanType = loanType;
        s.run("5\r80000\r");
        EXPECT_EQ(recorder.calls["fha"], loanType == std::string("2") ? 1 : 0) << loanType;
        EXPECT_EQ(s.w().salePrice, 80000) << loanType;
        EXPECT_EQ(s.lastAt(1, 29, 26), "SALES / PURCHASE WORKSHEET") << loanType;
        EXPECT_EQ(s.lastAt(22, 1, 4), "    ")
            << loanType;  // the screen was cleared before the form
    }
}

TEST(WorksheetCommandLoop, TypedLoanAmountHoldsUntilTheNextRecalculation) {
    WorksheetScenario s;
    s.w().salePrice = 100000;
    s.w().downPayment = 10000;
    s.run("7\r50000\r13\r1\r\r");
    const auto prompts = s.promptScreens();
    ASSERT_EQ(prompts.size(), 3u);
    EXPECT_EQ(textAt(*prompts[1], 4, 69, 11), "   50000.00");
    // Meanwhile the typed amount is the base of the discount points...
    ASSERT_NE(s.frameWith(10, "   500.00"), nullptr);
    // ...until the recalculation after item 13 derives the loan again.
    EXPECT_EQ(textAt(*prompts[2], 4, 69, 11), "   90000.00");
    EXPECT_EQ(textAt(*prompts[2], 10, 20, 9), "   900.00");
    EXPECT_EQ(s.w().loanAmount, 90000);
    EXPECT_EQ(s.w().discountSeller, 900);
}

TEST(WorksheetCommandLoop, AnEntryBeyondASingleIsReportedAndLosesNothing) {
    WorksheetScenario s;
    s.w().transferFeeSeller = 12.5f;
    s.run("21\r1" + std::string(40, '0') + "\r7\r");  // 1E+40 does not fit a single
    EXPECT_EQ(s.w().transferFeeSeller, 12.5f);
    EXPECT_EQ(s.w().transferFeeBuyer, 7);
    const auto* message = s.frameWith(23, "Invalid Entry Try Again");
    ASSERT_NE(message, nullptr);
    EXPECT_TEXT(message->screen, 23, 25, "         Invalid Entry Try Again     ");
    EXPECT_EQ(s.lastAt(8, 60, 9), "    12.50");
    EXPECT_EQ(s.lastAt(8, 71, 9), "     7.00");
}

TEST(WorksheetCommandLoop, MainMenuChoiceOneOpensANewWorksheet) {
    testing::Scenario s;
    s.dir.write("AGENT.INI", "0,1,\"Pat\"\r\n");
    s.dir.write("PTITLE.DST", "3,2.5,2.5,1.5,25,4,3,2,1.5\r\n");
    s.program.worksheet.buyerName = "left from before";
    s.program.worksheet.salePrice = 5;
    // Q leaves the changed worksheet once its question is answered with Q.
    s.type("\r1").type("1\rJo\r").type("q\rq").type("q");
    EXPECT_EQ(runProgram(s.program), 0);
    EXPECT_EQ(s.program.worksheet.buyerName, "Jo");
    EXPECT_EQ(s.program.worksheet.salePrice, 0);
    EXPECT_NE(s.frameWith(1, "SALES / PURCHASE WORKSHEET"), nullptr);
    EXPECT_NE(s.frameWith(23, "NEW = FILL OUT ALL THE ENTRY BLANKS"), nullptr);
    // Back in the main menu, which is drawn again before Q.
    const auto& frames = s.terminal.frames();
    const Screen& menu = frames[frames.size() - 2].screen;
    EXPECT_TEXT(menu, 9, 20, "◄1►     SALES / PURCHASE  WORKSHEET ");
    EXPECT_TEXT(menu, 20, 30, " Your Selection Please ");
}

}  // namespace
}  // namespace closewrite
