#pragma once

#include "model/worksheet.hpp"

namespace closewrite {

// The FHA-allowable closing costs of one side (the cost lines of the table of items that FHA
// allows), added left to right in their order of addition in extended precision and not yet
// rounded.
long double fhaAllowableBuyerSum(const Worksheet& worksheet);
long double fhaAllowableSellerSum(const Worksheet& worksheet);

// The same sums rounded once, as stored results are: a sum beyond the float range raises the
// overflow failure.
float fhaAllowableBuyerCosts(const Worksheet& worksheet);
float fhaAllowableSellerCosts(const Worksheet& worksheet);

}  // namespace closewrite
