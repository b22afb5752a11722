#pragma once

#include <string>
#include <utility>
#include <vector>

#include "model/worksheet.hpp"
#include "worksheet/worksheet_fields.hpp"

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
inline const std::vector<std::pair<NumberField, float>> kFixtureNumbers{
    {"earnestMoney", 1},
    {"warrantySeller", 2},
    {"recordingSeller", 3},
    {"creditReportSeller", 4},
    {"pmiMipVaSeller", 5},
    {"otherCost2Seller", 6},
    {"taxEscrowSeller", 7},
    {"otherEscrowSeller", 8},
    {"transferFeeSeller", 9},
    {"hazardEscrowSeller", 10},
    {"titleInsuranceSeller", 11},
    {"appraisalSeller", 12},
    {"otherCost1Seller", 13},
    {"inspectionsSeller", 14},
    {"mipEscrowSeller", 15},
    {"loanBalanceSeller", 16},
    {"loanOrigSeller", 17},
    {"discountSeller", 18},
    {"surveySeller", 19},
    {"legalFeesSeller", 20},
    {"brokerageSeller", 21},
    {"warrantyBuyer", 22},
    {"recordingBuyer", 23},
    {"creditReportBuyer", 24},
    {"pmiMipVaBuyer", 25},
    {"otherCost2Buyer", 26},
    {"taxEscrowBuyer", 27},
    {"otherEscrowBuyer", 28},
    {"transferFeeBuyer", 29},
    {"hazardEscrowBuyer", 30},
    {"titleInsuranceBuyer", 31},
    {"appraisalBuyer", 32},
    {"otherCost1Buyer", 33},
    {"inspectionsBuyer", 34},
    {"mipEscrowBuyer", 35},
    {"loanBalanceBuyer", 36},
    {"loanOrigBuyer", 37},
    {"discountBuyer", 38},
    {"surveyBuyer", 39},
    {"legalFeesBuyer", 40},
    {"brokerageBuyer", 41},
    {"totalSellersCost", 42},
    {"totalBuyersCost", 43},
    {"salePrice", 44},
    {"downPayment", 45},
    {"loanAmount", 46},
    {"sellersNetProceeds", 47},
    {"buyersCostAtClosing", 48},
    {"additionalDown", 49},
    {"fhaMinimumDown", 50},
    {"brokeragePercentSeller", 51},
    {"brokeragePercentBuyer", 52},
    {"discountPointsSeller", 53},
    {"discountPointsBuyer", 54},
    {"loanOrigPercentSeller", 55},
    {"loanOrigPercentBuyer", 56},
    {"pmiMipVaPercentSeller", 57},
    {"pmiMipVaPercentBuyer", 58},
    {"financedFee", 59},
    {"termYears", 60},
    {"interestRate", 69},
    {"fhaAppraisedValue", 70},
    {"spareNumber3", 71},
    {"fhaAdjustedPrice", 72},
    {"fhaMaximumMortgage", 73},
    {"monthlyPrincipalInterest", 74},
    {"spareNumber1", 75},
    {"fhaTotalPayment", 76},
    {"monthlyInsurance", 77},
    {"monthlyTaxes", 78},
    {"spareNumber2", 79},
    {"monthlyMip", 80},
    {"spareNumber4", 81},
    {"titleModeSeller", 122},
    {"titleModeBuyer", 123},
    {"recordingFeeSeller", 128},
    {"recordingFeeBuyer", 129},
    {"deedStampSeller", 130},
    {"deedStampBuyer", 131},
    {"noteStampSeller", 132},
    {"noteStampBuyer", 133},
    {"notaryFeeSeller", 134},
    {"notaryFeeBuyer", 135},
    {"photoVideoFeeSeller", 136},
    {"photoVideoFeeBuyer", 137},
    {"taxServiceSeller", 138},
    {"taxServiceBuyer", 139},
    {"attorneyFeeSeller", 140},
    {"attorneyFeeBuyer", 141},
    {"underwritingSeller", 142},
    {"underwritingBuyer", 143},
    {"titleEndorsementSeller", 144},
    {"titleEndorsementBuyer", 145},
    {"intangibleTaxSeller", 146},
    {"intangibleTaxBuyer", 147},
    {"assumptionFeeSeller", 148},
    {"assumptionFeeBuyer", 149},
    {"legalOtherSeller", 150},
    {"legalOtherBuyer", 151},
    {"firstMortgageSeller", 152},
    {"firstMortgageBuyer", 153},
    {"secondMortgageSeller", 154},
    {"secondMortgageBuyer", 155},
    {"termiteSeller", 156},
    {"termiteBuyer", 157},
    {"waterSepticSeller", 158},
    {"waterSepticBuyer", 159},
    {"propertyInspectionSeller", 160},
    {"propertyInspectionBuyer", 161},
    {"otherInspectionSeller", 162},
    {"otherInspectionBuyer", 163},
    {"floodInsuranceSeller", 164},
    {"floodInsuranceBuyer", 165},
    {"interestEscrowSeller", 166},
    {"interestEscrowBuyer", 167},
    {"otherEscrow1Seller", 168},
    {"otherEscrow1Buyer", 169},
    {"otherEscrow2Seller", 170},
    {"otherEscrow2Buyer", 171},
    {"yearlyTaxesSeller", 172},
    {"yearlyTaxesBuyer", 173},
    {"spareNumber5", 174},
    {"spareNumber6", 175},
    {"taxMonthsSeller", 176},
    {"taxMonthsBuyer", 177},
    {"yearlyInsuranceSeller", 178},
    {"yearlyInsuranceBuyer", 179},
    {"insuranceMonthsSeller", 180},
    {"insuranceMonthsBuyer", 181},
    {"creditTaxes", 182},
    {"totalMonthlyPayment", 183},
    {"creditInterest", 184},
    {"documentPrepSeller", 185},
    {"creditOther", 186},
    {"documentPrepBuyer", 187},
    {"sellerCredits", 188},
    {"fhaMipPercent", 189},
    {"associationFee", 190},
    {"maintenanceFee", 191},
    {"otherMonthlyFee", 192},
    {"spareNumber7", 193},
    {"deedStampRateSeller", 194},
    {"deedStampRateBuyer", 195},
    {"noteStampRateSeller", 196},
    {"noteStampRateBuyer", 197},
    {"intangibleTaxRateSeller", 198},
    {"intangibleTaxRateBuyer", 199},
};

