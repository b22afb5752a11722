#pragma once

#include <array>
#include <span>
#include <string>

#include "model/entry_effects.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// The worksheet's items whose dialogs follow one of the common forms, with everything their
// dialog needs: the prompt on row 23, the cells the entries are read at, the pictures the values
// are shown with, the fields they enter and the effect of each entry. The screen runs them
// (worksheet/item_dialogs.hpp); applyEntry runs the same steps without a screen. Rows and columns
// count from 1.
enum class ItemForm {
    // A text read at its cell, the cell blanked to the width and the text shown cut to it.
    text,
    // One amount read at its cell and shown there; then each effect, its amount shown.
    amount,
    // A seller and a buyer amount, the prompt filled with each column's current amount (and, for
    // item 16, with the estimate of two months of mortgage insurance).
    costPair,
    mipEscrowPair,
    // A cost's name read at column 45, 15 wide, then its seller and buyer amounts.
    namedCostPair,
    // A seller and a buyer percent, both read at the percent cell (nothing painted there); each
    // column's amount follows at once. The cell then shows the seller's percent when there is
    // one, otherwise the buyer's.
    percentPair,
};

// An amount an effect works out, shown at its cell once the effect has run.
struct ShownAmount {
    Effect effect = nullptr;
    float Worksheet::*amount = nullptr;
    int row = 0;
    int col = 0;
};

struct WorksheetItem {
    int item = 0;
    ItemForm form{};
    const char* prompt = "";
    int promptCol = 0;
    int row = 0;
    // The numbers entered, in order: the seller and the buyer column, or the one amount.
    std::array<float Worksheet::*, 2> numbers{};
    // Where each is read (the percent forms read both at cols[0]) and shown.
    std::array<int, 2> cols{};
    int width = 9;
    const char* picture = "######.##";
    std::string Worksheet::*text = nullptr;  // the text or the cost's name
    std::array<ShownAmount, 2> follows{};    // the amounts the entries work out
    bool valuesShown = true;                 // the command loop shows the values afterwards
};

// Every such item, by item number.
std::span<const WorksheetItem> worksheetItems();
// The item of a number; nullptr when its dialog has steps of its own.
const WorksheetItem* worksheetItem(int item);

// The cost name's prompt before an item's amounts, and the amount prompt after it.
inline constexpr const char* kCostAmountPrompt =
    "Enter Cost Amount - Current entry amount is $######.##";
inline constexpr int kCostNameCol = 45;
inline constexpr int kCostNameWidth = 15;

}  // namespace closewrite
