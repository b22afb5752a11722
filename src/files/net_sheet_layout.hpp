#pragma once

#include <array>
#include <string>

#include "worksheet/worksheet.hpp"

namespace closewrite {

// One field of a net-sheet file: a number or a text of the record. The discarded text
// (spareText34) is written empty and what is read in its place is dropped.
struct NetSheetField {
    enum class Kind { number, text, discardedText };
    int line = 0;  // 1 to 17
    Kind kind = Kind::number;
    float Worksheet::*number = nullptr;
    std::string Worksheet::*text = nullptr;
};

inline constexpr int kNetSheetLines = 17;
inline constexpr std::size_t kNetSheetFieldCount = 199;

// Every field of the file in file order, 17 lines of comma-separated fields.
extern const std::array<NetSheetField, kNetSheetFieldCount> kNetSheetFields;

}  // namespace closewrite
