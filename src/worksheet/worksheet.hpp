#pragma once

#include <string>

namespace closewrite {

// The one record of the transaction being estimated. Every number is a float (amounts in dollars
// with cents as fraction; percent fields hold the percent itself, 2.5 meaning 2.5 %), every text
// is held as typed. Items are numbered 1 to 32 as on the worksheet screen; each cost item has a
// seller and a buyer column. At start-up every number is 0 and every text empty.
struct Worksheet {
    // Parties, property and loan (items 1 to 9).
    std::string buyerName;        // 1
    std::string sellerName;       // 2
    std::string propertyAddress;  // 3
    std::string loanType;         // 4: "1" conventional, "2" FHA, "3" VA, compared upper-cased
    float salePrice = 0;          // 5
    float downPayment = 0;        // 6; for FHA always fhaMinimumDown + additionalDown
    float loanAmount = 0;         // 7; includes financedFee when the fee is financed
    float interestRate = 0;       // 8: annual rate in percent
    float termYears = 0;          // 8
    std::string feeFinanced;      // 9: "Y" or "N", compared upper-cased
    float fhaMipPercent = 0;      // 9, 27: FHA up-front MIP in percent of the base loan
    // The up-front MIP, VA funding fee or PMI amount; added to loanAmount when financed. For FHA
    // not financed it holds the MIP the buyer pays in cash.
    float financedFee = 0;
    float additionalDown = 0;  // 6: FHA down payment above the FHA minimum

    // Cost items 10 to 29.
    float brokeragePercentSeller = 0;  // 10
    float brokeragePercentBuyer = 0;
    float brokerageSeller = 0;
    float brokerageBuyer = 0;
    float legalFeesSeller = 0;  // 11: sum of the legal and preparation detail
    float legalFeesBuyer = 0;
    float surveySeller = 0;  // 12
    float surveyBuyer = 0;
    float discountPointsSeller = 0;  // 13
    float discountPointsBuyer = 0;
    float discountSeller = 0;
    float discountBuyer = 0;
    float loanOrigPercentSeller = 0;  // 14
    float loanOrigPercentBuyer = 0;
    float loanOrigSeller = 0;
    float loanOrigBuyer = 0;
    float loanBalanceSeller = 0;  // 15: first + second mortgage
    float loanBalanceBuyer = 0;
    float mipEscrowSeller = 0;  // 16: the buyer amount holds two months of mortgage insurance
    float mipEscrowBuyer = 0;
    float inspectionsSeller = 0;  // 17: sum of the inspection detail
    float inspectionsBuyer = 0;
    float taxEscrowSeller = 0;  // 18
    float taxEscrowBuyer = 0;
    float titleInsuranceSeller = 0;  // 19: owner's policy
    float titleInsuranceBuyer = 0;   // 19: lender's policy
    float hazardEscrowSeller = 0;    // 20
    float hazardEscrowBuyer = 0;
    float transferFeeSeller = 0;  // 21
    float transferFeeBuyer = 0;
    float otherEscrowSeller = 0;  // 22: sum of the other-escrow detail
    float otherEscrowBuyer = 0;
    std::string otherCost1Name;  // 23
    float otherCost1Seller = 0;
    float otherCost1Buyer = 0;
    std::string otherCost2Name;  // 24
    float otherCost2Seller = 0;
    float otherCost2Buyer = 0;
    float creditReportSeller = 0;  // 25
    float creditReportBuyer = 0;
    float recordingSeller = 0;  // 26: sum of the recording, stamps and filing detail
    float recordingBuyer = 0;
    float pmiMipVaPercentSeller = 0;  // 27
    float pmiMipVaPercentBuyer = 0;
    float pmiMipVaSeller = 0;
    float pmiMipVaBuyer = 0;
    float appraisalSeller = 0;  // 28
    float appraisalBuyer = 0;
    float warrantySeller = 0;  // 29
    float warrantyBuyer = 0;

    // Deductions (items 30 and 31).
    float earnestMoney = 0;
    float sellerCredits = 0;  // creditTaxes + creditInterest + creditOther

    // Recording, stamps and filing (item 26); the rates are percents.
    float recordingFeeSeller = 0;
    float recordingFeeBuyer = 0;
    float deedStampRateSeller = 0;
    float deedStampRateBuyer = 0;
    float deedStampSeller = 0;
    float deedStampBuyer = 0;
    float noteStampRateSeller = 0;
    float noteStampRateBuyer = 0;
    float noteStampSeller = 0;
    float noteStampBuyer = 0;
    float notaryFeeSeller = 0;
    float notaryFeeBuyer = 0;
    float photoVideoFeeSeller = 0;
    float photoVideoFeeBuyer = 0;

    // Legal and preparation (item 11); the rates are percents.
    float taxServiceSeller = 0;
    float taxServiceBuyer = 0;
    float attorneyFeeSeller = 0;
    float attorneyFeeBuyer = 0;
    float underwritingSeller = 0;
    float underwritingBuyer = 0;
    float titleEndorsementSeller = 0;
    float titleEndorsementBuyer = 0;
    float intangibleTaxRateSeller = 0;
    float intangibleTaxRateBuyer = 0;
    float intangibleTaxSeller = 0;
    float intangibleTaxBuyer = 0;
    float assumptionFeeSeller = 0;
    float assumptionFeeBuyer = 0;
    float documentPrepSeller = 0;
    float documentPrepBuyer = 0;
    std::string legalOtherName;
    float legalOtherSeller = 0;
    float legalOtherBuyer = 0;

