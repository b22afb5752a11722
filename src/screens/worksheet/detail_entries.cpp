#include "screens/worksheet/detail_entries.hpp"

#include <string>
#include <utility>

#include "base/cp437.hpp"
#include "base/number_text.hpp"
#include "base/picture.hpp"
#include "console/input_field.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_frame.hpp"

namespace closewrite {

namespace {

constexpr int kNameWidth = 20;

void showPromptRows(Program& program, int promptRow, std::string_view secondRow) {
    Console& console = program.console;
    frameTextColors(program);
    console.printAt(promptRow, kDetailPanelCol,
                    cp437("Press Enter ◄──┘ to Skip entry or enter a new    "));
    console.locate(promptRow + 1, kDetailPanelCol, false);
    console.print(secondRow);
}

// The line typed at a cell of the given width, from the normal colours.
std::string readDetailLine(Program& program, int row, int col, int width) {
    InputField field{row, col, width, {}};
    program.normalColors();
    readField(program.console, program.colors, field);
    return std::move(field.fieldText);
}

}  // namespace

void showDetailTitle(Program& program, std::string_view title) {
    frameTextColors(program);
    program.console.printAt(5, 24, title);
}

void showDetailText(Program& program, int row, int col, std::string_view text) {
    program.normalColors();
    program.console.printAt(row, col, text);
}

void showPanelLine(Program& program, int row, std::string_view text) {
    std::string line(text);
    if (line.size() < kDetailPanelWidth) line.resize(kDetailPanelWidth, ' ');
    showDetailText(program, row, kDetailPanelCol, line);
}

void showDetailValue(Program& program, int row, int col, float value, std::string_view picture) {
    showDetailText(program, row, col, formatPicture(picture, {value}));
}

void showDetailPair(Program& program, int row, float seller, float buyer) {
    showDetailValue(program, row, kDetailSellerCol, seller);
    showDetailValue(program, row, kDetailBuyerCol, buyer);
}

void clearCommandPrompt(Program& program) {
    showDetailText(program, 23, kDetailPanelCol, std::string(45, ' '));
}

void readDetailNumber(Program& program, int promptRow, int row, int col, int width, float& value) {
    showPromptRows(program, promptRow,
                   formatPicture("amount for entry. Current enter is $ ######.##   ", {value}));
    const std::string text = readDetailLine(program, row, col, width);
    if (!text.empty()) runStep(program, [&] { value = parseNumber(text); });
    program.normalColors();
}

void enterDetailName(Program& program, int promptRow, int row, std::string& name) {
    showPromptRows(program, promptRow,
                   formatPicture("cost name, Current entry is \\                   \\", {name}));
    std::string typed = readDetailLine(program, row, kDetailPanelCol, kNameWidth);
    if (!typed.empty()) name = std::move(typed);
    showDetailText(program, row, kDetailPanelCol,
                   formatPicture("\\                    \\", {name}));
}

void enterChargeRate(Program& program, int promptRow, int row, OneSidedCharge charge, Side side) {
    const bool seller = side == Side::seller;
    float& rate = seller ? charge.rateSeller : charge.rateBuyer;

    program.fieldColors();
    program.console.printAt(row, (seller ? kDetailSellerCol : kDetailBuyerCol) + 1,
                            std::string(10, ' '));
    readDetailNumber(program, promptRow, row, kDetailRateCol, 4, rate);
    runStep(program, [&] {
        (seller ? charge.fromSellerRate : charge.fromBuyerRate)(program.worksheet,
                                                                program.titleRates);
    });
    showDetailPair(program, row, charge.seller, charge.buyer);
}

void showChargeRate(Program& program, int row, float rate) {
    showDetailValue(program, row, kDetailRateCol, rate, ".###");
}

}  // namespace closewrite
