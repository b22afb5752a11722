/*
 * Runs the tax and insurance escrow panels through one class, fed by a constant table of labels
 * and pointers to worksheet members. Opening draws the stored figures, then an edit pass walks the
 * item's detail steps in order. Typed numbers go straight into the worksheet, and effect steps
 * work on it between the entries. The class keeps the seller's monthly figure itself, so it has to
 * be refreshed whenever the seller's yearly amount changes. The EXIT/EDIT selection can then run
 * the same pass again.
 */
#include "screens/worksheet/detail_screens.hpp"

#include <string_view>

#include "base/single.hpp"
#include "model/detail_steps.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"
#include "screens/worksheet/detail_entries.hpp"
#include "screens/worksheet/detail_frame.hpp"

// Items 18 (tax escrow) and 20 (hazard insurance escrow), twins: a yearly amount, its monthly
// figure and a number of months escrowed; the escrow is the monthly figure times the months.

namespace closewrite {

namespace {

// The prompt takes this row and the one after it, 16 and 17, which lie between the panel's last
// row, 15, and the shadow on row 18.
constexpr int kPromptRow = 16;
constexpr int kYearlyRow = 8;
constexpr int kMonthlyRow = 9;
constexpr int kMonthsRow = 10;
constexpr int kSubtotalRow = 15;
// Month counts show without decimals until they are entered.
constexpr std::string_view kMonthsPicture = "###########";

// What the screen shows; what it reads and works out are the item's detail steps.
struct EscrowScreen {
    int item;
    const char* title;
    const char* yearlyLabel;
    const char* monthlyLabel;
    float Worksheet::*yearlySeller;
    float Worksheet::*yearlyBuyer;
    float Worksheet::*monthlyBuyer;  // the payment's monthly figure; the seller's is not kept
    float Worksheet::*monthsSeller;
    float Worksheet::*monthsBuyer;
    float Worksheet::*escrowSeller;
    float Worksheet::*escrowBuyer;
    // Used once a months entry has been read, while drawing uses kMonthsPicture. After entry 2
    // months of insurance show as 2.00, and tax months stay whole. This touches the display alone,
    // not the stored number.
    std::string_view monthsEnteredPicture;
};

constexpr EscrowScreen kTaxes = {
    18,
    "              TAXES             ",
    "YEARLY TAXES  ",
    "MONTHLY TAXES ",
    &Worksheet::yearlyTaxesSeller,
    &Worksheet::yearlyTaxesBuyer,
    &Worksheet::monthlyTaxes,
    &Worksheet::taxMonthsSeller,
    &Worksheet::taxMonthsBuyer,
    &Worksheet::taxEscrowSeller,
    &Worksheet::taxEscrowBuyer,
    "###########",
};

constexpr EscrowScreen kInsurance = {
    20,
    "         INSURANCE ESCROW       ",
    "YEARLY INSURANCE",
    "MONTHLY INSURANCE",
    &Worksheet::yearlyInsuranceSeller,
    &Worksheet::yearlyInsuranceBuyer,
    &Worksheet::monthlyInsurance,
    &Worksheet::insuranceMonthsSeller,
    &Worksheet::insuranceMonthsBuyer,
    &Worksheet::hazardEscrowSeller,
    &Worksheet::hazardEscrowBuyer,
    "########.##",
};

float monthlyOf(float yearly) {
    // The division is done in long double and narrowed once at the end, so a yearly 1200 gives
    // 100.
    return toSingle(static_cast<long double>(yearly) / 12);
}

// One screen while it is open: the seller's monthly figure lives only here.
class EscrowDetail {
  public:
    // The table and the detail steps are held by reference and must outlive this object. The item
    // number must be one detailScreen knows, since its result is dereferenced unchecked.
    EscrowDetail(Desk& desk, const EscrowScreen& screen)
        : desk_(desk), screen_(screen), steps_(*detailScreen(screen.item)), w_(desk.worksheet) {}

    void run() {
        draw();
        editPass();
        // The first edit pass has already drawn the choices with EXIT chosen, which is the state
        // the selection starts from.
        runDetailSelection(desk_, kPromptRow, [&] { editPass(); });
    }

