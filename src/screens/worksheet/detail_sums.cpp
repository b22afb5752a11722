#include "screens/worksheet/detail_screens.hpp"

#include <span>
#include <string>

#include "model/entry_effects.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Items 15 (mortgage balances), 17 (inspection fees) and 31 (seller's credits): amount entries
// only, and subtotals that are their plain sums.

namespace closewrite {

namespace {

constexpr int kPromptRow = 16;
constexpr int kSubtotalRow = 15;

struct PanelText {
    int row;
    int col;
    const char* text;
};

// An entry line's amounts; seller's credits have no buyer column.
struct AmountLine {
    int row;
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

struct SumScreen {
    const char* title;
    std::span<const PanelText> texts;
    std::span<const AmountLine> entries;
    AmountLine subtotal;
    Effect sellerSum;
    Effect buyerSum;  // nullptr without a buyer column
};

void showAmounts(Desk& desk, const AmountLine& line) {
    const Worksheet& w = desk.worksheet;
    showDetailValue(desk, line.row, kDetailSellerCol, w.*line.seller);
    if (line.buyer) showDetailValue(desk, line.row, kDetailBuyerCol, w.*line.buyer);
}

void drawSumScreen(Desk& desk, const SumScreen& screen) {
    drawDetailFrame(desk);
    showDetailTitle(desk, screen.title);
    for (const PanelText& text : screen.texts) {
        showDetailText(desk, text.row, text.col, text.text);
    }
    for (const AmountLine& line : screen.entries) showAmounts(desk, line);
    showAmounts(desk, screen.subtotal);
    clearCommandPrompt(desk);
}

void editPass(Desk& desk, const SumScreen& screen) {
    Worksheet& w = desk.worksheet;
    for (const AmountLine& line : screen.entries) {
        editDetailAmount(desk, kPromptRow, line.row, kDetailSellerCol, w.*line.seller);
        if (line.buyer) {
            editDetailAmount(desk, kPromptRow, line.row, kDetailBuyerCol, w.*line.buyer);
        }
    }
    runStep(desk, [&] { screen.sellerSum(w, desk.titleRates); });
    if (screen.buyerSum != nullptr) runStep(desk, [&] { screen.buyerSum(w, desk.titleRates); });
    showAmounts(desk, screen.subtotal);
    showDetailChoices(desk, kPromptRow);
}

void runSumScreen(Desk& desk, const SumScreen& screen) {
    drawSumScreen(desk, screen);
    editPass(desk, screen);
    runDetailSelection(desk, kPromptRow, [&] { editPass(desk, screen); });
}

constexpr PanelText kMortgageTexts[] = {
    {7, kDetailPanelCol, "                      SELLER         BUYER       "},
    {8, kDetailPanelCol, "1st MORTGAGE"},
    {9, kDetailPanelCol, "2nd MORTGAGE"},
    {14, kDetailPanelCol, "                    -----------   -----------    "},
    {15, kDetailPanelCol, " SUBTOTAL"},
};
constexpr AmountLine kMortgageEntries[] = {
    {8, &Worksheet::firstMortgageSeller, &Worksheet::firstMortgageBuyer},
    {9, &Worksheet::secondMortgageSeller, &Worksheet::secondMortgageBuyer},
};

constexpr PanelText kInspectionTexts[] = {
    {7, kDetailPanelCol, "                      SELLER         BUYER "},
    {8, kDetailPanelCol, "TERMITE       "},
    {9, kDetailPanelCol, "WATER/SEPTIC  "},
    {10, kDetailPanelCol, "PROPERTY      "},
    {11, kDetailPanelCol, "OTHER         "},
    {14, kDetailSellerCol, "-----------"},
    {14, kDetailBuyerCol, "-----------"},
    {15, kDetailPanelCol, " SUBTOTAL"},
};
constexpr AmountLine kInspectionEntries[] = {
    {8, &Worksheet::termiteSeller, &Worksheet::termiteBuyer},
    {9, &Worksheet::waterSepticSeller, &Worksheet::waterSepticBuyer},
    {10, &Worksheet::propertyInspectionSeller, &Worksheet::propertyInspectionBuyer},
    {11, &Worksheet::otherInspectionSeller, &Worksheet::otherInspectionBuyer},
};

constexpr PanelText kCreditTexts[] = {
    {8, kDetailPanelCol, "TAXES         "},  {9, kDetailPanelCol, "INTEREST      "},
    {10, kDetailPanelCol, "OTHER         "}, {14, kDetailSellerCol, "-----------"},
    {15, kDetailPanelCol, " SUBTOTAL"},
};
constexpr AmountLine kCreditEntries[] = {
    {8, &Worksheet::creditTaxes, nullptr},
    {9, &Worksheet::creditInterest, nullptr},
    {10, &Worksheet::creditOther, nullptr},
};

}  // namespace

void editMortgageBalanceDetail(Desk& desk) {
    runSumScreen(desk, {"         MORTGAGE BALANCE       ",
                        kMortgageTexts,
                        kMortgageEntries,
                        {kSubtotalRow, &Worksheet::loanBalanceSeller, &Worksheet::loanBalanceBuyer},
                        loanBalanceSellerSum,
                        loanBalanceBuyerSum});
}

void editInspectionDetail(Desk& desk) {
    runSumScreen(desk, {"         INSPECTION FEES        ",
                        kInspectionTexts,
                        kInspectionEntries,
                        {kSubtotalRow, &Worksheet::inspectionsSeller, &Worksheet::inspectionsBuyer},
                        inspectionsSellerSum,
                        inspectionsBuyerSum});
}

void editSellerCreditsDetail(Desk& desk) {
    runSumScreen(desk, {"       SELLERS CREDITS          ",
                        kCreditTexts,
                        kCreditEntries,
                        {kSubtotalRow, &Worksheet::sellerCredits, nullptr},
                        sellerCreditsSum,
                        nullptr});
}

}  // namespace closewrite
