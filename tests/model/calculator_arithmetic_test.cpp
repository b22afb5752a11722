/*
 * Checks that calculate gives the float nearest to the exact result for each of the four
 * operators, and throws an overflow Failure where no finite float can hold it.
 */
#include "model/calculator_arithmetic.hpp"

#include <gtest/gtest.h>

#include <tuple>

#include "base/failure.hpp"

namespace closewrite {
namespace {

TEST(CalculatorArithmetic, EachOperatorRoundedOnce) {
    struct Case {
        char op;
        float first;
        float second;
        float result;
    } const cases[] = {
        {'+', 1000.0f, 2.0f, 1002.0f},
        {'-', 10.0f, 25.0f, -15.0f},
        {'*', 12.5f, 4.0f, 50.0f},
        {'/', 1.0f, 3.0f, 0.333333343f},        // 1/3 to the nearest float
        {'+', 16777216.0f, 1.0f, 16777216.0f},  // 2^24 + 1 has no float; it rounds to even
    };
    for (const Case& c : cases) {
        EXPECT_EQ(calculate(c.op, c.first, c.second), c.result) << c.first << c.op << c.second;
    }
}

TEST(CalculatorArithmetic, DivisionByZeroAndResultsBeyondAFloatOverflow) {
    // 3e38 x 2 and -3e38 - 3e38 both reach a size of 6e38, past the float limit of about 3.4e38;
    // division by zero is reported as the same kind.
    for (const auto& [op, first, second] :
         {std::tuple{'/', 7.0f, 0.0f}, std::tuple{'*', 3e38f, 2.0f},
          std::tuple{'-', -3e38f, 3e38f}}) {
        try {
            calculate(op, first, second);
            // ADD_FAILURE does not return, so the remaining cases still run.
            ADD_FAILURE() << first << op << second << " gave a result";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::overflow);
        }
    }
}

}  // namespace
}  // namespace closewrite
