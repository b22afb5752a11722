#pragma once

#include <array>

#include "model/worksheet_fields.hpp"

namespace closewrite {

// One field of a net-sheet file: a number or a text of the record. The discarded text
// (spareText34) is written empty and what is read in its place is dropped.
struct NetSheetField {
    enum class Kind { number, text, discardedText };
    int line = 0;  // 1 to 17
    Kind kind = Kind::number;
    const WorksheetField* field = nullptr;
};

inline constexpr int kNetSheetLines = 17;
inline constexpr std::size_t kNetSheetFieldCount = 199;

namespace net_sheet_layout {

constexpr NetSheetField::Kind kindOf(const WorksheetField& field) {
    if (field.writtenEmpty) return NetSheetField::Kind::discardedText;
    return field.kind == FieldKind::number ? NetSheetField::Kind::number
                                           : NetSheetField::Kind::text;
}

constexpr std::array<NetSheetField, kNetSheetFieldCount> fileFields() {
    std::array<NetSheetField, kNetSheetFieldCount> fields{};
    std::size_t next = 0;
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.inFile()) fields.at(next++) = {field.fileLine, kindOf(field), &field};
    }
    return fields;
}

}  // namespace net_sheet_layout

// Every field of the file in file order, 17 lines of comma-separated fields.
inline constexpr std::array<NetSheetField, kNetSheetFieldCount> kNetSheetFields =
    net_sheet_layout::fileFields();
static_assert(kNetSheetFields.back().line == kNetSheetLines);
// A few places of the format, counted from 1 as the file holds them.
static_assert(kNetSheetFields[0].field->name == "earnestMoney");
static_assert(kNetSheetFields[43].field->name == "salePrice");
static_assert(kNetSheetFields[60].field->name == "sellerName");
static_assert(kNetSheetFields[115].kind == NetSheetField::Kind::discardedText);
static_assert(kNetSheetFields[121].field->name == "titleModeSeller");
static_assert(kNetSheetFields[198].field->name == "intangibleTaxRateBuyer");

}  // namespace closewrite
