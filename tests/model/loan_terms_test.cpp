/*
 * Checks how the loan figures of a worksheet follow from the sale price, the percents and the two
 * codes for loan type and fee answer. deriveLoanTerms settles the loan amount, the financed fee
 * and the marks in place, and the update functions then figure further amounts from them, so it
 * has to run first. Stamps and intangible tax are taken on loanAmount less financedFee,
 * origination and discount on the whole loanAmount. Floats are compared exactly, so a change in
 * the order or place of rounding can make a case fail.
 */
#include "model/loan_terms.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "model/loan_amounts.hpp"
#include "model/loan_type.hpp"

namespace closewrite {
namespace {

// One derivation: the inputs, then the fields expected after it. The buyer percent has its own
// expected value because a negative one is cleared to 0, while the seller percent and the down
// payment must stay as given.
struct DeriveCase {
    const char* name;
    const char* loanType;
    const char* feeFinanced;
    float salePrice, downPayment, percentSeller, percentBuyer;
    // Expected.
    const char* feeFinancedAfter;
    float loanAmount, financedFee, pmiMipVaSeller, pmiMipVaBuyer, percentBuyerAfter;
    const char* conventionalMark;
    const char* fhaMark;
    const char* vaMark;
};

// Before each case the item-27 amounts, the financed fee and the marks hold figures of an earlier
// derivation, so that what a case leaves alone shows.
constexpr float kOldSeller = 11.0f;
constexpr float kOldBuyer = 22.0f;

// Only the three codes exactly as stored name a loan; the text is never trimmed or read as a
// number.
TEST(WorksheetLoanType, OnlyTheThreeCodesNameALoan) {
    const std::pair<const char*, LoanType> cases[] = {
        {"1", LoanType::conventional}, {"2", LoanType::fha},      {"3", LoanType::va},
        {"", LoanType::unknown},       {"0", LoanType::unknown},  {"4", LoanType::unknown},
        {" 2", LoanType::unknown},     {"2 ", LoanType::unknown}, {"02", LoanType::unknown},
        {"2.0", LoanType::unknown},    {"F", LoanType::unknown},  {"12", LoanType::unknown},
    };
    for (const auto& [code, type] : cases) {
        Worksheet w;
        w.loanType = code;
        EXPECT_EQ(loanTypeOf(w), type) << '"' << code << '"';
        EXPECT_EQ(isFhaLoan(w), type == LoanType::fha) << '"' << code << '"';
    }
}

TEST(WorksheetLoanTerms, ConventionalAndVaCases) {
    // A pair of codes that fits no case is treated as conventional not financed: the answer
    // becomes "N" and the conventional mark is set, but loanType keeps its text, as with "4". When
    // not financed, a seller percent wins over a buyer percent, and the other side's amount is
    // left alone: 1 percent of 90000 gives the seller 900 and the buyer still holds 22.
    const DeriveCase cases[] = {
        {"empty codes are conventional not financed", "", "", 100000.0f, 10000.0f, 0.0f, 0.5f, "N",
         90000.0f, 0.0f, kOldSeller, 450.0f, 0.5f, "X", "", ""},
        {"conventional not financed, both percents: only the seller amount", "1", "N", 100000.0f,
         10000.0f, 1.0f, 0.5f, "N", 90000.0f, 0.0f, 900.0f, kOldBuyer, 0.5f, "X", "", ""},
        {"conventional not financed without percents", "1", "n", 100000.0f, 10000.0f, 0.0f, 0.0f,
         "N", 90000.0f, 0.0f, 0.0f, 0.0f, 0.0f, "X", "", ""},
        {"conventional financed without a buyer percent keeps marks and amounts", "1", "Y",
         100000.0f, 10000.0f, 0.0f, 0.0f, "Y", 90000.0f, 0.0f, kOldSeller, kOldBuyer, 0.0f, "", "",
         "X"},
        {"conventional financed with a negative percent clears it", "1", "Y", 100000.0f, 10000.0f,
         0.0f, -1.0f, "Y", 90000.0f, 0.0f, kOldSeller, kOldBuyer, 0.0f, "", "", "X"},
        {"conventional financed", "1", "y", 100000.0f, 10000.0f, 0.0f, 0.75f, "y", 90675.0f, 675.0f,
         0.0f, 0.0f, 0.75f, "X", "", ""},
        {"VA financed", "3", "Y", 100000.0f, 0.0f, 0.0f, 2.0f, "Y", 102000.0f, 2000.0f, 0.0f, 0.0f,
         2.0f, "", "", "X"},
        {"VA financed, rounded once", "3", "Y", 123456.78f, 4321.09f, 0.0f, 2.15f, "Y",
         121697.109375f, 2561.41748046875f, 0.0f, 0.0f, 2.15f, "", "", "X"},
        {"VA not financed", "3", "n", 100000.0f, 5000.0f, 0.0f, 1.25f, "n", 95000.0f, 0.0f,
         kOldSeller, 1187.5f, 1.25f, "", "", "X"},
        {"unknown loan type", "4", "Y", 100000.0f, 10000.0f, 0.0f, 0.0f, "N", 90000.0f, 0.0f, 0.0f,
         0.0f, 0.0f, "X", "", ""},
        {"FHA without a fee answer", "2", "", 100000.0f, 10000.0f, 0.0f, 0.0f, "N", 90000.0f, 0.0f,
         0.0f, 0.0f, 0.0f, "X", "", ""},
        {"a fee answer of more than the letter", "3", "yes", 100000.0f, 10000.0f, 0.0f, 0.0f, "N",
         90000.0f, 0.0f, 0.0f, 0.0f, 0.0f, "X", "", ""},
    };
    for (const DeriveCase& c : cases) {
        Worksheet w;
        w.loanType = c.loanType;
        w.feeFinanced = c.feeFinanced;
        w.salePrice = c.salePrice;
        w.downPayment = c.downPayment;
        w.loanAmount = 55555.0f;  // typed in item 7: overwritten
        w.pmiMipVaPercentSeller = c.percentSeller;
        w.pmiMipVaPercentBuyer = c.percentBuyer;
        w.pmiMipVaSeller = kOldSeller;
        w.pmiMipVaBuyer = kOldBuyer;
        w.financedFee = 33.0f;
        // This old mark must survive in the two conventional rows that are financed without a
        // positive buyer percent, although their loan type is "1".
        w.vaMark = "X";

        deriveLoanTerms(w, TitleRateTable{});

        EXPECT_EQ(w.feeFinanced, c.feeFinancedAfter) << c.name;
        EXPECT_EQ(w.loanType, c.loanType) << c.name;
        // A financed fee is added to the loan: 100000 less 10000 is 90000, 0.75 percent of that is
        // 675, and the loan becomes 90675. The item-27 amounts are then 0, so the fee is not
        // charged twice.
        EXPECT_EQ(w.loanAmount, c.loanAmount) << c.name;
        EXPECT_EQ(w.financedFee, c.financedFee) << c.name;
        EXPECT_EQ(w.pmiMipVaSeller, c.pmiMipVaSeller) << c.name;
        EXPECT_EQ(w.pmiMipVaBuyer, c.pmiMipVaBuyer) << c.name;
        EXPECT_EQ(w.pmiMipVaPercentBuyer, c.percentBuyerAfter) << c.name;
        EXPECT_EQ(w.pmiMipVaPercentSeller, c.percentSeller) << c.name;
        EXPECT_EQ(w.downPayment, c.downPayment) << c.name;
        EXPECT_EQ(w.conventionalMark, c.conventionalMark) << c.name;
        EXPECT_EQ(w.fhaMark, c.fhaMark) << c.name;
        EXPECT_EQ(w.vaMark, c.vaMark) << c.name;
    }
}

TEST(WorksheetLoanTerms, VaFinancedStampsAreFiguredOnTheLoanWithoutTheFee) {
    Worksheet w;
    w.loanType = "3";
    w.feeFinanced = "Y";
    w.salePrice = 100000.0f;
    w.pmiMipVaPercentBuyer = 2.0f;
    w.deedStampRateSeller = 0.1f;
    deriveLoanTerms(w, TitleRateTable{});
    updateLoanDependentAmounts(w);
    EXPECT_EQ(w.loanAmount, 102000.0f);
    // The rate is a percent of 102000 - 2000 = 100000, which gives 100; with the fee left in, it
    // would be 102.
    EXPECT_EQ(w.deedStampSeller, 100.0f);
    EXPECT_EQ(w.recordingSeller, 100.0f);
}

TEST(WorksheetLoanTerms, FhaLoanWithoutAFeeAnswerIsFhaNotFinancedFromTheSecondDerivation) {
    Worksheet w;
    w.loanType = "2";
    w.salePrice = 80000.0f;
    w.fhaMipPercent = 3.8f;
    deriveLoanTerms(w, TitleRateTable{});
    EXPECT_EQ(w.feeFinanced, "N");
    EXPECT_EQ(w.conventionalMark, "X");
    EXPECT_EQ(w.fhaMark, "");

    // Nothing is typed in between: the "N" stored by the first call is what lets the second one
    // find the FHA case.
    deriveLoanTerms(w, TitleRateTable{});
    EXPECT_EQ(w.conventionalMark, "");
    EXPECT_EQ(w.fhaMark, "X");
    EXPECT_EQ(w.loanAmount, 76500.0f);
    // For FHA the down payment is derived too, as 80000 - 76500, and the MIP is 3.8 percent of
    // 76500.
    EXPECT_EQ(w.downPayment, 3500.0f);
    EXPECT_EQ(w.pmiMipVaBuyer, 2907.0f);
}

TEST(WorksheetLoanAmounts, StampsTaxAndItemSumsOnTheBaseLoan) {
    // FHA paid in cash: financedFee holds the MIP, so the base is 76500 - 2907 = 73593.
    Worksheet w;
    w.loanAmount = 76500.0f;
    w.financedFee = 2907.0f;
    w.intangibleTaxRateSeller = 0.1f;
    w.intangibleTaxRateBuyer = 0.2f;
    w.deedStampRateSeller = 0.7f;
    w.deedStampRateBuyer = 0.35f;
    w.noteStampRateSeller = 0.15f;
    w.noteStampRateBuyer = 0.35f;
    w.taxServiceSeller = 60.5f;
    w.attorneyFeeSeller = 350.0f;
    w.underwritingSeller = 125.25f;
    w.titleEndorsementSeller = 40.0f;
    w.assumptionFeeSeller = 0.01f;
    w.legalOtherSeller = 75.75f;
    w.documentPrepSeller = 99.99f;
    w.taxServiceBuyer = 45.0f;
    w.attorneyFeeBuyer = -25.5f;
    w.documentPrepBuyer = 150.03f;
    w.recordingFeeSeller = 10.5f;
    w.notaryFeeSeller = 5.0f;
    w.photoVideoFeeSeller = 12.34f;
    w.recordingFeeBuyer = 36.5f;
    w.notaryFeeBuyer = 7.77f;

    updateLoanDependentAmounts(w);

    EXPECT_EQ(w.intangibleTaxSeller, 73.59300231933594f);
    EXPECT_EQ(w.intangibleTaxBuyer, 147.18600463867188f);
    // The legal fees include the intangible tax, so it has to be figured before the sum: the
    // seller's items come to 751.50 and the tax adds 73.593. A negative item, such as the buyer's
    // attorney fee, lowers its sum.
    EXPECT_EQ(w.legalFeesSeller, 825.093017578125f);
    EXPECT_EQ(w.legalFeesBuyer, 316.71600341796875f);
    EXPECT_EQ(w.deedStampSeller, 515.1510009765625f);
    EXPECT_EQ(w.deedStampBuyer, 257.57550048828125f);
    EXPECT_EQ(w.noteStampSeller, 110.3895034790039f);
    EXPECT_EQ(w.noteStampBuyer, 257.57550048828125f);
    // Both stamps go into the recording sum unrounded: 27.84 + 515.151 + 110.3895 is 653.3805.
    EXPECT_EQ(w.recordingSeller, 653.3804931640625f);
    EXPECT_EQ(w.recordingBuyer, 559.4210205078125f);
}

TEST(WorksheetLoanAmounts, DiscountAndOriginationOnTheFullLoan) {
    Worksheet w;
    w.loanAmount = 144485.0f;
    // A fee is set so that taking it off would show: 0.5 percent of 144485 is 722.425, but of
    // 142000 only 710.
    w.financedFee = 2485.0f;
    w.loanOrigPercentSeller = 0.5f;
    w.loanOrigPercentBuyer = 1.0f;
    w.discountPointsSeller = 1.375f;
    w.discountPointsBuyer = 2.25f;
    updateLoanPercentAmounts(w);
    EXPECT_EQ(w.loanOrigSeller, 722.4249877929688f);
    EXPECT_EQ(w.loanOrigBuyer, 1444.8499755859375f);
    EXPECT_EQ(w.discountSeller, 1986.668701171875f);
    EXPECT_EQ(w.discountBuyer, 3250.91259765625f);
}

}  // namespace
}  // namespace closewrite
