/*
 * Holds one fixed table that ties labels to fields of the worksheet, and turns an entry of it into
 * terminal text, JSON or CSV. Each entry points at either a number or a text field, and the
 * functions choose their path by which pointer is set and then by the style. Terminal output goes
 * through whole units of the last shown decimal, so that figures and their differences agree; JSON
 * and CSV read the record's own number instead, which matters for a halved figure. The table is
 * constant, so pointers and spans into it stay valid for the whole run.
 */
#include "cli/summary_figures.hpp"

#include <array>
#include <charconv>

#include "base/cp437.hpp"
#include "cli/worksheet_commands.hpp"
#include "model/loan_type.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {

namespace {

using W = Worksheet;

// Sets the text pointer and leaves the number pointer null; numberFigure does the reverse. The
// rest of the code relies on exactly one of the two being set.
constexpr SummaryFigure textFigure(std::string_view label, std::string W::*field,
                                   FigureStyle style = FigureStyle::text) {
    return {label, style, nullptr, field, false};
}
constexpr SummaryFigure numberFigure(std::string_view label, float W::*field,
                                     FigureStyle style = FigureStyle::amount) {
    return {label, style, field, nullptr, false};
}
// Marks a copy of the figure, so it can wrap either kind of entry while the table is being built
// at compile time.
constexpr SummaryFigure fha(SummaryFigure figure) {
    figure.fhaOnly = true;
    return figure;
}

// The order here is the order of the terminal lines, the JSON keys and the CSV columns, so moving
// an entry changes all three. The leading blanks of a label indent a part under its total.
constexpr std::array kFigures{
    textFigure("Buyer", &W::buyerName),
    textFigure("Seller", &W::sellerName),
    textFigure("Property", &W::propertyAddress),
    textFigure("Loan type", &W::loanType, FigureStyle::loanType),
    numberFigure("Sale price", &W::salePrice),
    numberFigure("Down payment", &W::downPayment),
    numberFigure("Loan amount", &W::loanAmount),
    numberFigure("Interest rate %", &W::interestRate, FigureStyle::percent),
    numberFigure("Term (years)", &W::termYears, FigureStyle::years),
    numberFigure("Seller's total cost", &W::totalSellersCost),
    numberFigure("Seller's credits", &W::sellerCredits),
    numberFigure("Seller's net proceeds", &W::sellersNetProceeds),
    numberFigure("Buyer's total cost", &W::totalBuyersCost),
    numberFigure("Earnest money", &W::earnestMoney),
    numberFigure("Buyer's cash at closing", &W::buyersCostAtClosing),
    numberFigure("Monthly payment", &W::totalMonthlyPayment),
    numberFigure("  principal and interest", &W::monthlyPrincipalInterest),
    numberFigure("  first principal", &W::monthlyPrincipal),
    numberFigure("  first interest", &W::monthlyInterest),
    numberFigure("  hazard insurance", &W::monthlyInsurance),
    numberFigure("  taxes", &W::monthlyTaxes),
    numberFigure("  mortgage insurance", &W::mipEscrowBuyer, FigureStyle::halved),
    numberFigure("  association fee", &W::associationFee),
    numberFigure("  maintenance fee", &W::maintenanceFee),
    numberFigure("  other monthly fee", &W::otherMonthlyFee),
    fha(numberFigure("FHA appraised value", &W::fhaAppraisedValue)),
    fha(numberFigure("FHA adjusted price", &W::fhaAdjustedPrice)),
    fha(numberFigure("FHA minimum down payment", &W::fhaMinimumDown)),
    fha(numberFigure("Additional down payment", &W::additionalDown)),
    fha(numberFigure("FHA maximum mortgage", &W::fhaMaximumMortgage)),
    fha(textFigure("Appraisal limit at", &W::fhaLtvLabel)),
    fha(numberFigure("Appraisal limit", &W::fhaAppraisalLimit)),
    fha(numberFigure("Up-front MIP %", &W::fhaMipPercent, FigureStyle::percent)),
    fha(textFigure("Up-front MIP financed", &W::feeFinanced)),
    fha(numberFigure("Up-front MIP", &W::financedFee)),
    fha(numberFigure("Monthly MIP", &W::monthlyMip)),
    fha(numberFigure("FHA total payment", &W::fhaTotalPayment)),
};

// A code that loanTypeOf takes for neither FHA nor VA is shown as Conventional.
std::string loanTypeName(const std::string& code) {
    const LoanType type = loanTypeOf(code);
    if (type == LoanType::fha) return "FHA";
    if (type == LoanType::va) return "VA";
    return "Conventional";
}

}  // namespace

