#pragma once

#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/worksheet.hpp"

namespace closewrite {

// How a figure of the summary is shown.
enum class FigureStyle {
    text,      // as typed
    loanType,  // the loan the derivation makes of the code: Conventional, FHA or VA
    amount,    // dollars and cents
    percent,   // a rate or percent, three decimals
    years,
    halved,  // an amount that holds two months, shown for one (the payment's mortgage insurance)
};

// One figure an agent quotes: a field of the record, shown under a label.
struct SummaryFigure {
    std::string_view label;
    FigureStyle style;
    float Worksheet::*number = nullptr;
    std::string Worksheet::*text = nullptr;
    bool fhaOnly = false;
};

// The figures in the order they are shown: parties, property and loan, the seller's and the
// buyer's results, the monthly payment and its parts, then the FHA figures.
std::span<const SummaryFigure> summaryFigures();

// Whether the worksheet's loan is FHA, so that it has FHA figures.
bool hasFhaFigures(const Worksheet& worksheet);

// The record's field name of a figure: its key in the JSON output.
std::string_view figureKey(const SummaryFigure& figure);

// The number of a figure as the terminal shows it (half the amount of a halved figure).
float shownNumber(const SummaryFigure& figure, const Worksheet& worksheet);

// A figure as the terminal shows it (UTF-8). Amounts round to cents as the worksheet screen
// rounds them.
std::string figureText(const SummaryFigure& figure, const Worksheet& worksheet);
// A number in the style of a figure, for the differences of a comparison: a sign always.
std::string differenceText(const SummaryFigure& figure, float difference);

// A figure's JSON value: the text as UTF-8, or the number as the shortest decimal that reads
// back as the same single.
nlohmann::ordered_json figureJson(const SummaryFigure& figure, const Worksheet& worksheet);
nlohmann::ordered_json numberJson(float value);

}  // namespace closewrite
