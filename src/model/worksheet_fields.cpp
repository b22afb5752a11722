/*
 * Walks the field table from its start for a lookup by name or by member pointer.
 */
#include "model/worksheet_fields.hpp"

namespace closewrite {

const WorksheetField* findField(std::string_view name) {
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.name == name) return &field;
    }
    return nullptr;
}

std::string_view fieldName(float Worksheet::*member) {
    // Spares and fields of the other kind hold a null pointer here, so a null member would match
    // one of them.
    if (member == nullptr) return {};
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.number == member) return field.name;
    }
    return {};
}

std::string_view fieldName(std::string Worksheet::*member) {
    if (member == nullptr) return {};
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.text == member) return field.name;
    }
    return {};
}

}  // namespace closewrite