float shownNumber(const SummaryFigure& figure, const Worksheet& w) {
    const float value = w.*figure.number;
    return figure.style == FigureStyle::halved ? value / 2 : value;
}

bool isMoney(const SummaryFigure& figure) {
    return figure.number != nullptr &&
           (figure.style == FigureStyle::amount || figure.style == FigureStyle::halved);
}

// A text figure also gets 2 here, which has no meaning for it.
int shownDecimals(const SummaryFigure& figure) {
    if (figure.style == FigureStyle::percent) return 3;
    return figure.style == FigureStyle::years ? 0 : 2;
}

// The halving comes before the rounding to units, so the result is what the terminal prints:
// 150.00 in a halved field becomes 7500 units, and a rate of 7.125 becomes 7125.
std::int64_t shownFigureUnits(const SummaryFigure& figure, const Worksheet& w) {
    return shownUnits(shownNumber(figure, w), shownDecimals(figure));
}

std::span<const SummaryFigure> summaryFigures() {
    return kFigures;
}

// Finds number figures only: the name of a text field such as buyerName gives nullptr even though
// the summary has a line for it. The parameter hides the function fieldName, so the names are
// compared through figureKey.
const SummaryFigure* figureOf(std::string_view fieldName) {
    for (const SummaryFigure& figure : kFigures) {
        if (figure.number != nullptr && figureKey(figure) == fieldName) return &figure;
    }
    return nullptr;
}

bool hasFhaFigures(const Worksheet& worksheet) {
    return isFhaLoan(worksheet);
}

std::string_view figureKey(const SummaryFigure& figure) {
    return figure.number != nullptr ? fieldName(figure.number) : fieldName(figure.text);
}

std::string figureText(const SummaryFigure& figure, const Worksheet& w) {
    if (figure.text != nullptr) {
        const std::string& value = w.*figure.text;
        return toUtf8(figure.style == FigureStyle::loanType ? loanTypeName(value) : value);
    }
    return unitsText(shownFigureUnits(figure, w), shownDecimals(figure));
}

// A zero difference would get a plus sign too; compareCell leaves zeros out before calling this.
std::string differenceText(const SummaryFigure& figure, std::int64_t difference) {
    const std::string shown = unitsText(difference, shownDecimals(figure));
    return shown.front() == '-' ? shown : "+" + shown;
}

// Goes through the shortest decimal text because widening the single directly would show its
// binary error: 6.8 would come out as 6.80000019073486 and not as 6.8.
nlohmann::ordered_json numberJson(float value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    double exact = 0;
    std::from_chars(digits, written.ptr, exact);
    return exact;
}

nlohmann::ordered_json centsJson(Cents cents) {
    return static_cast<double>(cents) / 100;
}

// Uses the stored number, not shownNumber: a halved field holding 150.00 is written as 150.0 here
// while the terminal shows 75.00. The loan type is likewise written as its code, not as its name.
nlohmann::ordered_json figureJson(const SummaryFigure& figure, const Worksheet& w) {
    if (figure.text != nullptr) return toUtf8(w.*figure.text);
    if (isMoney(figure)) return centsJson(shownCents(w.*figure.number));
    return numberJson(w.*figure.number);
}

// Needs a number figure; compareJson skips the texts. Money is subtracted in whole cents, after
// rounding, so the result equals the difference of the two values figureJson writes.
nlohmann::ordered_json differenceJson(const SummaryFigure& figure, const Worksheet& from,
                                      const Worksheet& to) {
    if (isMoney(figure)) {
        return centsJson(shownCents(to.*figure.number) - shownCents(from.*figure.number));
    }
    // The subtraction is done in a wider type and rounded to a single once at the end: 7.25 less
    // 6.5 gives 0.75.
    return numberJson(
        static_cast<float>(static_cast<long double>(to.*figure.number) - from.*figure.number));
}

std::string figureCsv(const SummaryFigure& figure, const Worksheet& w) {
    if (figure.text != nullptr) return csvField(toUtf8(w.*figure.text));
    if (isMoney(figure)) return centsText(shownCents(w.*figure.number));
    return shortestNumberText(w.*figure.number);
}

}  // namespace closewrite
