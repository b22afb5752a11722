/*
 * Adds up the seller's and buyer's cost columns and derives the net proceeds and the cash at
 * closing from them. The net results read the totals stored in the worksheet, so computeTotals has
 * to run first after a cost changes.
 */
#include "model/totals.hpp"

#include <cstddef>
#include <vector>

#include "base/single.hpp"
#include "model/worksheet_items.hpp"

namespace closewrite {

namespace {

float sumOfTwo(float a, float b) {
    return toSingle(static_cast<long double>(a) + b);
}

// Neighbours are added in pairs, neighbouring pairs in groups (an odd one out goes on as it is),
// then the groups in turn.
float columnTotal(const Worksheet& worksheet, std::size_t column) {
    // Each pair and group is narrowed to single, so regrouping could change the last digits. Five
    // items a to e give pairs a+b, c+d, e, then groups a+b+c+d and e.
    std::vector<float> pairs;
    const auto items = costItemsInAdditionOrder();
    for (std::size_t i = 0; i < items.size(); i += 2) {
        const float first = worksheet.*(items[i]->cost.amounts[column]);
        pairs.push_back(i + 1 < items.size()
                            ? sumOfTwo(first, worksheet.*(items[i + 1]->cost.amounts[column]))
                            : first);
    }
    std::vector<float> groups;
    for (std::size_t i = 0; i < pairs.size(); i += 2) {
        groups.push_back(i + 1 < pairs.size() ? sumOfTwo(pairs[i], pairs[i + 1]) : pairs[i]);
    }
    // Needs at least one cost item; this run is narrowed only once, at the end.
    long double total = groups[0];
    for (std::size_t i = 1; i < groups.size(); ++i) total += groups[i];
    return toSingle(total);
}

}  // namespace

void computeTotals(Worksheet& worksheet) {
    worksheet.totalSellersCost = columnTotal(worksheet, 0);
    worksheet.totalBuyersCost = columnTotal(worksheet, 1);
}

void computeNetResults(Worksheet& worksheet) {
    // Credits 500, costs 8,000 and price 100,000 give 92,500.
    worksheet.sellersNetProceeds = toSingle(static_cast<long double>(worksheet.sellerCredits) -
                                            worksheet.totalSellersCost + worksheet.salePrice);
    worksheet.buyersCostAtClosing = cashToClose(worksheet);
}

float cashToClose(const Worksheet& worksheet) {
    return toSingle(static_cast<long double>(worksheet.downPayment) - worksheet.earnestMoney +
                    worksheet.totalBuyersCost);
}

}  // namespace closewrite
