/*
 * Splits a small settings text into fields, front to back, with one position that moves only
 * forward. Each read takes a field and the comma or line end after it, and notes whether that
 * comma promises another field. The number readers build on the text reader, so quoting and blanks
 * are treated alike for both. quotedField is the writing side and replaces the bytes that would
 * break a field.
 */
#include "model/field_reader.hpp"

#include <utility>

#include "base/failure.hpp"
#include "base/number_text.hpp"
#include "base/typed_number.hpp"

namespace closewrite {

namespace {

constexpr char kCtrlZ = 26;

bool isLineEnd(char c) {
    return c == '\r' || c == '\n';
}

}  // namespace

bool fieldHoldsByte(char c) {
    return c != '"' && !isLineEnd(c);
}

std::string quotedField(std::string_view text) {
    std::string field = "\"";
    for (char c : text) {
        if (c == '"') c = '\'';
        if (isLineEnd(c)) c = ' ';
        field += c;
    }
    return field + '"';
}

// Later reads stop at end_, not at the size of the bytes, so what follows the end mark is never
// seen.
FieldReader::FieldReader(std::string bytes) : bytes_(std::move(bytes)), end_(bytes_.size()) {
    // The UTF-8 byte-order mark some editors put before the first line is no part of a field.
    if (bytes_.starts_with("\xEF\xBB\xBF")) pos_ = 3;
    for (std::size_t i = pos_; i < bytes_.size(); ++i) {
        if (bytes_[i] == kCtrlZ && (i == pos_ || isLineEnd(bytes_[i - 1]))) {
            end_ = i;
            break;
        }
    }
}

// After "5," the position is at the end but one empty field is still owed; the pending flag keeps
// it from being lost.
bool FieldReader::atEnd() const {
    return pos_ >= end_ && !fieldPending_;
}

bool FieldReader::atLineEnd() const {
    return pos_ < end_ && isLineEnd(bytes_[pos_]);
}

// The caller must already stand on a line end. CR LF is passed as one, so it counts as one line
// and leaves no empty field between.
void FieldReader::passLineEnd() {
    if (bytes_[pos_] == '\r' && pos_ + 1 < end_ && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

std::string FieldReader::readText() {
    if (atEnd()) throw Failure(FailureKind::other, "read past the end of the file");
    // Cleared before reading, so the empty field after a final comma is given once and the next
    // atEnd is true.
    fieldPending_ = false;
    while (pos_ < end_ && bytes_[pos_] == ' ') ++pos_;
    const auto fieldGoesOn = [this] {
        return pos_ < end_ && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]);
    };
    std::string text;
    if (pos_ < end_ && bytes_[pos_] == '"') {
        const std::size_t start = ++pos_;
        while (pos_ < end_ && bytes_[pos_] != '"' && !isLineEnd(bytes_[pos_])) ++pos_;
        text = bytes_.substr(start, pos_ - start);
        while (fieldGoesOn()) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (fieldGoesOn()) ++pos_;
        std::size_t stop = pos_;
        while (stop > start && bytes_[stop - 1] == ' ') --stop;
        text = bytes_.substr(start, stop - start);
    }
    if (pos_ < end_) {
        if (bytes_[pos_] == ',') {
            ++pos_;
            fieldPending_ = true;
        } else {
            passLineEnd();
        }
    }
    return text;
}

float FieldReader::readNumber() {
    return parseNumber(readText());
}

std::string missingFields(int read, int total) {
    return "it ends after " + std::to_string(read) + " of its " + std::to_string(total) + " fields";
}

// Reading goes on after a bad field, so later places are still filled, while only the first fault
// is kept. If the data ends when field 3 of 9 is due, the text says it ends after 2 of its 9
// fields.
std::string readNumberFields(FieldReader& reader, std::span<float* const> places, int firstField,
                             int total) {
    std::string fault;
    int field = firstField;
    for (float* place : places) {
        if (reader.atEnd()) {
            if (fault.empty()) fault = missingFields(field - 1, total);
            break;
        }
        const std::string text = reader.readText();
        if (const auto value = parseWholeNumber(text)) {
            *place = *value;
        } else if (fault.empty()) {
            fault = "field " + std::to_string(field) +
                    (isNumberText(text) ? " holds a number too large" : " is not a number");
        }
        ++field;
    }
    return fault;
}

}  // namespace closewrite
