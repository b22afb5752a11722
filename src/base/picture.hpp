#pragma once

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace closewrite {

// One value for a picture field: a number (held as the float every amount is) or a text. It
// refers to the text without copying it: a temporary text is safe inside the call
// (formatPicture("&", {dateText()})), but a PictureValue kept past the statement must not refer
// to one.
class PictureValue {
  public:
    template <typename T>
    requires(std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
        PictureValue(T number)
        : number_(static_cast<float>(number)) {}
    PictureValue(std::string_view text) : isText_(true), text_(text) {}
    PictureValue(const char* text) : PictureValue(std::string_view(text)) {}
    PictureValue(const std::string& text) : PictureValue(std::string_view(text)) {}

    bool isText() const { return isText_; }
    float number() const { return number_; }
    std::string_view text() const { return text_; }

  private:
    bool isText_ = false;
    float number_ = 0.0f;
    std::string_view text_;
};

// The picture with its fields filled by the values in order. Fields:
//   "#" runs with at most one "." inside or in front ("######.##", ".###"): the number rounded
//       half away from zero on its exact value, right-aligned; a "-" takes one position; one zero
//       before the point unless the field starts with "."; too long a result prints as "%" and the
//       whole result. A value that rounds to zero shows no sign.
//   "\" spaces "\": the first (spaces + 2) characters of a text, filled with spaces.
//   "&": the whole text.
// "_" makes the next character literal; every other character is literal (a "." not followed by
// "#" too, so "##." prints like "##" then ".").
// Like PRINT USING in BASIC: filling stops at the first field that has no value left (the literal
// text before it is printed), and when values remain after the last field the picture starts
// again from its beginning. A picture without fields is printed once whatever the values.
// A number given to a text field is written as numberText writes it; a text given to a numeric
// field is read with parseNumber.
std::string formatPicture(std::string_view picture, std::span<const PictureValue> values);
inline std::string formatPicture(std::string_view picture,
                                 std::initializer_list<PictureValue> values = {}) {
    return formatPicture(picture, std::span<const PictureValue>(values.begin(), values.size()));
}

}  // namespace closewrite
