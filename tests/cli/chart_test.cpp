// The chart command as a user meets it: the file of each format with the page it states, the
// text a reader finds in the PDF, the file replaced whole, the errors and their statuses, and
// the picture against a golden image.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cli/chart_command.hpp"
#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "model/worksheet_items.hpp"
#include "platform/chart/chart_files.hpp"
#include "platform/chart/loan_chart.hpp"
#include "support/golden_update.hpp"

namespace closewrite {
namespace {

using testing::CliRun;
using testing::CliScenario;

// Reads the bytes as they are, with no change of line ends, so that two PNG files can be compared
// exactly. A file that cannot be opened gives an empty text, which then fails the comparison or
// the XML parse of the caller.
std::string fileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The names directly inside a folder, without going into its subfolders. A directory is read in no
// fixed order, so they are sorted to make the result comparable with a list.
std::vector<std::string> entriesOf(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Works on its own copy. It lets a test insert its expected names wherever is handy and still
// compare with entriesOf, which sorts the same way.
std::vector<std::string> sorted(std::vector<std::string> names) {
    std::sort(names.begin(), names.end());
    return names;
}

// What a new scenario's directory holds. The names stand in the order std::sort gives, capitals
// before small letters, because one test compares this list with entriesOf directly, without
// sorting it first.
const std::vector<std::string> kWorksheetFiles{"PTITLE.DST", "agent.ini", "conventional.net",
                                               "fha.net", "va.net"};

// The bars are the cost items of the table of items, in its order, each with its row's label (and
// the cost's own name after it) and its two amounts.
TEST(CliChart, TheBarsAreTheTablesCostItemsInItsOrder) {
    // Fills the cost items with amounts that tell their own place, then reads them back from the
    // chart. A bar that is missing, out of order or on the wrong party's side shows as a wrong
    // number.
    Worksheet w;
    // Item 24 carries a name that the user types. It has to appear after the item's own label, as
    // in "Other: HOA LETTER" in the finished chart.
    w.otherCost2Name = "HOA LETTER";
    const auto items = costItems();
    for (std::size_t n = 0; n < items.size(); ++n) {
        // The table holds pointers to members of Worksheet, so the test writes through the same
        // entries that the chart reads. The first of the two amounts is the seller's and the
        // second the buyer's: the first item gets 1 dollar and 100 dollars, the second 2 and 101.
        w.*items[n]->cost.amounts[0] = static_cast<float>(n + 1);
        w.*items[n]->cost.amounts[1] = static_cast<float>(100 + n);
    }
    // No schedules are passed, since this test looks at the costs and they do not depend on the
    // loan.
    const LoanChart chart = loanChartOf(w, "walk.net", std::nullopt);
    // ASSERT rather than EXPECT, because the loop below indexes both lists by the number of items
    // and must not run past a shorter one.
    ASSERT_EQ(chart.sellerCosts.size(), items.size());
    ASSERT_EQ(chart.buyerCosts.size(), items.size());
    for (std::size_t n = 0; n < items.size(); ++n) {
        const std::string label = items[n]->item == 24
                                      ? std::string(items[n]->cost.chartLabel) + ": HOA LETTER"
                                      : items[n]->cost.chartLabel;
        EXPECT_EQ(chart.sellerCosts[n].label, label);
        EXPECT_EQ(chart.buyerCosts[n].label, label);
        // The chart holds cents where the worksheet holds dollars. For n = 2 the seller's 3
        // dollars become 300 and the buyer's 102 dollars become 10200.
        EXPECT_EQ(chart.sellerCosts[n].amount, static_cast<Cents>(100 * (n + 1)));
        EXPECT_EQ(chart.buyerCosts[n].amount, static_cast<Cents>(100 * (100 + n)));
    }
}

// A party's chart holds nothing of the other party's money: the seller's none of the loan, its
// payment, the buyer's costs and cash; the buyer's none of the seller's costs and proceeds.
TEST(CliChart, APartysChartHoldsOnlyThatPartysMoney) {
    // The results are set by hand on top of the offer, so the cents expected below follow directly
    // from these lines: 135725 dollars of proceeds must come back as 13572500.
    Worksheet w = testing::conventionalOffer();
    w.loanAmount = 200000;
    w.totalSellersCost = 115475;
    w.sellersNetProceeds = 135725;
    w.buyersCostAtClosing = 50985;
    // Made once, with an extra payment, and passed for every party. The seller's chart must
    // therefore drop schedules that it was really given, not merely lack them.
    const LoanSchedules schedules = loanSchedules(w, "offer.net", 30000);
    // The two flags say whose money the chart must hold. Where a flag is false, the amounts of
    // that party must be 0 and its lists empty.
    struct Case {
        ChartParty party;
        bool seller, buyer;
    };
    for (const Case& c :
         {Case{ChartParty::seller, true, false}, Case{ChartParty::buyer, false, true},
          Case{ChartParty::both, true, true}}) {
        SCOPED_TRACE(static_cast<int>(c.party));
        const LoanChart chart = loanChartOf(w, "offer.net", schedules, c.party);
        EXPECT_EQ(chart.party, c.party);
        // A party's list has an entry for every cost item, those of 0 included. Leaving out the
        // zero bars belongs to the drawing, which the tests of the PDF check.
        EXPECT_EQ(chart.sellerCosts.size(), c.seller ? costItems().size() : 0u);
        EXPECT_EQ(chart.sellersNetProceeds, c.seller ? 13572500 : 0);
        EXPECT_EQ(chart.buyerCosts.size(), c.buyer ? costItems().size() : 0u);
        EXPECT_EQ(chart.buyersCashAtClosing, c.buyer ? 5098500 : 0);
        EXPECT_EQ(chart.loanAmount, c.buyer ? 20000000 : 0);
        EXPECT_EQ(chart.schedule.empty(), !c.buyer);
        EXPECT_EQ(chart.withExtra.empty(), !c.buyer);
        // Either both sides are true or both are false, so one line demands the word in the
        // buyer's titles and forbids it in the seller's.
        EXPECT_EQ(chart.title.find("payment") != std::string::npos, c.buyer) << chart.title;
        EXPECT_EQ(chart.subtitle.find("extra") != std::string::npos, c.buyer) << chart.subtitle;
        // The way from the price to the proceeds is the seller's page alone.
        const bool sellerAlone = c.party == ChartParty::seller;
        // These three lead to the proceeds checked above: 250,000 less 115,475 of costs plus 1,200
        // of credits makes 135,725. The chart for both parties leaves them at 0, as it shows the
        // loan in that place.
        EXPECT_EQ(chart.salePrice, sellerAlone ? 25000000 : 0);
        EXPECT_EQ(chart.totalSellersCost, sellerAlone ? 11547500 : 0);
        EXPECT_EQ(chart.sellerCredits, sellerAlone ? 120000 : 0);
    }
    EXPECT_EQ(loanChartOf(w, "offer.net", schedules, ChartParty::seller).title,
              "Sale price $250,000.00");
}

// The ending of the output name chooses the format, and "CHART.SVG" shows that its case does not
// matter. The SVG and PNG are checked before the PDF, because the PDF needs a tool that may not be
// installed.
TEST(CliChart, EachFormatHasTheLetterLandscapePage) {
    CliScenario s;
    for (const char* name : {"chart.svg", "chart.png", "chart.pdf", "CHART.SVG"}) {
        SCOPED_TRACE(name);
        const CliRun run =
            s.cli({"chart", s.path("conventional.net"), "-o", s.path(name), "--extra", "300"});
        ASSERT_EQ(run.status, kCliDone) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "");
    }
    const auto svg = testing::parseXml(fileText(s.path("chart.svg")));
    ASSERT_TRUE(svg) << "the SVG is not well-formed";
    EXPECT_EQ(svg->name, "svg");
    // Letter paper on its side is 11 by 8.5 inches. At 72 points to the inch that is 792 by 612,
    // and the viewBox repeats the numbers so that one drawing unit is one point.
    EXPECT_EQ(svg->attributes.at("width"), "792pt");
    EXPECT_EQ(svg->attributes.at("height"), "612pt");
    EXPECT_EQ(svg->attributes.at("viewBox"), "0 0 792 612");
    // A loose lower bound that tells a drawn chart from an empty but well-formed page, without
    // tying the test to an exact number of shapes.
    EXPECT_GT(svg->elements, 100);
    EXPECT_TRUE(testing::parseXml(fileText(s.path("CHART.SVG"))));
    // The same page at 150 pixels to the inch: 11 x 150 = 1650 and 8.5 x 150 = 1275.
    EXPECT_EQ(testing::pngSize(s.path("chart.png")), (testing::ImageSize{1650, 1275}));
    // The skip leaves the test at this point, so without the tool the list of files at the end is
    // not checked either.
    if (!testing::havePoppler()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    const std::string info = testing::commandOutput("pdfinfo '" + s.path("chart.pdf") + "'");
    EXPECT_NE(info.find("Pages:           1\n"), std::string::npos) << info;
    EXPECT_NE(info.find("Page size:       792 x 612 pts (letter)"), std::string::npos) << info;
    std::vector<std::string> expected = kWorksheetFiles;
    expected.insert(expected.begin(), {"CHART.SVG", "chart.pdf", "chart.png", "chart.svg"});
    // Four outputs beside the scenario's own files and nothing else, so no temporary file may stay
    // behind after a chart is written.
    EXPECT_EQ(entriesOf(s.dir.path()), sorted(expected));
}

// The conventional offer's closing costs worked out by hand: 250000 sale, 50000 down, loan
// 200000; deed stamps 0.7 % and discount 0.5 % of the loan for the seller; origination 1 %,
// PMI 0.5 %, the note stamp 0.35 % + 60 recording and the intangible tax 0.2 % for the buyer.
const std::vector<std::string> kSellerBars{"Loan balance $98,000.00", "Brokerage $15,000.00",
                                           "Recording fees $1,400.00", "Discount points $1,000.00",
                                           "Other: HOA LETTER $75.00"};
// Listed from the largest to the smallest, because the test below requires each bar to stand lower
// than the one before it. Worked out on the loan of 200,000: origination 2,000, PMI 1,000, and
// recording 700 + 60 = 760.
const std::vector<std::string> kBuyerBars{"Loan origination $2,000.00",
                                          "PMI/MIP/VA $1,000.00",
                                          "Recording fees $760.00",
                                          "Tax escrow $600.00",
                                          "Appraisal $450.00",
                                          "Legal fees $400.00",
                                          "Survey $350.00",
                                          "Hazard insurance escrow $220.00",
                                          "PMI/MIP escrow $150.00",
                                          "Credit report $55.00"};

// Reads the finished PDF as text, so it covers the way from the command line to the words on the
// page, including the amounts with their commas and cents.
TEST(CliChart, ThePdfReadsAsTheChartOfTheWorksheet) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CliScenario s;
    const CliRun run =
        s.cli({"chart", s.path("conventional.net"), "-o", s.path("c.pdf"), "--extra=300"});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    const std::vector<std::string> lines = testing::pdfLines(s.path("c.pdf"));
    // The whole text joined together, used only in failure messages, to show what the page really
    // said.
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    for (const char* text : {"$200,000.00 at 6.500% for 30 years, payment $1,264.14",
                             "12 ELM STREET - with $300.00 extra principal each month",
                             "The loan over its life",
                             "Years",
                             "Dollars",
                             "Balance",
                             "Interest paid to date",
                             "Balance with extra",
                             "Interest paid to date with extra",
                             "The money at closing",
                             "Seller's costs",
                             "Buyer's costs",
                             "Seller's net proceeds: $135,725.00",
                             "Buyer's cash at closing: $50,985.00",
                             "$0",
                             "$100,000",
                             "$200,000",
                             "0",
                             "10",
                             "30"}) {
        // lineHolding gives the position of a line with the text, or -1 when there is none.
        EXPECT_NE(testing::lineHolding(lines, text), -1) << text << " in\n" << all;
    }
    // The bars of each party largest first, after its heading; items of 0 left out.
    for (const auto& [heading, bars] :
         {std::pair{"Seller's costs", kSellerBars}, std::pair{"Buyer's costs", kBuyerBars}}) {
        // Starts at the heading, so the first bar has to come after it. From then on each bar
        // found becomes the mark that the next one must pass, which checks the order by size as
        // well as the presence.
        int previous = testing::lineHolding(lines, heading);
        for (const std::string& bar : bars) {
            const int at = testing::lineHolding(lines, bar);
            EXPECT_GT(at, previous) << bar << " in\n" << all;
            previous = at;
        }
    }
    // Cost items that the offer leaves at 0. They are in the chart's data but must not take up
    // room on the page.
    for (const char* absent : {"Warranty", "Transfer fee", "Inspections", "Title insurance"}) {
        EXPECT_EQ(testing::lineHolding(lines, absent), -1) << absent;
    }
}

// The chart for a party as a reader finds it: that party's bars and result, and none of the other
// party's money, nor for the seller the buyer's loan; the seller's way from the price to the
// proceeds in the loan's place.
TEST(CliChart, EachPartysChartShowsOnlyItsOwnMoney) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The texts are grouped by owner, so each case below can state which groups must be on the
    // page and which must not. The seller's bars add up to 98,000 + 15,000 + 1,400 + 1,000 + 75 =
    // 115,475, the total that the proceeds subtract.
    const std::vector<std::string> seller = {"Seller's costs",
                                             "Seller's net proceeds: $135,725.00"};
    const std::vector<std::string> buyer = {"Buyer's costs", "Buyer's cash at closing: $50,985.00"};
    // "Balance" with its capital belongs to the loan's curves. The seller's own bar reads "Loan
    // balance $98,000.00", so this text can be forbidden on a page that shows that bar.
    const std::vector<std::string> loan = {"$200,000.00 at 6.500% for 30 years, payment $1,264.14",
                                           "The loan over its life", "Balance", "Years"};
    const std::vector<std::string> proceeds = {"From the sale price to the net proceeds",
                                               "Sale price $250,000.00",
                                               "Contract sales price $250,000.00",
                                               "Less: seller's costs -$115,475.00",
                                               "Credits $1,200.00",
                                               "Estimated net proceeds $135,725.00"};
    struct Case {
        const char* party;
        std::vector<std::vector<std::string>> shown, absent;
    };
    // The groups of a row's two lists together cover all the texts, so nothing goes unchecked for
    // a party. The row for both has the loan and not the way to the proceeds, as the two take the
    // same place on the page.
    const Case cases[] = {
        {"seller", {seller, kSellerBars, proceeds}, {buyer, kBuyerBars, loan}},
        {"buyer", {buyer, kBuyerBars, loan}, {seller, kSellerBars, proceeds}},
        {"both", {seller, kSellerBars, buyer, kBuyerBars, loan}, {proceeds}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.party);
        CliScenario s;
        const CliRun run =
            s.cli({"chart", s.path("conventional.net"), "-o", s.path("c.pdf"), "--for", c.party});
        ASSERT_EQ(run.status, kCliDone) << run.err;
        const std::vector<std::string> lines = testing::pdfLines(s.path("c.pdf"));
        std::string all;
        for (const std::string& line : lines) all += line + "\n";
        for (const auto& texts : c.shown) {
            for (const std::string& text : texts) {
                EXPECT_NE(testing::lineHolding(lines, text), -1) << text << " in\n" << all;
            }
        }
        for (const auto& texts : c.absent) {
            for (const std::string& text : texts) {
                EXPECT_EQ(testing::lineHolding(lines, text), -1) << text << " in\n" << all;
            }
        }
    }
    // The default is both: the agent's copy.
    CliScenario s;
    // Drawn twice from the same worksheet, once without --for. Equal bytes in the PNG files mean
    // that leaving the option out gives the same picture as asking for both.
    ASSERT_EQ(s.cli({"chart", s.path("conventional.net"), "-o", s.path("default.png")}).status,
              kCliDone);
    ASSERT_EQ(
        s.cli({"chart", s.path("conventional.net"), "-o", s.path("both.png"), "--for", "both"})
            .status,
        kCliDone);
    EXPECT_EQ(fileText(s.path("default.png")), fileText(s.path("both.png")));
}

// The seller's chart shows no loan, so there is no extra principal to draw; another party is no
// party. Nothing is written.
TEST(CliChart, TheSellersChartRefusesAnExtraPaymentAndAnotherPartyIsNone) {
    // The refused commands share one scenario, so a file written by any of them would show in the
    // list at the end.
    CliScenario s;
    const CliRun extra = s.cli({"chart", s.path("conventional.net"), "-o", s.path("c.pdf"), "--for",
                                "seller", "--extra", "100"});
    EXPECT_EQ(extra.status, kCliBadUsage);
    EXPECT_EQ(extra.err,
              "closewrite: --extra pays more on the buyer's loan, which the seller's chart does "
              "not show\n");
    // The packet command keeps the same rule with its own word in the message. Here --extra stands
    // before --for, so the clash must be found whichever of the two options comes first.
    const CliRun packet = s.cli({"packet", s.path("conventional.net"), "-o", s.path("p.pdf"),
                                 "--extra", "100", "--for", "seller"});
    EXPECT_EQ(packet.status, kCliBadUsage);
    EXPECT_EQ(packet.err,
              "closewrite: --extra pays more on the buyer's loan, which the seller's packet does "
              "not show\n");
    const CliRun agent =
        s.cli({"chart", s.path("conventional.net"), "-o", s.path("c.pdf"), "--for", "agent"});
    EXPECT_EQ(agent.status, kCliBadUsage);
    EXPECT_EQ(agent.err,
              "closewrite: --for takes seller, buyer or both, not 'agent' (see closewrite "
              "--help)\n");
    // Neither c.pdf nor p.pdf may exist: the options are refused before an output is begun.
    EXPECT_EQ(entriesOf(s.dir.path()), kWorksheetFiles);
}

// Whether two word boxes share more than a hairline.
bool overlap(const testing::Word& a, const testing::Word& b) {
    // In points, like the boxes. Words that just touch, or whose boxes share a sliver through
    // rounding, do not count as running into each other.
    constexpr double kHair = 0.3;
    // Two boxes overlap when their ranges cross on both axes. If a ends at x = 20 and b starts at
    // 19.8, then 19.8 + 0.3 is not below 20 and they count as apart; if b starts at 19.5, 19.8 is
    // below 20 and the x ranges cross.
    return a.xMin + kHair < b.xMax && b.xMin + kHair < a.xMax && a.yMin + kHair < b.yMax &&
           b.yMin + kHair < a.yMax;
}

// No word of the page runs into another, whatever the amounts: the axis title beside the tick
// labels of millions and of the largest amounts the worksheet shows.
TEST(CliChart, NoLabelRunsIntoAnother) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Case {
        float salePrice, downPayment, rate, termYears;
        // A dollar label of the loan's axis that must be found as a word of its own, so that the
        // widest kind of label for the case is known to be on the page.
        const char* topTick;
        // The usual payoff of the offer. Just the last case gives another: 400,000 owed on a sale
        // of 250,000, which drives the seller's proceeds below 0 and so tests the chart with a
        // negative result.
        float sellersLoan = 98000;
    };
    // The second case borrows 2,000,000 at 9 % for 40 years, where the interest grows to about 5.4
    // million, well past the loan itself. That is why its axis needs millions. The third goes to
    // the hundreds of billions.
    for (const Case& c :
         {Case{250000, 50000, 6.5f, 30, "$200,000"}, Case{2500000, 500000, 9, 40, "$6,000,000"},
          Case{99999999999.0f, 0, 9.5f, 30, "$250,000,000,000"},
          Case{250000, 50000, 6.5f, 30, "$200,000", 400000}}) {
        for (const char* party : {"both", "buyer", "seller"}) {
            SCOPED_TRACE(std::string(c.topTick) + " " + party);
            CliScenario s;
            Worksheet w =
                testing::conventionalLoan(c.salePrice, c.downPayment, c.rate, c.termYears);
            w.firstMortgageSeller = c.sellersLoan;
            // The loan entered and the balance among the costs are two fields, and both are set so
            // that the worksheet agrees with itself.
            w.loanBalanceSeller = c.sellersLoan;
            s.dir.write("big.net", netSheetText(w));
            const CliRun run =
                s.cli({"chart", s.path("big.net"), "-o", s.path("big.pdf"), "--for", party});
            ASSERT_EQ(run.status, kCliDone) << run.err;
            const auto pages = testing::wordBoxes(s.path("big.pdf"));
            ASSERT_EQ(pages.size(), 1u);
            const auto& words = pages[0].words;
            const bool loan = std::string(party) != "seller";
            // Guards the check for overlaps: a page without these words would pass it for want of
            // labels. The seller's page has no axis, and there the same words must be missing.
            for (const char* word : {c.topTick, "Dollars"}) {
                EXPECT_EQ(std::any_of(words.begin(), words.end(),
                                      [&](const testing::Word& box) { return box.text == word; }),
                          loan)
                    << word;
            }
            for (std::size_t i = 0; i < words.size(); ++i) {
                EXPECT_GE(words[i].xMin, 0);
                EXPECT_LE(words[i].xMax, kChartWidthPoints);
                // Starting after i compares each pair once and never a word with itself, which
                // would always overlap.
                for (std::size_t j = i + 1; j < words.size(); ++j) {
                    EXPECT_FALSE(overlap(words[i], words[j]))
                        << words[i].text << " runs into " << words[j].text;
                }
            }
        }
    }
}

