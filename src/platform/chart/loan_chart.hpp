#pragma once

#include <cairo.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "model/cents.hpp"
#include "model/exact_schedule.hpp"

namespace closewrite {

// One closing cost of a party: what the bar is labelled with (UTF-8) and its amount.
struct ChartCost {
    std::string label;
    Cents amount = 0;
};

// Whose money a chart shows. A party's chart carries only what that party's estimate carries:
// the seller's the sale price, the seller's costs and credits and the net proceeds; the buyer's
// the loan over its life, the buyer's costs and the cash at closing. Both is the agent's copy,
// with all of it.
enum class ChartParty { seller, buyer, both };

// What the chart shows: the loan over its life, from the exact schedule with and without the
// extra payment, and the money at closing; for the seller alone, the way from the sale price to
// the net proceeds in place of the loan. What the party's chart does not show stays empty.
struct LoanChart {
    ChartParty party = ChartParty::both;
    std::string title;     // names the loan, or the sale (UTF-8)
    std::string subtitle;  // a second line under the title; may be empty
    Cents loanAmount = 0;
    std::vector<ScheduleRow> schedule;   // empty without a loan
    std::vector<ScheduleRow> withExtra;  // empty without an extra payment
    std::vector<ChartCost> sellerCosts;
    std::vector<ChartCost> buyerCosts;
    // The seller's alone: the way from the sale price to the net proceeds.
    Cents salePrice = 0;
    Cents totalSellersCost = 0;
    Cents sellerCredits = 0;
    Cents sellersNetProceeds = 0;
    Cents buyersCashAtClosing = 0;
};

enum class ChartFormat { svg, png, pdf };

// The page: US letter, landscape, in points; the PNG is drawn at 150 dots per inch.
inline constexpr double kChartWidthPoints = 792;
inline constexpr double kChartHeightPoints = 612;
inline constexpr int kChartPngWidth = 1650;
inline constexpr int kChartPngHeight = 1275;

// The format a file name asks for by its ending (.svg, .png or .pdf, in any case).
std::optional<ChartFormat> chartFormatOf(const std::filesystem::path& file);

// Draws the chart on a context of the page's size in points, as the files show it. Raises the
// program's Failure when its face is not installed.
void drawChartPage(cairo_t* cr, const LoanChart& chart);

// The chart as the bytes of a file of the format. Raises the program's Failure when cairo
// cannot draw it.
std::string drawChart(const LoanChart& chart, ChartFormat format);

}  // namespace closewrite
