/*
 * Test data that pairs entries of the loan worksheet with the keystrokes that type them, so that
 * one list can serve both as values by field name and as a keyboard script. The constant lists
 * hold groups of entries, and atDetail builds the longer scripts from an item, a position and a
 * count. The joined function strings the groups together into the cases of kCases at the bottom.
 * Order counts in a case: a field may come back later with another value, and the keys of some
 * entries depend on the loan type entered before them.
 */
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
    // A field name may occur more than once in a case, as salePrice does in the case with the FHA
    // fee financed, so a list of entries is a sequence and must not be turned into a map.
    const char* field;
    // This is text and not a number, so that input such as "12abc", "$1,000" or "1,250.50" stays
    // exactly as entered. It can differ from what the keys type: "auto" goes with the answers A
    // and S or B, and "None" with A followed by ENTER alone.
    const char* value;
    // The string is owned because many of the scripts are put together at start-up from
    // temporaries. In it \r is ENTER, \t is TAB and \x1b is ESC; the two scripts that open with
    // "fha" close with ESC instead of ENTER.
    std::string keys;
};

// A count of 0 gives an empty string, which atDetail relies on at the first and the last position.
// A negative count would turn into a huge size and make the string constructor throw, so a
// position has to lie between 1 and the count of its screen.
inline std::string enters(int count) {
    // The parentheses matter: braces would prefer the constructor that takes a list of characters
    // over the one that takes a count and a character.
    return std::string(static_cast<std::size_t>(count), '\r');
}

// The keys of an entry at a detail screen: the item, ENTER alone at the entries before the one at
// `position` (from 1) of the screen's `count`, the value, ENTER alone at the rest, then EXIT.
inline std::string atDetail(const char* item, int position, int count, const char* value) {
    // The item is wrapped in a string first because two character pointers cannot be added. For
    // example, item "31", position 2 of 3 and value "210" give "31\r", one ENTER to pass the first
    // entry, "210\r", one ENTER for the third entry and a last ENTER to leave: "31\r\r210\r\r\r".
    // Whatever the position, count + 1 ENTERs follow the one after the item.
    return std::string(item) + "\r" + enters(position - 1) + value + "\r" +
           enters(count - position) + "\r";
}

// One loan to enter from start to end, with its entries in the order of typing.
struct Case {
    const char* name;
    // The case owns copies of its entries, so lists shared by several cases, such as kCostEntries,
    // stay independent of it.
    std::vector<Typed> entries;
};

// Where an item has a column for each side, the seller's is asked first, so a buyer's entry starts
// with an ENTER that passes it: "12\r\r350\r" leaves the seller's survey alone and types 350 for
// the buyer. Items 23 and 24 ask for a name before the two amounts. Some values are awkward on
// purpose of coverage: a long name, a negative amount, a thousands comma and digits followed by
// letters.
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

