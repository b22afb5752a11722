#pragma once

#include <optional>
#include <string_view>

namespace closewrite {

// A text that holds one number and nothing else (spaces around it allowed), as a line typed for a
// numeric answer or a numeric field of a settings file must. An empty text is 0; anything else
// that is not a number, or is a number too large for a float, gives nothing.
std::optional<float> parseWholeNumber(std::string_view text);
// Whether a text is written as one number (or is empty), whatever its size.
bool isNumberText(std::string_view text);

}  // namespace closewrite
