#include "model/recalculate.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace closewrite {
namespace {

// A step that fails is told of and the steps after it still run, as on the worksheet screen.
TEST(RecalculateWorksheet, AFailedStepIsToldOfAndTheRestRun) {
    Worksheet w;
    w.salePrice = 3e38f;
    w.downPayment = -3e38f;  // the loan, 6e38, does not fit a single
    w.loanAmount = 1000;
    w.discountPointsBuyer = 1;
    w.surveySeller = 250;
    std::vector<std::string> failures;
    recalculateWorksheet(w, TitleRateTable{},
                         [&](const Failure& failure) { failures.push_back(failure.what()); });
    EXPECT_EQ(failures, std::vector<std::string>{"result does not fit a single"});
    EXPECT_EQ(w.loanAmount, 1000);
    EXPECT_EQ(w.discountBuyer, 10);
    EXPECT_EQ(w.titlePaidBy, "N/A");
    EXPECT_EQ(w.totalSellersCost, 250);
    EXPECT_EQ(w.totalBuyersCost, 10);
}

TEST(RecalculateWorksheet, TheValuesAreSettledAsTheScreenSettlesThem) {
    Worksheet w;
    w.loanType = "3";
    w.feeFinanced = "y";
    w.salePrice = 200000;
    w.pmiMipVaPercentBuyer = 2;
    w.interestRate = 6;
    w.termYears = 30;
    w.titleInsuranceBuyer = 500;
    recalculateWorksheet(w, TitleRateTable{}, [](const Failure&) { FAIL(); });
    EXPECT_EQ(w.financedFee, 4000);
    EXPECT_EQ(w.loanAmount, 204000);
    EXPECT_EQ(w.vaMark, "X");
    EXPECT_EQ(w.titlePaidBy, "B");
    EXPECT_EQ(w.totalBuyersCost, 500);
    EXPECT_GT(w.totalMonthlyPayment, 1200);
}

}  // namespace
}  // namespace closewrite