// The text fields of the fixture with their places (spareText34, place 116, is not kept).
inline const std::vector<std::pair<TextField, int>> kFixtureTexts{
    {"sellerName", 61},        {"buyerName", 62},         {"propertyAddress", 63},
    {"spareText1", 64},        {"otherCost1Name", 65},    {"feeFinanced", 66},
    {"otherCost2Name", 67},    {"loanType", 68},          {"spareText2", 82},
    {"spareText3", 83},        {"spareText4", 84},        {"spareText5", 85},
    {"spareText6", 86},        {"spareText7", 87},        {"spareText8", 88},
    {"spareText9", 89},        {"spareText10", 90},       {"spareText11", 91},
    {"spareText12", 92},       {"spareText13", 93},       {"spareText14", 94},
    {"spareText15", 95},       {"spareText16", 96},       {"spareText17", 97},
    {"spareText18", 98},       {"fhaMark", 99},           {"spareText19", 100},
    {"spareText20", 101},      {"conventionalMark", 102}, {"spareText21", 103},
    {"spareText22", 104},      {"spareText23", 105},      {"spareText24", 106},
    {"spareText25", 107},      {"spareText26", 108},      {"spareText27", 109},
    {"spareText28", 110},      {"spareText29", 111},      {"spareText30", 112},
    {"spareText31", 113},      {"spareText32", 114},      {"spareText33", 115},
    {"spareText35", 117},      {"spareText36", 118},      {"vaMark", 119},
    {"titlePaidBy", 120},      {"spareText37", 121},      {"legalOtherName", 124},
    {"otherEscrow1Name", 125}, {"otherEscrow2Name", 126}, {"spareText38", 127},
};

}  // namespace closewrite::testing
