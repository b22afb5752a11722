// The New command: a cleared worksheet and every item asked in order.
#include "screens/worksheet/new_walk_through.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "worksheet_scenario.hpp"

namespace closewrite {
namespace {

using testing::WorksheetScenario;
using Position = std::pair<int, int>;

// A walk-through whose detail and FHA screens are left out (each has its own tests), so that a
// script answers only the worksheet's own prompts.
struct WalkThroughScenario : WorksheetScenario {
    WalkThroughScenario() {
        WorksheetScreens& screens = program.screens;
        // The list holds pointers so that the assignment below replaces the program's own screen
        // functions. A list of values would change only copies.
        for (auto* screen : {&screens.editLegalDetail, &screens.editMortgageBalanceDetail,
                             &screens.editInspectionDetail, &screens.editTaxesDetail,
                             &screens.editInsuranceEscrowDetail, &screens.editOtherEscrowDetail,
                             &screens.editRecordingDetail, &screens.editSellerCreditsDetail,
                             &screens.fhaWorksheet}) {
            *screen = [](Program&) {};
        }
    }
};

// The answers of one walk-through, by the input they answer; every other input gets ENTER.
// An FHA loan skips the down payment and asks for the mortgage insurance percentage after the
// fee answer.
enum Input {
    // The order here is the order in which the worksheet asks. script() walks the values from 0,
    // so an input in the wrong place would shift the answers that follow it, and inputCount has to
    // stay last.
    buyer,
    seller,
    property,
    loanType,
    salePrice,
    downPayment,
    rate,
    term,
    feeFinanced,
    fhaMip,
    brokerageSeller,
    brokerageBuyer,
    surveySeller,
    surveyBuyer,
    discountSeller,
    discountBuyer,
    origSeller,
    origBuyer,
    mipEscrowSeller,
    mipEscrowBuyer,
    // One entry here may stand for three inputs. "A\rS\rB" picks the calculation and answers its
    // two questions, with the final ENTER added by script(). Any first answer that opens no
    // further question needs nothing more.
    titleChoice,
    transferSeller,
    transferBuyer,
    other1Name,
    other1Seller,
    other1Buyer,
    other2Name,
    other2Seller,
    other2Buyer,
    creditSeller,
    creditBuyer,
    pmiSeller,
    pmiBuyer,
    appraisalSeller,
    appraisalBuyer,
    warrantySeller,
    warrantyBuyer,
    earnest,
    association,
    maintenance,
    otherFee,
    // The ENTER that takes EXIT in the assessments window. The cursor is hidden there, so this
    // input has no place in expectedStarts().
    leaveAssessments,
    inputCount
};

// Builds the keys for one whole walk-through, beginning with the New command. With only buyer
// given as "Pat Buyer", the result is "n\rPat Buyer\r" followed by a bare ENTER for each remaining
// input that is asked.
std::string script(const std::map<Input, std::string>& answers, bool fha = false) {
    std::string keys = "n\r";
    for (int i = 0; i < inputCount; ++i) {
        // The input that is not asked must be left out altogether. A bare ENTER in its place would
        // answer the next prompt and push the later answers one prompt too far.
        if (i == (fha ? downPayment : fhaMip)) continue;
        const auto found = answers.find(static_cast<Input>(i));
        keys += (found == answers.end() ? std::string() : found->second) + "\r";
    }
    return keys;
}

// Where input was awaited, in order: each frame with the cursor shown that does not merely
// follow the echo of the previous one.
std::vector<Position> inputStarts(const HeadlessTerminal& terminal) {
    std::vector<Position> starts;
    const Screen* previous = nullptr;
    for (const auto& frame : terminal.frames()) {
        const Screen& screen = frame.screen;
        // A hidden cursor ends the run of echoes, so the next visible frame is a new start even if
        // it lies one column to the right.
        if (!screen.cursorVisible()) {
            previous = nullptr;
            continue;
        }
        const bool echo = previous != nullptr && previous->cursorRow() == screen.cursorRow() &&
                          previous->cursorCol() + 1 == screen.cursorCol();
        if (!echo) starts.emplace_back(screen.cursorRow(), screen.cursorCol());
        previous = &screen;
    }
    return starts;
}

std::vector<Position> expectedStarts(bool fha, bool titleCalculated) {
    // The command line under the New banner, then at the prompt; then the walk-through.
    std::vector<Position> starts = {{23, 57}, {23, 57}, {2, 10}, {2, 49},
                                    {3, 12},  {3, 59},  {4, 17}};
    if (!fha) starts.push_back({4, 45});
    starts.insert(starts.end(), {{5, 10}, {5, 26}, {5, 70}});
    if (fha) starts.push_back({5, 74});
    starts.insert(starts.end(), {{7, 15},
                                 {7, 15},
                                 {9, 20},
                                 {9, 31},
                                 {10, 15},
                                 {10, 15},
                                 {11, 15},
                                 {11, 15},
                                 {13, 20},
                                 {13, 31},
                                 {23, 76}});
    if (titleCalculated) starts.insert(starts.end(), {{16, 16}, {16, 16}});
    starts.insert(starts.end(),
                  {{8, 60},  {8, 71},  {10, 45}, {10, 60}, {10, 71}, {11, 45}, {11, 60},
                   {11, 71}, {12, 60}, {12, 71}, {14, 56}, {14, 56}, {15, 60}, {15, 71},
                   {16, 60}, {16, 71}, {18, 71}, {11, 36}, {12, 36}, {13, 36}, {23, 57}});
    // Q asks first: the worksheet the walk-through filled in was not saved.
    starts.push_back({23, 70});
    return starts;
}

// A worksheet with something in every kind of field, which New must clear.
void fillOldWorksheet(Worksheet& w) {
    w.buyerName = "Old Buyer";
    w.salePrice = 55555;
    w.loanType = "3";
    w.vaMark = "X";
    w.titleModeSeller = 1;
    w.recordingFeeBuyer = 20;
    w.associationFee = 99;
    w.legalOtherName = "Courier";
}

TEST(NewWalkThrough, ConventionalLoan) {
    WalkThroughScenario s;
    // Values left over from an earlier worksheet. The old VA mark and the recording fee of 20, for
    // which no answer is typed, must be gone at the end.
    fillOldWorksheet(s.w());
    s.run(script({{buyer, "Pat Buyer"},
                  {seller, "Sam Seller"},
                  {property, "12 Elm St"},
                  {loanType, "1"},
                  {salePrice, "100000"},
                  {downPayment, "10000"},
                  {rate, "10"},
                  {term, "30"},
                  {feeFinanced, "N"},
                  {brokerageSeller, "6"},
                  {surveyBuyer, "300"},
                  {discountBuyer, "1"},
                  {origBuyer, "1"},
                  {titleChoice, "A\rS\rB"},
                  {transferSeller, "100"},
                  {other1Name, "Courier"},
                  {other1Buyer, "45"},
                  {creditBuyer, "50"},
                  {pmiBuyer, "0.5"},
                  {appraisalBuyer, "350"},
                  {warrantySeller, "400"},
                  {earnest, "1000"},
                  {association, "25"}}));
    EXPECT_EQ(inputStarts(s.terminal), expectedStarts(false, true));
    const Worksheet& w = s.w();
    EXPECT_EQ(w.buyerName, "Pat Buyer");
    EXPECT_EQ(w.sellerName, "Sam Seller");
    EXPECT_EQ(w.propertyAddress, "12 Elm St");
    EXPECT_EQ(w.loanType, "1");
    EXPECT_EQ(w.conventionalMark, "X");
    EXPECT_EQ(w.vaMark, "");
    // 100000 less the 10000 down. The fee answer is N, so nothing is added to the loan.
    EXPECT_EQ(w.loanAmount, 90000);
    // Brokerage is 6 % of the sale price, 100000. The discount and origination percentages below
    // are taken of the loan instead: 1 % of 90000 is 900.
    EXPECT_EQ(w.brokerageSeller, 6000);
    EXPECT_EQ(w.discountBuyer, 900);
    EXPECT_EQ(w.loanOrigBuyer, 900);
    EXPECT_EQ(w.titleInsuranceSeller, 385);  // 90000 at 4.00 per 1000 + 25
    EXPECT_EQ(w.titleInsuranceBuyer, 295);   // 90000 at 3.00 per 1000 + 25
    // 0.5 % of 90000. It stands as a buyer's cost because it is not financed; the FHA and VA tests
    // expect 0 here.
    EXPECT_EQ(w.pmiMipVaBuyer, 450);
    EXPECT_EQ(w.recordingFeeBuyer, 0);
    EXPECT_EQ(w.associationFee, 25);
    EXPECT_EQ(w.legalOtherName, "Courier");  // New keeps it
    // Seller: 6000 + 385 + 100 + 400; buyer: 300 + 900 + 900 + 295 + 45 + 50 + 450 + 350.
    EXPECT_EQ(s.lastAt(17, 29, 11), "    6885.00");
    EXPECT_EQ(s.lastAt(17, 69, 11), "    3290.00");
    // What the seller keeps: 100000 - 6885.
    EXPECT_EQ(s.lastAt(20, 29, 11), "   93115.00");
    // What the buyer brings: costs of 3290 plus 10000 down, less the 1000 earnest money.
    EXPECT_EQ(s.lastAt(20, 69, 11), "   12290.00");
    // The first month's interest is 90000 at 10 % over 12 months, 750.00. With 39.81 of principal
    // and the association fee of 25, the payment comes to 814.81, so the line includes a fee it
    // does not list by itself.
    EXPECT_EQ(s.lastRow(21),
              "32►Fees + Pri  39.81  Int 750.00  Ins  0.00  Tax  0.00 PMI  0.00 = Pmt $ 814.81");
    EXPECT_EQ(s.lastAt(10, 45, 15), "Courier        ");
}

// The frames at which the walk-through waits for input, with where, in order (as inputStarts).
std::vector<std::pair<Position, const Screen*>> inputFrames(const HeadlessTerminal& terminal) {
    std::vector<std::pair<Position, const Screen*>> found;
    const Screen* previous = nullptr;
    for (const auto& frame : terminal.frames()) {
        const Screen& screen = frame.screen;
        if (!screen.cursorVisible()) {
            previous = nullptr;
            continue;
        }
        const bool echo = previous != nullptr && previous->cursorRow() == screen.cursorRow() &&
                          previous->cursorCol() + 1 == screen.cursorCol();
        if (!echo) found.push_back({{screen.cursorRow(), screen.cursorCol()}, &screen});
        previous = &screen;
    }
    return found;
}

// Behind every prompt of the walk-through the form is whole down to the payment line, with the
// figures of the worksheet as it then stands: the sale price once it is typed, the totals and the
// payment as they follow the entries.
TEST(NewWalkThrough, TheBottomAreaIsWholeAndCurrentAtEveryStep) {
    WalkThroughScenario s;
    s.run(script({{salePrice, "100000"},
                  {downPayment, "10000"},
                  {rate, "10"},
                  {term, "30"},
                  {brokerageSeller, "6"},
                  {surveyBuyer, "300"},
                  {discountBuyer, "1"},
                  {origBuyer, "1"}}));
    const auto frames = inputFrames(s.terminal);
    ASSERT_EQ(frames.size(), expectedStarts(false, false).size());
    const Position assessments[] = {{11, 36}, {12, 36}, {13, 36}};
    bool priced = false;
    for (const auto& [at, screen] : frames) {
        const std::string where = std::to_string(at.first) + "," + std::to_string(at.second);
        if (std::ranges::find(assessments, at) != std::end(assessments)) continue;  // a window
        EXPECT_TEXT(*screen, 17, 4, "TOTAL SELLERS COST   $") << where;
        EXPECT_TEXT(*screen, 17, 45, "TOTAL BUYERS COST     $") << where;
        EXPECT_TEXT(*screen, 18, 1, "31►LESS CREDITS         $          0.00") << where;
        EXPECT_TEXT(*screen, 18, 42, "30►LESS: EARNEST MONEY   $") << where;
        EXPECT_TEXT(*screen, 19, 4, "SALES PRICE          $") << where;
        EXPECT_TEXT(*screen, 19, 45, "PLUS: DOWN PAYMENT    $") << where;
        EXPECT_TEXT(*screen, 20, 4, "SELLERS NET PROCEEDS $") << where;
        EXPECT_TEXT(*screen, 20, 45, "BUYER'S COST @ CLOSING$") << where;
        EXPECT_TEXT(*screen, 21, 1, "32►Fees + Pri") << where;
        // The price is typed at (4, 17); every prompt after it shows it.
        EXPECT_EQ(textAt(*screen, 19, 29, 11), priced ? "  100000.00" : "       0.00") << where;
        priced = priced || at == Position{4, 17};
    }
    // Once the term is typed (the fee question at (5, 70)): 90000 at 10 % over 30 years.
    EXPECT_EQ(rowUtf8(*s.waitingAt(5, 70), 21),
              "32►Fees + Pri  39.81  Int 750.00  Ins  0.00  Tax  0.00 PMI  0.00 = Pmt $ 789.81");
    // At the title insurance choice: the seller's 6 % brokerage, the buyer's survey and 1 % of
    // discount and of origination on 90000; 100000 - 6000 and 10000 + 2100.
    const Screen& title = *s.waitingAt(23, 76);
    EXPECT_EQ(textAt(title, 17, 29, 11), "    6000.00");
    EXPECT_EQ(textAt(title, 17, 69, 11), "    2100.00");
    EXPECT_EQ(textAt(title, 19, 69, 11), "   10000.00");
    EXPECT_EQ(textAt(title, 20, 29, 11), "   94000.00");
    EXPECT_EQ(textAt(title, 20, 69, 11), "   12100.00");
    EXPECT_EQ(rowUtf8(title, 21),
              "32►Fees + Pri  39.81  Int 750.00  Ins  0.00  Tax  0.00 PMI  0.00 = Pmt $ 789.81");
}

TEST(NewWalkThrough, FhaLoanTakesTheMinimumDownPaymentWithoutAsking) {
    WalkThroughScenario s;
    int fhaScreens = 0;
    // Replaces the fixture's empty function with a counter, to show that the FHA screen opens
    // exactly once during the walk-through.
    s.program.screens.fhaWorksheet = [&](Program&) { ++fhaScreens; };
    s.run(script({{loanType, "2"},
                  {salePrice, "80000"},
                  {rate, "10"},
                  {term, "30"},
                  {feeFinanced, "Y"},
                  {fhaMip, "3.8"}},
                 true));
    EXPECT_EQ(inputStarts(s.terminal), expectedStarts(true, false));
    // The missing prompt is checked by its text as well as by its position, since script() sends
    // no answer for it.
    EXPECT_EQ(s.frameWith(23, "Down Payment Amount"), nullptr);
    EXPECT_EQ(fhaScreens, 1);
    // Right after the sale price the down payment shows the FHA minimum.
    const Screen* rate = s.waitingAt(5, 10);
    // The wait for the rate is the first input after the sale price in an FHA walk-through, so the
    // amount must be in its cell already.
    ASSERT_NE(rate, nullptr);
    EXPECT_EQ(textAt(*rate, 4, 43, 11), "    3500.00");
    EXPECT_EQ(rowUtf8(*s.waitingAt(5, 74), 23),
              " Enter Mortgage Ins. multiplier in % - Current entry amount is          0.00 %");
    const Worksheet& w = s.w();
    EXPECT_EQ(w.fhaMark, "X");
    EXPECT_EQ(w.conventionalMark, "");
    EXPECT_EQ(w.fhaMipPercent, 3.8f);
    EXPECT_EQ(w.downPayment, 3500);
    EXPECT_EQ(w.fhaMinimumDown, 3500);
    // 3.8 % of the loan before the fee: 80000 - 3500 = 76500, and 76500 x 0.038 = 2907. Adding it
    // gives the loan of 79407 expected below.
    EXPECT_EQ(w.financedFee, 2907);
    EXPECT_EQ(w.loanAmount, 79407);
    EXPECT_EQ(w.monthlyMip, 31.7f);
    // The fee is part of the loan now, so it must not be charged to the buyer a second time.
    EXPECT_EQ(w.pmiMipVaBuyer, 0);
    EXPECT_EQ(s.lastAt(4, 69, 11), "   79407.00");
    EXPECT_EQ(s.lastAt(5, 70, 10), "Y  % 3.800");
    EXPECT_EQ(s.lastAt(14, 56, 4), "3.80");
    // Principal and interest on 79407, the loan with the fee in it, at 10 % over 30 years.
    EXPECT_EQ(s.lastAt(21, 72, 8), "$ 696.85");
}

TEST(NewWalkThrough, VaLoanWithItsFundingFeeFinanced) {
    WalkThroughScenario s;
    // The multiplier is the answer at (14, 56), long after the fee answer, so the loan has to be
    // worked out again once it is known. 2 % of 100000 is 2000, which makes 102000. A lower-case y
    // counts as yes and is stored as typed.
    s.run(script({{loanType, "3"}, {salePrice, "100000"}, {feeFinanced, "y"}, {pmiBuyer, "2"}}));
    EXPECT_EQ(inputStarts(s.terminal), expectedStarts(false, false));
    ASSERT_NE(s.frameWith(23, "Enter % VA Multiplier"), nullptr);
    const Worksheet& w = s.w();
    EXPECT_EQ(w.vaMark, "X");
    EXPECT_EQ(w.conventionalMark, "");
    EXPECT_EQ(w.feeFinanced, "y");
    EXPECT_EQ(w.financedFee, 2000);
    EXPECT_EQ(w.loanAmount, 102000);
    EXPECT_EQ(w.pmiMipVaBuyer, 0);
    EXPECT_EQ(s.lastAt(4, 69, 11), "  102000.00");
    EXPECT_EQ(s.lastAt(14, 56, 4), "2.00");
}

TEST(NewWalkThrough, LoanTypesAboveThreeBecomeConventional) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // A number beyond the float range cannot be compared: the entry is reported and kept.
    const std::string tooLarge = "1E39";
    // Only a value above 3, or an empty answer, turns into 1: 3.5 is changed while 3 stays. Zero,
    // a negative number and a letter are kept as typed. The two pointers into tooLarge stay valid
    // because the string outlives the loop.
    for (const Case& c : {Case{"4", "1"}, Case{"9", "1"}, Case{"12", "1"}, Case{"", "1"},
                          Case{"3.5", "1"}, Case{"0", "0"}, Case{"X", "X"}, Case{"3", "3"},
                          Case{"-7", "-7"}, Case{tooLarge.c_str(), tooLarge.c_str()}}) {
        WalkThroughScenario s;
        s.run(script({{loanType, c.typed}}));
        EXPECT_EQ(s.w().loanType, c.stored) << '"' << c.typed << '"';
        // The cell is one column wide, so a longer entry such as -7 shows only its first character
        // though it is stored whole.
        EXPECT_EQ(s.lastAt(3, 59, 1), std::string(c.stored).substr(0, 1)) << c.typed;
        const auto* reported = s.frameWith(23, "Invalid Entry Try Again");
        // tooLarge is a std::string, so this compares the text and not the pointers. The message
        // is expected for that one entry and must be absent for the others.
        EXPECT_EQ(reported != nullptr, c.typed == tooLarge) << c.typed;
    }
}

TEST(NewWalkThrough, LoanTypeAndFeeAnswerHaveTheirOwnPrompts) {
    WalkThroughScenario s;
    s.run(script({{loanType, "3"}, {feeFinanced, "N"}}));
    // The prompt ends without a value, as the worksheet was cleared just before and has no loan
    // type yet.
    const Screen* type = s.waitingAt(3, 59);
    ASSERT_NE(type, nullptr);
    EXPECT_EQ(rowUtf8(*type, 23), "             Enter Mortgage Loan Type - Current entry is");
    EXPECT_EQ(type->at(23, 1), (Cell{' ', 1, 7}));
    EXPECT_TRUE(type->cursorBlock());
    const Screen* fee = s.waitingAt(5, 70);
    ASSERT_NE(fee, nullptr);
    // After the first display of the walk-through the answer is "N".
    EXPECT_EQ(rowUtf8(*fee, 23), " Is Mortgage Insurance Financed   -    Current entry is  N");
    // The rows cleared at the start: the help row and row 23 from column 25.
    EXPECT_EQ(rowUtf8(*s.waitingAt(2, 10), 25).find("Calculator"), std::string::npos);
}

TEST(NewWalkThrough, ReachesEveryDetailScreenInItsPlace) {
    WalkThroughScenario s;
    std::vector<std::string> order;
    auto record = [&](const char* name) {
        return [&order, name](Program&) { order.emplace_back(name); };
    };
    WorksheetScreens& screens = s.program.screens;
    screens.editLegalDetail = record("legal");
    screens.editMortgageBalanceDetail = record("mortgage");
    screens.editInspectionDetail = record("inspection");
    screens.editTaxesDetail = record("taxes");
    screens.editInsuranceEscrowDetail = record("insurance");
    screens.editOtherEscrowDetail = record("otherEscrow");
    screens.editRecordingDetail = record("recording");
    screens.editSellerCreditsDetail = record("credits");
    screens.fhaWorksheet = record("fha");
    // Loan type 2 is what brings the FHA screen into the sequence, ahead of the others. Comparing
    // the whole list also shows that no screen is opened twice.
    s.run(script({{loanType, "2"}}, true));
    EXPECT_EQ(order,
              (std::vector<std::string>{"fha", "legal", "mortgage", "inspection", "taxes",
                                        "insurance", "otherEscrow", "recording", "credits"}));
}

}  // namespace
}  // namespace closewrite
