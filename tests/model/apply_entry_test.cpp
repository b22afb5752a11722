// Entries applied by field name against the same values typed into the worksheet screen: the
// records and their saved files must be the same byte for byte.
#include "model/apply_entry.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "cli/cli_fixture.hpp"
#include "model/entry_effects.hpp"
#include "model/net_sheet_format.hpp"
#include "model/title_rates_file.hpp"
#include "model/typed_entries.hpp"

namespace closewrite {
namespace {

using testing::Case;
using testing::CliScenario;
using testing::kCases;
using testing::Typed;

// Each case runs twice from a fresh scenario: once as a single string of keys, once as a series of
// applyEntry calls in the same order. The order matters because entries derive other fields, and
// later entries build on those.
TEST(ApplyEntry, GivesTheRecordTypingTheValueAtTheScreenGives) {
    for (const Case& c : kCases) {
        CliScenario typing;
        std::string keys;
        for (const Typed& entry : c.entries) keys += entry.keys;
        typing.run(keys);

        CliScenario applying;
        Worksheet w;
        newWorksheet(w);
        // With no second member given, numbers are read in the default way, which filters out
        // stray characters as the dialogs do; the refusal tests below ask for strict reading
        // instead.
        const EntryContext context{applying.program.titleRates};
        // FAIL returns from the lambda only, so the test is marked as failed but afterCommand
        // carries on.
        const auto noFailure = [](const Failure& f) { FAIL() << f.what(); };
        afterCommand(w, context.rates, true, noFailure);  // the worksheet screen opens
        for (const Typed& entry : c.entries) {
            const EntryOutcome outcome = applyEntry(w, context, entry.field, entry.value);
            // A refused entry ends the test here, since the entries after it would work on a
            // record that lacks its value.
            ASSERT_TRUE(outcome.applied())
                << c.name << " " << entry.field << ": " << outcome.refusal;
            EXPECT_TRUE(outcome.failures.empty()) << c.name << " " << entry.field;
        }
        // Two views of the same result: the record in memory, then the text that a saved file
        // would hold.
        EXPECT_TRUE(testing::sameRecord(w, typing.w())) << c.name;
        EXPECT_EQ(netSheetText(w), netSheetText(typing.w())) << c.name;
    }
}

// Every field the function takes, one at a time on a worksheet of each loan, against its keys.
TEST(ApplyEntry, EachEntryAloneMatchesItsKeys) {
    // For entry i one scenario types entries 0 to i, the other types 0 to i - 1 and has applyEntry
    // do the last. With i = 2, entries 0 and 1 come from keys on both sides, so a difference can
    // only stem from entry 2 and is not carried over from an earlier one.
    for (const Case& c : kCases) {
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            CliScenario typing;
            std::string keys;
            for (std::size_t j = 0; j <= i; ++j) keys += c.entries[j].keys;
            typing.run(keys);
            CliScenario before;
            for (std::size_t j = 0; j < i; ++j) before.type(c.entries[j].keys);
            before.run();
            // A copy of the typed record, so applyEntry starts from exactly what the screen left
            // behind.
            Worksheet w = before.w();
            const auto outcome =
                applyEntry(w, {before.program.titleRates}, c.entries[i].field, c.entries[i].value);
            ASSERT_TRUE(outcome.applied()) << outcome.refusal;
            EXPECT_EQ(netSheetText(w), netSheetText(typing.w()))
                << c.name << " " << c.entries[i].field;
        }
    }
}

// A refusal has two halves: the reason must match word for word, and the record must come out
// unchanged.
TEST(ApplyEntry, RefusesWhatNoDialogEntersAndLeavesTheRecord) {
    CliScenario s;
    Worksheet w;
    // An FHA loan is needed for the downPayment case, and a sale price other than zero lets a
    // wrongly stored 12 or 1 show up in the comparison.
    w.loanType = "2";
    w.salePrice = 100000;
    const Worksheet before = w;
    // Under the default reading "12abc" would pass as 12, so the number cases need the strict one.
    const EntryContext strict{s.program.titleRates, NumberReading::strict};
    // The long salePrice value is made of digits only and is still refused: it lies beyond the
    // largest float, about 3.4e38.
    const struct {
        const char* field;
        const char* value;
        const char* reason;
    } cases[] = {
        {"totalSellersCost", "1",
         "totalSellersCost is worked out from other fields: no dialog enters it"},
        {"sellersNetProceeds", "1",
         "sellersNetProceeds is worked out from other fields: no dialog enters it"},
        {"fhaMark", "X", "fhaMark follows loanType: no dialog enters it"},
        {"spareText3", "x", "spareText3 is a spare field of the file: no screen shows it"},
        {"salesPrice", "1", "no field is named salesPrice"},
        {"downPayment", "5000",
         "downPayment of an FHA loan is fhaMinimumDown + additionalDown: enter additionalDown"},
        {"salePrice", "12abc", "salePrice: \"12abc\" is not a number"},
        {"salePrice", "1e5", "salePrice: \"1e5\" is not a number"},
        {"salePrice", "", "salePrice: \"\" is not a number"},
        {"salePrice", "1000000000000000000000000000000000000000000",
         "salePrice: \"1000000000000000000000000000000000000000000\" is not a number"},
    };
    // The same w goes through every case, which works only because each refusal has to leave it as
    // it was.
    for (const auto& c : cases) {
        const EntryOutcome outcome = applyEntry(w, strict, c.field, c.value);
        EXPECT_EQ(outcome.refusal, c.reason);
        EXPECT_EQ(netSheetText(w), netSheetText(before)) << c.field;
    }
    Worksheet conventional;
    EXPECT_EQ(applyEntry(conventional, strict, "fhaMipPercent", "1.75").refusal,
              "fhaMipPercent is asked for an FHA loan only (loanType 2)");
    // Once the fee question is answered on an FHA loan, the buyer percent is no longer entered by
    // itself; the refusal names the field that takes it.
    Worksheet fhaFinanced;
    fhaFinanced.loanType = "2";
    fhaFinanced.feeFinanced = "Y";
    EXPECT_EQ(applyEntry(fhaFinanced, strict, "pmiMipVaPercentBuyer", "1").refusal,
              "pmiMipVaPercentBuyer of an FHA loan with the fee answered Y or N is fhaMipPercent");
}

// The strict form is an optional minus, digits and at most one point, with at least one digit
// somewhere: "12." and ".5" pass, "-" and "." do not. A plus sign, an exponent, a blank or a
// thousands comma is refused.
TEST(ApplyEntry, StrictNumbers) {
    for (const char* good : {"0", "-12", "12.", ".5", "330000", "-0.25"}) {
        EXPECT_TRUE(readsStrictly(good)) << good;
    }
    for (const char* bad : {"", "-", ".", "1.2.3", "+1", "1e3", "12abc", " 1", "1 ", "1,000"}) {
        EXPECT_FALSE(readsStrictly(bad)) << bad;
    }
}

// Every field the function takes is typed at the screen by some case above.
TEST(ApplyEntry, EveryFieldItTakesIsCheckedAgainstItsKeys) {
    // Guards the coverage of the tests above: a field added to enterableFields without an entry in
    // kCases fails here by name.
    for (const std::string_view field : enterableFields()) {
        bool typed = false;
        for (const Case& c : kCases) {
            for (const Typed& entry : c.entries) typed = typed || field == entry.field;
        }
        EXPECT_TRUE(typed) << field;
    }
}

// The fields the function takes: each a field of the record, the typed ones in, the worked-out
// ones out.
TEST(ApplyEntry, TakesTheEnteredFields) {
    const auto fields = enterableFields();
    const auto has = [&](std::string_view name) {
        return std::find(fields.begin(), fields.end(), name) != fields.end();
    };
    // A name that findField does not know would be offered for entry with no field of the record
    // behind it.
    for (const std::string_view name : fields) EXPECT_NE(findField(name), nullptr) << name;
    for (const char* typed : {"buyerName", "loanType", "salePrice", "fhaMipPercent",
                              "titleInsuranceBuyer", "deedStampRateBuyer", "otherEscrow2Name",
                              "otherMonthlyFee", "fhaAppraisedValue", "additionalDown"}) {
        EXPECT_TRUE(has(typed)) << typed;
    }
    for (const char* worked : {"brokerageSeller", "deedStampSeller", "recordingSeller",
                               "monthlyTaxes", "totalMonthlyPayment", "fhaMinimumDown",
                               "financedFee", "titleModeSeller", "vaMark", "spareNumber1"}) {
        EXPECT_FALSE(has(worked)) << worked;
    }
    // Pins the size of the list, as the two samples above would miss an unlisted name. Adding a
    // field means changing this number and typing the field in some case of kCases.
    EXPECT_EQ(fields.size(), 105u);
}

// Figures worked out by hand for the conventional case: the entries do what their dialogs do.
TEST(ApplyEntry, ConventionalFiguresByHand) {
    CliScenario s;
    Worksheet w;
    newWorksheet(w);
    // Relies on the conventional case being the first in kCases; putting another case ahead of it
    // breaks the figures below.
    for (const Typed& entry : kCases[0].entries) {
        ASSERT_TRUE(applyEntry(w, {s.program.titleRates}, entry.field, entry.value).applied());
    }
    EXPECT_EQ(w.brokerageSeller, 15000);     // 6 % of 250000
    // The loan amount is the base for most of the percentages and stamp rates that follow, so an
    // error here spreads to them.
    EXPECT_EQ(w.loanAmount, 200000);         // 250000 - 50000, derived again after item 7
    EXPECT_EQ(w.discountSeller, 1000);       // .5 % of 200000
    EXPECT_EQ(w.loanOrigBuyer, 2000);        // 1 % of 200000
    EXPECT_EQ(w.pmiMipVaBuyer, 1000);        // .5 % of 200000
    EXPECT_EQ(w.transferFeeSeller, 12);      // "12abc" filtered to "12"
    EXPECT_EQ(w.transferFeeBuyer, 1250.5f);  // "1,250.50" filtered to "1250.50"
    EXPECT_EQ(w.deedStampSeller, 1400);      // .7 per $100 of 200000
    EXPECT_EQ(w.noteStampBuyer, 700);        // .35 per $100 of 200000
    EXPECT_EQ(w.recordingSeller, 1410);      // 1400 + notary 10
    // A yearly amount is brought to a month and multiplied by the months held: 3600 / 12 = 300,
    // times 2 months.
    EXPECT_EQ(w.taxEscrowBuyer, 600);        // 3600 / 12 * 2
    EXPECT_EQ(w.taxEscrowSeller, 300);       // 1200 / 12 * 3
    EXPECT_EQ(w.hazardEscrowBuyer, 220);     // 1320 / 12 * 2
    EXPECT_EQ(w.intangibleTaxBuyer, 400);    // .2 per $100 of 200000
    EXPECT_EQ(w.legalFeesSeller, 50);
    EXPECT_EQ(w.legalFeesBuyer, 435);       // 400 + 35
    EXPECT_EQ(w.loanBalanceSeller, 99000);  // 98000 + "$1,000" filtered to "1000"
    EXPECT_EQ(w.sellerCredits, 1200);
    EXPECT_EQ(w.legalOtherName, "COURIER");
    // All 40 characters are kept; the name is not cut at thirty.
    EXPECT_EQ(w.buyerName, "PAT BUYER WITH A NAME LONGER THAN THIRTY");
    // titleModeSeller is not a field applyEntry takes, so its value has to come from newWorksheet
    // or as a by-product of another entry.
    EXPECT_EQ(w.titleModeSeller, 1);
    EXPECT_EQ(w.titleModeBuyer, 1);
    EXPECT_EQ(w.conventionalMark, "X");
}

}  // namespace
}  // namespace closewrite
