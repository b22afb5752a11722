/*
 * Resets the transaction record by building a default one, moving over the values that outlive a
 * transaction and assigning the result back. A field not named here falls back to its default in
 * the struct, so a new field is cleared without any change here and has to be added by name if it
 * should survive.
 */
#include "worksheet/worksheet.hpp"

#include <utility>

namespace closewrite {

void newWorksheet(Worksheet& worksheet) {
    Worksheet cleared;
    // Kept together with fhaLtvLabel, which describes this limit; clearing just one would leave
    // the pair inconsistent.
    cleared.fhaAppraisalLimit = worksheet.fhaAppraisalLimit;
    cleared.fhaLtvLabel = std::move(worksheet.fhaLtvLabel);
    // The detail screens go on showing the names of their "OTHER" lines with zero amounts.
    cleared.legalOtherName = std::move(worksheet.legalOtherName);
    cleared.otherEscrow1Name = std::move(worksheet.otherEscrow1Name);
    cleared.otherEscrow2Name = std::move(worksheet.otherEscrow2Name);
    cleared.spareText22 = std::move(worksheet.spareText22);
    cleared.spareText23 = std::move(worksheet.spareText23);
    cleared.spareText24 = std::move(worksheet.spareText24);
    cleared.spareText25 = std::move(worksheet.spareText25);
    cleared.spareText26 = std::move(worksheet.spareText26);
    cleared.spareText27 = std::move(worksheet.spareText27);
    cleared.spareText28 = std::move(worksheet.spareText28);
    cleared.spareText29 = std::move(worksheet.spareText29);
    cleared.spareText30 = std::move(worksheet.spareText30);
    cleared.spareText31 = std::move(worksheet.spareText31);
    cleared.spareText32 = std::move(worksheet.spareText32);
    cleared.spareText33 = std::move(worksheet.spareText33);
    cleared.spareText34 = std::move(worksheet.spareText34);
    cleared.spareText35 = std::move(worksheet.spareText35);
    cleared.spareText36 = std::move(worksheet.spareText36);
    cleared.spareText38 = std::move(worksheet.spareText38);
    // The moves above leave the source texts in an unspecified state, so the record is usable
    // again only after this assignment has replaced every field.
    worksheet = std::move(cleared);
}

}  // namespace closewrite
