#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace closewrite {

// A text as a field between double quotes. The format has no escape, so each double quote
// becomes an apostrophe and each CR or LF a blank: the field reads back as one text, whatever the
// text held.
std::string quotedField(std::string_view text);
// Whether a text field holds a byte and reads it back as the same byte: every byte but the double
// quote, CR and LF, which quotedField has to replace.
bool fieldHoldsByte(char c);

// Reads the comma-separated fields of a small text file held in memory. A field ends at a comma
// or at a line end (CR LF, a lone CR or a lone LF); leading spaces are skipped. A field that
// starts with a double quote is the text up to the next double quote, and whatever follows it up
// to the comma or line end is ignored; a quoted field never runs past the line end, so an
// unclosed quote cannot swallow the lines after it. Other fields run to the comma or line end
// without their trailing spaces. A byte 26 (Ctrl-Z) at the start of a line ends the data, as DOS
// editors mark the end of a file; anywhere else it is an ordinary byte. A UTF-8 byte-order mark
// at the very start is passed over. Bytes of any value are text.
class FieldReader {
  public:
    explicit FieldReader(std::string bytes);

    // The next field. Reading when nothing is left raises Failure(FailureKind::other).
    std::string readText();
    // The next field read as parseNumber reads it: a text that is no number gives 0 (a quoted
    // number is read too), and a value beyond the float range raises the overflow failure, after
    // the field has been passed.
    float readNumber();

    // Nothing is left to read. A comma at the very end still leaves one empty field.
    bool atEnd() const;
    // The line, from 1, on which the next field starts; after the last field of a line it is
    // already the next line, which tells a reader that a line had fewer fields than it expects.
    int line() const { return line_; }

  private:
    bool atLineEnd() const;
    void passLineEnd();

    std::string bytes_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    int line_ = 1;
    bool fieldPending_ = false;
};

// Reads the next fields of a settings file, in order, each as one whole number
// (parseWholeNumber) into its place; a field that is not one leaves its place as it was, and so
// does a field the file lacks. Gives what is wrong with the first field that could not be read
// ("field 2 is not a number", "field 1 holds a number too large", "it ends after 2 of its 9
// fields", counting `total` fields, of which `firstField` - 1 come before these), or nothing.
std::string readNumberFields(FieldReader& reader, std::span<float* const> places, int firstField,
                             int total);
// The same description for a file that ends after `read` of its `total` fields.
std::string missingFields(int read, int total);

}  // namespace closewrite
