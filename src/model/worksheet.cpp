#include "model/worksheet.hpp"

#include <utility>

#include "model/worksheet_fields.hpp"

namespace closewrite {

void newWorksheet(Worksheet& worksheet) {
    Worksheet cleared;
    // Among them the names of the detail screens' "OTHER" lines, shown on with zero amounts.
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.fate != FieldFate::keptByNew) continue;
        if (field.kind == FieldKind::number) {
            numberOf(cleared, field) = numberOf(worksheet, field);
        } else {
            textOf(cleared, field) = std::move(textOf(worksheet, field));
        }
    }
    worksheet = std::move(cleared);
}

}  // namespace closewrite
