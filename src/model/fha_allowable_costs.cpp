#include "model/fha_allowable_costs.hpp"

#include <array>
#include <cstddef>

#include "base/single.hpp"

namespace closewrite {

namespace {

struct AllowableItem {
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

// In the order of addition.
constexpr std::array<AllowableItem, 10> kAllowableItems{{
    {&Worksheet::surveySeller, &Worksheet::surveyBuyer},
    {&Worksheet::loanOrigSeller, &Worksheet::loanOrigBuyer},
    {&Worksheet::titleInsuranceSeller, &Worksheet::titleInsuranceBuyer},
    {&Worksheet::creditReportSeller, &Worksheet::creditReportBuyer},
    {&Worksheet::recordingFeeSeller, &Worksheet::recordingFeeBuyer},
    {&Worksheet::deedStampSeller, &Worksheet::deedStampBuyer},
    {&Worksheet::noteStampSeller, &Worksheet::noteStampBuyer},
    {&Worksheet::appraisalSeller, &Worksheet::appraisalBuyer},
    {&Worksheet::attorneyFeeSeller, &Worksheet::attorneyFeeBuyer},
    {&Worksheet::intangibleTaxSeller, &Worksheet::intangibleTaxBuyer},
}};

// The sum starts from the first amount rather than from 0, so that amounts that are all -0
// still add up to -0.
long double columnSum(const Worksheet& w, float Worksheet::*AllowableItem::*column) {
    long double sum = w.*(kAllowableItems[0].*column);
    for (std::size_t i = 1; i < kAllowableItems.size(); ++i) sum += w.*(kAllowableItems[i].*column);
    return sum;
}

}  // namespace

long double fhaAllowableBuyerSum(const Worksheet& w) {
    return columnSum(w, &AllowableItem::buyer);
}

long double fhaAllowableSellerSum(const Worksheet& w) {
    return columnSum(w, &AllowableItem::seller);
}

float fhaAllowableBuyerCosts(const Worksheet& w) {
    return toSingle(fhaAllowableBuyerSum(w));
}

float fhaAllowableSellerCosts(const Worksheet& w) {
    return toSingle(fhaAllowableSellerSum(w));
}

}  // namespace closewrite
