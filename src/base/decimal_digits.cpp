/*
 * Turns a float's magnitude times a power of ten into decimal digits without rounding error,
 * cutting off the rest and telling whether it was one half or more. scaledDigits picks the
 * cheapest arithmetic that is still exact: a double for smaller values, 64-bit integers for whole
 * numbers below 2^64, and otherwise fromExact, which cuts the full decimal expansion that
 * exactDigits builds in a BigNumber. The digits come back rounded down; a caller that wants them
 * rounded adds one with incrementDigits when halfOrMore is set.
 */
#include "base/decimal_digits.hpp"

#include <array>
#include <cmath>
#include <cstdint>

namespace closewrite {

namespace {

constexpr std::array<double, 13> kPow10 = {1e0, 1e1, 1e2, 1e3,  1e4,  1e5, 1e6,
                                           1e7, 1e8, 1e9, 1e10, 1e11, 1e12};
// 10^19 is the largest power of ten that fits 64 bits, which is why scaledDigits uses this table
// only for decimals above -20.
constexpr std::array<std::uint64_t, 20> kPow10Int = {1ULL,
                                                     10ULL,
                                                     100ULL,
                                                     1000ULL,
                                                     10000ULL,
                                                     100000ULL,
                                                     1000000ULL,
                                                     10000000ULL,
                                                     100000000ULL,
                                                     1000000000ULL,
                                                     10000000000ULL,
                                                     100000000000ULL,
                                                     1000000000000ULL,
                                                     10000000000000ULL,
                                                     100000000000000ULL,
                                                     1000000000000000ULL,
                                                     10000000000000000ULL,
                                                     100000000000000000ULL,
                                                     1000000000000000000ULL,
                                                     10000000000000000000ULL};

// Unsigned integer in base 10^9, least significant limb first. A float's exact value needs at
// most 112 decimal digits (the smallest subnormal times 10^149), 13 limbs.
class BigNumber {
  public:
    // Two limbs hold any 32-bit value: 4294967295 becomes 294967295 and 4.
    explicit BigNumber(std::uint32_t value) {
        limbs_[0] = value % kBase;
        limbs_[1] = value / kBase;
        count_ = limbs_[1] != 0 ? 2 : 1;
    }

    // A limb below 10^9 times a 32-bit factor, plus the carry, stays well inside 64 bits, so any
    // factor is allowed. A carry left at the end adds new limbs; nothing checks the array's size
    // here, so the callers' range has to keep the count within it.
    void multiply(std::uint32_t factor) {
        std::uint64_t carry = 0;
        for (int i = 0; i < count_; ++i) {
            const std::uint64_t product = std::uint64_t{limbs_[i]} * factor + carry;
            limbs_[i] = static_cast<std::uint32_t>(product % kBase);
            carry = product / kBase;
        }
        while (carry != 0) {
            limbs_[count_++] = static_cast<std::uint32_t>(carry % kBase);
            carry /= kBase;
        }
    }

    std::string text() const {
        std::string out = std::to_string(limbs_[count_ - 1]);
        // Limbs below the top one are padded to nine digits, or their inner zeros would be lost:
        // limbs 5 and 1 stand for 1000000005, not 15.
        for (int i = count_ - 2; i >= 0; --i) {
            const std::string limb = std::to_string(limbs_[i]);
            out.append(9 - limb.size(), '0');
            out += limb;
        }
        return out;
    }

