#pragma once

#include <array>
#include <span>
#include <string>

#include "model/entry_effects.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// The worksheet's 32 items with everything the screen needs of them: the label on the form, the
// prompt on row 23, the cells the entries are read at, where and with which pictures the value
// display shows their values, the fields they enter and the effect of each entry; and, for the
// cost items, what the totals, the printed cost lists, the FHA-allowable costs and the chart
// take of them (ItemCost). Items whose dialogs follow one of the common forms are run by the
// screen (worksheet/item_dialogs.hpp) and by applyEntry from this table alone; the others take
// their places, prompts and pictures from here and their steps from their own dialogs or
// screens. Rows and columns count from 1.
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
    // A dialog with steps of its own (items 4, 6, 7, 8, 9, 19 and 27).
    own,
    // A screen of its own: the detail screens and the monthly assessments.
    screen,
};

// How the value display shows a cell of an item.
enum class Shown {
    blank,      // `width` spaces
    text,       // the text through the picture, or as it stands without one
    upperText,  // the text upper-cased, as it stands
    costName,   // a name that is not empty: `width` spaces, then the name through the picture
    amount,     // the number through the picture
    pair,       // the seller's number at cols[0], the buyer's at cols[1], one picture
    percent,    // the seller's percent (numbers[0]) when above 0, otherwise the buyer's
    // Item 27's: the seller's percent when only the seller has one, the buyer's when only the
    // buyer has one, otherwise "0.00"; over it, for an FHA loan whose fee is answered Y or N,
    // the FHA MIP percent.
    mipPercent,
};

// A cell of the value display. The display draws the cells item by item in the table's order,
// which matters where a value too wide for its picture, or a long text, runs over another cell
// (on into the rows below): a cell that such a value may run over is drawn after it.
struct DisplayCell {
    Shown how{};
    int row = 0;
    std::array<int, 2> cols{};
    const char* picture = nullptr;
    int width = 0;
    std::array<float Worksheet::*, 2> numbers{};
    std::string Worksheet::*text = nullptr;
    // The item after whose cells this one is drawn, rather than in its own item's place; 0 for
    // none.
    int drawnAfter = 0;

    constexpr bool drawn() const { return row != 0; }
};

// An amount an effect works out, shown at its cell once the effect has run.
struct ShownAmount {
    Effect effect = nullptr;
    float Worksheet::*amount = nullptr;
    int row = 0;
    int col = 0;
};

// One number read by a dialog with steps of its own, and the value it shows afterwards.
struct NumberEntry {
    const char* prompt = nullptr;  // nullptr: no prompt of its own
    int promptCol = 0;
    float Worksheet::*promptValue = nullptr;  // what the prompt is filled with
    float Worksheet::*field = nullptr;        // what is entered
    int row = 0;
    int col = 0;
    int width = 0;
    float Worksheet::*shown = nullptr;  // what is shown at shownCol afterwards
    int shownCol = 0;
    const char* picture = nullptr;
    // Cells of the row blanked before the prompt, if any.
    int clearCol = 0;
    int clearWidth = 0;
};

// Item 19's steps besides the premiums (the item's cells) and their entries typed by hand (its
// two number entries). The choice of path follows the item's prompt and is read at its cell on
// the prompt line. On the calculating path each column's answer is read beside the premiums,
// under a line naming the column's first-band rate and the binder fee. The help lines are
// spelled in UTF-8 here and shown in CP437.
struct TitleSteps {
    const char* choiceHelp = nullptr;  // row 25, from the item's prompt column
    int choiceRow = 0;
    int choiceCol = 0;
    int choiceWidth = 0;  // the cells blanked once the choice is read
    const char* ratePrompt = nullptr;
    int ratePromptCol = 0;
    std::array<const char*, 2> answerHelps{};  // row 25, by column
    int answerHelpCol = 0;
    // The one letter that calculates each column; any other answer deletes its amount.
    std::array<char, 2> answerLetters{};
    const char* answerChars = nullptr;  // the characters an answer keeps
    int answerCol = 0;                  // on the item's row
    int answerWidth = 0;                // blanked around each answer
};

