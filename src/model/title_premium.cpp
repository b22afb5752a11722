#include "model/title_premium.hpp"

#include <cmath>

#include "base/single.hpp"

namespace closewrite {

namespace {

struct BandRates {
    float r1, r2, r3, r4;
};

BandRates ratesOf(TitleColumn column, const TitleRateTable& rates) {
    if (column == TitleColumn::owner) {
        return {rates.titleRateOwner1, rates.titleRateOwner2, rates.titleRateOwner3,
                rates.titleRateOwner4};
    }
    return {rates.titleRateBuyer1, rates.titleRateBuyer2, rates.titleRateBuyer3,
            rates.titleRateBuyer4};
}

// Rounds to the nearest whole number, a half to the even one, whatever the rounding mode.
long double nearestEven(long double value) {
    long double whole = std::floor(value);
    const long double rest = value - whole;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    return whole;
}

}  // namespace

std::optional<float> titlePremium(float amount, TitleColumn column, const TitleRateTable& rates) {
    if (amount >= 10000000.0f) return std::nullopt;
    const BandRates band = ratesOf(column, rates);
    const float fee = rates.titleBinderFee;
    const long double rounded = nearestEven(static_cast<long double>(amount) / 100) * 100;
    if (amount < 100000.0f) return toSingle(rounded * band.r1 / 1000 + fee);
    if (amount < 500000.0f) {
        return toSingle((rounded - 100000) * band.r2 / 1000 + fee +
                        static_cast<long double>(band.r1) * 100);
    }
    if (amount < 1000000.0f) {
        return toSingle((rounded - 500000) * band.r3 / 1000 + fee +
                        static_cast<long double>(band.r1) * 100 +
                        static_cast<long double>(band.r2) * 400);
    }
    return toSingle(
        (rounded - 1000000) * band.r4 / 1000 + fee + static_cast<long double>(band.r1) * 100 +
        static_cast<long double>(band.r2) * 400 + static_cast<long double>(band.r3) * 500);
}

}  // namespace closewrite
