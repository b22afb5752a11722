#pragma once

#include "model/cents.hpp"
#include "model/title_rate_table.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// What the client asks the price to give: the seller's net proceeds of at least an amount, or
// the buyer's cash at closing or the total monthly payment of at most an amount.
enum class PriceGoal { netProceeds, cashAtClosing, monthlyPayment };

// The range of prices asked for, 0.01 to 99,999,999.99, of which only the prices a saved
// worksheet holds as they are (priceHeldAsShown) are answers.
inline constexpr Cents kLowestPrice = 1;
inline constexpr Cents kHighestPrice = 9'999'999'999;

// Whether the worksheet holds a price exactly as it is asked: typed as item 5 takes it, the
// net-sheet file keeps it with its seven significant digits unchanged, and the sale price the
// worksheet then holds shows as that price to the cent. That is every cent below 100,000; from
// there on a multiple of 0.10, from 1,000,000 of 1 and from 10,000,000 of 10, as the seven digits
// allow, and of those the ones the single-precision sale price shows as they are: every tenth up
// to 131,072, above it the tenths ending in .0, .2, .3, .5, .7 or .8, from 262,144 the multiples
// of 0.50; every dollar from 1,000,000; from 33,554,432 the multiples of 20, from 67,108,864 of
// 40 (up to 99,999,960).
bool priceHeldAsShown(Cents price);

// The worksheet at one sale price: as entering the price leaves it and as the file a save of it
// writes opens again (whose figures a summary shows).
struct PricedWorksheet {
    Worksheet entered;
    Worksheet reopened;
};

// The opened worksheet with the price typed into item 5 (as applyEntry types it), saved and
// opened again. Raises Failure when a figure cannot be worked out at that price.
PricedWorksheet worksheetAtPrice(const Worksheet& opened, const TitleRateTable& rates, Cents price);

// What to save of a worksheet at a price so that the file holds the worksheet whose figures are
// shown: the reopened worksheet itself, whose file opens as that same worksheet and stores its
// figures, unless its numbers are beyond what seven digits give back alike (amounts of ten
// thousand million and more), when the entered one is saved, whose file opens as the reopened.
const Worksheet& worksheetToSave(const PricedWorksheet& priced, const TitleRateTable& rates);

// The goal's figure of a worksheet in whole cents, rounded as its amounts are shown.
Cents goalFigure(const Worksheet& worksheet, PriceGoal goal);

// Whether a figure meets the goal: at least the amount for the net proceeds, at most it for the
// others.
bool meetsGoal(PriceGoal goal, Cents figure, Cents amount);

// The answer among the prices asked (the prices held as shown that are multiples of the amount
// asked to round to): the lowest (net proceeds) or the highest (cash, payment) whose figure meets
// the goal; no price asked beyond it in the goal's direction meets it. When none meets it,
// reached is false, figure is the best figure a price asked gives (the most net proceeds, the
// least cash or payment) and price the lowest price asked that gives it; for a worksheet whose
// figures are too large to search every price (amounts of millions of millions along the loan),
// proven is false and they are the best the search found.
struct PriceSolution {
    bool reached = false;
    bool proven = true;
    Cents price = 0;
    Cents figure = 0;  // the goal's figure at the price
    Cents lowest = 0;  // the lowest and the highest price asked
    Cents highest = 0;
    PricedWorksheet worksheet;
};

// Searches every price asked from kLowestPrice to kHighestPrice; `multipleOf` (in cents, at least
// 1) keeps to the multiples of an amount. A price at which a figure cannot be worked out is no
// answer. Raises Failure when no price is asked (no multiple held as shown) or none can be worked
// out, and when the figures are too large to tell whether a price meets the goal.
PriceSolution solveSalePrice(const Worksheet& opened, const TitleRateTable& rates, PriceGoal goal,
                             Cents amount, Cents multipleOf = 1);

}  // namespace closewrite
