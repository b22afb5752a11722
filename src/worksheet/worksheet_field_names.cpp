/*
 * Finds a Worksheet field's name from its member pointer by searching the table for that field's
 * type; a null or unlisted member gives an empty view.
 */
#include "worksheet/worksheet_field_names.hpp"

namespace closewrite {

namespace {

template <typename T, std::size_t N>
std::string_view nameIn(const std::array<NamedField<T>, N>& fields, T Worksheet::*member) {
    // Searches in table order and returns the first match.
    for (const NamedField<T>& field : fields) {
        if (field.member == member) return field.name;
    }
    return {};
}

}  // namespace

std::string_view fieldName(float Worksheet::*member) {
    return member == nullptr ? std::string_view() : nameIn(kNumberFields, member);
}

std::string_view fieldName(std::string Worksheet::*member) {
    return member == nullptr ? std::string_view() : nameIn(kTextFields, member);
}

}  // namespace closewrite
