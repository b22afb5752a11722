#pragma once

#include <string>

#include "model/cents.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// What the client asks the price to give: the seller's net proceeds of at least an amount, or
// the buyer's cash at closing or the total monthly payment of at most an amount.
enum class PriceGoal { netProceeds, cashAtClosing, monthlyPayment };

// The prices asked for: every cent from 0.01 to 99,999,999.99.
inline constexpr Cents kLowestPrice = 1;
inline constexpr Cents kHighestPrice = 9'999'999'999;

// The worksheet at one sale price: as entering the price leaves it (what a save writes) and as
// that saved file opens again (whose figures a summary shows).
struct PricedWorksheet {
    Worksheet entered;
    Worksheet reopened;
};

// The opened worksheet with the price typed into item 5 (as applyEntry types it), saved and
// opened again. Raises Failure when a figure cannot be worked out at that price.
PricedWorksheet worksheetAtPrice(const Worksheet& opened, const TitleRateTable& rates, Cents price);

// The goal's figure of a worksheet in whole cents, rounded as its amounts are shown.
Cents goalFigure(const Worksheet& worksheet, PriceGoal goal);

// Whether a figure meets the goal: at least the amount for the net proceeds, at most it for the
// others.
bool meetsGoal(PriceGoal goal, Cents figure, Cents amount);

// The answer: the lowest price (net proceeds) or the highest (cash, payment) whose figure meets
// the goal, the next cent in the goal's direction not meeting it. When no price meets it,
// reached is false and price is where the figure comes nearest: the most net proceeds at the
// lowest price that gives them, the least cash or payment at the highest price.
struct PriceSolution {
    bool reached = false;
    Cents price = 0;
    Cents figure = 0;  // the goal's figure at the price
    PricedWorksheet worksheet;
};

// Searches every price from kLowestPrice to kHighestPrice. Raises Failure when a figure cannot
// be worked out at a price the search looks at.
PriceSolution solveSalePrice(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal,
                             Cents amount);

}  // namespace closewrite
