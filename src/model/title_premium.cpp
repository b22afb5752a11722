#include "model/title_premium.hpp"

#include <cmath>
#include <cstddef>
#include <iterator>

#include "base/single.hpp"

namespace closewrite {

namespace {

// Rounds to the nearest whole number, a half to the even one, whatever the rounding mode.
long double nearestEven(long double value) {
    long double whole = std::floor(value);
    const long double rest = value - whole;
    if (rest > 0.5L || (rest == 0.5L && std::fmod(whole, 2.0L) != 0)) whole += 1;
    return whole;
}

}  // namespace

std::optional<float> titlePremium(float amount, TitleColumn column, const TitleRateTable& rates) {
    constexpr std::size_t kBands = std::size(kTitleRateBands);
    if (amount >= kTitleRateBands[kBands - 1].upper) return std::nullopt;
    const auto rateOf = [&](const TitleRateBand& band) {
        return rates.*(column == TitleColumn::owner ? band.owner : band.buyer);
    };
    // The band of the unrounded amount; one that is below no upper limit (not a number) takes
    // the last.
    std::size_t k = 0;
    while (k + 1 < kBands && !(amount < kTitleRateBands[k].upper)) ++k;
    const TitleRateBand& band = kTitleRateBands[k];
    const long double rounded = nearestEven(static_cast<long double>(amount) / 100) * 100;
    long double premium = (rounded - band.lower) * rateOf(band) / 1000 + rates.titleBinderFee;
    for (std::size_t j = 0; j < k; ++j) {
        const TitleRateBand& full = kTitleRateBands[j];
        premium += static_cast<long double>(rateOf(full)) *
                   ((static_cast<long double>(full.upper) - full.lower) / 1000);
    }
    return toSingle(premium);
}

}  // namespace closewrite
