/*
 * Turns a worksheet into the comma-separated text of a net sheet and back. Both directions walk
 * kNetSheetFields, so that one table decides the order, the line breaks and the type of each
 * field. Reading fills the worksheet in place and carries on after a bad field, returning at most
 * one fault for each line.
 */
#include "files/net_sheet_format.hpp"

#include <optional>

#include "console/number_text.hpp"
#include "files/field_reader.hpp"
#include "files/net_sheet_layout.hpp"

namespace closewrite {

namespace {

std::string fieldText(const NetSheetField& field, const Worksheet& worksheet) {
    switch (field.kind) {
        case NetSheetField::Kind::number:
            return numberText(worksheet.*field.number);
        case NetSheetField::Kind::text:
            return quotedField(worksheet.*field.text);
        case NetSheetField::Kind::discardedText:
            break;
    }
    return "\"\"";
}

void readField(FieldReader& reader, const NetSheetField& field, Worksheet& worksheet) {
    switch (field.kind) {
        case NetSheetField::Kind::number:
            worksheet.*field.number = reader.readNumber();
            break;
        case NetSheetField::Kind::text:
            worksheet.*field.text = reader.readText();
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
        // One line break is enough for each change, because the table never skips a line number.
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
    std::size_t next = 0;
    for (int line = 1; line <= kNetSheetLines; ++line) {
        std::optional<FailureKind> fault;
        for (; next < kNetSheetFields.size() && kNetSheetFields[next].line == line; ++next) {
            // A field missing from a short line keeps the value the worksheet already had. The
            // loop still steps over its table entry, so the next line starts at its own first
            // field.
            if (reader.atEnd() || reader.line() != line) {
                fault = FailureKind::other;
                continue;
            }
            try {
                readField(reader, kNetSheetFields[next], worksheet);
            } catch (const Failure& failure) {
                // A number too large for a float: the reader has passed it already.
                if (!fault) fault = failure.kind();
            }
        }
        // Drops surplus fields. The test matters when reading the last field has already moved the
        // reader on: a skip would then lose the whole next line.
        if (reader.line() == line) reader.skipToNextLine();
        if (fault) faults.push_back({line, *fault});
    }
    return faults;
}

}  // namespace closewrite
