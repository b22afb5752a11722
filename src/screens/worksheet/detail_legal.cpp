#include "screens/worksheet/detail_screens.hpp"

#include <string>

#include "base/picture.hpp"
#include "screens/program.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Item 11: legal and loan-preparation costs, the intangible tax among them.

namespace closewrite {

namespace {

constexpr int kShadowRow = 22;
constexpr int kPromptRow = 20;
constexpr int kHintRow = 19;
constexpr int kTaxRow = 12;
constexpr int kOtherRow = 15;
constexpr int kSubtotalRow = 17;

struct LegalLine {
    int row;
    const char* label;
    float Worksheet::*seller;
    float Worksheet::*buyer;
};

constexpr LegalLine kLinesBeforeTax[] = {
    {8, "TAX SERVICE", &Worksheet::taxServiceSeller, &Worksheet::taxServiceBuyer},
    {9, "ATTORNEY FEE *", &Worksheet::attorneyFeeSeller, &Worksheet::attorneyFeeBuyer},
    {10, "UNDERWRITING", &Worksheet::underwritingSeller, &Worksheet::underwritingBuyer},
    {11, "TITLE ENDORSEMENT", &Worksheet::titleEndorsementSeller,
     &Worksheet::titleEndorsementBuyer},
};
constexpr LegalLine kTaxLine = {kTaxRow, "INTANGIBLE TAX *", &Worksheet::intangibleTaxSeller,
                                &Worksheet::intangibleTaxBuyer};
constexpr LegalLine kLinesAfterTax[] = {
    {13, "ASSUMPTION FEE", &Worksheet::assumptionFeeSeller, &Worksheet::assumptionFeeBuyer},
    {14, "DOCUMENT PREP", &Worksheet::documentPrepSeller, &Worksheet::documentPrepBuyer},
};

OneSidedCharge intangibleTax(Worksheet& w) {
    return {w.intangibleTaxRateSeller, w.intangibleTaxRateBuyer,    w.intangibleTaxSeller,
            w.intangibleTaxBuyer,      intangibleTaxSellerFromRate, intangibleTaxBuyerFromRate};
}

// The seller's rate when there is one, otherwise the buyer's.
void showTaxRate(Program& program) {
    const Worksheet& w = program.worksheet;
    showChargeRate(
        program, kTaxRow,
        w.intangibleTaxRateSeller != 0 ? w.intangibleTaxRateSeller : w.intangibleTaxRateBuyer);
}

void showHint(Ui& ui, std::string_view hint) {
    showDetailText(ui, kHintRow, kDetailPanelCol, hint);
}

void clearHint(Ui& ui) {
    showHint(ui, std::string(kDetailPanelWidth, ' '));
}

void showLine(Program& program, const LegalLine& line) {
    const Worksheet& w = program.worksheet;
    showPanelLine(program, line.row, line.label);
    showDetailPair(program, line.row, w.*line.seller, w.*line.buyer);
}

void drawLegalDetail(Program& program) {
    const Worksheet& w = program.worksheet;
    drawFrame(program, kShadowRow);
    showDetailTitle(program, "       LEGAL & PREPERATION      ");
    showPanelLine(program, 6, "");
    showPanelLine(program, 7, "                      SELLER         BUYER       ");
    for (const LegalLine& line : kLinesBeforeTax) showLine(program, line);
    showLine(program, kTaxLine);
    for (const LegalLine& line : kLinesAfterTax) showLine(program, line);
    if (w.legalOtherName.empty()) {
        showPanelLine(program, kOtherRow, "OTHER");
    } else {
        showPanelLine(program, kOtherRow,
                      formatPicture("\\                                               \\",
                                    {w.legalOtherName}));
    }
    showDetailPair(program, kOtherRow, w.legalOtherSeller, w.legalOtherBuyer);
    showPanelLine(program, 16, "                    -----------   -----------    ");
    showPanelLine(program, kSubtotalRow, "SUBTOTAL");
    showDetailPair(program, kSubtotalRow, w.legalFeesSeller, w.legalFeesBuyer);
    showPanelLine(program, 18, " * FHA Allowable Costs");
    showPanelLine(program, kHintRow, "");
    showTaxRate(program);
    clearCommandPrompt(program);
}

void editLine(Program& program, const LegalLine& line) {
    Worksheet& w = program.worksheet;
    editDetailAmount(program, kPromptRow, line.row, kDetailSellerCol, w.*line.seller);
    editDetailAmount(program, kPromptRow, line.row, kDetailBuyerCol, w.*line.buyer);
}

void enterIntangibleTax(Program& program) {
    const OneSidedCharge tax = intangibleTax(program.worksheet);
    const char* const hint = "   Enter tax cost per $100.00 (e.g. .20)         ";
    showHint(program, hint);
    enterChargeRate(program, kPromptRow, kTaxRow, tax, Side::seller);
    showTaxRate(program);
    clearHint(program);
    showHint(program, hint);
    enterChargeRate(program, kPromptRow, kTaxRow, tax, Side::buyer);
    showTaxRate(program);
    clearHint(program);
}

void enterOtherCost(Program& program) {
    Worksheet& w = program.worksheet;
    showHint(program, "   Enter name for other cost, 20 characters max  ");
    enterDetailName(program, kPromptRow, kOtherRow, w.legalOtherName);
    const char* const amountHint = "            Enter amount of other cost           ";
    showHint(program, amountHint);
    editDetailAmount(program, kPromptRow, kOtherRow, kDetailSellerCol, w.legalOtherSeller);
    showHint(program, amountHint);
    editDetailAmount(program, kPromptRow, kOtherRow, kDetailBuyerCol, w.legalOtherBuyer);
    clearHint(program);
}

void editPass(Program& program) {
    Worksheet& w = program.worksheet;
    for (const LegalLine& line : kLinesBeforeTax) editLine(program, line);
    enterIntangibleTax(program);
    for (const LegalLine& line : kLinesAfterTax) editLine(program, line);
    enterOtherCost(program);
    runStep(program, [&] { legalFeesSellerSum(w, program.titleRates); });
    runStep(program, [&] { legalFeesBuyerSum(w, program.titleRates); });
    showDetailPair(program, kSubtotalRow, w.legalFeesSeller, w.legalFeesBuyer);
    showDetailChoices(program, kPromptRow);
}

}  // namespace

void editLegalDetail(Program& program) {
    drawLegalDetail(program);
    editPass(program);
    runDetailSelection(program, kPromptRow, [&] { editPass(program); });
}

}  // namespace closewrite