  private:
    void draw() {
        drawDetailFrame(desk_);
        showDetailTitle(desk_, screen_.title);
        showDetailText(desk_, 7, kDetailPanelCol, "                      SELLER         BUYER ");
        showDetailText(desk_, kYearlyRow, kDetailPanelCol, screen_.yearlyLabel);
        showDetailText(desk_, kMonthlyRow, kDetailPanelCol, screen_.monthlyLabel);
        showDetailText(desk_, kMonthsRow, kDetailPanelCol, "MONTHS ESCROWED");
        showDetailText(desk_, 14, kDetailSellerCol, "-----------");
        showDetailText(desk_, 14, kDetailBuyerCol, "-----------");
        showDetailText(desk_, kSubtotalRow, kDetailPanelCol,
                       " SUBTOTAL                                        ");
        // Taken from the yearly amount as it stands before the opening step runs on the worksheet.
        runStep(desk_, [&] { sellerMonthly_ = monthlyOf(w_.*screen_.yearlySeller); });
        // Has to come before the values are shown, so that the panel displays the worksheet as the
        // opening step leaves it.
        runStep(desk_, [&] { steps_.opened(w_, desk_.titleRates); });
        showDetailPair(desk_, kYearlyRow, w_.*screen_.yearlySeller, w_.*screen_.yearlyBuyer);
        showDetailPair(desk_, kMonthlyRow, sellerMonthly_, w_.*screen_.monthlyBuyer);
        showDetailValue(desk_, kMonthsRow, kDetailSellerCol, w_.*screen_.monthsSeller,
                        kMonthsPicture);
        showDetailValue(desk_, kMonthsRow, kDetailBuyerCol, w_.*screen_.monthsBuyer,
                        kMonthsPicture);
        showDetailPair(desk_, kSubtotalRow, w_.*screen_.escrowSeller, w_.*screen_.escrowBuyer);
        clearCommandPrompt(desk_);
    }

    void enterMonths(int col, float& months) {
        // The parameter refers to the worksheet's own field, so the entry is stored before it is
        // shown. An empty line leaves the number alone, but the cell is still rewritten in the
        // entered picture.
        readDetailNumber(desk_, kPromptRow, kMonthsRow, col, 11, months);
        showDetailValue(desk_, kMonthsRow, col, months, screen_.monthsEnteredPicture);
    }

    // The yearly amounts, each followed by its monthly figure, then the months escrowed and the
    // escrows.
    void editPass() {
        // Remembers the step just handled, because an effect does not say here which entry it
        // belongs to. It is null on the first step.
        const DetailStep* previous = nullptr;
        for (const DetailStep& step : steps_.steps) {
            const int col = detailColumnOf(step);
            if (step.kind == DetailStep::Kind::effect) {
                runStep(desk_, [&] { step.effect(w_, desk_.titleRates); });
                // An effect right after a yearly entry may have changed the buyer's monthly
                // figure, so that cell is shown again. After other entries the cell is left as it
                // is.
                if (previous != nullptr && previous->row == kYearlyRow) {
                    showDetailValue(desk_, kMonthlyRow, kDetailBuyerCol, w_.*screen_.monthlyBuyer);
                }
            } else if (step.row == kYearlyRow) {
                editDetailAmount(desk_, kPromptRow, kYearlyRow, col, w_.*step.number);
                // The seller's monthly figure has no worksheet field for an effect to fill, so it
                // is worked out here: a typed 2400 shows 200 in the row below.
                if (step.column == 0) {
                    runStep(desk_, [&] { sellerMonthly_ = monthlyOf(w_.*step.number); });
                    showDetailValue(desk_, kMonthlyRow, kDetailSellerCol, sellerMonthly_);
                }
            } else {
                // A step that is neither an effect nor on the yearly row is taken as a months
                // entry. A new kind of entry in these items would need its own branch.
                enterMonths(col, w_.*step.number);
            }
            previous = &step;
        }
        // Shown after the whole loop, when the effects have run on the final entries.
        showDetailPair(desk_, kSubtotalRow, w_.*screen_.escrowSeller, w_.*screen_.escrowBuyer);
        showDetailChoices(desk_, kPromptRow);
    }

    Desk& desk_;
    const EscrowScreen& screen_;
    const DetailScreen& steps_;
    Worksheet& w_;
    float sellerMonthly_ = 0;
};

}  // namespace

void editTaxesDetail(Desk& desk) {
    EscrowDetail(desk, kTaxes).run();
}

void editInsuranceEscrowDetail(Desk& desk) {
    EscrowDetail(desk, kInsurance).run();
}

}  // namespace closewrite
