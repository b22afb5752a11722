// The entry dialogs of the worksheet items, typed at through the command loop.
#include "screens/worksheet/item_dialogs.hpp"

#include <gtest/gtest.h>

#include "console/entry_prompt.hpp"
#include "screens/worksheet/value_display.hpp"
#include "worksheet_scenario.hpp"

namespace closewrite {
namespace {

using testing::WorksheetScenario;

// Types keystrokes into the worksheet's command loop and checks the stored fields, the final
// screen and the screens captured while a dialog waited for input. A test builds a
// WorksheetScenario, presets fields through w(), then passes run() one string in which a carriage
// return ends the command number and each answer. Presets have to come before run(), because the
// prompts show the values as they stood when the dialog opened. Tables of cases hold pointers to
// Worksheet members, so one loop can cover several items, with a fresh scenario per case to keep
// state from leaking between them. The FHA down payment is the exception: there the dialog is
// called directly.
const char* const kHelp =
    "        Press Enter ◄──┘ to Skip entry and leave current entry unchanged";

// Row 23 as an 80-column prompt line with the text from a column, trailing blanks dropped.
std::string promptRow(const std::string& text, int col) {
    // Columns count from 1, so column 15 gives 14 blanks. A column of 0 would turn the cast of -1
    // into a huge length and make the string constructor throw.
    return std::string(static_cast<std::size_t>(col - 1), ' ') + text;
}

// One worksheet line whose dialog asks for the seller's amount and then the buyer's. The columns
// are the left ends of amount cells nine columns wide.
struct CostItem {
    const char* command;
    const char* prompt;  // up to the "$"
    int promptCol;
    int row;
    int sellerCol;
    int buyerCol;
    // Pointers to members let the same loop preset and read back a different pair of fields for
    // each command, as in s.w().*item.seller.
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

// The texts are compared character by character, so their small differences count: command 25 has
// two blanks before its second dash where 12 and 28 have one.
const CostItem kCostItems[] = {
    {"12", "* FHA Allowable Cost - Enter Cost Amount - Current entry amount is $", 2, 9, 20, 31,
     &Worksheet::surveySeller, &Worksheet::surveyBuyer},
    {"21", "Enter Cost Amount - Current entry amount is $", 15, 8, 60, 71,
     &Worksheet::transferFeeSeller, &Worksheet::transferFeeBuyer},
    {"25", "* FHA Allowable Cost - Enter Cost Amount  - Current entry amount is $", 2, 12, 60, 71,
     &Worksheet::creditReportSeller, &Worksheet::creditReportBuyer},
    {"28", "* FHA Allowable Cost - Enter Cost Amount - Current entry amount is $", 2, 15, 60, 71,
     &Worksheet::appraisalSeller, &Worksheet::appraisalBuyer},
    {"29", "Enter Cost Amount - Current entry amount is $", 15, 16, 60, 71,
     &Worksheet::warrantySeller, &Worksheet::warrantyBuyer},
};

TEST(ItemDialogs, CostAmountsInBothColumns) {
    for (const CostItem& item : kCostItems) {
        WorksheetScenario s;
        // The two presets differ so that the prompts can be told apart: 11.25 has to appear while
        // the seller cell waits and 2.00 while the buyer cell waits.
        s.w().*item.seller = 11.25f;
        s.w().*item.buyer = 2;
        s.run(std::string(item.command) + "\r123.45\r-6\r");
        // The f suffix is needed. 123.45 has no exact binary form, so a stored float would not
        // equal the double 123.45.
        EXPECT_EQ(s.w().*item.seller, 123.45f) << item.command;
        EXPECT_EQ(s.w().*item.buyer, -6) << item.command;
        // Amounts are right-aligned with two decimals in nine columns: 123.45 takes six, which
        // leaves three blanks in front.
        EXPECT_EQ(s.lastAt(item.row, item.sellerCol, 9), "   123.45") << item.command;
        EXPECT_EQ(s.lastAt(item.row, item.buyerCol, 9), "    -6.00") << item.command;

        const Screen* seller = s.waitingAt(item.row, item.sellerCol);
        // A missing screen has to end the test here, since the next checks dereference the
        // pointer. The EXPECT checks let the loop go on, and the streamed command tells which
        // table row failed.
        ASSERT_NE(seller, nullptr) << item.command;
        EXPECT_EQ(rowUtf8(*seller, 23),
                  promptRow(std::string(item.prompt) + "    11.25", item.promptCol))
            << item.command;
        // rowUtf8 gives the text without colours or trailing blanks, so the colours at both ends
        // of the row are checked cell by cell.
        EXPECT_EQ(seller->at(23, 1), (Cell{' ', 1, 7})) << item.command;
        EXPECT_EQ(seller->at(23, 80), (Cell{' ', 1, 7})) << item.command;
        EXPECT_EQ(rowUtf8(*seller, 25), kHelp) << item.command;
        EXPECT_EQ(seller->at(25, 80), (Cell{' ', 1, 7})) << item.command;
        // The cell is painted in the field colours and the cursor waits on it as a block.
        EXPECT_EQ(seller->at(item.row, item.sellerCol + 8), (Cell{' ', 1, 7})) << item.command;
        // Offset 8 is the last column of the field and offset 9 the first one past it. Together
        // they pin the painted width at nine, for example columns 60 to 68 with 69 left in the
        // background.
        EXPECT_EQ(seller->at(item.row, item.sellerCol + 9).bg, 1) << item.command;
        EXPECT_TRUE(seller->cursorBlock()) << item.command;

        const Screen* buyer = s.waitingAt(item.row, item.buyerCol);
        ASSERT_NE(buyer, nullptr) << item.command;
        EXPECT_EQ(rowUtf8(*buyer, 23),
                  promptRow(std::string(item.prompt) + "     2.00", item.promptCol))
            << item.command;
        // The seller's new amount is already on the screen when the buyer's entry starts, so the
        // cell is redrawn between the two entries and not just at the end.
        EXPECT_EQ(textAt(*buyer, item.row, item.sellerCol, 9), "   123.45") << item.command;
        // Row 23 is the command prompt again afterwards.
        EXPECT_EQ(s.lastAt(23, 27, 28), "Enter Choice and Press ENTER") << item.command;
    }
}

// Letters, commas, dollar signs and blanks drop out and the digits around them close up, so 1e3
// becomes 13 and not 1000. A minus counts in front; a later minus or a second point ends the
// number, so 5-3 gives 5. Text without digits stores 0, while an empty entry leaves the old value.
TEST(ItemDialogs, TypedAmountsAreFilteredAndEmptyKeepsTheValue) {
    struct Case {
        const char* typed;
        float stored;
    };
    const Case cases[] = {
        {"", 12.5f},
        {"abc", 0},
        {"1,250.50", 1250.5f},
        {"$1,250.50", 1250.5f},
        {"-75", -75},
        {"12a3", 123},
        {"5-3", 5},
        {"12.5.3", 12.5f},
        {".20", 0.2f},
        {"  7 . 5", 7.5f},
        {"-", 0},
        {"1e3", 13},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        s.w().transferFeeSeller = 12.5f;
        s.w().transferFeeBuyer = 99;
        // The last carriage return is an empty buyer entry. It has to leave 99 in place whatever
        // was typed for the seller.
        s.run(std::string("21\r") + c.typed + "\r\r");
        EXPECT_EQ(s.w().transferFeeSeller, c.stored) << '"' << c.typed << '"';
        EXPECT_EQ(s.w().transferFeeBuyer, 99) << '"' << c.typed << '"';
    }
}

// The limit of 30 characters in the prompt applies to the display: all 40 typed characters are
// stored and the worksheet cell shows the first 30.
TEST(ItemDialogs, NamesAreStoredWholeAndShownCut) {
    struct Case {
        const char* command;
        int row;
        int col;
        const char* prompt;
        std::string Worksheet::*text;
    };
    const Case cases[] = {
        {"1", 2, 10, "Enter Buyers Name; 30 Characters Max, Current entry is ",
         &Worksheet::buyerName},
        {"2", 2, 49, "Enter Sellers Name; 30 Characters Max, Current entry is ",
         &Worksheet::sellerName},
        {"3", 3, 12, "Enter Address; 30 Characters Max, Current Entry is ",
         &Worksheet::propertyAddress},
    };
    const std::string name = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmn";  // 40 characters
    for (const Case& c : cases) {
        WorksheetScenario s;
        // The command runs twice. The first pass stores the name; the second answers with an empty
        // entry, which keeps it and brings up a prompt with the new name as the current entry.
        s.run(std::string(c.command) + "\r" + name + "\r" + c.command + "\r\r");
        EXPECT_EQ(s.w().*c.text, name) << c.command;
        EXPECT_EQ(s.lastAt(c.row, c.col, 30), name.substr(0, 30)) << c.command;
        // The second time the prompt shows as much of the name as its field holds.
        const auto prompts = s.promptScreens();
        // Three command prompts are expected: before the first command, between the two and after
        // the second. The middle one, prompts[1], marks where the second pass begins.
        ASSERT_EQ(prompts.size(), 3u);
        const Screen* again = nullptr;
        const auto& frames = s.terminal.frames();
        for (const auto& frame : frames) {
            // Comparing addresses stands for comparing times here. It needs prompts[1] to point
            // into the same contiguous, ordered sequence of frames that the loop walks. Without
            // this condition the loop would stop at the first pass, where the name was not stored
            // yet.
            if (&frame.screen > prompts[1] && frame.screen.cursorRow() == c.row &&
                frame.screen.cursorCol() == c.col && frame.screen.cursorVisible()) {
                again = &frame.screen;
                break;
            }
        }
        ASSERT_NE(again, nullptr) << c.command;
        const std::string prompt = c.prompt;
        // The prompt and the name share the 80 columns of the row. The buyer's prompt is 55
        // characters long, so 25 letters fit, A to Y.
        EXPECT_EQ(rowUtf8(*again, 23), prompt + name.substr(0, 80 - prompt.size())) << c.command;
        // The last of the 30 columns is blank in the field colours although the stored name
        // reaches it, so the field is emptied for typing and the old text remains in the prompt
        // alone.
        EXPECT_EQ(again->at(c.row, c.col + 29), (Cell{' ', 1, 7})) << c.command;
    }
}

TEST(ItemDialogs, PercentagesAndTheirAmounts) {
    struct Case {
        const char* command;
        const char* seller;
        const char* buyer;
        int row;
        float Worksheet::*amountSeller;
        float Worksheet::*amountBuyer;
        float expectedSeller, expectedBuyer;
        // The line has one percentage cell for two percentages. In these cases it shows the larger
        // one: 1.5 against 0 gives 1.500, and -1 against 2 gives 2.000.
        const char* cell;
    };
    // Sale price 250000 with no down payment: a loan of 250000.
    const Case cases[] = {
        {"13", "1.5", "0", 10, &Worksheet::discountSeller, &Worksheet::discountBuyer, 3750, 0,
         "1.500"},
        {"13", "0", "2", 10, &Worksheet::discountSeller, &Worksheet::discountBuyer, 0, 5000,
         "2.000"},
        {"13", "-1", "2", 10, &Worksheet::discountSeller, &Worksheet::discountBuyer, -2500, 5000,
         "2.000"},
        {"14", "1", "0.5", 11, &Worksheet::loanOrigSeller, &Worksheet::loanOrigBuyer, 2500, 1250,
         "1.000"},
        {"10", "3", "2", 7, &Worksheet::brokerageSeller, &Worksheet::brokerageBuyer, 7500, 5000,
         "3.000"},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        s.w().salePrice = 250000;
        s.run(std::string(c.command) + "\r" + c.seller + "\r" + c.buyer + "\r");
        const std::string label = std::string(c.command) + " " + c.seller + " " + c.buyer;
        EXPECT_EQ(s.w().*c.amountSeller, c.expectedSeller) << label;
        EXPECT_EQ(s.w().*c.amountBuyer, c.expectedBuyer) << label;
        EXPECT_EQ(s.lastAt(c.row, 15, 5), c.cell) << label;
        // Each percentage is typed at the percentage cell while its amount cell is painted.
        const Screen* seller = s.waitingAt(c.row, 15);
        ASSERT_NE(seller, nullptr) << label;
        EXPECT_EQ(seller->at(c.row, 20).bg, 7) << label;
        // The buyer's amount cell at column 31 is still unpainted while the seller's percentage is
        // awaited, which shows whose turn it is although both percentages are typed at column 15.
        EXPECT_EQ(seller->at(c.row, 31).bg, 1) << label;
    }
}

TEST(ItemDialogs, PercentagePrompts) {
    struct Case {
        const char* command;
        std::string prompt;
    };
    // The three dialogs word the same 1.25 differently: as a percentage and as points with three
    // decimals, and for command 14 after a dollar sign with two.
    const Case cases[] = {
        {"10", promptRow("Enter % Multiplier - Current entry is      1.250 %", 15)},
        {"13", promptRow("Enter % Multiplier - Current entry is      1.250 points", 15)},
        {"14",
         promptRow("* FHA Allowable Cost - Enter % Multiplier - Current entry amount is $     1.25",
                   2)},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        // All three seller percentages are set in each pass, and the command picks which one is
        // shown. The buyer's are left alone, so a 1.25 in the prompt has to come from the seller's
        // field.
        s.w().brokeragePercentSeller = 1.25f;
        s.w().discountPointsSeller = 1.25f;
        s.w().loanOrigPercentSeller = 1.25f;
        s.run(std::string(c.command) + "\r\r\r");
        const auto* frame = s.frameWith(23, "Multiplier");
        ASSERT_NE(frame, nullptr) << c.command;
        EXPECT_EQ(rowUtf8(frame->screen, 23), c.prompt) << c.command;
    }
}

// The typed percentages are kept even when there is nothing to apply them to. The amounts come out
// as 0 and can be worked out later, once a price is entered.
TEST(ItemDialogs, BrokerageWithoutASalePriceIsZero) {
    WorksheetScenario s;
    s.run("10\r3\r2\r");
    EXPECT_EQ(s.w().brokeragePercentSeller, 3);
    EXPECT_EQ(s.w().brokeragePercentBuyer, 2);
    EXPECT_EQ(s.w().brokerageSeller, 0);
    EXPECT_EQ(s.w().brokerageBuyer, 0);
}

TEST(ItemDialogs, SalesPriceCarriesTheBrokerageAlong) {
    WorksheetScenario s;
    // Just the percentages are preset, not the amounts. Entering the price has to produce them: 6
    // % of 200000 is 12000 and 1 % is 2000.
    s.w().brokeragePercentSeller = 6;
    s.w().brokeragePercentBuyer = 1;
    s.run("5\r200000\r");
    const auto* frame = s.frameWith(23, "Enter Sales Price Amount");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(rowUtf8(frame->screen, 23),
              promptRow("Enter Sales Price Amount - Current entry amount is $      0.00", 12));
    EXPECT_NE(s.waitingAt(4, 17), nullptr);
    EXPECT_EQ(s.w().salePrice, 200000);
    EXPECT_EQ(s.w().brokerageSeller, 12000);
    EXPECT_EQ(s.w().brokerageBuyer, 2000);
    // The 20 columns span both amount cells: the seller's nine from column 20, two blanks, and the
    // buyer's nine from column 31.
    EXPECT_EQ(s.lastAt(7, 20, 20), " 12000.00    2000.00");
    EXPECT_EQ(s.lastAt(4, 16, 12), "   200000.00");
}

TEST(ItemDialogs, DownPaymentOfAConventionalAndOfAnFhaLoan) {
    WorksheetScenario conventional;
    conventional.w().salePrice = 80000;
    conventional.run("6\r5000\r");
    EXPECT_EQ(conventional.w().downPayment, 5000);
    // The typed amount is the whole down payment of a conventional loan, and the loan follows from
    // it: 80000 - 5000 = 75000.
    EXPECT_EQ(conventional.w().loanAmount, 75000);
    ASSERT_NE(conventional.frameWith(23, "Enter Down Payment Amount"), nullptr);
    EXPECT_EQ(rowUtf8(conventional.frameWith(23, "Enter Down Payment")->screen, 23),
              promptRow("Enter Down Payment Amount - Current entry amount is $     0.00", 10));
    EXPECT_NE(conventional.waitingAt(4, 45), nullptr);

    // Called on its own, to see the cell as the dialog leaves it.
    WorksheetScenario fha;
    fha.w().loanType = "2";
    fha.w().feeFinanced = "N";
    fha.w().salePrice = 80000;
    // This display pass works out the figures and has to come before the dialog, whose prompt
    // quotes the FHA minimum. For a price of 80000 that minimum is 3500.
    showWorksheetValues(fha.program);
    EXPECT_EQ(fha.w().fhaMinimumDown, 3500);
    // The keys are queued before the call because the dialog reads them while it runs. There is no
    // command number in front, since the command loop is not involved.
    fha.type("1000\r");
    downPaymentDialog(fha.program);
    const auto* frame = fha.frameWith(23, "Enter Additional Down Payment");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(rowUtf8(frame->screen, 23),
              " Enter Additional Down Payment Amount > FHA Minimum   -  FHA Minimum =  3500.00");
    EXPECT_NE(fha.waitingAt(4, 45), nullptr);
    // For an FHA loan the entry is stored as the part above the minimum, separate from the down
    // payment itself.
    EXPECT_EQ(fha.w().additionalDown, 1000);
    // The cell shows the down payment as it stood; the recalculation then adds the 1000.
    EXPECT_EQ(fha.at(4, 44, 10), "$  3500.00");
    EXPECT_EQ(fha.row(23), "");
    showWorksheetValues(fha.program);
    // The next display pass adds the two parts, 3500 + 1000 = 4500, and writes over the cell from
    // column 43, which also removes the dollar sign the dialog left at column 44.
    EXPECT_EQ(fha.w().downPayment, 4500);
    EXPECT_EQ(fha.at(4, 43, 11), "    4500.00");
}

TEST(ItemDialogs, LoanAmountHasNoPromptOfItsOwn) {
    WorksheetScenario s;
    s.run("7\r123456\r");
    const Screen* waiting = s.waitingAt(4, 70);
    ASSERT_NE(waiting, nullptr);
    // Row 23 still carries the command prompt while the loan cell waits for its amount; the help
    // line on row 25 does change.
    EXPECT_EQ(textAt(*waiting, 23, 27, 28), "Enter Choice and Press ENTER");
    EXPECT_EQ(rowUtf8(*waiting, 25), kHelp);
    EXPECT_EQ(waiting->at(4, 79).bg, 7);
    // No sale price is set in this test, and the typed loan amount survives the display pass that
    // follows the entry.
    EXPECT_EQ(s.w().loanAmount, 123456);
    EXPECT_EQ(s.lastAt(4, 69, 11), "  123456.00");
}

TEST(ItemDialogs, RateAndTermThenThePayment) {
    WorksheetScenario s;
    s.w().salePrice = 100000;
    s.run("8\r10\r100\r");
    ASSERT_NE(s.frameWith(23, "Enter Loan Interest Rate"), nullptr);
    EXPECT_EQ(rowUtf8(s.frameWith(23, "Enter Loan Interest Rate")->screen, 23),
              promptRow("Enter Loan Interest Rate, Current Interest Rate is     0.000", 8));
    EXPECT_EQ(rowUtf8(s.frameWith(23, "Enter Term of Loan")->screen, 23),
              promptRow("Enter Term of Loan, Current Term is   0", 9));
    EXPECT_NE(s.waitingAt(5, 10), nullptr);
    EXPECT_NE(s.waitingAt(5, 26), nullptr);
    EXPECT_EQ(s.w().interestRate, 10);
    EXPECT_EQ(s.w().termYears, 100);
    EXPECT_EQ(s.lastAt(5, 10, 5), "10.00");
    // A term of three digits uses up the space after the percent sign, so the two stand side by
    // side. This is the tightest fit the line has to hold.
    EXPECT_EQ(s.lastAt(5, 26, 4), "%100");
    // The payment is worked out at once, so the line shows it in the next pass: 833.33 interest
    // and 0.04 principal a month on 100000 at 10 % over 100 years.
    EXPECT_EQ(s.lastAt(21, 14, 19), "   0.04  Int 833.33");
}

TEST(ItemDialogs, FeeFinancedAnswerIsStoredAsTyped) {
    WorksheetScenario s;
    s.w().loanType = "1";  // a conventional loan keeps any answer as typed
    s.run("9\ry\r9\r\r");
    // The answer is stored in the case it was typed and survives the empty entry of the second
    // pass. The worksheet shows it as a capital, so display and field differ here on purpose.
    EXPECT_EQ(s.w().feeFinanced, "y");
    EXPECT_NE(s.waitingAt(5, 70), nullptr);
    const auto* frame = s.frameWith(23, "Is Mortgage Insurance Financed");
    ASSERT_NE(frame, nullptr);
    // The first display of the new worksheet answered "N".
    EXPECT_EQ(rowUtf8(frame->screen, 23),
              promptRow("Is Mortgage Insurance Financed Yes / No, Current entry is N", 10));
    EXPECT_EQ(s.lastAt(5, 70, 1), "Y");
}

TEST(ItemDialogs, MipEscrowOffersTwoMonthsOfTheEstimate) {
    struct Case {
        const char* loanType;
        const char* feeFinanced;
        float salePrice;
        float vaPercent;
        const char* estimate;
    };
    // The estimate grows in step with the loan, from 83.02 at 100000 to 166.04 at 200000. In the
    // VA case a calculation on the full 102000 would give about 84.68, so 83.02 shows that the
    // financed fee is taken off first.
    const Case cases[] = {
        {"1", "N", 100000, 0, "(Estimated $    83.02)"},
        {"1", "N", 200000, 0, "(Estimated $   166.04)"},
        // A VA loan of 102000 with its fee of 2000 financed: the estimate is on 100000.
        {"3", "Y", 100000, 2, "(Estimated $    83.02)"},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        s.w().loanType = c.loanType;
        s.w().feeFinanced = c.feeFinanced;
        s.w().salePrice = c.salePrice;
        s.w().pmiMipVaPercentBuyer = c.vaPercent;
        s.w().mipEscrowSeller = 5;
        // The empty seller entry keeps 5 and the buyer's amount is typed in full. The estimate is
        // merely shown: in the first case it reads 83.02 and the typed 166.04 is still what gets
        // stored.
        s.run("16\r\r166.04\r");
        const auto* frame = s.frameWith(23, "(Estimated");
        ASSERT_NE(frame, nullptr) << c.salePrice;
        EXPECT_EQ(
            rowUtf8(frame->screen, 23),
            std::string(" Enter Cost Amount - Current entry amount is $   5.00    ") + c.estimate)
            << c.salePrice;
        EXPECT_EQ(s.w().mipEscrowSeller, 5) << c.salePrice;
        EXPECT_EQ(s.w().mipEscrowBuyer, 166.04f) << c.salePrice;
        EXPECT_EQ(s.lastAt(13, 20, 20), "     5.00     166.04") << c.salePrice;
    }
}

TEST(ItemDialogs, OtherCostsWithTheirNames) {
    struct Case {
        const char* command;
        int row;
        const char* prompt;
        std::string Worksheet::*name;
        float Worksheet::*seller;
        float Worksheet::*buyer;
    };
    // The two prompts are almost the same, but one has a comma after Max and the other a full stop
    // and a capital E, so they cannot share a constant.
    const Case cases[] = {
        {"23", 10, "Enter Name of Cost, 15 Characters Max, Current entry is ",
         &Worksheet::otherCost1Name, &Worksheet::otherCost1Seller, &Worksheet::otherCost1Buyer},
        {"24", 11, "Enter Name of Cost, 15 Characters Max. Current Entry is ",
         &Worksheet::otherCost2Name, &Worksheet::otherCost2Seller, &Worksheet::otherCost2Buyer},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        s.w().*c.name = "Old name";
        s.run(std::string(c.command) + "\rCourier and Postage\r10\r20\r");
        EXPECT_EQ(rowUtf8(s.frameWith(23, "Enter Name of Cost")->screen, 23),
                  std::string(c.prompt) + "Old name")
            << c.command;
        const Screen* name = s.waitingAt(c.row, 45);
        ASSERT_NE(name, nullptr) << c.command;
        EXPECT_EQ(name->at(c.row, 59).bg, 7) << c.command;
        EXPECT_EQ(name->at(c.row, 60).bg, 1) << c.command;
        EXPECT_EQ(s.w().*c.name, "Courier and Postage") << c.command;
        EXPECT_EQ(s.w().*c.seller, 10) << c.command;
        EXPECT_EQ(s.w().*c.buyer, 20) << c.command;
        // The stored name has 19 characters and its cell 15, so the text is cut after "Pos". The
        // seller's cell starts right behind it at column 60 and the buyer's ends at column 79.
        EXPECT_EQ(s.lastAt(c.row, 45, 35), "Courier and Pos    10.00      20.00") << c.command;
    }
}

TEST(ItemDialogs, EarnestMoneyReducesTheCashToClose) {
    WorksheetScenario s;
    s.w().salePrice = 100000;
    s.w().downPayment = 10000;
    s.run("30\r500\r");
    EXPECT_EQ(rowUtf8(s.frameWith(23, "Enter Earnest Money")->screen, 23),
              promptRow("Enter Earnest Money Amount - Current entry amount is $     0.00", 10));
    EXPECT_EQ(s.w().earnestMoney, 500);
    EXPECT_EQ(s.lastAt(18, 71, 9), "   500.00");
    // Cash to close is the down payment less the earnest money, 10000 - 500 = 9500, as no other
    // costs are entered.
    EXPECT_EQ(s.lastAt(20, 69, 11), "    9500.00");
}

TEST(ItemDialogs, LoanType) {
    struct Case {
        const char* preset;
        const char* keys;  // after "4" ENTER
        const char* stored;
        const char* followUp;  // the further prompt on row 23, or nullptr
    };
    // Types 1 and 3 go on to ask for two percentages, the seller's skipped here with an empty
    // entry, while type 2 asks for a single one. The answers c and 4 end the dialog at once, and
    // so does an empty entry that keeps c.
    const Case cases[] = {
        {"1", "c\r", "c", nullptr},
        {"1", "4\r", "4", nullptr},
        {"c", "\r", "c", nullptr},
        {"1", "2\r3.8\r", "2", "Enter Mortgage Ins. multiplier in %"},
        {"3", "1\r\r0.5\r", "1", "Enter % PMI Multiplier"},
        {"1", "3\r\r2\r", "3", "Enter % VA Multiplier"},
    };
    for (const Case& c : cases) {
        WorksheetScenario s;
        s.w().loanType = c.preset;
        s.w().fhaMinimumDown = 1;
        s.w().additionalDown = 2;
        s.run(std::string("4\r") + c.keys);
        const Worksheet& w = s.w();
        EXPECT_EQ(w.loanType, c.stored) << c.keys;
        const auto* first = s.frameWith(23, "Enter Mortgage Loan Type");
        ASSERT_NE(first, nullptr) << c.keys;
        std::string current = c.preset;
        // The current entry is padded to 22 characters because textAt keeps trailing blanks. With
        // 13 blanks and 44 characters of text in front and one blank behind, that makes the full
        // 80 columns.
        current.resize(22, ' ');
        EXPECT_EQ(
            textAt(first->screen, 23, 1, 80),
            std::string(13, ' ') + "Enter Mortgage Loan Type - Current entry is " + current + " ")
            << c.keys;
        EXPECT_NE(s.waitingAt(3, 59), nullptr) << c.keys;
        if (c.followUp == nullptr) {
            // The first letter is left out so that the search catches both spellings, "multiplier"
            // and "Multiplier".
            EXPECT_EQ(s.frameWith(23, "ultiplier"), nullptr) << c.keys;
        } else {
            EXPECT_NE(s.frameWith(23, c.followUp), nullptr) << c.keys;
        }
    }
}

TEST(ItemDialogs, LoanTypeMarksAndWhatFollows) {
    WorksheetScenario fha;
    fha.run("4\r2\r3.8\r");
    EXPECT_EQ(fha.w().fhaMark, "X");
    // The FHA percentage has a field of its own, whereas the conventional and VA entries further
    // down end up in pmiMipVaPercentBuyer.
    EXPECT_EQ(fha.w().fhaMipPercent, 3.8f);
    EXPECT_EQ(rowUtf8(fha.frameWith(23, "Enter Mortgage Ins.")->screen, 23),
              " Enter Mortgage Ins. multiplier in % - Current entry amount is          0.00 %");
    const Screen* mip = fha.waitingAt(5, 74);
    ASSERT_NE(mip, nullptr);
    EXPECT_EQ(mip->at(5, 79).bg, 7);
    EXPECT_EQ(fha.lastAt(5, 74, 6), " 3.800");

    WorksheetScenario conventional;
    conventional.w().loanType = "3";
    // These values stand for what an FHA loan left behind. They are not zero, so the checks below
    // can show that changing to a conventional loan clears both.
    conventional.w().fhaMinimumDown = 1;
    conventional.w().additionalDown = 2;
    conventional.run("4\r1\r\r0.5\r");
    EXPECT_EQ(conventional.w().conventionalMark, "X");
    EXPECT_EQ(conventional.w().additionalDown, 0);
    EXPECT_EQ(conventional.w().fhaMinimumDown, 0);
    EXPECT_EQ(conventional.w().pmiMipVaPercentBuyer, 0.5f);

    WorksheetScenario va;
    va.run("4\r3\r\r2\r");
    EXPECT_EQ(va.w().vaMark, "X");
    EXPECT_EQ(va.w().conventionalMark, "");
    EXPECT_EQ(va.w().pmiMipVaPercentBuyer, 2);
}

}  // namespace
}  // namespace closewrite
