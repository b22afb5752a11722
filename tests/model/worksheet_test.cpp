/*
 * Checks the worksheet record through its lists of field names: that the names lead to distinct
 * places, that a new record is blank, and what newWorksheet keeps. The loops read and write fields
 * by name with at(), so a field added to a list is covered without new code, except for the
 * expected counts and the list of kept texts. The last test runs newWorksheet and then
 * deriveLoanTerms, in that order, to pin the terms that a blank worksheet leads to.
 */
#include "model/worksheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/loan_terms.hpp"
#include "model/title_rate_table.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace closewrite {
namespace {

// Fills every field with a value of its own: number i holds i + 1, text i holds "text i".
Worksheet distinctlyFilledWorksheet() {
    Worksheet w;
    for (std::size_t i = 0; i < kWorksheetNumbers.size(); ++i) {
        // Starting from 1 keeps each number apart from the 0 of a blank record, so a field that
        // was cleared can be told from one that was kept.
        at(w, kWorksheetNumbers[i]) = static_cast<float>(i + 1);
    }
    for (std::size_t i = 0; i < kWorksheetTexts.size(); ++i) {
        at(w, kWorksheetTexts[i]) = "text " + std::to_string(i);
    }
    return w;
}

// Whether the fields are distinct places of the record: setting one changes no other.
template <typename List, typename Value>
bool allDistinct(const List& list, Value set, Value unset) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A fresh record in each round keeps the value set in the round before from counting as a
        // match.
        Worksheet w;
        at(w, list[i]) = set;
        for (std::size_t j = 0; j < list.size(); ++j) {
            // The value must show up at field i and nowhere else. Two names for one place fail
            // here, because setting one also changes what the other reads.
            if ((at(w, list[j]) == set) != (j == i)) return false;
        }
        if (at(w, list[i]) == unset) return false;
    }
    return true;
}

TEST(WorksheetRecord, HoldsTheFieldsOfTheNetSheetFileAndTheWorkingValues) {
    // 147 numbers and 52 texts go to the file; monthlyPrincipal, monthlyInterest,
    // fhaAppraisalLimit and fhaLtvLabel do not.
    EXPECT_EQ(kWorksheetNumbers.size(), 150u);
    EXPECT_EQ(kWorksheetTexts.size(), 53u);
    EXPECT_TRUE(allDistinct(kWorksheetNumbers, 1.0f, 0.0f));
    EXPECT_TRUE(allDistinct(kWorksheetTexts, std::string("x"), std::string()));
}

TEST(WorksheetRecord, StartsWithZerosAndEmptyTexts) {
    const Worksheet w;
    for (const auto& number : kWorksheetNumbers) EXPECT_EQ(at(w, number), 0.0f);
    for (const auto& text : kWorksheetTexts) EXPECT_EQ(at(w, text), "");
}

TEST(WorksheetRecord, NewClearsAllButTheKeptFields) {
    const std::vector<TextField> keptTexts{
        "legalOtherName", "otherEscrow1Name", "otherEscrow2Name", "fhaLtvLabel", "spareText22",
        "spareText23",    "spareText24",      "spareText25",      "spareText26", "spareText27",
        "spareText28",    "spareText29",      "spareText30",      "spareText31", "spareText32",
        "spareText33",    "spareText35",      "spareText36",      "spareText38"};
    const Worksheet before = distinctlyFilledWorksheet();
    // The clearing works in place, so the filled record is kept aside to compare with.
    Worksheet w = before;
    newWorksheet(w);

    for (std::size_t i = 0; i < kWorksheetNumbers.size(); ++i) {
        const auto number = kWorksheetNumbers[i];
        const float expected = number == "fhaAppraisalLimit" ? at(before, number) : 0.0f;
        EXPECT_EQ(at(w, number), expected) << "number " << i;
    }
    for (std::size_t i = 0; i < kWorksheetTexts.size(); ++i) {
        const auto text = kWorksheetTexts[i];
        if (text == "spareText34") continue;  // never holds anything
        const std::string expected =
            std::find(keptTexts.begin(), keptTexts.end(), text) != keptTexts.end()
                ? at(before, text)
                : "";
        EXPECT_EQ(at(w, text), expected) << "text " << i;
    }
    // These read the members directly, while the loops above go through at() on both sides and
    // could not notice a name that leads to the wrong member.
    EXPECT_EQ(w.fhaAppraisalLimit, before.fhaAppraisalLimit);
    EXPECT_EQ(w.legalOtherName, before.legalOtherName);
    EXPECT_EQ(w.spareTexts[36], "");
}

TEST(WorksheetRecord, FirstDerivationOfANewWorksheetIsConventionalWithoutFinancedFee) {
    Worksheet w = distinctlyFilledWorksheet();
    newWorksheet(w);
    // Both texts are blank before the derivation, so the "N" and the "X" below can come only from
    // deriveLoanTerms.
    EXPECT_EQ(w.loanType, "");
    EXPECT_EQ(w.feeFinanced, "");

    deriveLoanTerms(w, TitleRateTable{});

    EXPECT_EQ(w.feeFinanced, "N");
    EXPECT_EQ(w.conventionalMark, "X");
    EXPECT_EQ(w.fhaMark, "");
    EXPECT_EQ(w.vaMark, "");
    // The conventional mark is set while the loan type itself stays blank: the default is not
    // written back as if it had been entered.
    EXPECT_EQ(w.loanType, "");
    EXPECT_EQ(w.loanAmount, 0.0f);
    EXPECT_EQ(w.financedFee, 0.0f);
}

}  // namespace
}  // namespace closewrite
