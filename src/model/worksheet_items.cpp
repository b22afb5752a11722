/*
 * Builds, at compile time, the table of the worksheet's 32 items: how an item is asked for, where
 * its cells and labels stand, and its place in totals and printed lists. Small builders return a
 * WorksheetItem by value, wrappers such as costed, listedLast and labelled add to it, and kItems
 * gathers the results in item order. The drawing, addition, report and FHA orders are then derived
 * as arrays of pointers into that table and its line lists. The functions at the end hand out
 * views of these constants, which live as long as the program. A place used twice or left out in a
 * derived order stops the build.
 */
#include "model/worksheet_items.hpp"

#include <iterator>

#include "model/loan_type.hpp"

namespace closewrite {

namespace {

using W = Worksheet;
using enum ItemForm;

// Shared by items 12 and 28, so a change of wording reaches both.
constexpr const char* kAllowableCostPrompt =
    "* FHA Allowable Cost - Enter Cost Amount - Current entry amount is $######.##";

// Nine characters wide: a pair whose seller cell is at column 20 fills columns 20 to 28 and 31 to
// 39, which leaves two columns free between the amounts.
constexpr const char* kAmount = "######.##";

constexpr DisplayCell blankCell(int row, int col, int width) {
    return {Shown::blank, row, {col, 0}, nullptr, width};
}
constexpr DisplayCell textCell(Shown how, int row, int col, const char* picture, int width,
                               std::string W::*text) {
    DisplayCell c{how, row, {col, 0}, picture, width};
    // Set by name after the positional values, so that the cell's number pointers keep their
    // defaults and the cell refers to a text field alone.
    c.text = text;
    return c;
}
constexpr DisplayCell amountCell(int row, int col, const char* picture, float W::*number) {
    return {Shown::amount, row, {col, 0}, picture, 0, {number, nullptr}};
}
// A number entry's value where the entry shows it.
constexpr DisplayCell amountCell(const NumberEntry& entry) {
    // Row, column and picture are taken from the entry rather than repeated, so moving the entry's
    // shown cell moves the display with it.
    return amountCell(entry.row, entry.shownCol, entry.picture, entry.shown);
}
constexpr DisplayCell pairCell(int row, int sellerCol, const char* picture, float W::*seller,
                               float W::*buyer) {
    // The buyer's column is derived: 20 gives 31, 60 gives 71 and 19 gives 30. pair() applies the
    // same distance to the entry columns, so the two have to change together.
    return {Shown::pair, row, {sellerCol, sellerCol + 11}, picture, 0, {seller, buyer}};
}
// The amounts that follow an item's entries, where the entries show them.
constexpr DisplayCell followingPair(const WorksheetItem& i) {
    // Reads the column of follows[0] alone and lets pairCell add eleven for the buyer. It
    // therefore needs the seller first and the buyer eleven columns on, as percents() sets with 20
    // and 31. Item 5 lists the buyer first, so this function does not fit it.
    return pairCell(i.row, i.follows[0].col, kAmount, i.follows[0].amount, i.follows[1].amount);
}

// The value display blanks a name's cell, then shows the name; the seller's blank starts one
// column after the name.
constexpr WorksheetItem name(int item, const char* prompt, int row, int col, std::string W::*text,
                             int blankCol) {
    WorksheetItem i{item, ItemForm::text, prompt, 1, row};
    i.cols = {col, 0};
    i.width = 30;
    i.text = text;
    i.valuesShown = false;
    // The blank has to stay in slot 0: drawn after the text it would wipe the name, and
    // drawnEarly() moves slot 0 on the understanding that it is the blank.
    i.shown = {blankCell(row, blankCol, i.width),
               textCell(Shown::text, row, col, kNamePicture, i.width, text)};
    return i;
}

// The basis of the items with a seller and a buyer cost on one row. The form is a parameter
// because items 16, 23 and 24 share this layout but have forms of their own.
constexpr WorksheetItem pair(int item, ItemForm form, const char* prompt, int promptCol, int row,
                             int sellerCol, float W::*seller, float W::*buyer) {
    WorksheetItem i{item, form, prompt, promptCol, row};
    i.numbers = {seller, buyer};
    i.cols = {sellerCol, sellerCol + 11};
    i.shown[0] = pairCell(row, sellerCol, kAmount, seller, buyer);
    return i;
}

// The two amounts are copies that arrive with just a function and a field; their place is filled
// in here. Item 10 passes brokerageSellerFromPercent with brokerageSeller, and the amount ends up
// at row 7, column 20.
constexpr WorksheetItem percents(int item, const char* prompt, int promptCol, int row,
                                 float W::*seller, float W::*buyer, ShownAmount sellerAmount,
                                 ShownAmount buyerAmount) {
    WorksheetItem i{item, percentPair, prompt, promptCol, row};
    i.numbers = {seller, buyer};
    // Both percents use the one cell at column 15, hence no second column. The picture "#.###"
    // fills columns 15 to 19 and so ends right before the seller's amount at 20.
    i.cols = {15, 0};
    // Each column's amount in its cell of the item's row.
    sellerAmount.row = buyerAmount.row = row;
    sellerAmount.col = 20;
    buyerAmount.col = 31;
    // Must be set before shown, because followingPair() takes the fields and the column out of
    // follows.
    i.follows = {sellerAmount, buyerAmount};
    i.shown = {DisplayCell{Shown::percent, row, i.cols, "#.###", 0, i.numbers}, followingPair(i)};
    return i;
}

constexpr WorksheetItem namedCost(int item, const char* namePrompt, int row,
                                  std::string W::*costName, float W::*seller, float W::*buyer) {
    // Starts from a plain pair at columns 60 and 71, then adds the name. The name's column and
    // width are constants shared by items 23 and 24, so they are not parameters.
    WorksheetItem i = pair(item, namedCostPair, namePrompt, 1, row, 60, seller, buyer);
    i.text = costName;
    // The right-hand side is built in full before it is assigned, so i.shown[0] there is still the
    // pair cell made by pair(). It moves to slot 1, behind the name.
    i.shown = {
        textCell(Shown::costName, row, kCostNameCol, kCostNamePicture, kCostNameWidth, costName),
        i.shown[0]};
    return i;
}

// The two brokerage amounts recalculated from the price lie on row 7, the row of item 10. Their
// rows and columns are written out here, so moving item 10 means changing them too.
constexpr WorksheetItem salePriceItem() {
    WorksheetItem i{5, amount, "Enter Sales Price Amount - Current entry amount is $#######.##", 12,
                    4};
    i.numbers = {&W::salePrice, nullptr};
    i.cols = {17, 0};
    i.width = 11;
    // Eleven characters for the entry's columns 17 to 27. The display's picture has one more
    // character and starts at 16, so the digits land in the same columns in both.
    i.picture = "########.##";
    // The brokerage follows the new price at once, the buyer's first.
    i.follows = {ShownAmount{brokerageBuyerFromPrice, &W::brokerageBuyer, 7, 31},
                 ShownAmount{brokerageSellerFromPrice, &W::brokerageSeller, 7, 20}};
    // The display shows the price one column to the left of the entry, a space before it.
    i.shown[0] = amountCell(4, 16, " ########.##", &W::salePrice);
    return i;
}

constexpr WorksheetItem earnestMoneyItem() {
    WorksheetItem i{30, amount, "Enter Earnest Money Amount - Current entry amount is $######.##",
                    10, 18};
    i.numbers = {&W::earnestMoney, nullptr};
    i.cols = {71, 0};
    // Takes the row, column and picture from the item itself, so the amount is displayed exactly
    // where it is entered.
    i.shown[0] = amountCell(i.row, i.cols[0], i.picture, &W::earnestMoney);
    return i;
}

// A number of a dialog with steps of its own, read and shown at its cell.
constexpr NumberEntry ownCellEntry(const char* prompt, int promptCol, float W::*field, int row,
                                   int col, int width, const char* picture) {
    // One field serves as the prompt's current value, the value read and the value shown, and one
    // column serves for reading and showing. Entries where these differ, such as those of items 6
    // and 7, are written out instead.
    return {.prompt = prompt,
            .promptCol = promptCol,
            .promptValue = field,
            .field = field,
            .row = row,
            .col = col,
            .width = width,
            .shown = field,
            .shownCol = col,
            .picture = picture};
}

// The FHA mortgage insurance percent beside item 9, asked by item 4 when the loan becomes FHA.
constexpr NumberEntry kFhaMipEntry =
    ownCellEntry("Enter Mortgage Ins. multiplier in % - Current entry amount is     ######.## %", 2,
                 &W::fhaMipPercent, 5, 74, 6, "##.###");

// The form own makes commonItem() return nullptr for the item, so code that handles the common
// forms does not get it. Items 4, 6, 7, 8, 9, 19 and 27 are built this way.
constexpr WorksheetItem ownItem(int item, const char* prompt, int promptCol, int row) {
    WorksheetItem i{item, own, prompt, promptCol, row};
    return i;
}

// A text read in place at its cell, nothing painted.
constexpr WorksheetItem inPlaceText(int item, const char* prompt, int promptCol, int row, int col,
                                    std::string W::*text) {
    WorksheetItem i = ownItem(item, prompt, promptCol, row);
    i.cols = {col, 0};
    // Zero replaces the default width, unlike the names of items 1 to 3 with their 30 columns.
    i.width = 0;
    i.text = text;
    return i;
}

constexpr WorksheetItem loanTypeItem() {
    WorksheetItem i =
        inPlaceText(4, "Enter Mortgage Loan Type - Current entry is \\                    \\", 14,
                    3, 59, &W::loanType);
    // The same constant supplies the percent cell that item 9 displays, so its place is stated
    // once: row 5, columns 74 to 79. Changing kFhaMipEntry changes both items.
    i.entries[0] = kFhaMipEntry;
    // The cell has no picture and no width, so nothing here limits how much of the text is drawn.
    // That is why its turn in the drawing order matters.
    i.shown[0] = textCell(Shown::text, i.row, i.cols[0], nullptr, 0, &W::loanType);
    // A long loan type runs on over the amounts of the rows below.
    i.shown[0].drawnAfter = 8;
    i.walkThroughPrompt =
        "             Enter Mortgage Loan Type - Current entry is \\                     \\";
    return i;
}

constexpr WorksheetItem downPaymentItem() {
    WorksheetItem i =
        ownItem(6, "Enter Down Payment Amount - Current entry amount is $######.##", 10, 4);
    // Both read at one cell; the down payment is shown one column to the left of it.
    i.entries[kDownPaymentEntry] = {.prompt = i.prompt,
                                    .promptCol = i.promptCol,
                                    .promptValue = &W::downPayment,
                                    .field = &W::downPayment,
                                    .row = 4,
                                    .col = 45,
                                    .width = 9,
                                    .shown = &W::downPayment,
                                    .shownCol = 44,
                                    .picture = " ######.##"};
    // A reference into i.entries: the assignments below change the item's second entry in place.
    NumberEntry& fha = i.entries[kAdditionalDownEntry];
    // Copies the row, column, width, shown field and shown column. What is entered goes to
    // additionalDown, yet the cell goes on showing downPayment, because shown is not replaced
    // below.
    fha = i.entries[kDownPaymentEntry];
    fha.prompt = "Enter Additional Down Payment Amount > FHA Minimum   -  FHA Minimum = #####.##";
    fha.promptCol = 2;
    // The prompt shows the FHA minimum and not the field being entered, so for this entry
    // promptValue and field differ.
    fha.promptValue = &W::fhaMinimumDown;
    fha.field = &W::additionalDown;
    // As long as the picture it replaces, with the dollar sign in the place of the leading space,
    // so the digits stay in columns 45 to 53.
    fha.picture = "$######.##";
    // Starts one column before the entry's picture and is one character longer. Both end at column
    // 53 (43 + 11 - 1 and 44 + 10 - 1), which keeps the decimal points in line.
    i.shown[0] = amountCell(4, 43, "########.##", &W::downPayment);
    return i;
}

constexpr WorksheetItem loanAmountItem() {
    // No prompt: the command prompt stays, only the help line is shown.
    WorksheetItem i = ownItem(7, "", 0, 4);
    // Entry and display end at the same column: 70 with a width of 10 and 69 with a picture of 11
    // characters both reach column 79.
    i.entries[0] = {.field = &W::loanAmount,
                    .row = 4,
                    .col = 70,
                    .width = 10,
                    .shown = &W::loanAmount,
                    .shownCol = 69,
                    .picture = "########.##"};
    i.shown[0] = amountCell(i.entries[0]);
    // Set for this item and for the names of items 1 to 3; the cell in shown[0] is still part of
    // the value display.
    i.valuesShown = false;
    return i;
}

constexpr WorksheetItem rateAndTermItem() {
    WorksheetItem i =
        ownItem(8, "Enter Loan Interest Rate, Current Interest Rate is #####.###", 8, 5);
    // The item has two numbers on row 5, in the order they stand there: the rate at column 10,
    // then the term at column 26.
    i.entries[0] = ownCellEntry(i.prompt, i.promptCol, &W::interestRate, 5, 10, 5, "##.##");
    // The cells after the rate's picture are blanked first.
    i.entries[0].clearCol = 11;
    i.entries[0].clearWidth = 3;
    i.entries[1] =
        ownCellEntry("Enter Term of Loan, Current Term is ###", 9, &W::termYears, 5, 26, 3, "## ");
    // Comes after the entries are complete, since amountCell() copies the place and picture out of
    // them.
    i.shown = {amountCell(i.entries[0]), amountCell(i.entries[1])};
    return i;
}

constexpr WorksheetItem feeFinancedItem() {
    WorksheetItem i =
        inPlaceText(9, "Is Mortgage Insurance Financed Yes / No, Current entry is \\      \\", 10,
                    5, 70, &W::feeFinanced);
    // The percent beside the answer is displayed here although item 4 asks for it, so a change to
    // either item's cells has to keep the two in step.
    i.shown = {textCell(Shown::upperText, i.row, i.cols[0], nullptr, 0, &W::feeFinanced),
               amountCell(kFhaMipEntry)};
    // Drawn early, between the address's blank and the address (see kItems).
    i.shown[0].drawnAfter = i.shown[1].drawnAfter = 2;
    i.walkThroughPrompt =
        " Is Mortgage Insurance Financed   -    Current entry is  &                      ";
    return i;
}

// Needs a name at namespace scope, because titleItem() stores its address in a compile-time table,
// and such a pointer has to refer to an object with static storage. answerHelps and answerLetters
// run seller first, buyer second, the same order as the item's numbers. answerChars holds both
// letters in both cases.
constexpr TitleSteps kTitleSteps{
    .choiceHelp = "Press Enter ◄──┘ to Skip entry. * FHA Allowable Closing Cost.",
    .choiceRow = 23,
    .choiceCol = 76,
    .choiceWidth = 2,
    .ratePrompt = "*FHA Allowable Cost -   $#.## per $1000 + $###.## (Binder Fee)",
    .ratePromptCol = 12,
    .answerHelps = {"Press Enter ◄──┘ to Delete entry or S to Auto Calculate Seller Title "
                    "Insurance",
                    "Press Enter ◄──┘ to Delete entry or B to Auto Calculate Buyer Title "
                    "Insurance."},
    .answerHelpCol = 2,
    .answerLetters = {'S', 'B'},
    .answerChars = "BbSs",
    .answerCol = 16,
    .answerWidth = 2,
};

constexpr WorksheetItem titleItem() {
    WorksheetItem i =
        ownItem(19, "Press <A> to Auto Calculate  or  <M> to Manually enter cost.", 9, 16);
    // Numbers and columns are stated once and reused for the two entries and the display cell. The
    // buyer's 31 has to remain the seller's column plus 11, because pairCell() works out the
    // displayed column by itself.
    i.numbers = {&W::titleInsuranceSeller, &W::titleInsuranceBuyer};
    i.cols = {20, 31};
    i.entries = {
        ownCellEntry("Enter Sellers Title Insurance Cost, The Current entry amount is $######.##",
                     2, i.numbers[0], i.row, i.cols[0], i.width, i.picture),
        ownCellEntry("Enter Buyers Title Insurance Cost, The Current entry amount is $######.##", 2,
                     i.numbers[1], i.row, i.cols[1], i.width, i.picture)};
    i.shown[0] = pairCell(i.row, i.cols[0], i.picture, i.numbers[0], i.numbers[1]);
    // Of the builders here, this is the one that sets titleSteps.
    i.titleSteps = &kTitleSteps;
    return i;
}

constexpr WorksheetItem mortgageInsuranceItem() {
    // The prompt is empty because its wording depends on the loan type; mortgageInsurancePrompt()
    // supplies it. The prompt column, 18, is fixed here for the three wordings.
    WorksheetItem i = ownItem(27, "", 18, 14);
    i.numbers = {&W::pmiMipVaPercentSeller, &W::pmiMipVaPercentBuyer};
    // Both percents are read at the percent cell; the buyer's entry and its effect depend on the
    // loan (its dialog's steps).
    i.cols = {56, 0};
    // The seller's amount is worked out from the percent by the same kind of function as in
    // percents(), while the buyer's has a function of its own. The seller stays first and the
    // columns eleven apart, as followingPair() requires.
    i.follows = {ShownAmount{pmiMipVaSellerFromPercent, &W::pmiMipVaSeller, 14, 60},
                 ShownAmount{pmiMipVaBuyerEntered, &W::pmiMipVaBuyer, 14, 71}};
    // The picture "#.##" at column 56 fills columns 56 to 59, up to the seller's amount at 60. The
    // pair comes second, where costed() finds it.
    i.shown = {DisplayCell{Shown::mipPercent, i.row, i.cols, "#.##", 0, i.numbers},
               followingPair(i)};
    return i;
}

// An item that opens a screen of its own, its subtotals shown on its row; when `redrawnAfter`
// names an item, they are drawn a second time after its cells, which a long amount may run over.
constexpr WorksheetItem screenItem(int item, int row, int sellerCol, float W::*seller,
                                   float W::*buyer, const char* picture = kAmount,
                                   int redrawnAfter = 0) {
    // The empty prompt and prompt column 0 go with the form: the item opens a screen and asks
    // nothing on the command line.
    WorksheetItem i{item, screen, "", 0, row};
    i.formRedrawn = true;
    // Without a seller field the item gets no display cells and stays out of kDisplayOrder.
    // bottomAreaItem() relies on this for items 31 and 32.
    if (seller == nullptr) return i;
    // Item 15 passes column 19 and a picture of ten characters. Its amounts fill columns 19 to 28
    // and 30 to 39, so they end in the same columns as the nine-character amounts that start at 20
    // and 31.
    i.shown[0] = pairCell(row, sellerCol, picture, seller, buyer);
    if (redrawnAfter != 0) {
        // A copy of the first cell with another turn in the drawing order. Item 18 passes 27, so
        // its tax escrow pair is drawn in its own turn and again after the cells of item 27.
        i.shown[1] = i.shown[0];
        i.shown[1].drawnAfter = redrawnAfter;
    }
    return i;
}

// An item shown by the bottom area, with the totals, and not by the value display: the seller's
// credits at their cell, the monthly fees in the payment line from its column.
constexpr WorksheetItem bottomAreaItem(int item, int row, int col, float W::*amount,
                                       const char* picture) {
    // Null fields make screenItem() return before it adds cells; the amount and its column are
    // kept in numbers and cols instead. Item 32 passes neither an amount nor a picture, so its
    // number stays null.
    WorksheetItem i = screenItem(item, row, 0, nullptr, nullptr);
    i.numbers = {amount, nullptr};
    i.cols = {col, 0};
    i.picture = picture;
    return i;
}

// The lines of the printed cost lists, by item.
using Line = CostReportLine;

// The first label is for the seller's page and the second for the buyer's. They start out equal,
// and buyersLabel() replaces the second where the wording differs.
constexpr Line line(const char* label, float W::*seller, float W::*buyer) {
    return {{label, label}, {seller, buyer}};
}
// The fixed label is completed by a text field of the record, so what such a line is called
// depends on what the user typed.
constexpr Line named(float W::*seller, float W::*buyer, std::string W::*name) {
    Line l = line("OTHER  - ", seller, buyer);
    l.name = name;
    return l;
}
// Takes the line by value and returns the changed copy, as the other line builders do, so that
// calls can be nested in one initializer. Either rate may be null, as the buyer's is in
// kMortgageInsuranceLines.
constexpr Line rated(Line l, float W::*sellerRate, float W::*buyerRate, int column,
                     const char* unit) {
    l.rates = {sellerRate, buyerRate};
    l.rateColumn = column;
    l.unit = unit;
    return l;
}
constexpr Line buyersLabel(Line l, const char* label) {
    l.labels[1] = label;
    return l;
}
// A prepaid cost: its place on the buyer's page, in the addition of the buyer's prepaid
// subtotal and among the amounts the FHA page takes from the buyer's total, and its label and
// picture in the FHA page's list of them.
constexpr Line prepaid(Line l, int place, int subtotalPlace, int fhaLessPlace, const char* fhaLabel,
                       const char* fhaPicture) {
    // The three places are separate orders, each counted from 1. The MIP escrow has 2, 1 and 6:
    // second on the buyer's page, first in the subtotal's addition and sixth among the amounts
    // taken off. A line that keeps 0 in a place is left out of that list by linesByPlace().
    l.prepaidPlace = place;
    l.subtotalPlace = subtotalPlace;
    l.fhaLessPlace = fhaLessPlace;
    l.fhaLabel = fhaLabel;
    l.fhaPicture = fhaPicture;
    return l;
}
constexpr Line allowable(Line l, int place, const char* pageLabel, int pagePlace) {
    // Two separate orders again: the survey is first in one and third on the FHA page. fhaLabel is
    // also written by prepaid(), so a line can be given to one of the two builders, not to both.
    l.fhaPlace = place;
    l.fhaLabel = pageLabel;
    l.fhaPagePlace = pagePlace;
    return l;
}

// The line lists are named constants because costed() keeps a span of them, which does not copy
// the lines. A list local to a function would be gone when the span is read.
constexpr Line kBrokerageLines[] = {
    rated(line("BROKERAGE....", &W::brokerageSeller, &W::brokerageBuyer),
          &W::brokeragePercentSeller, &W::brokeragePercentBuyer, 29, "%")};
// The worksheet row of item 11 shows a single pair, but the report prints these eight lines. Of
// them, the attorney fee and the intangible tax also go to the FHA lists, at places 9 and 10.
constexpr Line kLegalLines[] = {
    line("TAX SERVICE FEE ..............", &W::taxServiceSeller, &W::taxServiceBuyer),
    allowable(line("ATTORNEY FEE * ...............", &W::attorneyFeeSeller, &W::attorneyFeeBuyer),
              9, "ATTORNEY FEE....................", 4),
    line("UNDERWRITING FEE .............", &W::underwritingSeller, &W::underwritingBuyer),
    line("TITLE ENDORSEMENT ............", &W::titleEndorsementSeller, &W::titleEndorsementBuyer),
    allowable(
        line("INTANGIBLE TAX * .............", &W::intangibleTaxSeller, &W::intangibleTaxBuyer), 10,
        "INTANGIBLE TAX .................", 5),
    line("ASSUMPTION FEE................", &W::assumptionFeeSeller, &W::assumptionFeeBuyer),
    line("DOCUMENT PREPARATION..........", &W::documentPrepSeller, &W::documentPrepBuyer),
    named(&W::legalOtherSeller, &W::legalOtherBuyer, &W::legalOtherName)};
constexpr Line kSurveyLines[] = {
    allowable(line("SURVEY * .....................", &W::surveySeller, &W::surveyBuyer), 1,
              "SURVEY .........................", 3)};
constexpr Line kDiscountLines[] = {
    rated(line("DISCOUNTS....", &W::discountSeller, &W::discountBuyer), &W::discountPointsSeller,
          &W::discountPointsBuyer, 31, "Pts")};
constexpr Line kLoanOrigLines[] = {
    allowable(rated(line("LOAN ORIGINATE *", &W::loanOrigSeller, &W::loanOrigBuyer),
                    &W::loanOrigPercentSeller, &W::loanOrigPercentBuyer, 31, "%"),
              2, "LOAN ORIGINATION................", 1)};
constexpr Line kLoanBalanceLines[] = {
    line("LOAN BALANCE..................", &W::loanBalanceSeller, &W::loanBalanceBuyer)};
// The subtotal places of the prepaid lines set the order in which amounts are added. This escrow
// comes first, then tax and hazard escrow, then the mortgage insurance fee, then the four lines of
// item 22.
constexpr Line kMipEscrowLines[] = {prepaid(
    buyersLabel(line("FHA MIP ESCROW ...............", &W::mipEscrowSeller, &W::mipEscrowBuyer),
                "FHA MIP/PMI ESCROW ..........."),
    2, 1, 6, "MIP ESCROW .....................", "$######.##")};
constexpr Line kInspectionLines[] = {
    line("TERMITE INSPECTION ...........", &W::termiteSeller, &W::termiteBuyer),
    line("WATER/SEWER INSPECTION .......", &W::waterSepticSeller, &W::waterSepticBuyer),
    line("PROPERTY INSPECTION ..........", &W::propertyInspectionSeller,
         &W::propertyInspectionBuyer),
    line("OTHER INSPECTION .............", &W::otherInspectionSeller, &W::otherInspectionBuyer)};
constexpr Line kTaxEscrowLines[] = {
    prepaid(line("TAX ESCROW ...................", &W::taxEscrowSeller, &W::taxEscrowBuyer), 3, 2,
            8, "TAX ESCROW .....................", "$######.##")};
constexpr Line kTitleLines[] = {allowable(
    buyersLabel(
        line("TITLE INSURANCE * ............", &W::titleInsuranceSeller, &W::titleInsuranceBuyer),
        "TITLE INSURANCE *............."),
    3, "TITLE INSURANCE.................", 10)};
constexpr Line kHazardLines[] = {prepaid(
    buyersLabel(line("HAZARD INSURANCE ........", &W::hazardEscrowSeller, &W::hazardEscrowBuyer),
                "HAZARD INSURANCE ESCROW ."),
    4, 3, 7, "INSURANCE ESCROW ...............", "$######.##")};
constexpr Line kTransferFeeLines[] = {
    line("TRANSFER FEE..................", &W::transferFeeSeller, &W::transferFeeBuyer)};
// These four hold places 5 to 8 in the page and subtotal orders, and 2 to 5 in the FHA order. A
// new prepaid line needs a free next number in each of the three, or the build stops.
constexpr Line kOtherEscrowLines[] = {
    prepaid(buyersLabel(line("FLOOD INSURANCE...............", &W::floodInsuranceSeller,
                             &W::floodInsuranceBuyer),
                        "FLOOD INSURANCE ESCROW ......."),
            5, 5, 2, "FLOOD INSURANCE ESCROW .........", "#######.##"),
    prepaid(
        line("INTEREST .....................", &W::interestEscrowSeller, &W::interestEscrowBuyer),
        6, 6, 3, "INTEREST .......................", "#######.##"),
    prepaid(named(&W::otherEscrow1Seller, &W::otherEscrow1Buyer, &W::otherEscrow1Name), 7, 7, 4,
            "OTHER  - ", "#######.##"),
    prepaid(named(&W::otherEscrow2Seller, &W::otherEscrow2Buyer, &W::otherEscrow2Name), 8, 8, 5,
            "OTHER  - ", "#######.##")};
constexpr Line kOtherCost1Lines[] = {
    named(&W::otherCost1Seller, &W::otherCost1Buyer, &W::otherCost1Name)};
constexpr Line kOtherCost2Lines[] = {
    named(&W::otherCost2Seller, &W::otherCost2Buyer, &W::otherCost2Name)};
constexpr Line kCreditReportLines[] = {allowable(
    buyersLabel(
        line("CREDIT REPORT * ..............", &W::creditReportSeller, &W::creditReportBuyer),
        "CREDIT REPORT *..............."),
    4, "CREDIT REPORT...................", 6)};
// The first three lines are FHA allowable and take places 5, 6 and 7 there; the last two keep 0
// and appear in the general report list alone.
constexpr Line kRecordingLines[] = {
    allowable(line("RECORDING FEE * ..............", &W::recordingFeeSeller, &W::recordingFeeBuyer),
              5, "RECORDING FEE...................", 7),
    allowable(line("TAX STAMP DEED * .............", &W::deedStampSeller, &W::deedStampBuyer), 6,
              "TAX STAMP DEED..................", 8),
    allowable(line("TAX STAMP NOTE * .............", &W::noteStampSeller, &W::noteStampBuyer), 7,
              "TAX STAMP NOTE .................", 9),
    line("NOTORY FEE ...................", &W::notaryFeeSeller, &W::notaryFeeBuyer),
    line("PHOTO/VIDEO FEE ..............", &W::photoVideoFeeSeller, &W::photoVideoFeeBuyer)};
// The seller's page names the fee of a VA loan and its percent; the buyer's prepaid costs name
// all three kinds of fee, without the percent.
constexpr Line kMortgageInsuranceLines[] = {
    prepaid(buyersLabel(rated(line("VA FUNDING FEE", &W::pmiMipVaSeller, &W::pmiMipVaBuyer),
                              &W::pmiMipVaPercentSeller, nullptr, 29, "%"),
                        "FHA MIP/PMI/VA FEE ..........."),
            1, 4, 1, "FHA MIP ........................", "#######.##")};
constexpr Line kAppraisalLines[] = {
    allowable(line("APPRAISAL * ..................", &W::appraisalSeller, &W::appraisalBuyer), 8,
              "APPRAISAL.......................", 2)};
constexpr Line kWarrantyLines[] = {
    line("WARRANTY .....................", &W::warrantySeller, &W::warrantyBuyer)};

// An item of the worksheet's costs: its amounts are the pair its row shows.
constexpr WorksheetItem costed(WorksheetItem i, int totalsPlace, const char* chartLabel,
                               std::span<const CostReportLine> lines) {
    // Searches for the pair instead of taking slot 0, because the percent items and the named
    // costs keep another cell in front of it. For item 18, which has the pair twice, the first one
    // is taken; both refer to the same fields.
    for (const DisplayCell& cell : i.shown) {
        if (cell.how != Shown::pair) continue;
        // Copies the field pointers of the displayed pair, so the amounts that enter the totals
        // and those on the item's row cannot differ. This assignment replaces the whole cost
        // record, so wrappers that change a part of it have to come after.
        i.cost = {cell.numbers, totalsPlace, chartLabel, lines};
        return i;
    }
    // Reached during constant evaluation, a throw is a compile error, so an item without a pair
    // cell cannot enter the table as a cost.
    throw "a cost item shows its amounts as a pair";
}
constexpr WorksheetItem listedLast(WorksheetItem i) {
    // Has to wrap costed(), not be wrapped by it, since costed() assigns cost anew and would reset
    // this flag. Item 10 uses it: it is the first cost on the form, but its line closes the report
    // list.
    i.cost.listedLast = true;
    return i;
}

// The address's blank is drawn after item 2's cells and before item 9's, which are drawn there
// too; the program has always drawn them so, and a long text that runs on over the rows below,
// and at the foot of the screen scrolls it, makes the order part of what is shown.
constexpr WorksheetItem drawnEarly(WorksheetItem i) {
    // Moves the blank alone; the address text in slot 1 keeps its own turn, and so is still drawn
    // after the blank.
    i.shown[0].drawnAfter = 2;
    return i;
}

// The item's label on the form, on its row; a second one at `secondCol`.
constexpr WorksheetItem labelled(WorksheetItem i, int col, const char* text, int secondCol = 0,
                                 const char* secondText = nullptr) {
    // The row comes from the item, so a label moves with it. Item 8 is the one with a second
    // label: the rate at column 1 and the term at column 18.
    i.labels[0] = {i.row, col, text};
    if (secondText != nullptr) i.labels[1] = {i.row, secondCol, secondText};
    return i;
}

// The index of an item is its number less one, which worksheetItem() depends on. The totals places
// run against the form in part: item 29 has place 1 and item 10 has place 20. Adding a cost item
// means choosing the next free place and checking the lists derived below.
constexpr WorksheetItem kItems[] = {
    labelled(
        name(1,
             "Enter Buyers Name; 30 Characters Max, Current entry is \\                       \\",
             2, 10, &W::buyerName, 10),
        1, "1►BUYER "),
    labelled(
        name(2,
             "Enter Sellers Name; 30 Characters Max, Current entry is \\                      \\",
             2, 49, &W::sellerName, 50),
        40, "2►SELLER"),
    labelled(
        drawnEarly(name(
            3, "Enter Address; 30 Characters Max, Current Entry is \\                           \\",
            3, 12, &W::propertyAddress, 12)),
        1, "3►PROPERTY"),
    labelled(loanTypeItem(), 46, "4►Loan Type: _ 1►Conv  2►FHA  3►VA"),
    labelled(salePriceItem(), 1, "5►SALES PRICE:"),
    labelled(downPaymentItem(), 29, "6►DOWN PAYMENT"),
    labelled(loanAmountItem(), 56, "7►LOAN AMOUNT"),
    labelled(rateAndTermItem(), 1, "8►RATE %", 18, "8►TERM  "),
    labelled(feeFinancedItem(), 37, "9►PMI/MIP/VA FEE FINANCED (Y/N)  _  %    "),
    labelled(
        listedLast(costed(percents(10, "Enter % Multiplier - Current entry is ######.### %", 15, 7,
                                   &W::brokeragePercentSeller, &W::brokeragePercentBuyer,
                                   {brokerageSellerFromPercent, &W::brokerageSeller},
                                   {brokerageBuyerFromPercent, &W::brokerageBuyer}),
                          20, "Brokerage", kBrokerageLines)),
        1, "10►BROKERAGE %"),
    labelled(costed(screenItem(11, 8, 20, &W::legalFeesSeller, &W::legalFeesBuyer), 19,
                    "Legal fees", kLegalLines),
             1, "11►LEGAL FEE'S...."),
    labelled(costed(pair(12, costPair, kAllowableCostPrompt, 2, 9, 20, &W::surveySeller,
                         &W::surveyBuyer),
                    18, "Survey", kSurveyLines),
             1, "12►SURVEY* ......."),
    labelled(costed(percents(13, "Enter % Multiplier - Current entry is ######.### points", 15, 10,
                             &W::discountPointsSeller, &W::discountPointsBuyer,
                             {discountSellerFromPoints, &W::discountSeller},
                             {discountBuyerFromPoints, &W::discountBuyer}),
                    17, "Discount points", kDiscountLines),
             1, "13►DIS-POINTS"),
    labelled(
        costed(percents(
                   14,
                   "* FHA Allowable Cost - Enter % Multiplier - Current entry amount is $######.##",
                   2, 11, &W::loanOrigPercentSeller, &W::loanOrigPercentBuyer,
                   {loanOrigSellerFromPercent, &W::loanOrigSeller},
                   {loanOrigBuyerFromPercent, &W::loanOrigBuyer}),
               16, "Loan origination", kLoanOrigLines),
        1, "14►LOAN ORIG*%    "),
    labelled(
        costed(screenItem(15, 12, 19, &W::loanBalanceSeller, &W::loanBalanceBuyer, "#######.##"),
               15, "Loan balance", kLoanBalanceLines),
        1, "15►LOAN BALANCE..."),
    labelled(
        costed(
            pair(16, mipEscrowPair,
                 "Enter Cost Amount - Current entry amount is $####.##    (Estimated $######.##)",
                 2, 13, 20, &W::mipEscrowSeller, &W::mipEscrowBuyer),
            14, "PMI/MIP escrow", kMipEscrowLines),
        1, "16►PMI/MIP ESCROW "),
    labelled(costed(screenItem(17, 14, 20, &W::inspectionsSeller, &W::inspectionsBuyer), 13,
                    "Inspections", kInspectionLines),
             1, "17►INSPECTIONS    "),
    labelled(costed(screenItem(18, 15, 20, &W::taxEscrowSeller, &W::taxEscrowBuyer, kAmount, 27), 6,
                    "Tax escrow", kTaxEscrowLines),
             1, "18►TAX ESCROW....."),
    labelled(costed(titleItem(), 10, "Title insurance", kTitleLines), 1, "19►TITLE INS.*    "),
    labelled(costed(screenItem(20, 7, 60, &W::hazardEscrowSeller, &W::hazardEscrowBuyer), 9,
                    "Hazard insurance escrow", kHazardLines),
             42, "20►HZD Ins. ESCROW"),
    labelled(costed(pair(21, costPair, kCostAmountPrompt, 15, 8, 60, &W::transferFeeSeller,
                         &W::transferFeeBuyer),
                    8, "Transfer fee", kTransferFeeLines),
             42, "21►TRANSFER FEE..."),
    labelled(costed(screenItem(22, 9, 60, &W::otherEscrowSeller, &W::otherEscrowBuyer), 7,
                    "Other escrow", kOtherEscrowLines),
             42, "22►OTHER ESCROW..."),
    labelled(costed(namedCost(23,
                              "Enter Name of Cost, 15 Characters Max, Current entry is \\          "
                              "            \\",
                              10, &W::otherCost1Name, &W::otherCost1Seller, &W::otherCost1Buyer),
                    12, "Other", kOtherCost1Lines),
             42, "23►OTHER.........."),
    labelled(costed(namedCost(24,
                              "Enter Name of Cost, 15 Characters Max. Current Entry is \\          "
                              "            \\",
                              11, &W::otherCost2Name, &W::otherCost2Seller, &W::otherCost2Buyer),
                    5, "Other", kOtherCost2Lines),
             42, "24►OTHER.........."),
    labelled(
        costed(
            pair(25, costPair,
                 "* FHA Allowable Cost - Enter Cost Amount  - Current entry amount is $######.##",
                 2, 12, 60, &W::creditReportSeller, &W::creditReportBuyer),
            3, "Credit report", kCreditReportLines),
        42, "25►CREDIT REPORT* "),
    labelled(costed(screenItem(26, 13, 60, &W::recordingSeller, &W::recordingBuyer), 2,
                    "Recording fees", kRecordingLines),
             42, "26►RECORDING FEE* "),
    labelled(costed(mortgageInsuranceItem(), 4, "PMI/MIP/VA", kMortgageInsuranceLines), 42,
             "27►PMI/MIP/VA     "),
    labelled(costed(pair(28, costPair, kAllowableCostPrompt, 2, 15, 60, &W::appraisalSeller,
                         &W::appraisalBuyer),
                    11, "Appraisal", kAppraisalLines),
             42, "28►APPRAISAL* ...."),
    labelled(costed(pair(29, costPair, kCostAmountPrompt, 15, 16, 60, &W::warrantySeller,
                         &W::warrantyBuyer),
                    1, "Warranty", kWarrantyLines),
             42, "29►WARRANTY......."),
    labelled(earnestMoneyItem(), 42, "30►LESS: EARNEST MONEY   $"),
    labelled(bottomAreaItem(31, 18, 29, &W::sellerCredits, "########.##"), 1,
             "31►LESS CREDITS         $"),
    labelled(bottomAreaItem(32, 21, 1, nullptr, nullptr), 1, "32►Fee* "),
};

// Counted in a separate pass, because the array of the drawing order needs its size as a constant.
// The second cell of item 18 counts on its own.
constexpr std::size_t kDisplayCellCount = [] {
    std::size_t count = 0;
    for (const WorksheetItem& i : kItems) {
        for (const DisplayCell& cell : i.shown) count += cell.drawn() ? 1 : 0;
    }
    return count;
}();

// The cells item by item, each item's followed by those drawn after it.
constexpr std::array<const DisplayCell*, kDisplayCellCount> kDisplayOrder = [] {
    // An item's cells without a drawnAfter go first, then the cells from the whole table that name
    // this item. After item 2 come the address's blank and the two cells of item 9, then item 3's
    // text. After item 8 comes the loan type, which is therefore drawn before the amounts of item
    // 10 and later.
    std::array<const DisplayCell*, kDisplayCellCount> order{};
    std::size_t n = 0;
    for (const WorksheetItem& i : kItems) {
        for (const DisplayCell& cell : i.shown) {
            if (cell.drawn() && cell.drawnAfter == 0) order.at(n++) = &cell;
        }
        // The whole table is searched, since a cell may be moved forward, as item 9's are to item
        // 2, or back, as item 4's is to item 8. Several cells that name the same item keep their
        // table order.
        for (const WorksheetItem& other : kItems) {
            for (const DisplayCell& cell : other.shown) {
                if (cell.drawn() && cell.drawnAfter == i.item) order.at(n++) = &cell;
            }
        }
    }
    // A drawnAfter that matches no item number leaves its cell out, and n ends below the count.
    // The throw turns that into a compile error instead of a cell that silently goes missing.
    if (n != order.size()) throw "a cell drawn after no item";
    return order;
}();

// The cast and the added 1 mirror the lookup in worksheetItem(): index 0 must hold item 1 and
// index 31 item 32.
constexpr bool numberedInOrder() {
    for (std::size_t n = 0; n < std::size(kItems); ++n) {
        if (kItems[n].item != static_cast<int>(n) + 1) return false;
    }
    return true;
}
static_assert(numberedInOrder(), "the items are kept in item order, 1 to 32");

constexpr std::size_t kCostItemCount = [] {
    std::size_t count = 0;
    for (const WorksheetItem& i : kItems) count += i.cost.isCost() ? 1 : 0;
    return count;
}();

using CostItemList = std::array<const WorksheetItem*, kCostItemCount>;

// Pointers into kItems in item order, so 10 to 29. They stay valid because kItems is a constant of
// static storage.
constexpr CostItemList kCostItems = [] {
    CostItemList list{};
    std::size_t n = 0;
    for (const WorksheetItem& i : kItems) {
        if (i.cost.isCost()) list.at(n++) = &i;
    }
    return list;
}();

// Two items of one place in the totals, or a place left out, do not compile.
constexpr CostItemList kCostItemsInAdditionOrder = [] {
    CostItemList list{};
    for (const WorksheetItem* i : kCostItems) {
        // Places count from 1 and slots from 0: the warranty's place 1 goes to slot 0 and the
        // brokerage's place 20 to slot 19. A place of 0 becomes a huge index after the cast, and
        // at() rejects it.
        const auto slot = static_cast<std::size_t>(i->cost.totalsPlace - 1);
        if (list.at(slot) != nullptr) throw "two cost items of one place in the totals";
        // There are as many slots as cost items, so when no place repeats and none is out of
        // range, no slot can be left null.
        list.at(slot) = i;
    }
    return list;
}();

constexpr std::size_t kReportLineCount = [] {
    std::size_t count = 0;
    for (const WorksheetItem& i : kItems) count += i.cost.lines.size();
    return count;
}();

// The pointer to member selects which of the places is counted, so one function serves the five
// orders. Zero means that the line has no part in that order.
constexpr std::size_t countLines(int CostReportLine::*place) {
    std::size_t count = 0;
    for (const WorksheetItem& i : kItems) {
        for (const CostReportLine& l : i.cost.lines) count += l.*place != 0 ? 1 : 0;
    }
    return count;
}

constexpr std::array<const CostReportLine*, kReportLineCount> kReportLines = [] {
    std::array<const CostReportLine*, kReportLineCount> list{};
    std::size_t n = 0;
    // Two passes over the table: first the items not marked listedLast, then the marked ones.
    // Within a pass the lines keep item order, and then their order within the item.
    for (const bool last : {false, true}) {
        for (const WorksheetItem& i : kItems) {
            if (i.cost.listedLast != last) continue;
            for (const CostReportLine& l : i.cost.lines) list.at(n++) = &l;
        }
    }
    return list;
}();

// The lines of a place, by it; two lines of one place, or a place left out, do not compile.
template <std::size_t count>
constexpr std::array<const CostReportLine*, count> linesByPlace(int CostReportLine::*place) {
    // The size is the number of lines that have this place, so distinct places within range fill
    // the array without a gap. With ten lines, a place of 11 makes at() throw, and a repeated
    // place meets the check below; either one stops the build.
    std::array<const CostReportLine*, count> list{};
    for (const CostReportLine* l : kReportLines) {
        if (l->*place == 0) continue;
        const auto slot = static_cast<std::size_t>(l->*place - 1);
        if (list.at(slot) != nullptr) throw "two lines of one place";
        list.at(slot) = l;
    }
    return list;
}

// The member is named twice because a function parameter cannot size an array: the count has to
// arrive as a template argument. Both mentions must name the same place, here and in the four
// lists that follow.
constexpr auto kPrepaidLines =
    linesByPlace<countLines(&CostReportLine::prepaidPlace)>(&CostReportLine::prepaidPlace);
constexpr auto kPrepaidSubtotalLines =
    linesByPlace<countLines(&CostReportLine::subtotalPlace)>(&CostReportLine::subtotalPlace);
constexpr auto kFhaLessLines =
    linesByPlace<countLines(&CostReportLine::fhaLessPlace)>(&CostReportLine::fhaLessPlace);
constexpr auto kFhaLines =
    linesByPlace<countLines(&CostReportLine::fhaPlace)>(&CostReportLine::fhaPlace);
constexpr auto kFhaPageLines =
    linesByPlace<countLines(&CostReportLine::fhaPagePlace)>(&CostReportLine::fhaPagePlace);

}  // namespace

std::span<const WorksheetItem> worksheetItems() {
    return kItems;
}

const WorksheetItem* worksheetItem(int item) {
    // Checked before the cast, as 0 or a negative number would turn into a very large index. Items
    // 0 and 33 give nullptr.
    if (item < 1 || item > static_cast<int>(std::size(kItems))) return nullptr;
    return &kItems[static_cast<std::size_t>(item - 1)];
}

const WorksheetItem* commonItem(int item) {
    const WorksheetItem* found = worksheetItem(item);
    // The null test has to come first, since the form is read through the pointer. Item 12 is
    // returned; item 19, with its own dialog, and item 11, which opens a screen, give nullptr just
    // as an unknown number does.
    if (found == nullptr || found->form == ItemForm::own || found->form == ItemForm::screen) {
        return nullptr;
    }
    return found;
}

std::span<const WorksheetItem* const> costItems() {
    return kCostItems;
}

std::span<const WorksheetItem* const> costItemsInAdditionOrder() {
    // For adding amounts, this order is not interchangeable with costItems(). Float sums depend on
    // it: 16777216 + 1 + 1 stays 16777216 when each step is rounded, while 1 + 1 + 16777216 gives
    // 16777218.
    return kCostItemsInAdditionOrder;
}

std::span<const CostReportLine* const> costReportLines() {
    // Holds the lines of the cost items, prepaid and allowable ones included, so a line can appear
    // here and in one of the narrower lists too. The pointers refer to the same objects.
    return kReportLines;
}

std::span<const CostReportLine* const> prepaidCostLines() {
    return kPrepaidLines;
}

std::span<const CostReportLine* const> prepaidSubtotalLines() {
    // The same lines as prepaidCostLines() in another order: the mortgage insurance fee is first
    // there and fourth here.
    return kPrepaidSubtotalLines;
}

std::span<const CostReportLine* const> fhaLessLines() {
    // Once more the prepaid lines, now with the mortgage insurance fee first and the tax escrow
    // last, at place 8.
    return kFhaLessLines;
}

std::span<const CostReportLine* const> fhaAllowableLines() {
    // Ordered by fhaPlace, from the survey to the intangible tax. fhaPageLines() has the same ten
    // lines by fhaPagePlace, where loan origination is first and title insurance last.
    return kFhaLines;
}

std::span<const CostReportLine* const> fhaPageLines() {
    return kFhaPageLines;
}

std::span<const DisplayCell* const> valueDisplayCells() {
    // To be drawn from front to back: where cells overlap, the later one stays on the screen. A
    // cell can belong to an item other than the one whose turn it is.
    return kDisplayOrder;
}

const char* mortgageInsurancePrompt(const std::string& loanType) {
    // The typed loan type is classified once. VA and FHA have wordings of their own, and any other
    // result gets the PMI wording. The strings returned are literals, so the caller may keep the
    // pointer.
    const LoanType type = loanTypeOf(loanType);
    if (type == LoanType::va) return "Enter % VA Multiplier   -   Current entry is ####.## %";
    if (type == LoanType::fha) return "Enter % MIP Multiplier  -   Current entry is ####.## %";
    return "Enter % PMI Multiplier  -   Current entry is ####.## %";
}

}  // namespace closewrite
