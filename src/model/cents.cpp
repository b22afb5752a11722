/*
 * Turns whole cents into text, plain or with a dollar sign and commas. Both forms split the
 * unsigned magnitude into dollars and a two-digit fraction and put the sign in front, so -5 reads
 * -0.05.
 */
#include "model/cents.hpp"

namespace closewrite {

namespace {

// The magnitude in unsigned arithmetic, so that the most negative value has one too.
std::uint64_t magnitudeOf(Cents cents) {
    return cents < 0 ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
}

std::string fractionOf(std::uint64_t magnitude) {
    // 1205 leaves 5, which is padded to .05.
    const std::uint64_t fraction = magnitude % 100;
    return (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

}  // namespace

std::string centsText(Cents cents) {
    const std::uint64_t magnitude = magnitudeOf(cents);
    return (cents < 0 ? "-" : "") + std::to_string(magnitude / 100) + fractionOf(magnitude);
}

std::string dollarsText(Cents cents) {
    const std::uint64_t magnitude = magnitudeOf(cents);
    std::string dollars = std::to_string(magnitude / 100);
    // Works from the right: 1234567 gets commas at 4, then 1.
    for (std::size_t at = dollars.size(); at > 3; at -= 3) dollars.insert(at - 3, ",");
    return (cents < 0 ? "-$" : "$") + dollars + fractionOf(magnitude);
}

}  // namespace closewrite