// A line of the printed cost lists. A cost item whose amounts sum up a detail screen is listed as
// the detail's lines, in the item's place. Each line is printed with its side's label at column
// 15, for some lines a name from column 25 or the side's percent as a plain number from
// `rateColumn` followed by its unit, and the side's amount.
struct CostReportLine {
    std::array<const char*, 2> labels{};  // the seller's page's and the buyer's
    std::array<float Worksheet::*, 2> amounts{};
    std::string Worksheet::*name = nullptr;
    std::array<float Worksheet::*, 2> rates{};  // a side without one prints none
    int rateColumn = 0;
    const char* unit = "";
    // From 1: the line's place among the buyer's prepaid costs; 0 for a non-recurring cost.
    int prepaidPlace = 0;
    // From 1: the line's place in the addition of the FHA-allowable costs (an FHA-allowable cost
    // is marked "*" in its labels); 0 for a cost FHA does not allow.
    int fhaPlace = 0;
    // An FHA-allowable cost's label on the FHA allowable closing cost page and its place there;
    // a prepaid cost's label and picture in the page's list of the buyer's prepaid costs.
    const char* fhaLabel = nullptr;
    int fhaPagePlace = 0;
    const char* fhaPicture = nullptr;
    // From 1, for a prepaid cost: its place in the addition of the buyer's prepaid costs that
    // the buyer's first page takes from the total, and among the amounts the FHA page takes from
    // it one by one. Partial sums are rounded in extended precision, so the order is kept.
    int subtotalPlace = 0;
    int fhaLessPlace = 0;
};

// What the worksheet's costs (items 10 to 29) take of a cost item. An item without amounts here
// is no cost item.
struct ItemCost {
    std::array<float Worksheet::*, 2>
        amounts{};  // the seller's and the buyer's, the pair its row shows
    // From 1: the order in which the totals add the amounts (see model/totals.hpp), which the
    // single rounding of every partial sum makes part of the result.
    int totalsPlace = 0;
    // The bar's label in the chart; a cost with a name of its own (the item's text) shows it
    // after the label.
    const char* chartLabel = nullptr;
    std::span<const CostReportLine> lines;  // its lines in the printed cost lists
    // The printed lists follow the table's order, but for the items listed after all the others.
    bool listedLast = false;

    constexpr bool isCost() const { return amounts[0] != nullptr; }
};

// An item's label on the worksheet's form, spelled in UTF-8 and shown in CP437; row 0 for none.
struct FormLabel {
    int row = 0;
    int col = 0;
    const char* text = nullptr;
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
    std::array<NumberEntry, 2> entries{};    // the numbers of a dialog with steps of its own
    std::array<DisplayCell, 2> shown{};      // its cells in the value display
    // The prompt the New walk-through asks a text item with, from column 1, where it asks it in
    // a form of its own.
    const char* walkThroughPrompt = nullptr;
    const TitleSteps* titleSteps = nullptr;  // item 19
    bool valuesShown = true;                 // the command loop shows the values afterwards
    bool formRedrawn = false;                // ... and draws the form again before them
    std::array<FormLabel, 2> labels{};       // the second for an item of two entries, if it has one
    ItemCost cost{};
};

// Every item, by item number.
std::span<const WorksheetItem> worksheetItems();
// The item of a number, nullptr for none.
const WorksheetItem* worksheetItem(int item);
// The item of a number, nullptr when its dialog has steps of its own or it opens a screen.
const WorksheetItem* commonItem(int item);
// The cost items, in item order.
std::span<const WorksheetItem* const> costItems();
// The cost items in the order the totals add them.
std::span<const WorksheetItem* const> costItemsInAdditionOrder();
// The lines of the printed cost lists: the cost items' in the table's order, those listed last
// after them.
std::span<const CostReportLine* const> costReportLines();
// The buyer's prepaid costs, in their order.
std::span<const CostReportLine* const> prepaidCostLines();
// The prepaid costs in the order the buyer's subtotal adds them, and in the order the FHA page
// takes them from the buyer's total.
std::span<const CostReportLine* const> prepaidSubtotalLines();
std::span<const CostReportLine* const> fhaLessLines();
// The FHA-allowable costs in their order of addition, and in their order on the FHA page.
std::span<const CostReportLine* const> fhaAllowableLines();
std::span<const CostReportLine* const> fhaPageLines();
// Every cell of the value display, in its drawing order.
std::span<const DisplayCell* const> valueDisplayCells();
// Item 27's prompt, which follows the loan type as typed: "3" VA, "2" MIP, any other PMI.
const char* mortgageInsurancePrompt(const std::string& loanType);

// The cost name's prompt before an item's amounts, and the amount prompt after it.
inline constexpr const char* kCostAmountPrompt =
    "Enter Cost Amount - Current entry amount is $######.##";
inline constexpr int kCostNameCol = 45;
inline constexpr int kCostNameWidth = 15;
inline constexpr const char* kCostNamePicture = "\\             \\";             // 15 wide
inline constexpr const char* kNamePicture = "\\                            \\";  // 30 wide

// The steps of item 6 by loan: the down payment, or for an FHA loan the amount above the FHA
// minimum.
inline constexpr std::size_t kDownPaymentEntry = 0;
inline constexpr std::size_t kAdditionalDownEntry = 1;

}  // namespace closewrite
