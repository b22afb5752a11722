#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace closewrite {

// Where an agent enters a field that FIELD=VALUE may name: the worksheet's item (or the command
// word that opens its screen), the screen, the label there and the column.
struct FieldPlace {
    std::string_view field;
    std::string_view item;    // "1" to "32", or "FHA"
    std::string_view screen;  // "worksheet", or the title of the screen the item opens
    std::string_view label;   // as that screen shows it (UTF-8)
    std::string_view column;  // "seller", "buyer", or empty for a field of one column
};

// Every field an entry may name, in the order of the worksheet's items.
const std::vector<FieldPlace>& fieldPlaces();

// What `closewrite fields` prints: every field an entry may name, with its place and whether it
// is a number or a text; then, apart, the fields of the record the program works out (which an
// entry may not name) and the file's spare fields. As text, or as one JSON array of objects.
std::string fieldsText();
nlohmann::ordered_json fieldsJson();

}  // namespace closewrite