// A cash sale: the money at closing, and "No loan" where the loan would be.
TEST(CliChart, ACashSaleHasTheClosingMoneyAndNoLoan) {
    // Runs the command and checks its status before asking for the PDF tool, so that a machine
    // without it still proves that a worksheet without a loan can be drawn.
    CliScenario s;
    Worksheet cash = testing::conventionalOffer();
    cash.downPayment = cash.salePrice;
    s.dir.write("cash.net", netSheetText(cash));
    const CliRun run = s.cli({"chart", s.path("cash.net"), "-o", s.path("cash.pdf")});
    ASSERT_EQ(run.status, kCliDone) << run.err;
    EXPECT_EQ(run.err, "");
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    const std::vector<std::string> lines = testing::pdfLines(s.path("cash.pdf"));
    for (const char* text :
         {"Sale price $250,000.00, no loan", "The loan over its life", "No loan",
          "The money at closing", "Seller's costs", "Buyer's costs", "Brokerage $15,000.00"}) {
        EXPECT_NE(testing::lineHolding(lines, text), -1) << text;
    }
    // The axis and its curves must be gone, not drawn empty, although the heading of the loan's
    // part stays above "No loan".
    for (const char* absent : {"Years", "Dollars", "Balance"}) {
        EXPECT_EQ(testing::lineHolding(lines, absent), -1) << absent;
    }
}

