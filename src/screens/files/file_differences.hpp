#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace closewrite {

// One field whose value differs between two contents of a net-sheet file, both values as the
// file writes them (a text in double quotes).
struct FieldDifference {
    std::string_view name;
    std::string before;
    std::string after;
};

// The fields of the file whose values differ from one content to the other, in the file's
// order.
std::vector<FieldDifference> netSheetDifferences(const std::string& before,
                                                 const std::string& after);

// What changed from one content to the other in at most `width` columns: the first field or two
// as `name: before -> after`, and how many more; that no field changed when only the bytes did,
// and that the file now ends early when it does.
std::string differencesLine(const std::string& before, const std::string& after, std::size_t width);

}  // namespace closewrite
