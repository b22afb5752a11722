#pragma once

namespace closewrite {

// sign(x) × floor(|x| / unit − 0.001) × unit: cuts |x| down to a multiple of the unit and, for
// an exact multiple, one unit lower unless the extended quotient lies more than 0.001 above the
// integer (with the single 0.01, slightly below one hundredth, that happens at large quotients).
// The count of units never drops below 0, so a value never changes sign.
float roundDownTolerant(float x, float unit);

// sign(x) × floor(|x| / unit + 0.01) × unit: cuts |x| down to a multiple of the unit, taking a
// value less than 0.01 unit below the next multiple up to it.
float roundDownWithSlack(float x, float unit);

// The FHA rounding of an amount down to $50, in six steps each stored as single.
float roundDownToFifty(float amount);

}  // namespace closewrite
