#pragma once

#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

#include "model/worksheet_fields.hpp"

namespace closewrite {

// A number or a text field of the record for tests that must reach each field, made from the
// field table or from a name (which must be one).
template <FieldKind kind>
struct FieldOf {
    const WorksheetField* field = nullptr;

    constexpr FieldOf() = default;
    constexpr explicit FieldOf(const WorksheetField* f) : field(f) {}
    FieldOf(const char* name) : FieldOf(std::string_view(name)) {}
    FieldOf(std::string_view name) : field(findField(name)) {
        if (field == nullptr || field->kind != kind) {
            throw std::logic_error("no such field: " + std::string(name));
        }
    }
    std::string_view name() const { return field->name; }
    bool operator==(const char* other) const { return field->name == other; }
    bool operator==(const FieldOf& other) const { return field == other.field; }
};
using NumberField = FieldOf<FieldKind::number>;
using TextField = FieldOf<FieldKind::text>;

inline float& at(Worksheet& w, NumberField f) {
    return numberOf(w, *f.field);
}
inline const float& at(const Worksheet& w, NumberField f) {
    return numberOf(w, *f.field);
}
inline std::string& at(Worksheet& w, TextField f) {
    return textOf(w, *f.field);
}
inline const std::string& at(const Worksheet& w, TextField f) {
    return textOf(w, *f.field);
}

template <FieldKind kind, std::size_t N>
constexpr std::array<FieldOf<kind>, N> fieldsOfKind() {
    std::array<FieldOf<kind>, N> fields{};
    std::size_t next = 0;
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.kind == kind) fields.at(next++) = FieldOf<kind>(&field);
    }
    return fields;
}

// Every number and every text of the record.
inline constexpr auto kWorksheetNumbers = fieldsOfKind<FieldKind::number, 150>();
inline constexpr auto kWorksheetTexts = fieldsOfKind<FieldKind::text, 53>();

}  // namespace closewrite