  private:
    static constexpr std::uint32_t kBase = 1000000000;
    // Sixteen limbs are 144 digits, above the 112 that a float can need.
    std::array<std::uint32_t, 16> limbs_{};
    int count_;
};

// The exact value as digits d1 d2 ... with the decimal point after pointPos of them
// (pointPos may be negative or beyond the digits).
struct ExactDigits {
    std::string digits;
    int pointPos;
};

// Splits the float into mantissa and power of two, then works in integers. For 2.5 the mantissa
// reduces to 5 with power -1; 5 x 5 gives the digits "25", and pointPos is 2 - 1 = 1.
ExactDigits exactDigits(float magnitude) {
    int exponent = 0;
    const float fraction = std::frexp(magnitude, &exponent);
    auto mantissa = static_cast<std::uint32_t>(std::ldexp(fraction, 24));
    int power = exponent - 24;  // magnitude = mantissa x 2^power
    // Halving an even mantissa leaves the value as it is but lowers n below, so fewer
    // multiplications are needed and the expansion has no needless trailing zeros.
    while (power < 0 && mantissa % 2 == 0) {
        mantissa /= 2;
        ++power;
    }
    BigNumber number(mantissa);
    if (power >= 0) {
        // The shift is split so that each factor fits the 32 bits multiply takes.
        for (; power >= 29; power -= 29) number.multiply(1U << 29);
        number.multiply(1U << power);
        std::string digits = number.text();
        const int size = static_cast<int>(digits.size());
        return {std::move(digits), size};
    }
    // mantissa / 2^n = mantissa x 5^n / 10^n
    const int n = -power;
    int left = n;
    for (; left >= 12; left -= 12) number.multiply(244140625);  // 5^12
    std::uint32_t factor = 1;
    // At most eleven fives are left here, and 5^11 = 48828125 fits 32 bits.
    for (; left > 0; --left) factor *= 5;
    number.multiply(factor);
    std::string digits = number.text();
    const int size = static_cast<int>(digits.size());
    return {std::move(digits), size - n};
}

// Keeps the first cut digits of the exact expansion. As the expansion is exact, the first dropped
// digit alone decides halfOrMore: 5 or more there means at least one half.
ScaledDigits fromExact(float magnitude, int decimals) {
    const ExactDigits exact = exactDigits(magnitude);
    const long cut = static_cast<long>(exact.pointPos) + decimals;
    const auto size = static_cast<long>(exact.digits.size());
    // With cut 0 the scaled value is 0.d1d2..., so d1 decides: 5 with decimals -1 is 0.5 and gives
    // "0" with halfOrMore true. With a negative cut, as for 5 with decimals -2, the value is below
    // 0.1 and cannot reach one half.
    if (cut <= 0) return {"0", cut == 0 && exact.digits[0] >= '5'};
    if (cut >= size) {
        return {exact.digits + std::string(static_cast<std::size_t>(cut - size), '0'), false};
    }
    const auto at = static_cast<std::size_t>(cut);
    return {exact.digits.substr(0, at), exact.digits[at] >= '5'};
}

}  // namespace

ScaledDigits scaledDigits(float magnitude, int decimals) {
    if (magnitude == 0.0f) return {"0", false};
    constexpr float kTwo24 = 16777216.0f;
    if (magnitude < kTwo24 && decimals >= 0 && decimals <= 12) {
        // A 24-bit mantissa times 5^12 fits the 53 bits of a double, so this product, its floor
        // and the fraction left over are all exact.
        const double scaled = static_cast<double>(magnitude) * kPow10[decimals];
        // The product stays below 2^24 x 10^12, about 1.68 x 10^19, so the cast to 64 bits below
        // cannot overflow.
        const double whole = std::floor(scaled);
        return {std::to_string(static_cast<std::uint64_t>(whole)), scaled - whole >= 0.5};
    }
    constexpr float kTwo64 = 18446744073709551616.0f;
    if (magnitude >= kTwo24 && magnitude < kTwo64) {
        // A float this large is a whole number.
        const auto value = static_cast<std::uint64_t>(magnitude);
        if (decimals >= 0 && decimals <= 20) {
            return {std::to_string(value) + std::string(static_cast<std::size_t>(decimals), '0'),
                    false};
        }
        if (decimals < 0 && decimals > -20) {
            const std::uint64_t divisor = kPow10Int[static_cast<std::size_t>(-decimals)];
            const std::uint64_t rest = value % divisor;
            // Compares without doubling rest, which could pass 64 bits when the divisor is 10^19.
            // For 25000000 and decimals -7, rest and divisor - rest are both 5000000, so the tie
            // counts as half.
            return {std::to_string(value / divisor), rest >= divisor - rest};
        }
    }
    return fromExact(magnitude, decimals);
}

// Carries from the right: "1299" becomes "1300". The string grows by a digit when it holds nothing
// but nines, so callers that count digits must check its length again.
void incrementDigits(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

}  // namespace closewrite
