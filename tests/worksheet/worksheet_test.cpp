/*
 * Checks the worksheet record on its own, without a screen: its field lists, its initial state,
 * what newWorksheet clears, and the first deriveLoanTerms after that. The tests walk
 * kWorksheetNumbers and kWorksheetTexts, so a field missing from those lists escapes the loops.
 * The clearing and derivation tests start from filledWorksheet, because a reset shows only on a
 * record that held something before.
 */
#include "worksheet/worksheet.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "setup/title_rate_table.hpp"
#include "worksheet/loan_terms.hpp"
#include "worksheet/worksheet_fields.hpp"

namespace closewrite {
namespace {

// Fills every field with a value of its own: number i holds i + 1, text i holds "text i".
Worksheet filledWorksheet() {
    // No field is left at its cleared value: the first number holds 1, not 0, and the first text
    // "text 0", not "". The numbers are whole and at most 150, which a float holds exactly, so the
    // tests can compare them with EXPECT_EQ.
    Worksheet w;
    for (std::size_t i = 0; i < kWorksheetNumbers.size(); ++i) {
        w.*kWorksheetNumbers[i] = static_cast<float>(i + 1);
    }
    for (std::size_t i = 0; i < kWorksheetTexts.size(); ++i) {
        w.*kWorksheetTexts[i] = "text " + std::to_string(i);
    }
    return w;
}

// Pointers to members have no ordering, so they are compared pairwise.
template <typename List>
bool allDistinct(const List& list) {
    // Starting j at i + 1 meets each pair once and never sets an entry against itself; a list of
    // one entry or none counts as distinct.
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (std::size_t j = i + 1; j < list.size(); ++j) {
            if (list[i] == list[j]) return false;
        }
    }
    return true;
}

TEST(WorksheetRecord, HoldsTheFieldsOfTheNetSheetFileAndTheWorkingValues) {
    // 147 numbers and 52 texts go to the file; monthlyPrincipal, monthlyInterest,
    // fhaAppraisalLimit and fhaLtvLabel do not.
    EXPECT_EQ(kWorksheetNumbers.size(), 150u);
    EXPECT_EQ(kWorksheetTexts.size(), 53u);
    // The counts alone would still match if one field were listed twice and another left out.
    EXPECT_TRUE(allDistinct(kWorksheetNumbers));
    EXPECT_TRUE(allDistinct(kWorksheetTexts));
}

TEST(WorksheetRecord, StartsWithZerosAndEmptyTexts) {
    // Read without calling newWorksheet, so the zeros and empty texts must come from construction
    // itself.
    const Worksheet w;
    for (auto number : kWorksheetNumbers) EXPECT_EQ(w.*number, 0.0f);
    for (auto text : kWorksheetTexts) EXPECT_EQ(w.*text, "");
}

TEST(WorksheetRecord, NewClearsAllButTheKeptFields) {
    // Texts that newWorksheet must leave as they were; any text added to those it keeps belongs
    // here too, or the loop below expects "".
    const std::vector<std::string Worksheet::*> keptTexts{
        &Worksheet::legalOtherName, &Worksheet::otherEscrow1Name, &Worksheet::otherEscrow2Name,
        &Worksheet::fhaLtvLabel,    &Worksheet::spareText22,      &Worksheet::spareText23,
        &Worksheet::spareText24,    &Worksheet::spareText25,      &Worksheet::spareText26,
        &Worksheet::spareText27,    &Worksheet::spareText28,      &Worksheet::spareText29,
        &Worksheet::spareText30,    &Worksheet::spareText31,      &Worksheet::spareText32,
        &Worksheet::spareText33,    &Worksheet::spareText35,      &Worksheet::spareText36,
        &Worksheet::spareText38};
    const Worksheet before = filledWorksheet();
    Worksheet w = before;
    newWorksheet(w);

    for (std::size_t i = 0; i < kWorksheetNumbers.size(); ++i) {
        const auto number = kWorksheetNumbers[i];
        // Of the numbers, fhaAppraisalLimit alone must survive.
        const float expected = number == &Worksheet::fhaAppraisalLimit ? before.*number : 0.0f;
        EXPECT_EQ(w.*number, expected) << "number " << i;
    }
    for (std::size_t i = 0; i < kWorksheetTexts.size(); ++i) {
        const auto text = kWorksheetTexts[i];
        if (text == &Worksheet::spareText34) continue;  // never holds anything
        const std::string expected =
            std::find(keptTexts.begin(), keptTexts.end(), text) != keptTexts.end() ? before.*text
                                                                                   : "";
        EXPECT_EQ(w.*text, expected) << "text " << i;
    }
    // Repeats some of the loops' checks by name, so that a failure names the field instead of an
    // index.
    EXPECT_EQ(w.fhaAppraisalLimit, before.fhaAppraisalLimit);
    EXPECT_EQ(w.legalOtherName, before.legalOtherName);
    EXPECT_EQ(w.spareText37, "");
}

TEST(WorksheetRecord, FirstDerivationOfANewWorksheetIsConventionalWithoutFinancedFee) {
    Worksheet w = filledWorksheet();
    newWorksheet(w);
    EXPECT_EQ(w.loanType, "");
    EXPECT_EQ(w.feeFinanced, "");

    // Both loan codes are empty here, and the derivation answers only feeFinanced; loanType stays
    // "" although the conventional mark is set.
    deriveLoanTerms(w, TitleRateTable{});

    EXPECT_EQ(w.feeFinanced, "N");
    EXPECT_EQ(w.conventionalMark, "X");
    EXPECT_EQ(w.fhaMark, "");
    EXPECT_EQ(w.vaMark, "");
    EXPECT_EQ(w.loanType, "");
    EXPECT_EQ(w.loanAmount, 0.0f);
    EXPECT_EQ(w.financedFee, 0.0f);
}

}  // namespace
}  // namespace closewrite
