#pragma once

#include <string>
#include <utility>
#include <vector>

#include "worksheet/worksheet.hpp"

namespace closewrite::testing {

// A net-sheet file written by hand from the file layout: each field holds its place in the file
// (1 to 199), numbers as digits (a few in other forms the reader must take) and texts as "T"
// and the place. Lines end in CR LF.
inline const std::string kFixtureFile =
    "1,2,3.,4,5,6,7,8,9,10,11\r\n"
    "12,13,14,15,16,17,18,19,20,21,22\r\n"
    "23,24,25,26,27,28,29,30,31\r\n"
    "32,33,34,35,36,37,38,39,40\r\n"
    "41,42,43,4.4E+01, 45 ,46,47,48,49\r\n"
    "50,51,52,53,54,55,56,57,58\r\n"
    "59,60,\"T61\",\"T62\",\"T63\",\"T64\",\"T65\",\"T66\",\"T67\",\"T68\"\r\n"
    "69,70,71,72,73,74,75,76,77,78,79\r\n"
    "80,81,\"T82\",\"T83\",\"T84\",\"T85\",\"T86\",\"T87\",\"T88\",\"T89\",\"T90\",\"T91\","
    "\"T92\"\r\n"
    "\"T93\",\"T94\",\"T95\",\"T96\",\"T97\",\"T98\",\"T99\",\"T100\",\"T101\",\"T102\","
    "\"T103\"\r\n"
    "\"T104\",\"T105\",\"T106\",\"T107\",\"T108\",\"T109\",\"T110\"\r\n"
    "\"T111\",\"T112\",\"T113\",\"T114\",\"T115\",\"T116\",\"T117\"\r\n"
    "\"T118\",\"T119\",\"T120\",\"T121\",122,1.23D2,\"T124\",\"T125\",\"T126\",\"T127\"\r\n"
    "128,129,130,131,132,133,134,135,136,137,138,139,140,141,142,143,144,145\r\n"
    "146,147,148,149,150,151,152,153,154,155,156,157,158,159,160,161,162,163\r\n"
    "164,165,166,167,168,169,170,171,172,173,174,175,176,177,178,179,180,181\r\n"
    "182,183,184,185,186,187,188,189,190,191,192,193,194,195,196,197,198,199\r\n";

using W = Worksheet;

// The number fields of the fixture with their places, by line.
inline const std::vector<std::pair<float W::*, float>> kFixtureNumbers{
    {&W::earnestMoney, 1},
    {&W::warrantySeller, 2},
    {&W::recordingSeller, 3},
    {&W::creditReportSeller, 4},
    {&W::pmiMipVaSeller, 5},
    {&W::otherCost2Seller, 6},
    {&W::taxEscrowSeller, 7},
    {&W::otherEscrowSeller, 8},
    {&W::transferFeeSeller, 9},
    {&W::hazardEscrowSeller, 10},
    {&W::titleInsuranceSeller, 11},
    {&W::appraisalSeller, 12},
    {&W::otherCost1Seller, 13},
    {&W::inspectionsSeller, 14},
    {&W::mipEscrowSeller, 15},
    {&W::loanBalanceSeller, 16},
    {&W::loanOrigSeller, 17},
    {&W::discountSeller, 18},
    {&W::surveySeller, 19},
    {&W::legalFeesSeller, 20},
    {&W::brokerageSeller, 21},
    {&W::warrantyBuyer, 22},
    {&W::recordingBuyer, 23},
    {&W::creditReportBuyer, 24},
    {&W::pmiMipVaBuyer, 25},
    {&W::otherCost2Buyer, 26},
    {&W::taxEscrowBuyer, 27},
    {&W::otherEscrowBuyer, 28},
    {&W::transferFeeBuyer, 29},
    {&W::hazardEscrowBuyer, 30},
    {&W::titleInsuranceBuyer, 31},
    {&W::appraisalBuyer, 32},
    {&W::otherCost1Buyer, 33},
    {&W::inspectionsBuyer, 34},
    {&W::mipEscrowBuyer, 35},
    {&W::loanBalanceBuyer, 36},
    {&W::loanOrigBuyer, 37},
    {&W::discountBuyer, 38},
    {&W::surveyBuyer, 39},
    {&W::legalFeesBuyer, 40},
    {&W::brokerageBuyer, 41},
    {&W::totalSellersCost, 42},
    {&W::totalBuyersCost, 43},
    {&W::salePrice, 44},
    {&W::downPayment, 45},
    {&W::loanAmount, 46},
    {&W::sellersNetProceeds, 47},
    {&W::buyersCostAtClosing, 48},
    {&W::additionalDown, 49},
    {&W::fhaMinimumDown, 50},
    {&W::brokeragePercentSeller, 51},
    {&W::brokeragePercentBuyer, 52},
    {&W::discountPointsSeller, 53},
    {&W::discountPointsBuyer, 54},
    {&W::loanOrigPercentSeller, 55},
    {&W::loanOrigPercentBuyer, 56},
    {&W::pmiMipVaPercentSeller, 57},
    {&W::pmiMipVaPercentBuyer, 58},
    {&W::financedFee, 59},
    {&W::termYears, 60},
    {&W::interestRate, 69},
    {&W::fhaAppraisedValue, 70},
    {&W::spareNumber3, 71},
    {&W::fhaAdjustedPrice, 72},
    {&W::fhaMaximumMortgage, 73},
    {&W::monthlyPrincipalInterest, 74},
    {&W::spareNumber1, 75},
    {&W::fhaTotalPayment, 76},
    {&W::monthlyInsurance, 77},
    {&W::monthlyTaxes, 78},
    {&W::spareNumber2, 79},
    {&W::monthlyMip, 80},
    {&W::spareNumber4, 81},
    {&W::titleModeSeller, 122},
    {&W::titleModeBuyer, 123},
    {&W::recordingFeeSeller, 128},
    {&W::recordingFeeBuyer, 129},
    {&W::deedStampSeller, 130},
    {&W::deedStampBuyer, 131},
    {&W::noteStampSeller, 132},
    {&W::noteStampBuyer, 133},
    {&W::notaryFeeSeller, 134},
    {&W::notaryFeeBuyer, 135},
    {&W::photoVideoFeeSeller, 136},
    {&W::photoVideoFeeBuyer, 137},
    {&W::taxServiceSeller, 138},
    {&W::taxServiceBuyer, 139},
    {&W::attorneyFeeSeller, 140},
    {&W::attorneyFeeBuyer, 141},
    {&W::underwritingSeller, 142},
    {&W::underwritingBuyer, 143},
    {&W::titleEndorsementSeller, 144},
    {&W::titleEndorsementBuyer, 145},
    {&W::intangibleTaxSeller, 146},
    {&W::intangibleTaxBuyer, 147},
    {&W::assumptionFeeSeller, 148},
    {&W::assumptionFeeBuyer, 149},
    {&W::legalOtherSeller, 150},
    {&W::legalOtherBuyer, 151},
    {&W::firstMortgageSeller, 152},
    {&W::firstMortgageBuyer, 153},
    {&W::secondMortgageSeller, 154},
    {&W::secondMortgageBuyer, 155},
    {&W::termiteSeller, 156},
    {&W::termiteBuyer, 157},
    {&W::waterSepticSeller, 158},
    {&W::waterSepticBuyer, 159},
    {&W::propertyInspectionSeller, 160},
    {&W::propertyInspectionBuyer, 161},
    {&W::otherInspectionSeller, 162},
    {&W::otherInspectionBuyer, 163},
    {&W::floodInsuranceSeller, 164},
    {&W::floodInsuranceBuyer, 165},
    {&W::interestEscrowSeller, 166},
    {&W::interestEscrowBuyer, 167},
    {&W::otherEscrow1Seller, 168},
    {&W::otherEscrow1Buyer, 169},
    {&W::otherEscrow2Seller, 170},
    {&W::otherEscrow2Buyer, 171},
    {&W::yearlyTaxesSeller, 172},
    {&W::yearlyTaxesBuyer, 173},
    {&W::spareNumber5, 174},
    {&W::spareNumber6, 175},
    {&W::taxMonthsSeller, 176},
    {&W::taxMonthsBuyer, 177},
    {&W::yearlyInsuranceSeller, 178},
    {&W::yearlyInsuranceBuyer, 179},
    {&W::insuranceMonthsSeller, 180},
    {&W::insuranceMonthsBuyer, 181},
    {&W::creditTaxes, 182},
    {&W::totalMonthlyPayment, 183},
    {&W::creditInterest, 184},
    {&W::documentPrepSeller, 185},
    {&W::creditOther, 186},
    {&W::documentPrepBuyer, 187},
    {&W::sellerCredits, 188},
    {&W::fhaMipPercent, 189},
    {&W::associationFee, 190},
    {&W::maintenanceFee, 191},
    {&W::otherMonthlyFee, 192},
    {&W::spareNumber7, 193},
    {&W::deedStampRateSeller, 194},
    {&W::deedStampRateBuyer, 195},
    {&W::noteStampRateSeller, 196},
    {&W::noteStampRateBuyer, 197},
    {&W::intangibleTaxRateSeller, 198},
    {&W::intangibleTaxRateBuyer, 199},
};

// The text fields of the fixture with their places (spareText34, place 116, is not kept).
inline const std::vector<std::pair<std::string W::*, int>> kFixtureTexts{
    {&W::sellerName, 61},        {&W::buyerName, 62},         {&W::propertyAddress, 63},
    {&W::spareText1, 64},        {&W::otherCost1Name, 65},    {&W::feeFinanced, 66},
    {&W::otherCost2Name, 67},    {&W::loanType, 68},          {&W::spareText2, 82},
    {&W::spareText3, 83},        {&W::spareText4, 84},        {&W::spareText5, 85},
    {&W::spareText6, 86},        {&W::spareText7, 87},        {&W::spareText8, 88},
    {&W::spareText9, 89},        {&W::spareText10, 90},       {&W::spareText11, 91},
    {&W::spareText12, 92},       {&W::spareText13, 93},       {&W::spareText14, 94},
    {&W::spareText15, 95},       {&W::spareText16, 96},       {&W::spareText17, 97},
    {&W::spareText18, 98},       {&W::fhaMark, 99},           {&W::spareText19, 100},
    {&W::spareText20, 101},      {&W::conventionalMark, 102}, {&W::spareText21, 103},
    {&W::spareText22, 104},      {&W::spareText23, 105},      {&W::spareText24, 106},
    {&W::spareText25, 107},      {&W::spareText26, 108},      {&W::spareText27, 109},
    {&W::spareText28, 110},      {&W::spareText29, 111},      {&W::spareText30, 112},
    {&W::spareText31, 113},      {&W::spareText32, 114},      {&W::spareText33, 115},
    {&W::spareText35, 117},      {&W::spareText36, 118},      {&W::vaMark, 119},
    {&W::titlePaidBy, 120},      {&W::spareText37, 121},      {&W::legalOtherName, 124},
    {&W::otherEscrow1Name, 125}, {&W::otherEscrow2Name, 126}, {&W::spareText38, 127},
};

}  // namespace closewrite::testing