// The other column of each cost and percent.
inline const std::vector<Typed> kOtherCostEntries = {
    {"brokeragePercentBuyer", "1.5", "10\r\r1.5\r"},
    {"surveySeller", "125", "12\r125\r\r"},
    {"discountPointsBuyer", ".25", "13\r\r.25\r"},
    {"loanOrigPercentSeller", "0.75", "14\r0.75\r\r"},
    {"mipEscrowSeller", "40", "16\r40\r\r"},
    {"otherCost1Buyer", "15", "23\r\r\r15\r"},
    {"otherCost2Name", "PEST LETTER", "24\rPEST LETTER\r\r\r"},
    {"otherCost2Seller", "22.5", "24\r\r22.5\r\r"},
    {"creditReportSeller", "18", "25\r18\r\r"},
    {"appraisalSeller", "95", "28\r95\r\r"},
    {"warrantyBuyer", "410", "29\r\r410\r"},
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

// Every other entry of each detail screen, at its place in the screen's pass.
inline const std::vector<Typed> kOtherDetailEntries = {
    {"taxServiceBuyer", "30", atDetail("11", 2, 17, "30")},
    {"attorneyFeeSeller", "400", atDetail("11", 3, 17, "400")},
    {"attorneyFeeBuyer", "250", atDetail("11", 4, 17, "250")},
    {"underwritingSeller", "90", atDetail("11", 5, 17, "90")},
    {"underwritingBuyer", "110", atDetail("11", 6, 17, "110")},
    {"titleEndorsementSeller", "25", atDetail("11", 7, 17, "25")},
    {"titleEndorsementBuyer", "35", atDetail("11", 8, 17, "35")},
    {"intangibleTaxRateSeller", ".15", atDetail("11", 9, 17, ".15")},
    {"assumptionFeeSeller", "60", atDetail("11", 11, 17, "60")},
    {"assumptionFeeBuyer", "70", atDetail("11", 12, 17, "70")},
    {"documentPrepSeller", "80", atDetail("11", 13, 17, "80")},
    {"documentPrepBuyer", "85", atDetail("11", 14, 17, "85")},
    {"legalOtherSeller", "12", atDetail("11", 16, 17, "12")},
    {"firstMortgageBuyer", "1500", atDetail("15", 2, 4, "1500")},
    {"secondMortgageBuyer", "700", atDetail("15", 4, 4, "700")},
    {"termiteSeller", "65", atDetail("17", 1, 8, "65")},
    {"waterSepticSeller", "150", atDetail("17", 3, 8, "150")},
    {"waterSepticBuyer", "175", atDetail("17", 4, 8, "175")},
    {"propertyInspectionSeller", "275", atDetail("17", 5, 8, "275")},
    {"propertyInspectionBuyer", "325", atDetail("17", 6, 8, "325")},
    {"otherInspectionSeller", "45", atDetail("17", 7, 8, "45")},
    {"otherInspectionBuyer", "55", atDetail("17", 8, 8, "55")},
    {"yearlyInsuranceSeller", "600", atDetail("20", 1, 4, "600")},
    {"insuranceMonthsSeller", "1", atDetail("20", 3, 4, "1")},
    {"floodInsuranceSeller", "80", atDetail("22", 1, 10, "80")},
    {"floodInsuranceBuyer", "420", atDetail("22", 2, 10, "420")},
    {"interestEscrowSeller", "33", atDetail("22", 3, 10, "33")},
    {"interestEscrowBuyer", "210.75", atDetail("22", 4, 10, "210.75")},
    {"otherEscrow1Seller", "14", atDetail("22", 6, 10, "14")},
    {"otherEscrow2Name", "SPECIAL LEVY", atDetail("22", 8, 10, "SPECIAL LEVY")},
    {"otherEscrow2Seller", "19", atDetail("22", 9, 10, "19")},
    {"otherEscrow2Buyer", "29", atDetail("22", 10, 10, "29")},
    {"recordingFeeSeller", "40", atDetail("26", 1, 10, "40")},
    {"deedStampRateBuyer", ".5", atDetail("26", 4, 10, ".5")},
    {"noteStampRateSeller", ".25", atDetail("26", 5, 10, ".25")},
    {"notaryFeeBuyer", "15", atDetail("26", 8, 10, "15")},
    {"photoVideoFeeSeller", "120", atDetail("26", 9, 10, "120")},
    {"photoVideoFeeBuyer", "130", atDetail("26", 10, 10, "130")},
    {"creditInterest", "210", atDetail("31", 2, 3, "210")},
    {"creditOther", "75.25", atDetail("31", 3, 3, "75.25")},
    {"maintenanceFee", "20", atDetail("32", 2, 3, "20")},
    {"otherMonthlyFee", "12.5", atDetail("32", 3, 3, "12.5")},
};

// Parts keep the order of the arguments and repeated fields are kept, since a later entry for a
// field is a new step of the script. The elements of an initializer list are const, so the entries
// are copied and the shared lists stay whole.
inline std::vector<Typed> joined(std::initializer_list<std::vector<Typed>> parts) {
    std::vector<Typed> all;
    // Inserting at the end puts each part behind the ones before it; an empty part adds nothing.
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The loan amount comes after the price and the down payment and is not their difference: 250000 -
// 50000 is 200000, while 190000 is typed. A test can thus tell an amount that was entered from one
// that was worked out. The script for the buyer's title insurance answers S again before B, unlike
// the FHA and VA scripts, which pass that question with ENTER alone.
inline const std::vector<Typed> kConventionalLoan = {
    {"loanType", "1", "4\r1\r\r\r"},
    {"salePrice", "250000", "5\r250000\r"},
    {"downPayment", "50000", "6\r50000\r"},
    {"feeFinanced", "N", "9\rN\r"},
    {"pmiMipVaPercentBuyer", "0.5", "27\r\r0.5\r"},
    {"loanAmount", "190000", "7\r190000\r"},
    {"titleInsuranceSeller", "auto", "19\rA\rS\r\r"},
    {"titleInsuranceBuyer", "auto", "19\rA\rS\rB\r"},
};

// This array must stay below the lists it joins, because they are initialized in the order of
// their definitions and an earlier place would copy lists not yet filled. Within a case the loan
// type comes first, and the scripts after it fit that type: the sale price takes one more ENTER
// for FHA ("5\r180000\r\r") than for the other loans. The case with the fee financed enters the
// price again at its end, so 185000 is the last value for that field, reached after all the costs
// are in.
inline const Case kCases[] = {
    {"conventional", joined({kConventionalLoan, kCostEntries, kDetailEntries})},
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
    {"conventional, every entry", joined({kConventionalLoan, kCostEntries, kOtherCostEntries,
                                          kDetailEntries, kOtherDetailEntries})},
};

}  // namespace closewrite::testing
