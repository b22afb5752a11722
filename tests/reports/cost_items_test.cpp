// The table of items as the places that list the costs read it: each cost item of the table is
// in the totals, the printed cost lists and (when FHA allows it) the FHA-allowable sums, in the
// table's order, with nothing else besides. A new cost item's row is all these places need.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model/fha_allowable_costs.hpp"
#include "model/totals.hpp"
#include "model/worksheet_fields.hpp"
#include "model/worksheet_items.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/fha_pages.hpp"
#include "reports/report_fixture.hpp"

namespace closewrite {
namespace {

using testing::ReportScenario;

constexpr std::size_t kSeller = 0;
constexpr std::size_t kBuyer = 1;

// A worksheet whose every number is 0 but for one.
Worksheet onlyAmount(float Worksheet::*field, float amount) {
    Worksheet w;
    for (const WorksheetField& f : kWorksheetFields) {
        if (f.kind == FieldKind::number) numberOf(w, f) = 0;
    }
    w.*field = amount;
    return w;
}

TEST(CostItems, EachIsInEachColumnsTotalOnce) {
    ASSERT_FALSE(costItems().empty());
    for (const WorksheetItem* item : costItems()) {
        SCOPED_TRACE("item " + std::to_string(item->item));
        for (const std::size_t side : {kSeller, kBuyer}) {
            Worksheet w = onlyAmount(item->cost.amounts[side], 125.5f);
            computeTotals(w);
            EXPECT_EQ(side == kSeller ? w.totalSellersCost : w.totalBuyersCost, 125.5f);
            EXPECT_EQ(side == kSeller ? w.totalBuyersCost : w.totalSellersCost, 0.0f);
        }
    }
}

TEST(CostItems, AreNumberedAndPlacedInTheTotalsOnceEach) {
    std::vector<int> places;
    int previous = 0;
    for (const WorksheetItem* item : costItems()) {
        EXPECT_GT(item->item, previous);  // in item order
        previous = item->item;
        places.push_back(item->cost.totalsPlace);
        EXPECT_NE(item->cost.chartLabel, nullptr);
        EXPECT_FALSE(item->cost.lines.empty()) << "item " << item->item;
    }
    std::sort(places.begin(), places.end());
    for (std::size_t n = 0; n < places.size(); ++n) EXPECT_EQ(places[n], static_cast<int>(n) + 1);
    ASSERT_EQ(costItemsInAdditionOrder().size(), costItems().size());
    for (std::size_t n = 0; n < places.size(); ++n) {
        EXPECT_EQ(costItemsInAdditionOrder()[n]->cost.totalsPlace, static_cast<int>(n) + 1);
    }
}

// Each cost item has a label on the form that starts with its number, and a cell of the value
// display that shows its two amounts.
TEST(CostItems, EachHasItsFormLabelAndItsAmountsShown) {
    for (const WorksheetItem* item : costItems()) {
        SCOPED_TRACE("item " + std::to_string(item->item));
        ASSERT_NE(item->labels[0].text, nullptr);
        EXPECT_TRUE(
            std::string(item->labels[0].text).starts_with(std::to_string(item->item) + "►"));
        bool shown = false;
        for (const DisplayCell* cell : valueDisplayCells()) {
            shown = shown || (cell->how == Shown::pair && cell->numbers == item->cost.amounts);
        }
        EXPECT_TRUE(shown);
    }
}

// Where a line's text is printed on a page: the index of the first line holding the label with
// the amount after it, or -1.
int lineOf(const std::vector<std::string>& lines, const std::string& label,
           const std::string& amount) {
    for (std::size_t n = 0; n < lines.size(); ++n) {
        const std::size_t at = lines[n].find(label);
        if (at != std::string::npos &&
            lines[n].find(amount, at + label.size()) != std::string::npos) {
            return static_cast<int>(n);
        }
    }
    return -1;
}

// Every cost line of every cost item, with only its amount set, is printed on the seller's page
// and on the buyer's pages (among the prepaid costs when it is one), and the cost items' lines
// follow one another in the table's order on every list.
TEST(CostItems, EveryLineIsOnTheReportsInTheTablesOrder) {
    struct Printed {
        int item;
        int line;
        bool prepaid;
    };
    std::vector<Printed> seller, buyer;
    for (const WorksheetItem* item : costItems()) {
        for (const CostReportLine& line : item->cost.lines) {
            SCOPED_TRACE(std::string(line.labels[kSeller]));
            ReportScenario s;
            s.w = onlyAmount(line.amounts[kSeller], 4321.25f);
            s.w.*line.amounts[kBuyer] = 8765.5f;
            s.print(printSellerPage);
            const int onSeller = lineOf(s.lines, line.labels[kSeller], "4321.25");
            EXPECT_GE(onSeller, 0);
            seller.push_back({item->item, onSeller, false});
            s.print(
                [](ReportWriter& out) { printBuyerPages(out, buyerSubtotals(out.worksheet())); });
            const int onBuyer = lineOf(s.lines, line.labels[kBuyer], "8765.50");
            EXPECT_GE(onBuyer, 0);
            const int prepaidHeading = lineOf(s.lines, "ESTIMATED PREPAID COSTS", "");
            EXPECT_EQ(onBuyer > prepaidHeading, line.prepaidPlace != 0);
            buyer.push_back({item->item, onBuyer, line.prepaidPlace != 0});
        }
    }
    // The lines of a list stand in the order of their items, those listed last after the others.
    auto inOrder = [](const std::vector<Printed>& printed, bool prepaid) {
        int previous = -1;
        for (const Printed& p : printed) {
            if (p.prepaid != prepaid) continue;
            const WorksheetItem* item = worksheetItem(p.item);
            if (item->cost.listedLast) continue;
            if (p.line <= previous) return false;
            previous = p.line;
        }
        for (const Printed& p : printed) {
            if (p.prepaid == prepaid && worksheetItem(p.item)->cost.listedLast &&
                p.line <= previous)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(inOrder(seller, false));
    EXPECT_TRUE(inOrder(buyer, false));
    // The prepaid costs in their own order, after their heading.
    ReportScenario heading;
    heading.print([](ReportWriter& out) { printBuyerPages(out, buyerSubtotals(out.worksheet())); });
    int previous = lineOf(heading.lines, "ESTIMATED PREPAID COSTS", "");
    ASSERT_GE(previous, 0);
    for (const CostReportLine* line : prepaidCostLines()) {
        ReportScenario s;
        s.w = onlyAmount(line->amounts[kBuyer], 1.5f);
        s.print([](ReportWriter& out) { printBuyerPages(out, buyerSubtotals(out.worksheet())); });
        const int at = lineOf(s.lines, line->labels[kBuyer], "1.50");
        EXPECT_GT(at, previous) << line->labels[kBuyer];
        previous = at;
    }
}

// A line is FHA-allowable exactly when its labels carry the "*", and then it adds to that side's
// allowable costs and is listed on the FHA page under its own label.
TEST(CostItems, TheStarredLinesAreTheFhaAllowableOnes) {
    for (const WorksheetItem* item : costItems()) {
        for (const CostReportLine& line : item->cost.lines) {
            SCOPED_TRACE(std::string(line.labels[kSeller]));
            const bool starred = std::string(line.labels[kSeller]).find('*') != std::string::npos;
            EXPECT_EQ(std::string(line.labels[kBuyer]).find('*') != std::string::npos, starred);
            EXPECT_EQ(line.fhaPlace != 0, starred);
            EXPECT_EQ(line.fhaPagePlace != 0, starred);
            Worksheet w = onlyAmount(line.amounts[kSeller], 300.25f);
            w.*line.amounts[kBuyer] = 600.5f;
            EXPECT_EQ(fhaAllowableSellerCosts(w), starred ? 300.25f : 0.0f);
            EXPECT_EQ(fhaAllowableBuyerCosts(w), starred ? 600.5f : 0.0f);
            if (!starred) continue;
            ReportScenario s;
            s.w = w;
            s.print(printFhaAllowancePage);
            EXPECT_GE(lineOf(s.lines, line.fhaLabel, "300.25"), 0);
        }
    }
}

// Each prepaid cost is on the FHA page under its own label, and in every order the prepaid costs
// are worked with: each once.
TEST(CostItems, ThePrepaidCostsAreOnTheFhaPageAndInEachOrderOnce) {
    const auto prepaid = prepaidCostLines();
    ASSERT_FALSE(prepaid.empty());
    for (const auto order : {prepaidSubtotalLines(), fhaLessLines()}) {
        ASSERT_EQ(order.size(), prepaid.size());
        for (const CostReportLine* line : prepaid) {
            EXPECT_EQ(std::count(order.begin(), order.end(), line), 1);
        }
    }
    for (const CostReportLine* line : prepaid) {
        SCOPED_TRACE(std::string(line->labels[kBuyer]));
        ReportScenario s;
        s.w = onlyAmount(line->amounts[kBuyer], 777.25f);
        s.w.totalBuyersCost = 1000;
        s.print(printFhaAllowancePage);
        EXPECT_GE(lineOf(s.lines, line->fhaLabel, "777.25"), 0);
        // The rest of the buyer's costs: the total less this prepaid cost.
        EXPECT_GE(lineOf(s.lines, "OTHER CLOSING COST PAID BY BUYER", "222.75"), 0);
    }
}

}  // namespace
}  // namespace closewrite