    // Mortgage balance (item 15).
    float firstMortgageSeller = 0;
    float firstMortgageBuyer = 0;
    float secondMortgageSeller = 0;
    float secondMortgageBuyer = 0;

    // Inspections (item 17).
    float termiteSeller = 0;
    float termiteBuyer = 0;
    float waterSepticSeller = 0;
    float waterSepticBuyer = 0;
    float propertyInspectionSeller = 0;
    float propertyInspectionBuyer = 0;
    float otherInspectionSeller = 0;
    float otherInspectionBuyer = 0;

    // Insurance escrow (item 20) and taxes (item 18).
    float yearlyInsuranceSeller = 0;
    float yearlyInsuranceBuyer = 0;
    float insuranceMonthsSeller = 0;
    float insuranceMonthsBuyer = 0;
    float yearlyTaxesSeller = 0;
    float yearlyTaxesBuyer = 0;
    float taxMonthsSeller = 0;
    float taxMonthsBuyer = 0;

    // Other escrow (item 22).
    float floodInsuranceSeller = 0;
    float floodInsuranceBuyer = 0;
    float interestEscrowSeller = 0;
    float interestEscrowBuyer = 0;
    std::string otherEscrow1Name;
    float otherEscrow1Seller = 0;
    float otherEscrow1Buyer = 0;
    std::string otherEscrow2Name;
    float otherEscrow2Seller = 0;
    float otherEscrow2Buyer = 0;

    // Seller's credits (item 31), one column.
    float creditTaxes = 0;
    float creditInterest = 0;
    float creditOther = 0;

    // Monthly payment.
    float monthlyPrincipalInterest = 0;
    float monthlyInterest = 0;   // interest part of the first payment
    float monthlyPrincipal = 0;  // principal part of the first payment
    float monthlyTaxes = 0;      // yearlyTaxesBuyer / 12
    float monthlyInsurance = 0;  // yearlyInsuranceBuyer / 12
    float monthlyMip = 0;        // FHA monthly mortgage insurance estimate
    float associationFee = 0;    // monthly assessments, added to the payment only
    float maintenanceFee = 0;
    float otherMonthlyFee = 0;
    float totalMonthlyPayment = 0;  // the worksheet's payment total
    float fhaTotalPayment = 0;      // the same sum as the FHA worksheet shows it

    // FHA acquisition figures.
    float fhaAppraisedValue = 0;
    float fhaMinimumDown = 0;
    float fhaAdjustedPrice = 0;
    float fhaMaximumMortgage = 0;
    // Working values: New keeps them and the net-sheet file does not hold them.
    float fhaAppraisalLimit = 0;
    std::string fhaLtvLabel;  // "98.75%" or "97.75%", goes with fhaAppraisalLimit

    // State.
    float titleModeSeller = 0;  // 0 none or deleted, 1 calculated from the rate table, 2 typed
    float titleModeBuyer = 0;
    std::string titlePaidBy;       // "S", "B" or "N/A"
    std::string conventionalMark;  // "X" or "": at most one of the three marks is "X"
    std::string fhaMark;
    std::string vaMark;

    // Totals and results.
    float totalSellersCost = 0;
    float totalBuyersCost = 0;
    float sellersNetProceeds = 0;
    float buyersCostAtClosing = 0;

    // Spare fields: no screen shows them and no calculation uses them; they keep the net-sheet
    // file's fixed layout and are carried from file to file as read. spareText34 never holds
    // anything: it is written empty and what is read in its place is discarded.
    float spareNumber1 = 0;
    float spareNumber2 = 0;
    float spareNumber3 = 0;
    float spareNumber4 = 0;
    float spareNumber5 = 0;
    float spareNumber6 = 0;
    float spareNumber7 = 0;
    std::string spareText1;
    std::string spareText2;
    std::string spareText3;
    std::string spareText4;
    std::string spareText5;
    std::string spareText6;
    std::string spareText7;
    std::string spareText8;
    std::string spareText9;
    std::string spareText10;
    std::string spareText11;
    std::string spareText12;
    std::string spareText13;
    std::string spareText14;
    std::string spareText15;
    std::string spareText16;
    std::string spareText17;
    std::string spareText18;
    std::string spareText19;
    std::string spareText20;
    std::string spareText21;
    std::string spareText22;
    std::string spareText23;
    std::string spareText24;
    std::string spareText25;
    std::string spareText26;
    std::string spareText27;
    std::string spareText28;
    std::string spareText29;
    std::string spareText30;
    std::string spareText31;
    std::string spareText32;
    std::string spareText33;
    std::string spareText34;
    std::string spareText35;
    std::string spareText36;
    std::string spareText37;
    std::string spareText38;
};

// Clears the record for a new transaction: every number to 0 except fhaAppraisalLimit, and the
// texts to empty except legalOtherName, otherEscrow1Name, otherEscrow2Name, fhaLtvLabel,
// spareText22 to spareText36 and spareText38, which keep their values.
void newWorksheet(Worksheet& worksheet);

}  // namespace closewrite
