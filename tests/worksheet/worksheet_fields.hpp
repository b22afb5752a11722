#pragma once

#include <array>
#include <string>

#include "worksheet/worksheet.hpp"
#include "worksheet/worksheet_field_names.hpp"

namespace closewrite {

// Every number and every text of the record, for tests that must reach each field.
template <typename T, std::size_t N>
constexpr std::array<T Worksheet::*, N> membersOf(const std::array<NamedField<T>, N>& fields) {
    std::array<T Worksheet::*, N> members{};
    for (std::size_t i = 0; i < N; ++i) members[i] = fields[i].member;
    return members;
}

inline constexpr std::array<float Worksheet::*, 150> kWorksheetNumbers = membersOf(kNumberFields);
inline constexpr std::array<std::string Worksheet::*, 53> kWorksheetTexts = membersOf(kTextFields);

}  // namespace closewrite
