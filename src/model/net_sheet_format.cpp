/*
 * Turns a worksheet into the text of its file and back, both directions walking the same field
 * table, so the order of that table is the file format. Writing uses each field's layout line to
 * place commas and line ends; reading goes by sequence alone and uses the layout line just to
 * report faults. Reading changes the caller's worksheet as it goes, even when faults come back.
 */
#include "model/net_sheet_format.hpp"

#include <algorithm>

#include "base/number_text.hpp"
#include "model/field_reader.hpp"
#include "model/net_sheet_layout.hpp"

namespace closewrite {

namespace {

std::string fieldText(const NetSheetField& field, const Worksheet& worksheet) {
    switch (field.kind) {
        case NetSheetField::Kind::number:
            return numberText(numberOf(worksheet, *field.field));
        case NetSheetField::Kind::text:
            return quotedField(textOf(worksheet, *field.field));
        case NetSheetField::Kind::discardedText:
            break;
    }
    // A discarded text still takes up an empty quoted field, so the fields after it keep their
    // positions.
    return "\"\"";
}

void readField(FieldReader& reader, const NetSheetField& field, Worksheet& worksheet) {
    switch (field.kind) {
        case NetSheetField::Kind::number:
            // An overflow is thrown before the assignment, so the old value stays.
            numberOf(worksheet, *field.field) = reader.readNumber();
            break;
        case NetSheetField::Kind::text:
            textOf(worksheet, *field.field) = reader.readText();
            break;
        case NetSheetField::Kind::discardedText:
            reader.readText();
            break;
    }
}

}  // namespace

std::string netSheetText(const Worksheet& worksheet) {
    std::string text;
    int line = 1;
    for (const NetSheetField& field : kNetSheetFields) {
        if (field.line != line) {
            text += "\r\n";
            line = field.line;
        } else if (!text.empty()) {
            text += ',';
        }
        text += fieldText(field, worksheet);
    }
    return text + "\r\n";
}

std::vector<NetSheetFault> readNetSheetText(const std::string& bytes, Worksheet& worksheet) {
    FieldReader reader(bytes);
    std::vector<NetSheetFault> faults;
    // One report for each line of the layout that could not be read whole.
    const auto note = [&](int line, FailureKind kind) {
        // Looking at the last fault is enough as long as the table keeps a line's fields together.
        if (faults.empty() || faults.back().line != line) faults.push_back({line, kind});
    };
    for (const NetSheetField& field : kNetSheetFields) {
        if (reader.atEnd()) {
            note(field.line, FailureKind::other);
            // Going on instead of stopping gives each remaining layout line its own fault.
            continue;
        }
        try {
            readField(reader, field, worksheet);
        } catch (const Failure& failure) {
            // A number too large for a float: the reader has passed it already.
            note(field.line, failure.kind());
        }
    }
    return faults;
}

bool netSheetCutShort(const std::vector<NetSheetFault>& faults) {
    return std::any_of(faults.begin(), faults.end(),
                       [](const NetSheetFault& fault) { return fault.kind == FailureKind::other; });
}

bool netSheetCutShort(const std::string& bytes) {
    Worksheet scratch;
    return netSheetCutShort(readNetSheetText(bytes, scratch));
}

}  // namespace closewrite
