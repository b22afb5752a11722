#include "model/worksheet_items.hpp"

namespace closewrite {

namespace {

using W = Worksheet;
using enum ItemForm;

constexpr const char* kAllowableCostPrompt =
    "* FHA Allowable Cost - Enter Cost Amount - Current entry amount is $######.##";

constexpr WorksheetItem name(int item, const char* prompt, int row, int col, std::string W::*text) {
    WorksheetItem i{item, ItemForm::text, prompt, 1, row};
    i.cols = {col, 0};
    i.width = 30;
    i.text = text;
    i.valuesShown = false;
    return i;
}

constexpr WorksheetItem pair(int item, ItemForm form, const char* prompt, int promptCol, int row,
                             int sellerCol, float W::*seller, float W::*buyer) {
    WorksheetItem i{item, form, prompt, promptCol, row};
    i.numbers = {seller, buyer};
    i.cols = {sellerCol, sellerCol + 11};
    return i;
}

constexpr WorksheetItem percents(int item, const char* prompt, int promptCol, int row,
                                 float W::*seller, float W::*buyer, ShownAmount sellerAmount,
                                 ShownAmount buyerAmount) {
    WorksheetItem i{item, percentPair, prompt, promptCol, row};
    i.numbers = {seller, buyer};
    i.cols = {15, 0};
    // Each column's amount in its cell of the item's row.
    sellerAmount.row = buyerAmount.row = row;
    sellerAmount.col = 20;
    buyerAmount.col = 31;
    i.follows = {sellerAmount, buyerAmount};
    return i;
}

constexpr WorksheetItem namedCost(int item, const char* namePrompt, int row,
                                  std::string W::*costName, float W::*seller, float W::*buyer) {
    WorksheetItem i = pair(item, namedCostPair, namePrompt, 1, row, 60, seller, buyer);
    i.text = costName;
    return i;
}

constexpr WorksheetItem salePriceItem() {
    WorksheetItem i{5, amount, "Enter Sales Price Amount - Current entry amount is $#######.##", 12,
                    4};
    i.numbers = {&W::salePrice, nullptr};
    i.cols = {17, 0};
    i.width = 11;
    i.picture = "########.##";
    // The brokerage follows the new price at once, the buyer's first.
    i.follows = {ShownAmount{brokerageBuyerFromPrice, &W::brokerageBuyer, 7, 31},
                 ShownAmount{brokerageSellerFromPrice, &W::brokerageSeller, 7, 20}};
    return i;
}

constexpr WorksheetItem earnestMoneyItem() {
    WorksheetItem i{30, amount, "Enter Earnest Money Amount - Current entry amount is $######.##",
                    10, 18};
    i.numbers = {&W::earnestMoney, nullptr};
    i.cols = {71, 0};
    return i;
}

constexpr WorksheetItem kItems[] = {
    name(1, "Enter Buyers Name; 30 Characters Max, Current entry is \\                       \\", 2,
         10, &W::buyerName),
    name(2, "Enter Sellers Name; 30 Characters Max, Current entry is \\                      \\", 2,
         49, &W::sellerName),
    name(3, "Enter Address; 30 Characters Max, Current Entry is \\                           \\", 3,
         12, &W::propertyAddress),
    salePriceItem(),
    percents(10, "Enter % Multiplier - Current entry is ######.### %", 15, 7,
             &W::brokeragePercentSeller, &W::brokeragePercentBuyer,
             {brokerageSellerFromPercent, &W::brokerageSeller},
             {brokerageBuyerFromPercent, &W::brokerageBuyer}),
    pair(12, costPair, kAllowableCostPrompt, 2, 9, 20, &W::surveySeller, &W::surveyBuyer),
    percents(13, "Enter % Multiplier - Current entry is ######.### points", 15, 10,
             &W::discountPointsSeller, &W::discountPointsBuyer,
             {discountSellerFromPoints, &W::discountSeller},
             {discountBuyerFromPoints, &W::discountBuyer}),
    percents(14, "* FHA Allowable Cost - Enter % Multiplier - Current entry amount is $######.##",
             2, 11, &W::loanOrigPercentSeller, &W::loanOrigPercentBuyer,
             {loanOrigSellerFromPercent, &W::loanOrigSeller},
             {loanOrigBuyerFromPercent, &W::loanOrigBuyer}),
    pair(16, mipEscrowPair,
         "Enter Cost Amount - Current entry amount is $####.##    (Estimated $######.##)", 2, 13,
         20, &W::mipEscrowSeller, &W::mipEscrowBuyer),
    pair(21, costPair, kCostAmountPrompt, 15, 8, 60, &W::transferFeeSeller, &W::transferFeeBuyer),
    namedCost(23,
              "Enter Name of Cost, 15 Characters Max, Current entry is \\                      \\",
              10, &W::otherCost1Name, &W::otherCost1Seller, &W::otherCost1Buyer),
    namedCost(24,
              "Enter Name of Cost, 15 Characters Max. Current Entry is \\                      \\",
              11, &W::otherCost2Name, &W::otherCost2Seller, &W::otherCost2Buyer),
    pair(25, costPair,
         "* FHA Allowable Cost - Enter Cost Amount  - Current entry amount is $######.##", 2, 12,
         60, &W::creditReportSeller, &W::creditReportBuyer),
    pair(28, costPair, kAllowableCostPrompt, 2, 15, 60, &W::appraisalSeller, &W::appraisalBuyer),
    pair(29, costPair, kCostAmountPrompt, 15, 16, 60, &W::warrantySeller, &W::warrantyBuyer),
    earnestMoneyItem(),
};

}  // namespace

std::span<const WorksheetItem> worksheetItems() {
    return kItems;
}

const WorksheetItem* worksheetItem(int item) {
    for (const WorksheetItem& entry : kItems) {
        if (entry.item == item) return &entry;
    }
    return nullptr;
}

}  // namespace closewrite
