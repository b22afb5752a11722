/*
 * Holds one table of the worksheet figures a summary shows and turns an entry of it into a key, a
 * display text or a JSON value. An entry points at a Worksheet member, so the same table serves
 * whichever worksheet is passed in. Its style picks the number picture or a special reading, such
 * as a loan type's name or a halved amount. Entries marked fhaOnly stay in the span that is handed
 * out; hasFhaFigures tells a caller whether they apply to a worksheet.
 */
#include "cli/summary_figures.hpp"

#include <array>
#include <charconv>

#include "base/cp437.hpp"
#include "base/picture.hpp"
#include "model/loan_type.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {

namespace {

using W = Worksheet;

// Sets the text pointer and leaves the number pointer null; numberFigure does the reverse. The
// functions below choose between text and number by which pointer is set, so an entry must have
// exactly one.
constexpr SummaryFigure textFigure(std::string_view label, std::string W::*field,
                                   FigureStyle style = FigureStyle::text) {
    return {label, style, nullptr, field, false};
}
constexpr SummaryFigure numberFigure(std::string_view label, float W::*field,
                                     FigureStyle style = FigureStyle::amount) {
    return {label, style, field, nullptr, false};
}
// Takes its entry by value and returns the marked copy, so it can wrap either builder inside the
// constant table.
constexpr SummaryFigure fha(SummaryFigure figure) {
    figure.fhaOnly = true;
    return figure;
}

// The array's size is deduced, so an entry can be added without changing a count. The order here
// is the order callers get, and labels starting with two spaces are indented under the monthly
// payment.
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

// Percentages get three decimals, years none, and the remaining styles two, halved amounts among
// them.
std::string_view pictureOf(FigureStyle style) {
    switch (style) {
        case FigureStyle::percent:
            return "####.###";
        case FigureStyle::years:
            return "#####";
        default:
            return "###########.##";
    }
}

// Removes the padding that a fixed-width picture puts before a number: "   7.125" becomes "7.125".
// Text that is all spaces becomes empty.
std::string trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

// Any code that loanTypeOf does not take for FHA or VA is named Conventional.
std::string loanTypeName(const std::string& code) {
    const LoanType type = loanTypeOf(code);
    if (type == LoanType::fha) return "FHA";
    if (type == LoanType::va) return "VA";
    return "Conventional";
}

}  // namespace

// The value as displayed: a halved figure stored as 90.50 is shown as 45.25. The worksheet itself
// is not changed.
float shownNumber(const SummaryFigure& figure, const Worksheet& w) {
    const float value = w.*figure.number;
    return figure.style == FigureStyle::halved ? value / 2 : value;
}

// The table has static storage, so the span stays valid for the whole run.
std::span<const SummaryFigure> summaryFigures() {
    return kFigures;
}

bool hasFhaFigures(const Worksheet& worksheet) {
    return isFhaLoan(worksheet);
}

// The key comes from the member the entry points at, not from its label, so rewording a label
// leaves the key alone.
std::string_view figureKey(const SummaryFigure& figure) {
    return figure.number != nullptr ? fieldName(figure.number) : fieldName(figure.text);
}

std::string figureText(const SummaryFigure& figure, const Worksheet& w) {
    if (figure.text != nullptr) {
        const std::string& value = w.*figure.text;
        // The loan type is stored as a code and shown by name; other texts are shown as stored,
        // converted to UTF-8.
        return toUtf8(figure.style == FigureStyle::loanType ? loanTypeName(value) : value);
    }
    return trimmed(formatPicture(pictureOf(figure.style), {shownNumber(figure, w)}));
}

// The difference is formatted as given, with no halving here, so for a halved figure it has to be
// taken between shownNumber values.
std::string differenceText(const SummaryFigure& figure, float difference) {
    const std::string shown = trimmed(formatPicture(pictureOf(figure.style), {difference}));
    // A minus is already in the text, so just the plus is added: 12.5 in an amount gives "+12.50".
    return shown.front() == '-' ? shown : "+" + shown;
}

// Goes through the shortest decimal text that gives the float back. Widening 7.1f directly would
// print as 7.099999904632568; read back from "7.1", the double prints as 7.1.
nlohmann::ordered_json numberJson(float value) {
    char digits[32];
    const auto written = std::to_chars(digits, digits + sizeof digits, value);
    double exact = 0;
    // to_chars writes no terminating NUL, so the end it returned bounds the text.
    std::from_chars(digits, written.ptr, exact);
    return exact;
}

// Gives the stored value, unlike figureText: the loan type stays a code and a halved figure is not
// divided.
nlohmann::ordered_json figureJson(const SummaryFigure& figure, const Worksheet& w) {
    if (figure.text != nullptr) return toUtf8(w.*figure.text);
    return numberJson(w.*figure.number);
}

}  // namespace closewrite
