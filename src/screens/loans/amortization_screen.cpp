/*
 * Draws the amortization screen at fixed rows and columns and reads the keys and amounts typed on
 * it. drawAmortizationScreen writes the labels with the figures; the option code then rewrites
 * single figures through the show functions, which have to keep the same positions. The area from
 * column 40 on rows 9 to 15 is shared by the help box, the notes of the options and the mode
 * title, so what was written last is what shows. Nothing here changes the worksheet or the option
 * state; typed amounts go back to the caller.
 */
#include "screens/loans/amortization_screen.hpp"

#include <cctype>
#include <initializer_list>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

// The starting columns go with these widths: 11 characters from column 25 and 8 from column 28
// both end in column 35, so the decimals line up.
constexpr std::string_view kBalancePicture = "$#######.##";
constexpr std::string_view kPaymentPicture = "$####.##";
constexpr std::string_view kOptionPicture = "$######.##";

// Each title is 32 characters wide, so a new one covers the old one with no blanking between them.
std::string_view modeTitle(CalculationMode mode) {
    switch (mode) {
        case CalculationMode::regular:
            return "    REGULAR LOAN CALCULATIONS   ";
        case CalculationMode::loanBalance:
            return "    LOAN BALANCE CALCULATIONS   ";
        case CalculationMode::adjustableRate:
            return "    ADJUSTABLE RATE MORTGAGE    ";
        case CalculationMode::balloon:
            return "    BALLOON NOTE CALCULATIONS   ";
        case CalculationMode::extraPayment:
            return "     EXTRA MONTHLY PAYMENT      ";
        case CalculationMode::rateEntry:
            break;
    }
    return {};
}

}  // namespace

void showModeTitle(Ui& ui, CalculationMode mode) {
    const std::string_view title = modeTitle(mode);
    if (!title.empty()) ui.console.printAt(15, 41, title);
}

void showKeyBar(Ui& ui, int col, std::initializer_list<std::string_view> parts) {
    Console& console = ui.console;
    console.locate(25, col, false);
    // The texts go through cp437 for their arrow signs, while a key is a plain character printed
    // as it is. Setting the normal colours before a text also ends the hot ones, so a list that
    // ended in a key would leave the hot colour in force.
    bool hot = false;
    for (const std::string_view part : parts) {
        if (hot) {
            console.color(ui.colors[ColorRole::keyBarHot]);
            console.print(part);
        } else {
            ui.normalColors();
            console.print(cp437(part));
        }
        hot = !hot;
    }
}

void showMenuAndHelpBox(Ui& ui) {
    Console& console = ui.console;
    showKeyBar(ui, 1,
               {"            ◄", "/", "► Calculator   ◄", "A", "► Amortize    ◄", "#",
                "► Change    ◄", "Q", "► Quit        "});

    // Static, so the six lines are converted once, at the first call.
    static const std::string box[] = {
        cp437("┌────────────────────────────────┐"), cp437("│ Press the No. (inside the ◄ ►) │"),
        cp437("│ to change a previous entry or  │"), cp437("│ Press the Letter (inside the   │"),
        cp437("│ ◄ ►) to make a Menu choice.    │"), cp437("└────────────────────────────────┘"),
    };
    // The box also covers the notes and the year lines that an option left on rows 10 to 13.
    for (int i = 0; i < 6; ++i) console.printAt(9 + i, 40, box[i]);
}

void showLoanAmount(Desk& desk) {
    desk.console.printAt(5, 25, formatPicture(kBalancePicture, {desk.worksheet.loanAmount}));
}

void showPaymentFigures(Desk& desk) {
    const Worksheet& w = desk.worksheet;
    Console& console = desk.console;
    console.printAt(11, 28, formatPicture(kPaymentPicture, {w.monthlyPrincipalInterest}));
    console.printAt(13, 28, formatPicture(kPaymentPicture, {w.monthlyInterest}));
    console.printAt(15, 28, formatPicture(kPaymentPicture, {w.monthlyPrincipal}));
}

void showOptionAmount(Ui& ui, int row, float amount) {
    // Ten characters from column 62 reach column 71, so the amount as it was parsed covers the
    // 8-column entry field at column 64.
    ui.console.printAt(row, 62, formatPicture(kOptionPicture, {amount}));
}

void showOptionAmounts(Ui& ui, const AmortizationState& state) {
    showOptionAmount(ui, 5, state.additionalPayment);
    showOptionAmount(ui, 6, state.irregularPayment);
    showOptionAmount(ui, 7, state.availablePayment);
}

void drawAmortizationScreen(Desk& desk, const AmortizationState& state) {
    Console& console = desk.console;
    const Worksheet& w = desk.worksheet;
    desk.normalColors();
    console.cls();
    console.showCursor(false);
    console.printAt(2, 27, " AMORTIZATION WORKSHEET");
    console.printAt(3, 29, "  DATE");
    console.printAt(3, 37, dateText());
    console.printAt(5, 5, "LOAN BALANCE...");
    showLoanAmount(desk);
    console.printAt(7, 5, "INTEREST RATE..");
    console.printAt(7, 25, formatPicture(kBalancePicture, {w.interestRate}));
    console.printAt(9, 5, "YEARS FINANCED.");
    console.printAt(9, 25, formatPicture(kBalancePicture, {w.termYears}));
    console.printAt(11, 5, "MONTHLY PAYMENT..");
    console.printAt(13, 5, "INTEREST PORTION.");
    console.printAt(15, 5, "PRINCIPAL PORTION");
    showPaymentFigures(desk);
    console.printAt(5, 40, cp437("◄1► ADDITIONAL PAYMENT"));
    console.printAt(6, 40, cp437("◄2► IRREGULAR PAYMENT"));
    console.printAt(7, 40, cp437("◄3► AVALIABLE PAYMENT"));
    console.printAt(8, 40, cp437("◄4► ADJUSTABLE RATE MORTGAGE"));
    showOptionAmounts(desk, state);
    showModeTitle(desk, state.calcMode);
}

void showBoxText(Ui& ui, std::string_view row10, std::string_view row11, std::string_view row12,
                 std::string_view row13) {
    Console& console = ui.console;
    console.printAt(10, 41, cp437(row10));
    console.printAt(11, 41, cp437(row11));
    console.printAt(12, 41, cp437(row12));
    console.printAt(13, 41, cp437(row13));
}

float readOptionAmount(Ui& ui, int row, bool toneBeforeReading) {
    Console& console = ui.console;
    ui.fieldColors();
    console.printAt(row, 64, "        ");
    if (toneBeforeReading) promptTone(console);
    console.locate(row, 64);
    const std::string typed = console.readLine();
    ui.normalColors();
    float amount = 0;
    // amount keeps its 0 when the parse fails, and the normal colours are back in force by then
    // either way.
    runStep(ui, [&] { amount = parseTypedNumber(typed); });
    return amount;
}

char readCommandKey(Console& console) {
    const Key k = console.waitAnswerKey();
    if (k.isExtended()) return '\0';
    // toupper is undefined for a negative char, which a CP437 character above 127 can be, hence
    // the cast to unsigned char.
    return static_cast<char>(std::toupper(static_cast<unsigned char>(k.ch)));
}

void promptTone(Console& console) {
    console.tone(1200, 2);
}

}  // namespace closewrite
