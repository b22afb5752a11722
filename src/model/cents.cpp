#include "model/cents.hpp"

#include <algorithm>
#include <string_view>

#include "base/picture.hpp"

namespace closewrite {

namespace {

// The magnitude in unsigned arithmetic, so that the most negative value has one too.
std::uint64_t magnitudeOf(std::int64_t units) {
    return units < 0 ? 0 - static_cast<std::uint64_t>(units) : static_cast<std::uint64_t>(units);
}

std::uint64_t powerOfTen(int decimals) {
    std::uint64_t power = 1;
    for (int i = 0; i < decimals; ++i) power *= 10;
    return power;
}

std::string fractionOf(std::uint64_t magnitude, int decimals) {
    if (decimals <= 0) return "";
    std::string digits = std::to_string(magnitude % powerOfTen(decimals));
    return "." + std::string(static_cast<std::size_t>(decimals) - digits.size(), '0') + digits;
}

// The picture of a number of that many decimals that no float overflows: 40 places before the
// point, where the largest float has 39 digits.
std::string widestPicture(int decimals) {
    std::string picture(40, '#');
    if (decimals > 0) picture += "." + std::string(static_cast<std::size_t>(decimals), '#');
    return picture;
}

}  // namespace

std::string centsText(Cents cents) {
    return unitsText(cents, 2);
}

std::string dollarsText(Cents cents) {
    const std::uint64_t magnitude = magnitudeOf(cents);
    std::string dollars = std::to_string(magnitude / 100);
    for (std::size_t at = dollars.size(); at > 3; at -= 3) dollars.insert(at - 3, ",");
    return (cents < 0 ? "-$" : "$") + dollars + fractionOf(magnitude, 2);
}

std::int64_t shownUnits(float value, int decimals) {
    decimals = std::clamp(decimals, 0, 6);
    // The digits the picture shows, read back: the picture's own rounding, whatever it is.
    const std::string shown = formatPicture(widestPicture(decimals), {value});
    const std::string_view text(shown);
    const bool negative = text.find('-') != std::string_view::npos;
    if (text.find("NAN") != std::string_view::npos) return 0;
    const auto most = static_cast<std::uint64_t>(kMostShownUnits);
    std::uint64_t magnitude = text.find("INF") != std::string_view::npos ? most : 0;
    for (const char c : text) {
        if (c < '0' || c > '9') continue;
        magnitude = std::min(most, magnitude * 10 + static_cast<std::uint64_t>(c - '0'));
    }
    const auto units = static_cast<std::int64_t>(magnitude);
    return negative ? -units : units;
}

Cents shownCents(float amount) {
    return shownUnits(amount, 2);
}

std::string unitsText(std::int64_t units, int decimals) {
    const std::uint64_t magnitude = magnitudeOf(units);
    return (units < 0 ? "-" : "") + std::to_string(magnitude / powerOfTen(decimals)) +
           fractionOf(magnitude, decimals);
}

}  // namespace closewrite
