/*
 * Turns a single-precision percent into an exact decimal rate, writes such a rate as text, and
 * works out the level payment of a loan to the cent. levelPayment makes a whole-number fraction of
 * the rate with rateScale, raises its two bases with power, and compares products of Natural
 * values. Floating point only supplies the cent to start from there; the whole-number comparisons
 * settle the result.
 */
#include "model/level_payment.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <compare>
#include <numeric>
#include <vector>

namespace closewrite {

namespace {

__extension__ using Unsigned128 = unsigned __int128;

// A natural number of any size, in 32-bit digits, least significant first, no leading zeros.
class Natural {
  public:
    // Zero gets no limbs at all, the form that the product and the comparison count on.
    explicit Natural(Unsigned128 value = 0) {
        for (; value != 0; value >>= 32) limbs_.push_back(static_cast<std::uint32_t>(value));
    }

    friend Natural operator*(const Natural& a, const Natural& b) {
        Natural product;
        if (a.limbs_.empty() || b.limbs_.empty()) return product;
        product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
        for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
            std::uint64_t carry = 0;
            const std::uint64_t digit = a.limbs_[i];
            for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
                // This cannot overflow: at its largest it is (2^32 − 1)² + 2 × (2^32 − 1) = 2^64 −
                // 1.
                const std::uint64_t t = digit * b.limbs_[j] + product.limbs_[i + j] + carry;
                product.limbs_[i + j] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
            // Earlier rows end one limb lower, so the limb at k is still 0 and takes the carry in
            // one step.
            for (std::size_t k = i + b.limbs_.size(); carry != 0; ++k) {
                const std::uint64_t t = product.limbs_[k] + carry;
                product.limbs_[k] = static_cast<std::uint32_t>(t);
                carry = t >> 32;
            }
        }
        product.trim();
        return product;
    }

    // a − b, for a not below b.
    friend Natural operator-(const Natural& a, const Natural& b) {
        Natural difference = a;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < difference.limbs_.size(); ++i) {
            std::int64_t t = static_cast<std::int64_t>(difference.limbs_[i]) - borrow -
                             (i < b.limbs_.size() ? b.limbs_[i] : 0);
            // A limb that falls below 0 borrows 2^32 from the next one. A borrow out of the last
            // limb would be lost, hence the condition on a and b.
            borrow = t < 0 ? 1 : 0;
            if (t < 0) t += std::int64_t{1} << 32;
            difference.limbs_[i] = static_cast<std::uint32_t>(t);
        }
        difference.trim();
        return difference;
    }

    friend std::strong_ordering operator<=>(const Natural& a, const Natural& b) {
        // Counting limbs first is right only while no number has leading zeros, which is why the
        // operators trim their results.
        if (a.limbs_.size() != b.limbs_.size()) return a.limbs_.size() <=> b.limbs_.size();
        for (std::size_t i = a.limbs_.size(); i-- > 0;) {
            if (a.limbs_[i] != b.limbs_[i]) return a.limbs_[i] <=> b.limbs_[i];
        }
        return std::strong_ordering::equal;
    }

