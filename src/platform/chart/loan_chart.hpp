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

// What the chart shows: the loan over its life, from the exact schedule with and without the
// extra payment, and the money at closing.
struct LoanChart {
    std::string title;     // names the loan (UTF-8)
    std::string subtitle;  // a second line under the title; may be empty
    Cents loanAmount = 0;
    std::vector<ScheduleRow> schedule;   // empty without a loan
    std::vector<ScheduleRow> withExtra;  // empty without an extra payment
    std::vector<ChartCost> sellerCosts;
    std::vector<ChartCost> buyerCosts;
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
