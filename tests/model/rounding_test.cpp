/*
 * Pins three ways of cutting an amount down to a multiple of a unit, which differ in how they
 * treat values on or just below a multiple. The two that take a unit cut the negative amounts
 * tested here toward zero. Their results are compared bit for bit, so the sign of a zero counts
 * too.
 */
#include "model/rounding.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

namespace closewrite {
namespace {

struct RoundCase {
    float x;
    float unit;
    std::uint32_t bits;  // the single expected, bit for bit
};

// The single 0.01 lies slightly below a hundredth. So 100000 / 0.01 comes out about 0.22 above
// 10,000,000 and the amount stays, while 400 / 0.01 is only about 0.0009 above 40,000 and drops to
// 399.99.
TEST(WorksheetRounding, TolerantCutTakesExactMultiplesOneUnitLowerAtSmallQuotients) {
    const RoundCase cases[] = {
        {833.3333f, 0.01f, 0x4450551e},  // 833.33
        {44.24f, 0.01f, 0x4230eb85},     // 44.23
        {1.00f, 0.01f, 0x3f7d70a3},      // 0.99
        {400.0f, 0.01f, 0x43c7feb8},     // 399.99
        {447.01f, 0.01f, 0x43df8147},    // 447.01: the quotient lies far enough above 44701
        {100000.0f, 0.01f, 0x47c35000},  // 100000
        {-44.24f, 0.01f, 0xc230eb85},    // -44.23
        {0.0f, 0.01f, 0x00000000},       // 0
        {0.00001f, 0.01f, 0x00000000},   // 0, not minus one cent
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(roundDownTolerant(c.x, c.unit)), c.bits)
            << c.x << " by " << c.unit;
    }
}

// 0.3995 is about 0.005 of a unit short of 0.4 and is taken up to it; 1199.99 is 0.01 of a unit
// short of 1200 and is cut to 1199.
TEST(WorksheetRounding, CutWithSlackTakesValuesJustBelowAMultipleUpToIt) {
    const RoundCase cases[] = {
        {833.3333f, 0.01f, 0x4450551e},  // 833.33
        {44.24f, 0.01f, 0x4230f5c2},     // 44.24
        {1.00f, 0.01f, 0x3f800000},      // 1
        {31.755f, 0.1f, 0x41fd999a},     // 31.7
        {-31.755f, 0.1f, 0xc1fd999a},    // -31.7
        {0.3995f, 0.1f, 0x3ecccccd},     // 0.4
        {1199.99f, 1.0f, 0x4495e000},    // 1199
        {0.0f, 0.5f, 0x00000000},        // 0
    };
    for (const RoundCase& c : cases) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(roundDownWithSlack(c.x, c.unit)), c.bits)
            << c.x << " by " << c.unit;
    }
}

// Exact multiples do not all stay: 60000 and 81500 do, but 40000 gives 39950 and 100 gives 50, so
// a plain floor cannot replace this function.
TEST(WorksheetRounding, DownToFiftyDollars) {
    const struct {
        float amount;
        float result;
    } cases[] = {
        {59999.50f, 59950.0f}, {60000.0f, 60000.0f}, {60049.99f, 60000.0f},
        {40000.0f, 39950.0f},  {100.0f, 50.0f},      {81500.0f, 81500.0f},
        {77925.0f, 77900.0f},  {44620.0f, 44600.0f}, {0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(roundDownToFifty(c.amount), c.result) << c.amount;
    }
}

}  // namespace
}  // namespace closewrite
