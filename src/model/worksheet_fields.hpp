#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/worksheet.hpp"

namespace closewrite {

// A field of the record as model/worksheet_fields.def describes it.
enum class FieldKind { number, text };
// A field's fate: whether New clears it and whether the file viewer clears it on its way out.
enum class FieldFate { plain, keptByNew, clearedByViewer };

struct WorksheetField {
    std::string_view name;  // as the source spells it; scripts know the fields by these names
    FieldKind kind;
    int fileLine;  // 1 to 17; 0 for a working value the file does not hold
    FieldFate fate;
    bool writtenEmpty = false;  // the file writes it empty and drops what is read in its place
    float Worksheet::*number = nullptr;
    std::string Worksheet::*text = nullptr;
    int spare = -1;  // the index in spareNumbers or spareTexts, or -1

    constexpr bool inFile() const { return fileLine != 0; }
};

namespace field_table {

using enum FieldFate;
using W = Worksheet;

constexpr WorksheetField number(std::string_view name, int line, FieldFate fate, float W::*member) {
    return {name, FieldKind::number, line, fate, false, member, nullptr, -1};
}
constexpr WorksheetField text(std::string_view name, int line, FieldFate fate,
                              std::string W::*member) {
    return {name, FieldKind::text, line, fate, false, nullptr, member, -1};
}
constexpr WorksheetField spare(std::string_view name, FieldKind kind, int n, int line,
                               FieldFate fate, bool writtenEmpty = false) {
    return {name, kind, line, fate, writtenEmpty, nullptr, nullptr, n - 1};
}

// Every field of the record: those of the file in file order, then the working values.
inline constexpr WorksheetField kFields[] = {
#define CLOSEWRITE_NUMBER(name, line, fate) number(#name, line, fate, &W::name),
#define CLOSEWRITE_TEXT(name, line, fate) text(#name, line, fate, &W::name),
#define CLOSEWRITE_SPARE_NUMBER(n, line, fate) \
    spare("spareNumber" #n, FieldKind::number, n, line, fate),
#define CLOSEWRITE_SPARE_TEXT(n, line, fate) spare("spareText" #n, FieldKind::text, n, line, fate),
#define CLOSEWRITE_WRITTEN_EMPTY_TEXT(n, line, fate) \
    spare("spareText" #n, FieldKind::text, n, line, fate, true),
#include "model/worksheet_fields.def"
#undef CLOSEWRITE_NUMBER
#undef CLOSEWRITE_TEXT
#undef CLOSEWRITE_SPARE_NUMBER
#undef CLOSEWRITE_SPARE_TEXT
#undef CLOSEWRITE_WRITTEN_EMPTY_TEXT
};

}  // namespace field_table

inline constexpr std::size_t kWorksheetFieldCount = std::size(field_table::kFields);
inline constexpr std::array<WorksheetField, kWorksheetFieldCount> kWorksheetFields =
    std::to_array(field_table::kFields);

// The field's value in a record.
inline float& numberOf(Worksheet& w, const WorksheetField& field) {
    return field.spare >= 0 ? w.spareNumbers[static_cast<std::size_t>(field.spare)]
                            : w.*field.number;
}
inline const float& numberOf(const Worksheet& w, const WorksheetField& field) {
    return numberOf(const_cast<Worksheet&>(w), field);
}
inline std::string& textOf(Worksheet& w, const WorksheetField& field) {
    return field.spare >= 0 ? w.spareTexts[static_cast<std::size_t>(field.spare)] : w.*field.text;
}
inline const std::string& textOf(const Worksheet& w, const WorksheetField& field) {
    return textOf(const_cast<Worksheet&>(w), field);
}

// The field of a name, or nullptr.
const WorksheetField* findField(std::string_view name);
// The name of a member of the record; empty for a null member.
std::string_view fieldName(float Worksheet::*member);
std::string_view fieldName(std::string Worksheet::*member);

namespace field_table {

constexpr int countIf(auto&& keep) {
    int n = 0;
    for (const WorksheetField& f : kWorksheetFields) n += keep(f) ? 1 : 0;
    return n;
}
constexpr bool isNumber(const WorksheetField& f) {
    return f.kind == FieldKind::number;
}

constexpr bool namesDistinct() {
    for (std::size_t i = 0; i < kWorksheetFields.size(); ++i) {
        for (std::size_t j = i + 1; j < kWorksheetFields.size(); ++j) {
            if (kWorksheetFields[i].name == kWorksheetFields[j].name) return false;
        }
    }
    return true;
}

// The file's lines run 1 to 17 without a gap, and the working values come after them.
constexpr bool fileLinesInOrder() {
    int line = 1;
    for (const WorksheetField& f : kWorksheetFields) {
        if (!f.inFile()) {
            line = 0;
            continue;
        }
        if (line == 0 || (f.fileLine != line && f.fileLine != line + 1)) return false;
        line = f.fileLine;
    }
    return true;
}

// Each spare index of a kind used once, all of them.
constexpr bool sparesComplete(FieldKind kind, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        int uses = 0;
        for (const WorksheetField& f : kWorksheetFields) {
            uses += f.kind == kind && f.spare == static_cast<int>(i) ? 1 : 0;
        }
        if (uses != 1) return false;
    }
    return countIf([&](const WorksheetField& f) { return f.kind == kind && f.spare >= 0; }) ==
           static_cast<int>(count);
}

static_assert(kWorksheetFieldCount == 203);
static_assert(countIf([](const WorksheetField& f) { return f.inFile(); }) == 199);
static_assert(countIf([](const WorksheetField& f) { return f.inFile() && isNumber(f); }) == 147);
static_assert(countIf([](const WorksheetField& f) { return f.inFile() && !isNumber(f); }) == 52);
static_assert(countIf([](const WorksheetField& f) { return f.writtenEmpty; }) == 1);
static_assert(countIf([](const WorksheetField& f) { return isNumber(f); }) == 150);
static_assert(countIf([](const WorksheetField& f) { return f.fate == keptByNew; }) == 21);
static_assert(countIf([](const WorksheetField& f) { return f.fate == clearedByViewer; }) == 88);
static_assert(fileLinesInOrder());
static_assert(namesDistinct());
static_assert(sparesComplete(FieldKind::number, kSpareNumberCount));
static_assert(sparesComplete(FieldKind::text, kSpareTextCount));

}  // namespace field_table

}  // namespace closewrite
