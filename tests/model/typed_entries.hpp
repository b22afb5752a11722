#pragma once

#include <initializer_list>
#include <string>
#include <vector>

// Worksheets of each loan (conventional, FHA with the fee financed and in cash, VA) as a list of
// entries by field name, each with the keys that type it at the worksheet screen.

namespace closewrite::testing {

// One entry, and the keys that type it at the worksheet's command prompt, ENTER alone at the
// other entries of its dialog or screen.
struct Typed {
    const char* field;
    const char* value;
    std::string keys;
};

inline std::string enters(int count) {
    return std::string(static_cast<std::size_t>(count), '\r');
}

struct Case {
    const char* name;
    std::vector<Typed> entries;
};

inline const std::vector<Typed> kCostEntries = {
    {"buyerName", "PAT BUYER WITH A NAME LONGER THAN THIRTY",
     "1\rPAT BUYER WITH A NAME LONGER THAN THIRTY\r"},
    {"sellerName", "SAM SELLER", "2\rSAM SELLER\r"},
    {"propertyAddress", "12 ELM STREET", "3\r12 ELM STREET\r"},
    {"interestRate", "6.5", "8\r6.5\r\r"},
    {"termYears", "30", "8\r\r30\r"},
    {"brokeragePercentSeller", "6", "10\r6\r\r"},
    {"surveyBuyer", "350", "12\r\r350\r"},
    {"discountPointsSeller", ".5", "13\r.5\r\r"},
    {"loanOrigPercentBuyer", "1", "14\r\r1\r"},
    {"mipEscrowBuyer", "150", "16\r\r150\r"},
    {"transferFeeSeller", "12abc", "21\r12abc\r\r"},
    {"transferFeeBuyer", "1,250.50", "21\r\r1,250.50\r"},
    {"otherCost1Name", "HOA LETTER", "23\rHOA LETTER\r\r\r"},
    {"otherCost1Seller", "75", "23\r\r75\r\r"},
    {"otherCost2Buyer", "-20", "24\r\r\r-20\r"},
    {"creditReportBuyer", "55", "25\r\r55\r"},
    {"appraisalBuyer", "450", "28\r\r450\r"},
    {"warrantySeller", "300", "29\r300\r\r"},
    {"earnestMoney", "5000", "30\r5000\r"},
};

// The detail screens: yearly figures and months of the escrows, a stamp and a tax at a rate, the
// named lines, the balances, inspections, credits and monthly fees.
inline const std::vector<Typed> kDetailEntries = {
    {"recordingFeeBuyer", "60", "26\r\r60\r" + enters(8) + "\r"},
    {"deedStampRateSeller", ".7", "26\r\r\r.7\r" + enters(7) + "\r"},
    {"noteStampRateBuyer", ".35", "26\r" + enters(5) + ".35\r" + enters(4) + "\r"},
    {"notaryFeeSeller", "10", "26\r" + enters(6) + "10\r" + enters(3) + "\r"},
    {"yearlyTaxesBuyer", "3600", "18\r\r3600\r\r\r\r"},
    {"taxMonthsBuyer", "2", "18\r\r\r\r2\r\r"},
    {"yearlyTaxesSeller", "1200", "18\r1200\r\r\r\r\r"},
    {"taxMonthsSeller", "3", "18\r\r\r3\r\r\r"},
    {"yearlyInsuranceBuyer", "1320", "20\r\r1320\r\r\r\r"},
    {"insuranceMonthsBuyer", "2", "20\r\r\r\r2\r\r"},
    {"taxServiceSeller", "50", "11\r50\r" + enters(16) + "\r"},
    {"intangibleTaxRateBuyer", ".2", "11\r" + enters(9) + ".2\r" + enters(7) + "\r"},
    {"legalOtherName", "COURIER", "11\r" + enters(14) + "COURIER\r\r\r\r"},
    {"legalOtherBuyer", "35", "11\r" + enters(16) + "35\r\r"},
    {"firstMortgageSeller", "98000", "15\r98000\r\r\r\r\r"},
    {"secondMortgageSeller", "$1,000", "15\r\r\r$1,000\r\r\r"},
    {"termiteBuyer", "85", "17\r\r85\r" + enters(6) + "\r"},
    {"otherEscrow1Name", "HOA DUES", "22\r" + enters(4) + "HOA DUES\r" + enters(5) + "\r"},
    {"otherEscrow1Buyer", "240", "22\r" + enters(6) + "240\r" + enters(3) + "\r"},
    {"creditTaxes", "1200", "31\r1200\r\r\r\r"},
    {"associationFee", "45", "32\r45\r\r\r\r"},
};

inline std::vector<Typed> joined(std::initializer_list<std::vector<Typed>> parts) {
    std::vector<Typed> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

inline const Case kCases[] = {
    {"conventional", joined({{{"loanType", "1", "4\r1\r\r\r"},
                              {"salePrice", "250000", "5\r250000\r"},
                              {"downPayment", "50000", "6\r50000\r"},
                              {"feeFinanced", "N", "9\rN\r"},
                              {"pmiMipVaPercentBuyer", "0.5", "27\r\r0.5\r"},
                              {"loanAmount", "190000", "7\r190000\r"},
                              {"titleInsuranceSeller", "auto", "19\rA\rS\r\r"},
                              {"titleInsuranceBuyer", "auto", "19\rA\rS\rB\r"}},
                             kCostEntries,
                             kDetailEntries})},
    {"FHA, fee financed", joined({{{"loanType", "2", "4\r2\r\r"},
                                   {"fhaMipPercent", "1.75", "4\r\r1.75\r"},
                                   {"feeFinanced", "y", "9\ry\r"},
                                   {"salePrice", "180000", "5\r180000\r\r"},
                                   {"fhaAppraisedValue", "182500", "fha\r\t\r182500\r\r\x1b"},
                                   {"additionalDown", "1500", "6\r1500\r"}},
                                  kCostEntries,
                                  kDetailEntries,
                                  {{"titleInsuranceBuyer", "auto", "19\rA\r\rB\r"},
                                   {"salePrice", "185000", "5\r185000\r\r"}}})},
    {"FHA, MIP in cash", joined({{{"loanType", "2", "4\r2\r\r"},
                                  {"feeFinanced", "N", "9\rN\r"},
                                  {"fhaMipPercent", "1.75", "4\r\r1.75\r"},
                                  {"salePrice", "180000", "5\r180000\r\r"},
                                  {"pmiMipVaPercentSeller", "0", "27\r0\r\r"},
                                  {"additionalDown", "-100", "6\r-100\r"}},
                                 kCostEntries,
                                 {{"titleInsuranceSeller", "900", "19\rM\r900\r\r"},
                                  {"titleInsuranceBuyer", "450", "19\rM\r\r450\r"}}})},
    {"VA", joined({{{"loanType", "3", "4\r3\r\r\r"},
                    {"pmiMipVaPercentBuyer", "2.15", "27\r\r2.15\r"},
                    {"feeFinanced", "Y", "9\rY\r"},
                    {"salePrice", "300000", "5\r300000\r"},
                    {"downPayment", "0", "6\r0\r"},
                    {"additionalDown", "2000", "fha\r\t\r\r2000\r\x1b"}},
                   kDetailEntries,
                   {{"titleInsuranceSeller", "auto", "19\rA\rS\r\r"},
                    {"titleInsuranceSeller", "None", "19\rA\r\r\r"},
                    {"titleInsuranceBuyer", "AUTO", "19\rA\r\rB\r"}}})},
};

}  // namespace closewrite::testing
