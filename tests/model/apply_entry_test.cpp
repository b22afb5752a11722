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

namespace closewrite {
namespace {

using testing::CliScenario;

// One entry, and the keys that type it at the worksheet's command prompt, ENTER alone at the
// other entries of its dialog or screen.
struct Typed {
    const char* field;
    const char* value;
    std::string keys;
};

std::string enters(int count) {
    return std::string(static_cast<std::size_t>(count), '\r');
}

struct Case {
    const char* name;
    std::vector<Typed> entries;
};

const std::vector<Typed> kCostEntries = {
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
const std::vector<Typed> kDetailEntries = {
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
    {"secondMortgageSeller", "1e3", "15\r\r\r1e3\r\r\r"},
    {"termiteBuyer", "85", "17\r\r85\r" + enters(6) + "\r"},
    {"otherEscrow1Name", "HOA DUES", "22\r" + enters(4) + "HOA DUES\r" + enters(5) + "\r"},
    {"otherEscrow1Buyer", "240", "22\r" + enters(6) + "240\r" + enters(3) + "\r"},
    {"creditTaxes", "1200", "31\r1200\r\r\r\r"},
    {"associationFee", "45", "32\r45\r\r\r\r"},
};

std::vector<Typed> joined(std::initializer_list<std::vector<Typed>> parts) {
    std::vector<Typed> all;
    for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

const Case kCases[] = {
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

TEST(ApplyEntry, GivesTheRecordTypingTheValueAtTheScreenGives) {
    for (const Case& c : kCases) {
        CliScenario typing;
        std::string keys;
        for (const Typed& entry : c.entries) keys += entry.keys;
        typing.run(keys);

        CliScenario applying;
        Worksheet w;
        newWorksheet(w);
        const EntryContext context{applying.program.titleRates};
        const auto noFailure = [](const Failure& f) { FAIL() << f.what(); };
        afterCommand(w, context.rates, true, noFailure);  // the worksheet screen opens
        for (const Typed& entry : c.entries) {
            const EntryOutcome outcome = applyEntry(w, context, entry.field, entry.value);
            ASSERT_TRUE(outcome.applied())
                << c.name << " " << entry.field << ": " << outcome.refusal;
            EXPECT_TRUE(outcome.failures.empty()) << c.name << " " << entry.field;
        }
        EXPECT_TRUE(testing::sameRecord(w, typing.w())) << c.name;
        EXPECT_EQ(netSheetText(w), netSheetText(typing.w())) << c.name;
    }
}

// Every field the function takes, one at a time on a worksheet of each loan, against its keys.
TEST(ApplyEntry, EachEntryAloneMatchesItsKeys) {
    for (const Case& c : kCases) {
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            CliScenario typing;
            std::string keys;
            for (std::size_t j = 0; j <= i; ++j) keys += c.entries[j].keys;
            typing.run(keys);
            CliScenario before;
            for (std::size_t j = 0; j < i; ++j) before.type(c.entries[j].keys);
            before.run();
            Worksheet w = before.w();
            const auto outcome =
                applyEntry(w, {before.program.titleRates}, c.entries[i].field, c.entries[i].value);
            ASSERT_TRUE(outcome.applied()) << outcome.refusal;
            EXPECT_EQ(netSheetText(w), netSheetText(typing.w()))
                << c.name << " " << c.entries[i].field;
        }
    }
}

TEST(ApplyEntry, RefusesWhatNoDialogEntersAndLeavesTheRecord) {
    CliScenario s;
    Worksheet w;
    w.loanType = "2";
    w.salePrice = 100000;
    const Worksheet before = w;
    const EntryContext strict{s.program.titleRates, NumberReading::strict};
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
    for (const auto& c : cases) {
        const EntryOutcome outcome = applyEntry(w, strict, c.field, c.value);
        EXPECT_EQ(outcome.refusal, c.reason);
        EXPECT_EQ(netSheetText(w), netSheetText(before)) << c.field;
    }
    Worksheet conventional;
    EXPECT_EQ(applyEntry(conventional, strict, "fhaMipPercent", "1.75").refusal,
              "fhaMipPercent is asked for an FHA loan only (loanType 2)");
    Worksheet fhaFinanced;
    fhaFinanced.loanType = "2";
    fhaFinanced.feeFinanced = "Y";
    EXPECT_EQ(applyEntry(fhaFinanced, strict, "pmiMipVaPercentBuyer", "1").refusal,
              "pmiMipVaPercentBuyer of an FHA loan with the fee answered Y or N is fhaMipPercent");
}

TEST(ApplyEntry, StrictNumbers) {
    for (const char* good : {"0", "-12", "12.", ".5", "330000", "-0.25"}) {
        EXPECT_TRUE(readsStrictly(good)) << good;
    }
    for (const char* bad : {"", "-", ".", "1.2.3", "+1", "1e3", "12abc", " 1", "1 ", "1,000"}) {
        EXPECT_FALSE(readsStrictly(bad)) << bad;
    }
}

// The fields the function takes: each a field of the record, the typed ones in, the worked-out
// ones out.
TEST(ApplyEntry, TakesTheEnteredFields) {
    const auto fields = enterableFields();
    const auto has = [&](std::string_view name) {
        return std::find(fields.begin(), fields.end(), name) != fields.end();
    };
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
    EXPECT_EQ(fields.size(), 105u);
}

// Figures worked out by hand for the conventional case: the entries do what their dialogs do.
TEST(ApplyEntry, ConventionalFiguresByHand) {
    CliScenario s;
    Worksheet w;
    newWorksheet(w);
    for (const Typed& entry : kCases[0].entries) {
        ASSERT_TRUE(applyEntry(w, {s.program.titleRates}, entry.field, entry.value).applied());
    }
    EXPECT_EQ(w.brokerageSeller, 15000);     // 6 % of 250000
    EXPECT_EQ(w.loanAmount, 200000);         // 250000 - 50000, derived again after item 7
    EXPECT_EQ(w.discountSeller, 1000);       // .5 % of 200000
    EXPECT_EQ(w.loanOrigBuyer, 2000);        // 1 % of 200000
    EXPECT_EQ(w.pmiMipVaBuyer, 1000);        // .5 % of 200000
    EXPECT_EQ(w.transferFeeSeller, 12);      // "12abc" filtered to "12"
    EXPECT_EQ(w.transferFeeBuyer, 1250.5f);  // "1,250.50" filtered to "1250.50"
    EXPECT_EQ(w.deedStampSeller, 1400);      // .7 per $100 of 200000
    EXPECT_EQ(w.noteStampBuyer, 700);        // .35 per $100 of 200000
    EXPECT_EQ(w.recordingSeller, 1410);      // 1400 + notary 10
    EXPECT_EQ(w.taxEscrowBuyer, 600);        // 3600 / 12 * 2
    EXPECT_EQ(w.taxEscrowSeller, 300);       // 1200 / 12 * 3
    EXPECT_EQ(w.hazardEscrowBuyer, 220);     // 1320 / 12 * 2
    EXPECT_EQ(w.intangibleTaxBuyer, 400);    // .2 per $100 of 200000
    EXPECT_EQ(w.legalFeesSeller, 50);
    EXPECT_EQ(w.legalFeesBuyer, 435);       // 400 + 35
    EXPECT_EQ(w.loanBalanceSeller, 99000);  // 98000 + 1e3 (the detail screens take it)
    EXPECT_EQ(w.sellerCredits, 1200);
    EXPECT_EQ(w.legalOtherName, "COURIER");
    EXPECT_EQ(w.buyerName, "PAT BUYER WITH A NAME LONGER THAN THIRTY");
    EXPECT_EQ(w.titleModeSeller, 1);
    EXPECT_EQ(w.titleModeBuyer, 1);
    EXPECT_EQ(w.conventionalMark, "X");
}

}  // namespace
}  // namespace closewrite
