#pragma once

#include <array>
#include <string>

namespace closewrite {

inline constexpr std::size_t kSpareNumberCount = 7;
inline constexpr std::size_t kSpareTextCount = 38;

// The one record of the transaction being estimated. Every number is a float, every text is held
// as typed. Items are numbered 1 to 32 as on the worksheet screen; each cost item has a seller and
// a buyer column. At start-up every number is 0 and every text empty. The members are those of
// model/worksheet_fields.def, in the order of the net-sheet file.
struct Worksheet {
#define CLOSEWRITE_NUMBER(name, line, fate) float name = 0;
#define CLOSEWRITE_TEXT(name, line, fate) std::string name;
#define CLOSEWRITE_SPARE_NUMBER(n, line, fate)
#define CLOSEWRITE_SPARE_TEXT(n, line, fate)
#define CLOSEWRITE_WRITTEN_EMPTY_TEXT(n, line, fate)
#include "model/worksheet_fields.def"
#undef CLOSEWRITE_NUMBER
#undef CLOSEWRITE_TEXT
#undef CLOSEWRITE_SPARE_NUMBER
#undef CLOSEWRITE_SPARE_TEXT
#undef CLOSEWRITE_WRITTEN_EMPTY_TEXT

    // spareNumberN and spareTextN of the file at N - 1. spareText34 never holds anything of a
    // file: it is written empty and what is read in its place is dropped.
    std::array<float, kSpareNumberCount> spareNumbers{};
    std::array<std::string, kSpareTextCount> spareTexts;
};

// Clears the record for a new transaction: every field to 0 or empty except those the field
// table marks keptByNew (fhaAppraisalLimit, fhaLtvLabel, the names of the detail screens'
// "OTHER" lines, spareText22 to spareText36 and spareText38), which keep their values.
void newWorksheet(Worksheet& worksheet);

}  // namespace closewrite
