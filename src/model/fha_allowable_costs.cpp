#include "model/fha_allowable_costs.hpp"

#include <cstddef>

#include "base/single.hpp"
#include "model/worksheet_items.hpp"

namespace closewrite {

namespace {

// The sum starts from the first amount rather than from 0, so that amounts that are all -0
// still add up to -0.
long double columnSum(const Worksheet& w, std::size_t column) {
    const auto lines = fhaAllowableLines();
    long double sum = w.*(lines[0]->amounts[column]);
    for (std::size_t i = 1; i < lines.size(); ++i) sum += w.*(lines[i]->amounts[column]);
    return sum;
}

}  // namespace

long double fhaAllowableBuyerSum(const Worksheet& w) {
    return columnSum(w, 1);
}

long double fhaAllowableSellerSum(const Worksheet& w) {
    return columnSum(w, 0);
}

float fhaAllowableBuyerCosts(const Worksheet& w) {
    return toSingle(fhaAllowableBuyerSum(w));
}

float fhaAllowableSellerCosts(const Worksheet& w) {
    return toSingle(fhaAllowableSellerSum(w));
}

}  // namespace closewrite
