#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "model/cents.hpp"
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

// Whether a figure is money (dollars and cents): its number is written to the cent everywhere.
bool isMoney(const SummaryFigure& figure);

// The decimals a figure's number is shown with: 2 for money, 3 for a percent, none for years.
int shownDecimals(const SummaryFigure& figure);

// The number of a figure as the terminal shows it, in units of its last decimal (cents for
// money): the number every output of it, and every difference of it, is made from.
std::int64_t shownFigureUnits(const SummaryFigure& figure, const Worksheet& worksheet);

// A figure as the terminal shows it (UTF-8). Amounts round to cents as the worksheet screen
// rounds them.
std::string figureText(const SummaryFigure& figure, const Worksheet& worksheet);
// A difference of two figures' shown units, for a comparison: a sign always.
std::string differenceText(const SummaryFigure& figure, std::int64_t difference);

// A figure's JSON value: the text as UTF-8; money as the amount the screen shows, to the cent
// (the record's own amount, not halved, under the field's name); any other number as the
// shortest decimal that reads back as the same single.
nlohmann::ordered_json figureJson(const SummaryFigure& figure, const Worksheet& worksheet);
// The difference of a figure of `to` from the same figure of `from` as figureJson writes both:
// of the amounts to the cent for money, of the singles otherwise.
nlohmann::ordered_json differenceJson(const SummaryFigure& figure, const Worksheet& from,
                                      const Worksheet& to);
// A figure as a CSV cell: the text quoted as csvField quotes it; money as the screen shows it
// ("14000.00"); any other number as the shortest decimal that reads back as the same single.
std::string figureCsv(const SummaryFigure& figure, const Worksheet& worksheet);
nlohmann::ordered_json numberJson(float value);
// Whole cents as a JSON number: the double nearest the amount, which JSON writes as its decimal.
nlohmann::ordered_json centsJson(Cents cents);

// The figure of a field of the record, or nullptr when the summary shows no figure of it.
const SummaryFigure* figureOf(std::string_view fieldName);

}  // namespace closewrite