// Draws over an existing file twice, once with success and once with a refusal. The first must
// replace the content but keep the file's mode, and the second must not touch it.
TEST(CliChart, TheFileIsReplacedWholeOrLeftAsItWas) {
    CliScenario s;
    const std::string target = s.path("chart.svg");
    s.dir.write("chart.svg", "old chart");
    // A mode narrower than the one new files usually get, so a chart put in place without carrying
    // the old mode over would be noticed.
    ASSERT_EQ(::chmod(target.c_str(), 0600), 0);
    ASSERT_EQ(s.cli({"chart", s.path("fha.net"), "-o", target}).status, kCliDone);
    // The old content was not XML, so a file that parses proves that the new chart is there and
    // that nothing of the old text is mixed in.
    EXPECT_TRUE(testing::parseXml(fileText(target)));
    struct stat info {};
    ASSERT_EQ(::stat(target.c_str(), &info), 0);
    // The mask drops the bits for the kind of file and leaves the permissions to compare.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    // An extra payment on a worksheet without a loan draws nothing: the old chart stays.
    Worksheet none = testing::conventionalOffer();
    // A term of 0 years leaves no loan, and an extra payment needs one. Without --extra a
    // worksheet that has no loan is still drawn, as the cash sale above shows.
    none.termYears = 0;
    s.dir.write("none.net", netSheetText(none));
    const std::string before = fileText(target);
    const CliRun refused = s.cli({"chart", s.path("none.net"), "-o", target, "--extra", "100"});
    EXPECT_EQ(refused.status, kCliBadFile);
    EXPECT_EQ(refused.err, "closewrite: " + s.path("none.net") +
                               ": no loan to pay extra principal on (the amount, the rate and the "
                               "term must all be above 0)\n");
    EXPECT_EQ(fileText(target), before);
    std::vector<std::string> expected = kWorksheetFiles;
    expected.insert(expected.begin(), "chart.svg");
    expected.insert(expected.end() - 1, "none.net");
    // The files now there are the scenario's own, the chart and none.net. A half-written chart
    // under a temporary name would make this list longer.
    EXPECT_EQ(entriesOf(s.dir.path()), sorted(expected));
}

