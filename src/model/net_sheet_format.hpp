#pragma once

#include <string>
#include <vector>

#include "base/failure.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// The bytes of the net-sheet file of a worksheet: 17 lines of comma-separated fields, each ended
// by CR LF, numbers as numberText writes them and texts between double quotes. The file format
// has no escape, so a text is written with each double quote turned into an apostrophe and each
// CR or LF into a blank: the file keeps its 17 lines and its fields whatever a text holds. The
// record itself is not changed.
std::string netSheetText(const Worksheet& worksheet);

// A line of a net-sheet file that could not be read whole.
struct NetSheetFault {
    int line;
    FailureKind kind;
    bool operator==(const NetSheetFault&) const = default;
};

// Reads net-sheet bytes into the worksheet field by field in file order and gives back the lines
// of the layout that could not be read whole, in order. The fields are taken in sequence, a comma
// or a line end ending each one, whatever lines the file puts them on (a file of this program
// holds each layout line on its own file line):
// - a file that ends before the last field is a fault of kind other on each layout line it did
//   not fill; the fields it did hold are stored, the missing ones keep their values;
// - a number is read as parseNumber reads the field ("12abc" is 12, a text without digits is 0);
//   a number too large for a float is a fault of kind overflow on its layout line and keeps the
//   field's value, while the fields after it are still read;
// - a text is the field as it stands (an unquoted number is its digits);
// - nothing after the last field is read; spareText34 is read and dropped.
// Bytes of any value are accepted; nothing else is checked.
std::vector<NetSheetFault> readNetSheetText(const std::string& bytes, Worksheet& worksheet);

// Whether net-sheet bytes end before the last field (a file cut short, or one still arriving).
bool netSheetCutShort(const std::string& bytes);
bool netSheetCutShort(const std::vector<NetSheetFault>& faults);

}  // namespace closewrite
