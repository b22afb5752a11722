/*
 * Lists the worksheet's fields for the user, as text and as JSON. The table kRows alone decides
 * which fields an entry may name and where each is shown; fieldPlaces expands it once into one
 * place per field, and both outputs start from that list. notEntered then finds the fields of
 * kWorksheetFields that the table leaves out and splits them into figures worked out and spare
 * ones. A field added to the record without a row in the table is therefore reported as one that
 * no entry may name.
 */
#include "cli/field_guide.hpp"

#include <algorithm>

#include "model/apply_entry.hpp"
#include "model/worksheet_fields.hpp"

namespace closewrite {

namespace {

// Marks the rows of the main screen; fieldsText compares with it to put those rows first and to
// give them a heading without an item number.
constexpr std::string_view kWorksheet = "worksheet";

// A row of a screen: one field, or a seller and a buyer field.
struct Row {
    // Text rather than a number, because the row of the FHA screen has "FHA" here.
    std::string_view item;
    std::string_view screen;
    std::string_view label;
    std::string_view seller;  // the one field of a row of one column
    // Left empty in a row of one column; fieldPlaces tells the two kinds of row apart by this
    // alone.
    std::string_view buyer = {};
};

// The order here is the order of the JSON list and, within a screen, of the text. The rows of a
// screen that an item opens must stay together, or fieldsText would print its heading twice. Each
// name must be one that findField knows, and a field belongs in one row only, since a second row
// would list it again.
constexpr Row kRows[] = {
    {"1", kWorksheet, "BUYER", "buyerName"},
    {"2", kWorksheet, "SELLER", "sellerName"},
    {"3", kWorksheet, "PROPERTY", "propertyAddress"},
    {"4", kWorksheet, "Loan Type (1 Conv, 2 FHA, 3 VA)", "loanType"},
    {"4", kWorksheet, "Loan Type (FHA: the up-front MIP %)", "fhaMipPercent"},
    {"5", kWorksheet, "SALES PRICE", "salePrice"},
    {"6", kWorksheet, "DOWN PAYMENT", "downPayment"},
    {"6", kWorksheet, "DOWN PAYMENT (FHA: above the minimum)", "additionalDown"},
    {"7", kWorksheet, "LOAN AMOUNT", "loanAmount"},
    {"8", kWorksheet, "RATE %", "interestRate"},
    {"8", kWorksheet, "TERM", "termYears"},
    {"9", kWorksheet, "PMI/MIP/VA FEE FINANCED (Y/N)", "feeFinanced"},
    {"10", kWorksheet, "BROKERAGE %", "brokeragePercentSeller", "brokeragePercentBuyer"},
    {"11", "LEGAL & PREPERATION", "TAX SERVICE", "taxServiceSeller", "taxServiceBuyer"},
    {"11", "LEGAL & PREPERATION", "ATTORNEY FEE *", "attorneyFeeSeller", "attorneyFeeBuyer"},
    {"11", "LEGAL & PREPERATION", "UNDERWRITING", "underwritingSeller", "underwritingBuyer"},
    {"11", "LEGAL & PREPERATION", "TITLE ENDORSEMENT", "titleEndorsementSeller",
     "titleEndorsementBuyer"},
    {"11", "LEGAL & PREPERATION", "INTANGIBLE TAX * (rate per $100)", "intangibleTaxRateSeller",
     "intangibleTaxRateBuyer"},
    {"11", "LEGAL & PREPERATION", "ASSUMPTION FEE", "assumptionFeeSeller", "assumptionFeeBuyer"},
    {"11", "LEGAL & PREPERATION", "DOCUMENT PREP", "documentPrepSeller", "documentPrepBuyer"},
    {"11", "LEGAL & PREPERATION", "OTHER (its name)", "legalOtherName"},
    {"11", "LEGAL & PREPERATION", "OTHER", "legalOtherSeller", "legalOtherBuyer"},
    {"12", kWorksheet, "SURVEY*", "surveySeller", "surveyBuyer"},
    {"13", kWorksheet, "DIS-POINTS", "discountPointsSeller", "discountPointsBuyer"},
    {"14", kWorksheet, "LOAN ORIG*%", "loanOrigPercentSeller", "loanOrigPercentBuyer"},
    {"15", "MORTGAGE BALANCE", "1st MORTGAGE", "firstMortgageSeller", "firstMortgageBuyer"},
    {"15", "MORTGAGE BALANCE", "2nd MORTGAGE", "secondMortgageSeller", "secondMortgageBuyer"},
    {"16", kWorksheet, "PMI/MIP ESCROW", "mipEscrowSeller", "mipEscrowBuyer"},
    {"17", "INSPECTION FEES", "TERMITE", "termiteSeller", "termiteBuyer"},
    {"17", "INSPECTION FEES", "WATER/SEPTIC", "waterSepticSeller", "waterSepticBuyer"},
    {"17", "INSPECTION FEES", "PROPERTY", "propertyInspectionSeller", "propertyInspectionBuyer"},
    {"17", "INSPECTION FEES", "OTHER", "otherInspectionSeller", "otherInspectionBuyer"},
    {"18", "TAXES", "YEARLY TAXES", "yearlyTaxesSeller", "yearlyTaxesBuyer"},
    {"18", "TAXES", "MONTHS ESCROWED", "taxMonthsSeller", "taxMonthsBuyer"},
    {"19", kWorksheet, "TITLE INS.* (auto, none, amount)", "titleInsuranceSeller",
     "titleInsuranceBuyer"},
    {"20", "INSURANCE ESCROW", "YEARLY INSURANCE", "yearlyInsuranceSeller", "yearlyInsuranceBuyer"},
    {"20", "INSURANCE ESCROW", "MONTHS ESCROWED", "insuranceMonthsSeller", "insuranceMonthsBuyer"},
    {"21", kWorksheet, "TRANSFER FEE", "transferFeeSeller", "transferFeeBuyer"},
    {"22", "OTHER ESCROW", "FLOOD INSURANCE", "floodInsuranceSeller", "floodInsuranceBuyer"},
    {"22", "OTHER ESCROW", "INTEREST", "interestEscrowSeller", "interestEscrowBuyer"},
    {"22", "OTHER ESCROW", "OTHER (the first; its name)", "otherEscrow1Name"},
    {"22", "OTHER ESCROW", "OTHER (the first)", "otherEscrow1Seller", "otherEscrow1Buyer"},
    {"22", "OTHER ESCROW", "OTHER (the second; its name)", "otherEscrow2Name"},
    {"22", "OTHER ESCROW", "OTHER (the second)", "otherEscrow2Seller", "otherEscrow2Buyer"},
    {"23", kWorksheet, "OTHER (its name)", "otherCost1Name"},
    {"23", kWorksheet, "OTHER", "otherCost1Seller", "otherCost1Buyer"},
    {"24", kWorksheet, "OTHER (its name)", "otherCost2Name"},
    {"24", kWorksheet, "OTHER", "otherCost2Seller", "otherCost2Buyer"},
    {"25", kWorksheet, "CREDIT REPORT*", "creditReportSeller", "creditReportBuyer"},
    {"26", "RECORDING, STAMPS, FILING, FEES", "RECORDING FEE *", "recordingFeeSeller",
     "recordingFeeBuyer"},
    {"26", "RECORDING, STAMPS, FILING, FEES", "TAX STAMP DEED * (rate per $100)",
     "deedStampRateSeller", "deedStampRateBuyer"},
    {"26", "RECORDING, STAMPS, FILING, FEES", "TAX STAMP NOTE * (rate per $100)",
     "noteStampRateSeller", "noteStampRateBuyer"},
    {"26", "RECORDING, STAMPS, FILING, FEES", "NOTARY FEE", "notaryFeeSeller", "notaryFeeBuyer"},
    {"26", "RECORDING, STAMPS, FILING, FEES", "PHOTO/VIDEO FEE", "photoVideoFeeSeller",
     "photoVideoFeeBuyer"},
    {"27", kWorksheet, "PMI/MIP/VA (percent)", "pmiMipVaPercentSeller", "pmiMipVaPercentBuyer"},
    {"28", kWorksheet, "APPRAISAL*", "appraisalSeller", "appraisalBuyer"},
    {"29", kWorksheet, "WARRANTY", "warrantySeller", "warrantyBuyer"},
    {"30", kWorksheet, "LESS: EARNEST MONEY", "earnestMoney"},
    {"31", "SELLERS CREDITS", "TAXES", "creditTaxes"},
    {"31", "SELLERS CREDITS", "INTEREST", "creditInterest"},
    {"31", "SELLERS CREDITS", "OTHER", "creditOther"},
    {"32", "MONTHLY ASSESSMENTS", "ASSOCIATION FEE", "associationFee"},
    {"32", "MONTHLY ASSESSMENTS", "MAINTENANCE FEE", "maintenanceFee"},
    {"32", "MONTHLY ASSESSMENTS", "OTHER", "otherMonthlyFee"},
    {"FHA", "FHA ACQUISITION", "FHA Appraised Value", "fhaAppraisedValue"},
};

std::string_view kindOf(std::string_view field) {
    // The result of findField is used directly, so the name must be a field of the record. Every
    // kind other than number is shown as text.
    return findField(field)->kind == FieldKind::number ? "number" : "text";
}

bool entered(const WorksheetField& field) {
    const std::vector<FieldPlace>& places = fieldPlaces();
    return std::any_of(places.begin(), places.end(),
                       [&](const FieldPlace& place) { return place.field == field.name; });
}

// The fields of the record no entry may name: the figures worked out, then the spare ones.
std::vector<const WorksheetField*> notEntered(bool spare) {
    std::vector<const WorksheetField*> fields;
    for (const WorksheetField& field : kWorksheetFields) {
        // Comparing the spare test with the flag lets one loop serve both lists: a spare index of
        // 0 or more goes with true, a negative one with false.
        if (!entered(field) && (field.spare >= 0) == spare) fields.push_back(&field);
    }
    return fields;
}

std::string padded(std::string_view text, std::size_t width) {
    std::string out(text);
    // The labels' arrows are three bytes and one column.
    std::size_t shown = 0;
    // Counts each byte whose top two bits are not 10, the mark of a UTF-8 continuation byte, so
    // the arrow E2 86 92 counts once.
    for (const char c : out) shown += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    // At least one space follows the text, so that columns never run together. At width 24,
    // propertyInspectionBuyer (23 columns) gets its one space of padding; propertyInspectionSeller
    // (24) gets one too, which moves the rest of its line one column to the right.
    out.append(shown < width ? width - shown : 1, ' ');
    return out;
}

}  // namespace

const std::vector<FieldPlace>& fieldPlaces() {
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid and the repeated calls from entered do not rebuild the list.
    static const std::vector<FieldPlace> places = [] {
        std::vector<FieldPlace> all;
        for (const Row& row : kRows) {
            // The row SALES PRICE gives one place with an empty column, while SURVEY* gives two,
            // surveySeller and then surveyBuyer, which share the item, screen and label.
            if (row.buyer.empty()) {
                all.push_back({row.seller, row.item, row.screen, row.label, {}});
            } else {
                all.push_back({row.seller, row.item, row.screen, row.label, "seller"});
                all.push_back({row.buyer, row.item, row.screen, row.label, "buyer"});
            }
        }
        return all;
    }();
    return places;
}

std::string fieldsText() {
    std::string text =
        "The fields an entry FIELD=VALUE of new, set and sweep may name, by the screen that\n"
        "enters each, with the worksheet's item (FHA: the FHA command) and the label there:\n";
    // The worksheet's own items first, then each screen an item opens.
    std::vector<FieldPlace> places = fieldPlaces();
    // Puts a before b only when a is on the worksheet and b is not; all other pairs count as
    // equal. The sort must be stable so that these keep the table's order, which holds each
    // screen's rows together under one heading.
    std::stable_sort(places.begin(), places.end(), [](const FieldPlace& a, const FieldPlace& b) {
        return (a.screen == kWorksheet) > (b.screen == kWorksheet);
    });
    std::string_view screen;
    for (const FieldPlace& place : places) {
        // The name starts empty, so the first place gets a heading too. The item in a heading
        // comes from the screen's first row, as in "TAXES (item 18)", so the rows of an opened
        // screen must share one item.
        if (place.screen != screen) {
            screen = place.screen;
            text += "\n" +
                    (screen == kWorksheet
                         ? std::string("The worksheet")
                         : std::string(screen) + " (item " + std::string(place.item) + ")") +
                    ":\n";
        }
        std::string label(place.label);
        if (!place.column.empty()) label += " (" + std::string(place.column) + ")";
        text += "  " + padded(place.field, 24) + padded(place.item, 5) +
                padded(kindOf(place.field), 7) + label + "\n";
    }
    text += "\nFigures the program works out, which no entry may name (set refuses them):\n";
    std::string line;
    for (const WorksheetField* field : notEntered(false)) {
        // The 1 is for the space before the name. A line of 60 characters takes a name of 17 (60 +
        // 17 + 1 = 78), but one of 18 starts a new line.
        if (!line.empty() && line.size() + field->name.size() + 1 > 78) {
            text += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "  " : " ") + std::string(field->name);
    }
    // The loop writes a line only when the next name does not fit, so the last line is still
    // waiting here.
    text += line + "\n";
    text +=
        "\nThe file's spare fields (spareNumber1 to 7, spareText1 to 38) keep its layout: no\n"
        "screen shows them, and no entry may name them.\n";
    return text;
}

nlohmann::ordered_json fieldsJson() {
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const FieldPlace& place : fieldPlaces()) {
        nlohmann::ordered_json entry = {{"name", place.field},         {"entered", true},
                                        {"type", kindOf(place.field)}, {"item", place.item},
                                        {"screen", place.screen},      {"label", place.label}};
        // A field of a one-column row gets null, so the key is present in every entry that can be
        // entered.
        entry["column"] = place.column.empty() ? nlohmann::ordered_json() : place.column;
        list.push_back(std::move(entry));
    }
    // The figures worked out come first, then the spare fields. These entries carry "why" in place
    // of item, screen, label and column, so a reader of the JSON has to look at "entered" before
    // using those keys.
    for (const bool spare : {false, true}) {
        for (const WorksheetField* field : notEntered(spare)) {
            list.push_back({{"name", field->name},
                            {"entered", false},
                            {"type", kindOf(field->name)},
                            {"why", spare ? "a spare field of the file: no screen shows it"
                                          : "worked out by the program"}});
        }
    }
    return list;
}

}  // namespace closewrite
