#include "model/totals.hpp"

#include <array>
#include <cstddef>

#include "base/single.hpp"

namespace closewrite {

namespace {

struct CostItem {
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

// Items 10 to 29 in the order of addition: neighbours form the ten pairs, neighbouring pairs the
// five groups.
constexpr std::array<CostItem, 20> kCostItems{{
    {&Worksheet::warrantySeller, &Worksheet::warrantyBuyer},
    {&Worksheet::recordingSeller, &Worksheet::recordingBuyer},
    {&Worksheet::creditReportSeller, &Worksheet::creditReportBuyer},
    {&Worksheet::pmiMipVaSeller, &Worksheet::pmiMipVaBuyer},
    {&Worksheet::otherCost2Seller, &Worksheet::otherCost2Buyer},
    {&Worksheet::taxEscrowSeller, &Worksheet::taxEscrowBuyer},
    {&Worksheet::otherEscrowSeller, &Worksheet::otherEscrowBuyer},
    {&Worksheet::transferFeeSeller, &Worksheet::transferFeeBuyer},
    {&Worksheet::hazardEscrowSeller, &Worksheet::hazardEscrowBuyer},
    {&Worksheet::titleInsuranceSeller, &Worksheet::titleInsuranceBuyer},
    {&Worksheet::appraisalSeller, &Worksheet::appraisalBuyer},
    {&Worksheet::otherCost1Seller, &Worksheet::otherCost1Buyer},
    {&Worksheet::inspectionsSeller, &Worksheet::inspectionsBuyer},
    {&Worksheet::mipEscrowSeller, &Worksheet::mipEscrowBuyer},
    {&Worksheet::loanBalanceSeller, &Worksheet::loanBalanceBuyer},
    {&Worksheet::loanOrigSeller, &Worksheet::loanOrigBuyer},
    {&Worksheet::discountSeller, &Worksheet::discountBuyer},
    {&Worksheet::surveySeller, &Worksheet::surveyBuyer},
    {&Worksheet::legalFeesSeller, &Worksheet::legalFeesBuyer},
    {&Worksheet::brokerageSeller, &Worksheet::brokerageBuyer},
}};

float sumOfTwo(float a, float b) {
    return toSingle(static_cast<long double>(a) + b);
}

float columnTotal(const Worksheet& worksheet, float Worksheet::*CostItem::*column) {
    std::array<float, 10> pairs{};
    for (std::size_t i = 0; i < pairs.size(); ++i) {
        pairs[i] = sumOfTwo(worksheet.*(kCostItems[2 * i].*column),
                            worksheet.*(kCostItems[2 * i + 1].*column));
    }
    std::array<float, 5> groups{};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        groups[i] = sumOfTwo(pairs[2 * i], pairs[2 * i + 1]);
    }
    long double total = groups[0];
    for (std::size_t i = 1; i < groups.size(); ++i) total += groups[i];
    return toSingle(total);
}

}  // namespace

void computeTotals(Worksheet& worksheet) {
    worksheet.totalSellersCost = columnTotal(worksheet, &CostItem::seller);
    worksheet.totalBuyersCost = columnTotal(worksheet, &CostItem::buyer);
}

void computeNetResults(Worksheet& worksheet) {
    worksheet.sellersNetProceeds = toSingle(static_cast<long double>(worksheet.sellerCredits) -
                                            worksheet.totalSellersCost + worksheet.salePrice);
    worksheet.buyersCostAtClosing = cashToClose(worksheet);
}

float cashToClose(const Worksheet& worksheet) {
    return toSingle(static_cast<long double>(worksheet.downPayment) - worksheet.earnestMoney +
                    worksheet.totalBuyersCost);
}

}  // namespace closewrite
