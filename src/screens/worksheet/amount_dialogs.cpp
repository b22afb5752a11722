// The dialogs of the items of the common forms (model/worksheet_items.hpp), and of the down
// payment, loan amount, rate and term.
#include "base/picture.hpp"
#include "console/entry_prompt.hpp"
#include "model/entry_effects.hpp"
#include "model/worksheet_items.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/dialog_steps.hpp"
#include "screens/worksheet/item_dialogs.hpp"

namespace closewrite {

namespace {

constexpr const char* kAmount = "######.##";
// As wide as kAmount prints: six digits, the point and two decimals make nine cells.
constexpr int kPercentAmountWidth = 9;

// The text is a reference into the worksheet, so the entry is stored there directly. The cell is
// blanked before the text is shown again, so nothing typed beyond the shown width stays behind.
void textEntry(Desk& desk, const WorksheetItem& item) {
    std::string& text = desk.worksheet.*item.text;
    showPrompt(desk, formatPicture(item.prompt, {text}), item.promptCol);
    enterText(desk, item.row, item.cols[0], item.width, text);
    showSpaces(desk, item.row, item.cols[0], item.width);
    showText(desk, item.row, item.cols[0],
             formatPicture("\\                            \\", {text}));
    clearPrompt(desk);
}

// Calls the effect without a null test: amountEntry tests for it first, while percentEntry needs a
// table row that has one for both columns. The amount is read from the worksheet after the step,
// so the cell shows what is stored there even when the step fails.
void showFollowing(Desk& desk, const ShownAmount& shown) {
    runStep(desk, [&] { shown.effect(desk.worksheet, desk.titleRates); });
    showValue(desk, shown.row, shown.col, kAmount, desk.worksheet.*shown.amount);
}

// The new value must be stored before the following amounts are worked out, because their effects
// get only the worksheet and the title rates.
void amountEntry(Desk& desk, const WorksheetItem& item) {
    float& value = desk.worksheet.*item.numbers[0];
    showPrompt(desk, formatPicture(item.prompt, {value}), item.promptCol);
    enterNumber(desk, item.row, item.cols[0], item.width, value);
    showValue(desk, item.row, item.cols[0], item.picture, value);
    clearPrompt(desk);
    for (const ShownAmount& shown : item.follows) {
        // A place without an effect is an unused one in the item's table row.
        if (shown.effect != nullptr) showFollowing(desk, shown);
    }
}

// Both columns, the prompt filled with each column's amount and the extra figure, if any.
void costColumns(Desk& desk, const WorksheetItem& item, const char* prompt, int promptCol,
                 const float* extra) {
    Worksheet& w = desk.worksheet;
    for (std::size_t column = 0; column < 2; ++column) {
        float& amount = w.*item.numbers[column];
        // Formatted inside the loop so that each prompt offers the amount its own column holds
        // before the entry. With an extra figure the prompt needs a second number field.
        const std::string shown = extra != nullptr ? formatPicture(prompt, {amount, *extra})
                                                   : formatPicture(prompt, {amount});
        showPrompt(desk, shown, promptCol);
        enterNumber(desk, item.row, item.cols[column], item.width, amount);
        showValue(desk, item.row, item.cols[column], kAmount, amount);
    }
    clearPrompt(desk);
}

// The item's own prompt asks for the name here, so the two amounts that follow use the shared
// kCostAmountPrompt instead.
void namedCostEntry(Desk& desk, const WorksheetItem& item) {
    std::string& name = desk.worksheet.*item.text;
    showPrompt(desk, formatPicture(item.prompt, {name}), item.promptCol);
    enterText(desk, item.row, kCostNameCol, kCostNameWidth, name);
    showText(desk, item.row, kCostNameCol, formatPicture("\\             \\", {name}));
    clearPrompt(desk);
    costColumns(desk, item, kCostAmountPrompt, 15, nullptr);
}

// Both percentages are typed at the same cell, and each one is turned into its column's amount
// before the next is asked for. Only one percentage can remain on the form at the end.
void percentEntry(Desk& desk, const WorksheetItem& item) {
    Worksheet& w = desk.worksheet;
    for (std::size_t column = 0; column < 2; ++column) {
        float& percent = w.*item.numbers[column];
        // The prompt wording and the typing position are the same for both columns, so the painted
        // amount cell is what tells which one is being asked for.
        paintCells(desk, item.row, item.follows[column].col, kPercentAmountWidth);
        showPrompt(desk, formatPicture(item.prompt, {percent}), item.promptCol);
        // The typed percentage echoes from the percentage cell; nothing is painted for it.
        enterNumber(desk, item.row, item.cols[0], 0, percent);
        showFollowing(desk, item.follows[column]);
    }
    clearPrompt(desk);
    desk.console.showCursor(false);
    const float seller = w.*item.numbers[0];
    // The first column's percentage wins when it is above zero: 1 and 1.5 leave 1.000 on the form,
    // 0 and 1.5 leave 1.500.
    showValue(desk, item.row, item.cols[0], "#.###", seller > 0 ? seller : w.*item.numbers[1]);
}

}  // namespace

// Items of the last two forms do nothing here, so the command loop looks through its own handlers
// before it falls back on this.
void itemDialog(Desk& desk, const WorksheetItem& item) {
    switch (item.form) {
        case ItemForm::text:
            textEntry(desk, item);
            break;
        case ItemForm::amount:
            amountEntry(desk, item);
            break;
        case ItemForm::costPair:
            costColumns(desk, item, item.prompt, item.promptCol, nullptr);
            break;
        case ItemForm::mipEscrowPair: {
            // Offered as a guide only.
            float twoMonths = 0;
            // Worked out once before either entry, so both prompts show the same figure. It stays
            // 0 if the step fails, and it is never stored in the worksheet.
            runStep(desk, [&] { twoMonths = twoMonthsMipEstimate(desk.worksheet); });
            costColumns(desk, item, item.prompt, item.promptCol, &twoMonths);
            break;
        }
        case ItemForm::namedCostPair:
            namedCostEntry(desk, item);
            break;
        case ItemForm::percentPair:
            percentEntry(desk, item);
            break;
        case ItemForm::own:
        case ItemForm::screen:
            break;  // dialogs and screens of their own
    }
}

// A number that commonItem does not find is ignored.
void itemDialog(Desk& desk, int item) {
    if (const WorksheetItem* found = commonItem(item)) itemDialog(desk, *found);
}

// The amount in the prompt, the one typed and the one shown afterwards are separate member
// pointers, and so are the typing and showing columns, so one entry may store one amount and
// display another. The promptValue pointer is used only when there is a prompt.
void numberEntry(Desk& desk, const NumberEntry& entry) {
    Worksheet& w = desk.worksheet;
    if (entry.clearWidth > 0) showSpaces(desk, entry.row, entry.clearCol, entry.clearWidth);
    if (entry.prompt != nullptr) {
        showPrompt(desk, formatPicture(entry.prompt, {w.*entry.promptValue}), entry.promptCol);
    } else {
        showHelpLine(desk.console, desk.colors);
    }
    enterNumber(desk, entry.row, entry.col, entry.width, w.*entry.field);
    showValue(desk, entry.row, entry.shownCol, entry.picture, w.*entry.shown);
}

// The table must hold item 6, since the pointer is used untested. Which of its two entries is
// asked for depends on the worksheet as it stands at this moment.
void downPaymentDialog(Desk& desk) {
    const WorksheetItem& item = *worksheetItem(6);
    numberEntry(desk, item.entries[entersAdditionalDown(desk.worksheet) ? kAdditionalDownEntry
                                                                        : kDownPaymentEntry]);
    clearPrompt(desk);
}

void loanAmountDialog(Desk& desk) {
    numberEntry(desk, worksheetItem(7)->entries[0]);
}

void interestRateDialog(Desk& desk) {
    numberEntry(desk, worksheetItem(8)->entries[0]);
    clearPrompt(desk);
}

// Rate and term are entries 0 and 1 of the same item 8; rateAndTermCommand runs both dialogs
// before it works out the payment from them.
void termDialog(Desk& desk) {
    numberEntry(desk, worksheetItem(8)->entries[1]);
    clearPrompt(desk);
}

}  // namespace closewrite