// The two outputs fail for different reasons: the first lies in a folder that does not exist, the
// second is itself a folder. The user must see the same status and the same form of message for
// both.
TEST(CliChart, ADestinationThatCannotBeWrittenIsStatusThree) {
    CliScenario s;
    std::filesystem::create_directory(s.dir.path() / "folder.png");
    for (const std::string& output : {s.path("missing/chart.pdf"), s.path("folder.png")}) {
        const CliRun run = s.cli({"chart", s.path("va.net"), "-o", output});
        EXPECT_EQ(run.status, kCliNotWritten) << output;
        EXPECT_EQ(run.out, "");
        // Compares up to the opening bracket only, since the reason inside it depends on which of
        // the two failures happened.
        EXPECT_TRUE(
            run.err.starts_with("closewrite: " + output + ": the chart cannot be written ("))
            << run.err;
        // The first line end has to be the last character, which makes the message exactly one
        // line.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    }
    std::vector<std::string> expected = kWorksheetFiles;
    expected.insert(expected.begin() + 2, "folder.png");
    EXPECT_EQ(entriesOf(s.dir.path()), sorted(expected));
    // entriesOf does not look into subfolders, so something left inside the folder would escape
    // the list above and is looked for here.
    EXPECT_TRUE(std::filesystem::is_empty(s.dir.path() / "folder.png"));
}

// The conventional offer with 300.00 extra a month, drawn as a PNG. When the drawing changes on
// purpose, write a new golden image with scripts/update-golden and look at
// tests/golden/chart_conventional.png before committing it.
TEST(CliChart, MatchesTheGoldenImage) {
    const std::string golden =
        std::string(CLOSEWRITE_TEST_SOURCE_DIR) + "/golden/chart_conventional.png";
    CliScenario s;
    // While golden images are being updated the chart is drawn straight over the golden file. Both
    // reads below then see the same file, so the comparison passes and the run serves to write the
    // image.
    const std::string drawn = testing::updatingGolden() ? golden : s.path("c.png");
    ASSERT_EQ(s.cli({"chart", s.path("conventional.net"), "-o", drawn, "--extra", "300"}).status,
              kCliDone);
    const testing::Image expected = testing::readPng(golden);
    const testing::Image actual = testing::readPng(drawn);
    // A PNG that cannot be read still gives a surface, one in an error state. Checking the status
    // first names the missing or broken file instead of letting the size checks fail in its place.
    ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS) << golden;
    ASSERT_EQ(cairo_surface_status(actual.get()), CAIRO_STATUS_SUCCESS);
    const int width = cairo_image_surface_get_width(actual.get());
    const int height = cairo_image_surface_get_height(actual.get());
    // The pixels are compared place by place, so the sizes must agree before the count of
    // differences means anything.
    ASSERT_EQ(cairo_image_surface_get_width(expected.get()), width);
    ASSERT_EQ(cairo_image_surface_get_height(expected.get()), height);
    const long differing = testing::differingPixels(expected, actual);
    // Allows one pixel in 5000 to differ, to leave room for small differences in drawing between
    // machines. For 1650 x 1275 = 2,103,750 pixels the limit is 420, as the division drops the
    // fraction.
    EXPECT_LE(differing, static_cast<long>(width) * height / 5000)
        << differing << " pixels differ from " << golden;
}

}  // namespace
}  // namespace closewrite
