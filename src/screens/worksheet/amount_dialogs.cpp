// The dialogs of the items of the common forms (model/worksheet_items.hpp), and of the down
// payment, loan amount, rate and term.
#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "model/entry_effects.hpp"
#include "model/worksheet_items.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"
#include "screens/worksheet/item_dialogs.hpp"

namespace closewrite {

namespace {

constexpr const char* kAmount = "######.##";
constexpr int kPercentAmountWidth = 9;

void textEntry(Program& program, const WorksheetItem& item) {
    std::string& text = program.worksheet.*item.text;
    showPrompt(program, formatPicture(item.prompt, {text}), item.promptCol);
    enterText(program, item.row, item.cols[0], item.width, text);
    showSpaces(program, item.row, item.cols[0], item.width);
    showText(program, item.row, item.cols[0],
             formatPicture("\\                            \\", {text}));
    clearPrompt(program);
}

void showFollowing(Program& program, const ShownAmount& shown) {
    runStep(program, [&] { shown.effect(program.worksheet, program.titleRates); });
    showValue(program, shown.row, shown.col, kAmount, program.worksheet.*shown.amount);
}

void amountEntry(Program& program, const WorksheetItem& item) {
    float& value = program.worksheet.*item.numbers[0];
    showPrompt(program, formatPicture(item.prompt, {value}), item.promptCol);
    enterNumber(program, item.row, item.cols[0], item.width, value);
    showValue(program, item.row, item.cols[0], item.picture, value);
    clearPrompt(program);
    for (const ShownAmount& shown : item.follows) {
        if (shown.effect != nullptr) showFollowing(program, shown);
    }
}

// Both columns, the prompt filled with each column's amount and the extra figure, if any.
void costColumns(Program& program, const WorksheetItem& item, const char* prompt, int promptCol,
                 const float* extra) {
    Worksheet& w = program.worksheet;
    for (std::size_t column = 0; column < 2; ++column) {
        float& amount = w.*item.numbers[column];
        const std::string shown = extra != nullptr ? formatPicture(prompt, {amount, *extra})
                                                   : formatPicture(prompt, {amount});
        showPrompt(program, shown, promptCol);
        enterNumber(program, item.row, item.cols[column], item.width, amount);
        showValue(program, item.row, item.cols[column], kAmount, amount);
    }
    clearPrompt(program);
}

void namedCostEntry(Program& program, const WorksheetItem& item) {
    std::string& name = program.worksheet.*item.text;
    showPrompt(program, formatPicture(item.prompt, {name}), item.promptCol);
    enterText(program, item.row, kCostNameCol, kCostNameWidth, name);
    showText(program, item.row, kCostNameCol, formatPicture("\\             \\", {name}));
    clearPrompt(program);
    costColumns(program, item, kCostAmountPrompt, 15, nullptr);
}

void percentEntry(Program& program, const WorksheetItem& item) {
    Worksheet& w = program.worksheet;
    for (std::size_t column = 0; column < 2; ++column) {
        float& percent = w.*item.numbers[column];
        paintCells(program, item.row, item.follows[column].col, kPercentAmountWidth);
        showPrompt(program, formatPicture(item.prompt, {percent}), item.promptCol);
        // The typed percentage echoes from the percentage cell; nothing is painted for it.
        enterNumber(program, item.row, item.cols[0], 0, percent);
        showFollowing(program, item.follows[column]);
    }
    clearPrompt(program);
    program.console.showCursor(false);
    const float seller = w.*item.numbers[0];
    showValue(program, item.row, item.cols[0], "#.###", seller > 0 ? seller : w.*item.numbers[1]);
}

}  // namespace

void itemDialog(Program& program, const WorksheetItem& item) {
    switch (item.form) {
        case ItemForm::text:
            textEntry(program, item);
            break;
        case ItemForm::amount:
            amountEntry(program, item);
            break;
        case ItemForm::costPair:
            costColumns(program, item, item.prompt, item.promptCol, nullptr);
            break;
        case ItemForm::mipEscrowPair: {
            // Offered as a guide only.
            float twoMonths = 0;
            runStep(program, [&] { twoMonths = twoMonthsMipEstimate(program.worksheet); });
            costColumns(program, item, item.prompt, item.promptCol, &twoMonths);
            break;
        }
        case ItemForm::namedCostPair:
            namedCostEntry(program, item);
            break;
        case ItemForm::percentPair:
            percentEntry(program, item);
            break;
        case ItemForm::own:
        case ItemForm::screen:
            break;  // dialogs and screens of their own
    }
}

void itemDialog(Program& program, int item) {
    if (const WorksheetItem* found = commonItem(item)) itemDialog(program, *found);
}

void numberEntry(Program& program, const NumberEntry& entry) {
    Worksheet& w = program.worksheet;
    if (entry.clearWidth > 0) showSpaces(program, entry.row, entry.clearCol, entry.clearWidth);
    if (entry.prompt != nullptr) {
        showPrompt(program, formatPicture(entry.prompt, {w.*entry.promptValue}), entry.promptCol);
    } else {
        showHelpLine(program.console, program.colors);
    }
    enterNumber(program, entry.row, entry.col, entry.width, w.*entry.field);
    showValue(program, entry.row, entry.shownCol, entry.picture, w.*entry.shown);
}

void downPaymentDialog(Program& program) {
    const WorksheetItem& item = *worksheetItem(6);
    numberEntry(program, item.entries[entersAdditionalDown(program.worksheet) ? kAdditionalDownEntry
                                                                              : kDownPaymentEntry]);
    clearPrompt(program);
}

void loanAmountDialog(Program& program) {
    numberEntry(program, worksheetItem(7)->entries[0]);
}

void interestRateDialog(Program& program) {
    numberEntry(program, worksheetItem(8)->entries[0]);
    clearPrompt(program);
}

void termDialog(Program& program) {
    numberEntry(program, worksheetItem(8)->entries[1]);
    clearPrompt(program);
}

}  // namespace closewrite
