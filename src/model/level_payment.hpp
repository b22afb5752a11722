#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/cents.hpp"

namespace closewrite {

// A yearly rate in percent as a decimal: digits ÷ 10^decimals (6.4375 % is {64375, 4}).
struct DecimalRate {
    std::int64_t digits = 0;
    int decimals = 0;
    bool operator==(const DecimalRate&) const = default;
};

// The most decimals a rate of a schedule may have: the products of a balance and a rate stay
// within the wide integer of the interest.
inline constexpr int kMostRateDecimals = 12;

// 10 to the power of the rate's decimals: what its digits are divided by.
std::int64_t rateScale(const DecimalRate& rate);

// The rate a single-precision number holds: the shortest decimal that reads back as the same
// number (6.4375 stays 6.4375, 6.4 stays 6.4, 0.00049 stays 0.00049). nullopt for a number that
// is not finite, is negative, or needs more than kMostRateDecimals decimals or 15 digits.
std::optional<DecimalRate> decimalRateOf(float percent);

// The rate as text with at least `fewest` decimals: "7.250", "6.4375", "0.00049".
std::string rateText(const DecimalRate& rate, int fewest = 0);

// The level monthly payment of a loan of `amount` cents at the rate for `months` months, worked
// exactly (amount × r ÷ (1 − (1 + r)^−months) with r the rate ÷ 1200, in whole numbers) and
// rounded to the cent, half away from zero. The amount, the rate and the months must be above
// 0, the months at most 1200.
Cents levelPayment(Cents amount, const DecimalRate& rate, int months);

}  // namespace closewrite