  private:
    void trim() {
        while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// Squares and multiplies along the bits of the exponent: for 5 (binary 101) the result takes base,
// then base^4. The last squaring is skipped, as nothing would use it. An exponent of 0 gives 1.
Natural power(Natural base, int exponent) {
    Natural result(1);
    for (; exponent > 0; exponent >>= 1) {
        if (exponent & 1) result = result * base;
        if (exponent > 1) base = base * base;
    }
    return result;
}

}  // namespace

std::int64_t rateScale(const DecimalRate& rate) {
    std::int64_t value = 1;
    for (int i = 0; i < rate.decimals; ++i) value *= 10;
    return value;
}

std::optional<DecimalRate> decimalRateOf(float percent) {
    if (!std::isfinite(percent) || percent < 0) return std::nullopt;
    char text[64];
    const auto [end, error] =
        std::to_chars(text, text + sizeof text, percent, std::chars_format::fixed);
    if (error != std::errc{}) return std::nullopt;
    DecimalRate rate;
    bool afterPoint = false;
    int digits = 0;
    for (const char* c = text; c != end; ++c) {
        if (*c == '.') {
            afterPoint = true;
            continue;
        }
        // Zeros before the first other digit do not count towards the 15, but those after the
        // point still count as decimals: 0.00049 becomes {49, 5}. Stopping at 15 digits keeps the
        // value well within 64 bits.
        if (rate.digits != 0 || *c != '0') ++digits;
        if (digits > 15) return std::nullopt;
        rate.digits = rate.digits * 10 + (*c - '0');
        if (afterPoint) ++rate.decimals;
    }
    if (rate.decimals > kMostRateDecimals) return std::nullopt;
    return rate;
}

std::string rateText(const DecimalRate& rate, int fewest) {
    DecimalRate shown = rate;
    for (; shown.decimals < fewest; ++shown.decimals) shown.digits *= 10;
    std::string digits = std::to_string(shown.digits);
    if (shown.decimals == 0) return digits;
    if (digits.size() <= static_cast<std::size_t>(shown.decimals)) {
        // Pads so that one digit is left before the point: {49, 5} goes from "49" to "000049" and
        // then to "0.00049".
        digits.insert(0, static_cast<std::size_t>(shown.decimals) + 1 - digits.size(), '0');
    }
    digits.insert(digits.size() - static_cast<std::size_t>(shown.decimals), ".");
    return digits;
}

Cents levelPayment(Cents amount, const DecimalRate& rate, int months) {
    // The monthly rate as a fraction in lowest terms, u ÷ d.
    std::int64_t d = 1200 * rateScale(rate);
    std::int64_t u = rate.digits;
    // Lowest terms keep the powers short: 6 % is 6 ÷ 1200, so u = 1 and d = 200, and the bases are
    // 201 and 200.
    const std::int64_t common = std::gcd(u, d);
    u /= common;
    d /= common;
    // payment = amount × u × (d + u)^n ÷ (d × ((d + u)^n − d^n)), as numerator ÷ denominator.
    const Natural grown = power(Natural(static_cast<Unsigned128>(d + u)), months);
    const Natural numerator =
        Natural(static_cast<Unsigned128>(amount) * static_cast<Unsigned128>(u)) * grown;
    // A rate of 0 would make both powers equal and the denominator 0, so the rate must be above 0.
    const Natural denominator = Natural(static_cast<Unsigned128>(d)) *
                                (grown - power(Natural(static_cast<Unsigned128>(d)), months));
    // The cent c with c − ½ ≤ payment < c + ½: 2c − 1 and 2c + 1 against 2 × payment, from an
    // estimate in floating point.
    const long double r = static_cast<long double>(u) / static_cast<long double>(d);
    // expm1 and log1p keep the digits that 1 − (1 + r)^−n would lose for a small r.
    const long double estimate = static_cast<long double>(amount) * r /
                                 -std::expm1(-static_cast<long double>(months) * std::log1p(r));
    // An estimate that is off costs only extra turns of the loops below. Starting at 1 or more
    // keeps 2c − 1 from going negative, which the unsigned conversion in odd could not hold.
    Cents cents = std::max<Cents>(1, std::llroundl(estimate));
    // Doubling keeps the half cents whole. A payment of exactly 10050.5 doubles to 20101, which
    // equals 2 × 10050 + 1, so the first loop moves on to 10051 and the second leaves it there.
    const Natural twice = numerator * Natural(2);
    const auto odd = [](Cents c, int side) {
        return Natural(static_cast<Unsigned128>(2 * c + side));
    };
    while (odd(cents, 1) * denominator <= twice) ++cents;
    while (cents > 0 && odd(cents, -1) * denominator > twice) --cents;
    return cents;
}

}  // namespace closewrite
