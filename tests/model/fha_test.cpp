/*
 * Checks the FHA side of the worksheet: minimum down payment, mortgage limits, the MIP financed or
 * paid in cash, title premiums and the monthly figures that follow. Most tests fill a Worksheet,
 * call fhaRecalculate once and compare fields exactly; the last goes through deriveLoanTerms,
 * which also settles the loan-type marks and the down payment. The fee can raise the loan and the
 * loan sets the title premium, so the figures take two passes, and several expected values depend
 * on which amount, with or without the fee, a step uses.
 */
#include "model/fha.hpp"

#include <gtest/gtest.h>

#include <string>

#include "model/loan_terms.hpp"

namespace closewrite {
namespace {

// Sale price 80000 with buyer FHA-allowable costs of 1500 in total, MIP 3.8 %, appraised at 81000,
// 10 % over 30 years.
Worksheet fhaAt80000(const char* feeFinanced) {
    // The four buyer costs add up to 1500, so the adjusted price is 81500. The minimum down is 3 %
    // of the first 25000 of the sale price plus 5 % of the other 55000: 750 + 2750 = 3500, which
    // leaves a base loan of 76500.
    Worksheet w;
    w.loanType = "2";
    w.feeFinanced = feeFinanced;
    w.salePrice = 80000.0f;
    w.surveyBuyer = 300.0f;
    w.creditReportBuyer = 50.0f;
    w.recordingFeeBuyer = 750.0f;
    w.appraisalBuyer = 400.0f;
    w.fhaMipPercent = 3.8f;
    w.fhaAppraisedValue = 81000.0f;
    w.interestRate = 10.0f;
    w.termYears = 30.0f;
    return w;
}

struct FhaCase {
    const char* name;
    const char* feeFinanced;
    // Together with feeFinanced this is the input of a case; the members below hold what the
    // worksheet must show afterwards.
    float pmiMipVaPercentSeller;
    // Expected.
    float loanAmount, financedFee, pmiMipVaSeller, pmiMipVaBuyer, pmiMipVaPercentBuyer;
    float monthlyMip, monthlyPrincipalInterest, totalBuyersCost, buyersCostAtClosing;
};

TEST(WorksheetFha, FinancedAndCashMip) {
    // MIP is 3.8 % of 76500 = 2907. Financed, it raises the loan to 79407; in cash, it raises the
    // buyer's costs from 1500 to 4407. With a seller percent of 1 the seller pays 765 and no MIP
    // is charged. The fee answer works in either letter case.
    const FhaCase cases[] = {
        {"financed", "Y", 0.0f, 79407.0f, 2907.0f, 0.0f, 0.0f, 0.0f, 31.7f, 696.853271484375f,
         1500.0f, 5000.0f},
        // The MIP paid in cash is a buyer cost, and the monthly MIP is figured without it.
        {"paid in cash", "N", 0.0f, 76500.0f, 2907.0f, 0.0f, 2907.0f, 3.8f, 30.5f,
         671.3422241210938f, 4407.0f, 7907.0f},
        // A seller percent makes the seller pay a share of the loan instead of the MIP.
        {"seller percent", "n", 1.0f, 76500.0f, 0.0f, 765.0f, 0.0f, 0.0f, 31.7f, 671.3422241210938f,
         1500.0f, 5000.0f},
    };
    for (const FhaCase& c : cases) {
        Worksheet w = fhaAt80000(c.feeFinanced);
        w.pmiMipVaPercentSeller = c.pmiMipVaPercentSeller;
        w.conventionalMark = "X";
        fhaRecalculate(w, TitleRateTable{});

        EXPECT_EQ(w.fhaAdjustedPrice, 81500.0f) << c.name;
        EXPECT_EQ(w.fhaMinimumDown, 3500.0f) << c.name;
        // 97 % of the first 25000 and 95 % of the other 56500 make 77925, taken down to a multiple
        // of 50.
        EXPECT_EQ(w.fhaMaximumMortgage, 77900.0f) << c.name;
        EXPECT_EQ(w.fhaAppraisalLimit, 79177.5f) << c.name;
        EXPECT_EQ(w.fhaLtvLabel, "97.75%") << c.name;
        EXPECT_EQ(w.downPayment, 3500.0f) << c.name;
        EXPECT_EQ(w.loanAmount, c.loanAmount) << c.name;
        EXPECT_EQ(w.financedFee, c.financedFee) << c.name;
        EXPECT_EQ(w.pmiMipVaSeller, c.pmiMipVaSeller) << c.name;
        EXPECT_EQ(w.pmiMipVaBuyer, c.pmiMipVaBuyer) << c.name;
        EXPECT_EQ(w.pmiMipVaPercentBuyer, c.pmiMipVaPercentBuyer) << c.name;
        EXPECT_EQ(w.monthlyMip, c.monthlyMip) << c.name;
        EXPECT_EQ(w.monthlyPrincipalInterest, c.monthlyPrincipalInterest) << c.name;
        // No taxes, insurance or escrow are entered, so the total equals principal and interest;
        // monthlyMip is not part of it.
        EXPECT_EQ(w.fhaTotalPayment, c.monthlyPrincipalInterest) << c.name;
        EXPECT_EQ(w.totalBuyersCost, c.totalBuyersCost) << c.name;
        // Costs plus the down payment of 3500, as no earnest money was paid.
        EXPECT_EQ(w.buyersCostAtClosing, c.buyersCostAtClosing) << c.name;
        EXPECT_EQ(w.fhaMark, "X") << c.name;
        EXPECT_EQ(w.vaMark, "") << c.name;
        EXPECT_EQ(w.conventionalMark, "X") << c.name;  // left to the loan-type derivation
        EXPECT_EQ(w.totalMonthlyPayment, 0.0f) << c.name;
    }
}

TEST(WorksheetFha, SmallSalePriceTakesThreePercentAndTheHigherLimit) {
    Worksheet w;
    w.feeFinanced = "Y";
    w.salePrice = 45000.0f;
    w.surveyBuyer = 1000.0f;  // adjusted price 46000
    w.fhaAppraisedValue = 46000.0f;
    fhaRecalculate(w, TitleRateTable{});
    // 3 % of the whole 45000, without the 5 % share that the 80000 price carries.
    EXPECT_EQ(w.fhaMinimumDown, 1350.0f);
    EXPECT_EQ(w.fhaAdjustedPrice, 46000.0f);
    EXPECT_EQ(w.fhaMaximumMortgage, 44600.0f);  // 0.97 x 46000 = 44620, down to $50
    EXPECT_EQ(w.fhaAppraisalLimit, 45425.0f);
    EXPECT_EQ(w.fhaLtvLabel, "98.75%");
    EXPECT_EQ(w.loanAmount, 43650.0f);
    EXPECT_EQ(w.monthlyPrincipalInterest, 0.0f);  // no rate: the payment stays
}

TEST(WorksheetFha, TwoPassesWithTheBuyerTitlePremiumOnTheLoan) {
    Worksheet w;
    w.loanType = "2";
    w.feeFinanced = "y";
    w.salePrice = 150000.0f;
    w.additionalDown = 1000.0f;
    w.fhaMipPercent = 1.75f;
    w.titleModeBuyer = 1;
    w.titleModeSeller = 1;  // with both calculated only the buyer premium follows
    w.titleInsuranceSeller = 123.45f;
    w.loanOrigPercentBuyer = 1.0f;
    w.deedStampRateBuyer = 0.35f;
    w.intangibleTaxRateBuyer = 0.2f;
    w.surveyBuyer = 275.5f;
    w.appraisalBuyer = 350.0f;
    w.attorneyFeeBuyer = 400.0f;
    w.mipEscrowBuyer = 101.0f;
    w.earnestMoney = 2000.0f;
    w.monthlyTaxes = 150.25f;
    w.monthlyInsurance = 48.5f;
    w.associationFee = 25.0f;
    w.interestRate = 6.5f;
    w.termYears = 30.0f;
    w.fhaAppraisedValue = 151000.0f;
    w.pmiMipVaPercentSeller = 2.0f;  // cleared when the fee is financed
    w.pmiMipVaSeller = 99.0f;

    fhaRecalculate(w, TitleRateTable{});

    EXPECT_EQ(w.loanAmount, 144485.0f);  // base 142000 + MIP 2485
    EXPECT_EQ(w.financedFee, 2485.0f);
    EXPECT_EQ(w.titleInsuranceBuyer, 436.25f);  // on 144,500, not 450 on the sale price
    EXPECT_EQ(w.titleInsuranceSeller, 123.45f);
    EXPECT_EQ(w.loanOrigBuyer, 1444.8499755859375f);
    EXPECT_EQ(w.deedStampBuyer, 497.0f);
    EXPECT_EQ(w.intangibleTaxBuyer, 284.0f);
    // Attorney fee 400 plus the intangible tax of 284.
    EXPECT_EQ(w.legalFeesBuyer, 684.0f);
    EXPECT_EQ(w.recordingBuyer, 497.0f);
    // 153687.60 in allowable costs and price, with the amounts of the first pass.
    EXPECT_EQ(w.fhaAdjustedPrice, 153650.0f);
    EXPECT_EQ(w.fhaMinimumDown, 7000.0f);
    EXPECT_EQ(w.fhaMaximumMortgage, 146450.0f);
    EXPECT_EQ(w.fhaAppraisalLimit, 147602.5f);
    // Minimum down 7000 plus the additional 1000; it is this sum that brings 150000 to the base
    // loan of 142000.
    EXPECT_EQ(w.downPayment, 8000.0f);
    // Includes the MIP escrow of 101, which the adjusted price leaves out: its costs come to
    // 3687.60.
    EXPECT_EQ(w.totalBuyersCost, 3788.60009765625f);
    EXPECT_EQ(w.totalSellersCost, 123.45f);
    // 3788.60 in costs plus 8000 down, less 2000 earnest money.
    EXPECT_EQ(w.buyersCostAtClosing, 9788.599609375f);
    EXPECT_EQ(w.monthlyMip, 58.9f);
    EXPECT_EQ(w.monthlyPrincipalInterest, 913.2434692382812f);
    EXPECT_EQ(w.monthlyInterest, 782.6270751953125f);
    EXPECT_EQ(w.monthlyPrincipal, 130.61639404296875f);
    // Principal and interest 913.24, taxes 150.25, insurance 48.50 and association fee 25 come to
    // 1136.99; the other 50.50 is half of mipEscrowBuyer, not the 58.90 in monthlyMip.
    EXPECT_EQ(w.fhaTotalPayment, 1187.493408203125f);
    EXPECT_EQ(w.pmiMipVaSeller, 0.0f);
    EXPECT_EQ(w.pmiMipVaPercentSeller, 0.0f);
}

// A premium the table cannot give must leave the old amount in place, and the seller's total still
// counts it.
TEST(WorksheetFha, TitleAmountsBeyondTheTableStay) {
    Worksheet w;
    w.feeFinanced = "Y";
    w.salePrice = 12000000.0f;
    w.titleModeSeller = 1;
    w.titleInsuranceSeller = 777.0f;
    fhaRecalculate(w, TitleRateTable{});
    EXPECT_EQ(w.titleInsuranceSeller, 777.0f);
    EXPECT_EQ(w.totalSellersCost, 777.0f);
}

// The loan is taken to the nearest hundred before the premium is looked up: 79,407 goes down to
// 79,400 here, 144,485 went up to 144,500 above. Mode 2 keeps the buyer's own 10.
TEST(WorksheetFha, SellerPremiumFollowsTheLoanWhenOnlyItIsCalculated) {
    Worksheet w = fhaAt80000("Y");
    w.titleModeSeller = 1;
    w.titleModeBuyer = 2;
    w.titleInsuranceBuyer = 10.0f;
    fhaRecalculate(w, TitleRateTable{});
    // Pass 2 on 79,407, rounded to 79,400: 79400 x 4 / 1000 + 25.
    EXPECT_EQ(w.titleInsuranceSeller, 342.6f);
    EXPECT_EQ(w.titleInsuranceBuyer, 10.0f);
}

TEST(WorksheetFha, DerivationSettlesTheMarksAndTheDownPayment) {
    const struct {
        const char* feeFinanced;
        float pmiMipVaSeller, pmiMipVaBuyer, pmiMipVaPercentBuyer, financedFee;
    } cases[] = {
        {"Y", 0.0f, 0.0f, 0.0f, 2907.0f},
        {"N", 0.0f, 2907.0f, 3.8f, 2907.0f},
    };
    for (const auto& c : cases) {
        Worksheet w = fhaAt80000(c.feeFinanced);
        // The down payment and both marks start out wrong on purpose, so the checks show that the
        // derivation replaces them.
        w.downPayment = 1.0f;
        w.conventionalMark = "X";
        w.vaMark = "X";
        deriveLoanTerms(w, TitleRateTable{});
        EXPECT_EQ(w.downPayment, 3500.0f) << c.feeFinanced;
        EXPECT_EQ(w.pmiMipVaSeller, c.pmiMipVaSeller) << c.feeFinanced;
        EXPECT_EQ(w.pmiMipVaBuyer, c.pmiMipVaBuyer) << c.feeFinanced;
        EXPECT_EQ(w.pmiMipVaPercentBuyer, c.pmiMipVaPercentBuyer) << c.feeFinanced;
        // The fee stays at 2907 even when it is paid in cash, so this field alone does not tell
        // whether the loan includes it.
        EXPECT_EQ(w.financedFee, c.financedFee) << c.feeFinanced;
        EXPECT_EQ(w.conventionalMark, "") << c.feeFinanced;
        EXPECT_EQ(w.fhaMark, "X") << c.feeFinanced;
        EXPECT_EQ(w.vaMark, "") << c.feeFinanced;
    }
}

}  // namespace
}  // namespace closewrite
