/*
 * Pins titlePremium, which rounds the amount to the nearest hundred and adds to a fixed fee the
 * rate per thousand dollars of each band the amount passes through. Owner and buyer have their own
 * rates, both taken from the TitleRateTable handed in. The result is optional: from ten million on
 * there is none, while a premium too large for a single raises a Failure. The last test checks the
 * band table itself.
 */
#include "model/title_premium.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "base/failure.hpp"

namespace closewrite {
namespace {

struct PremiumCase {
    float amount;
    float owner;
    float buyer;
};

// With the default rates the owner's premium on 600,000 is 25 + 100 x 4 + 400 x 3 + 100 x 2 =
// 1825. The first band's rate also applies below zero: -5000 gives 25 - 5 x 4 = 5.
TEST(WorksheetTitlePremium, DefaultTableOverTheFourBands) {
    const TitleRateTable rates;
    const PremiumCase cases[] = {
        {80000.0f, 345.0f, 265.0f},
        {150000.0f, 575.0f, 450.0f},
        {600000.0f, 1825.0f, 1575.0f},
        {2000000.0f, 4125.0f, 4075.0f},
        // Both round to 100,000: the bands meet without a step.
        {99990.0f, 425.0f, 325.0f},
        {100020.0f, 425.0f, 325.0f},
        // Halves go to the even hundred: 100,000 and 100,200.
        {100050.0f, 425.0f, 325.0f},
        {100150.0f, 425.6f, 325.5f},
        // The band follows the unrounded amount; 999,950 rounds to 1,000,000 in the third band.
        {999950.0f, 2625.0f, 2575.0f},
        {9999999.0f, 16125.0f, 16075.0f},
        {-5000.0f, 5.0f, 10.0f},
    };
    for (const PremiumCase& c : cases) {
        // An empty optional is unequal to any number, so a missing premium fails the check without
        // being dereferenced.
        EXPECT_EQ(titlePremium(c.amount, TitleColumn::owner, rates), c.owner) << c.amount;
        EXPECT_EQ(titlePremium(c.amount, TitleColumn::buyer, rates), c.buyer) << c.amount;
    }
}

// The limit is applied to the unrounded amount: 9,999,999 still has a premium although it rounds
// to 10,000,000.
TEST(WorksheetTitlePremium, NoValueFromTenMillionOn) {
    const TitleRateTable rates;
    for (float amount : {10000000.0f, 12000000.0f}) {
        EXPECT_FALSE(titlePremium(amount, TitleColumn::owner, rates).has_value()) << amount;
        EXPECT_FALSE(titlePremium(amount, TitleColumn::buyer, rates).has_value()) << amount;
    }
}

// 437,651.25 rounds to 437,700, and 35.5 + 100 x 3.75 + 337.7 x 2.85 = 1372.945. Rounding the
// parts to single before adding them could change the last bit.
TEST(WorksheetTitlePremium, OtherRatesRoundedOnceToSingle) {
    TitleRateTable rates;
    rates.titleRateOwner1 = 3.75f;
    rates.titleRateOwner2 = 2.85f;
    rates.titleRateOwner3 = 1.95f;
    rates.titleRateOwner4 = 1.15f;
    rates.titleBinderFee = 35.5f;
    const struct {
        float amount;
        std::uint32_t bits;
    } cases[] = {
        {437651.25f, 0x44ab9e3d},  // 1372.94
        {100150.0f, 0x43cd88f6},   // 411.07
        {999950.0f, 0x451dd800},   // 2525.50
        {9999999.0f, 0x46492e00},  // 12875.50
    };
    for (const auto& c : cases) {
        const auto premium = titlePremium(c.amount, TitleColumn::owner, rates);
        ASSERT_TRUE(premium.has_value()) << c.amount;
        EXPECT_EQ(std::bit_cast<std::uint32_t>(*premium), c.bits) << c.amount;
    }
}

TEST(WorksheetTitlePremium, APremiumBeyondASingleRaisesOverflow) {
    TitleRateTable rates;
    // 5,000,000 lies in the fourth band, so the largest single is multiplied by the 4000 thousands
    // above 1,000,000.
    rates.titleRateBuyer4 = std::numeric_limits<float>::max();
    try {
        titlePremium(5000000.0f, TitleColumn::buyer, rates);
        FAIL() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.kind(), FailureKind::overflow);
    }
}

// Each band starts where the one below ends, from 0 to 10,000,000, and each rate belongs to one
// band and one column only.
TEST(WorksheetTitlePremium, TheBandsFollowOnFromZeroToTenMillion) {
    float lower = 0;
    // Pointers to members compare which field is used, not its value: the default buyer rates of
    // the second and third bands are both 2.5 and must not count as a clash.
    std::vector<float TitleRateTable::*> rates;
    for (const TitleRateBand& band : kTitleRateBands) {
        EXPECT_EQ(band.lower, lower) << band.caption;
        EXPECT_LT(band.lower, band.upper) << band.caption;
        lower = band.upper;
        rates.push_back(band.buyer);
        rates.push_back(band.owner);
    }
    EXPECT_EQ(lower, 10000000.0f);
    for (std::size_t i = 0; i < rates.size(); ++i) {
        for (std::size_t j = i + 1; j < rates.size(); ++j) EXPECT_NE(rates[i], rates[j]) << i << j;
    }
}

}  // namespace
}  // namespace closewrite
