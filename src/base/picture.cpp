/*
 * Fills a picture, a template of literal text and fields, with a list of values. formatPicture
 * walks the picture, copies literals, asks fieldAt what begins at a special character and hands
 * the next value to fillNumber or fillText. The picture starts over while values remain, so a
 * short picture can format a long list.
 */
#include "base/picture.hpp"

#include <cmath>

#include "base/decimal_digits.hpp"
#include "base/number_text.hpp"

namespace closewrite {

namespace {

enum class FieldKind { literal, number, text, wholeText };

// The defaults describe one literal character, which is what fieldAt returns when no field begins.
struct Field {
    FieldKind kind = FieldKind::literal;
    std::size_t length = 1;  // characters of the picture it takes
    int decimals = 0;
    bool leadingPoint = false;
};

// The underscore starts no field, but it has to stop a run of literals so that formatPicture can
// treat it as an escape.
bool mayStartField(char c) {
    return c == '#' || c == '.' || c == '\\' || c == '&' || c == '_';
}

// "###.##" is a number field of length 6 with 2 decimals. A point belongs to the field only if a #
// follows, so in "###." it stays literal. A backslash opens a text field only when nothing but
// spaces lies before a second one; the length counts both backslashes.
Field fieldAt(std::string_view picture, std::size_t at) {
    const std::size_t size = picture.size();
    const char c = picture[at];
    const auto hashAt = [&](std::size_t i) { return i < size && picture[i] == '#'; };
    if (c == '#' || (c == '.' && hashAt(at + 1))) {
        Field field{FieldKind::number, 0, 0, c == '.'};
        std::size_t i = at;
        while (hashAt(i)) ++i;
        if (i < size && picture[i] == '.' && hashAt(i + 1)) {
            ++i;
            const std::size_t afterPoint = i;
            while (hashAt(i)) ++i;
            field.decimals = static_cast<int>(i - afterPoint);
        }
        field.length = i - at;
        return field;
    }
    if (c == '\\') {
        std::size_t i = at + 1;
        while (i < size && picture[i] == ' ') ++i;
        if (i < size && picture[i] == '\\') return {FieldKind::text, i - at + 1};
    }
    if (c == '&') return {FieldKind::wholeText};
    return {};
}

void fillNumber(std::string& out, float value, const Field& field) {
    std::string body;
    if (!std::isfinite(value)) {
        body = std::isnan(value) ? "NAN" : value < 0 ? "-INF" : "INF";
    } else {
        // Rounding works on the magnitude, so halves move away from zero: -2.5 in "##" gives "-3".
        ScaledDigits scaled = scaledDigits(std::fabs(value), field.decimals);
        std::string digits = std::move(scaled.whole);
        if (scaled.halfOrMore) incrementDigits(digits);
        const auto decimals = static_cast<std::size_t>(field.decimals);
        // Makes sure at least one digit stands before the point: 0.5 in "#.##" gives "50", padded
        // to "050" and split into "0.50".
        if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
        // Tested after rounding, so that -0.001 with two decimals shows as 0.00 without a minus
        // sign.
        const bool zero = digits.find_first_not_of('0') == std::string::npos;
        if (value < 0 && !zero) body += '-';
        const std::size_t wholeDigits = digits.size() - decimals;
        // A field that begins with its point has no place for a lone zero, so 0.5 in ".##" is
        // ".50".
        if (!(field.leadingPoint && wholeDigits == 1 && digits[0] == '0')) {
            body.append(digits, 0, wholeDigits);
        }
        if (decimals > 0) {
            body += '.';
            body.append(digits, wholeDigits);
        }
    }
    // A number too wide is written in full after a percent sign rather than cut: 1234.5 in "##.##"
    // gives "%1234.50", which pushes later columns to the right.
    if (body.size() > field.length) {
        out += '%';
    } else {
        out.append(field.length - body.size(), ' ');
    }
    out += body;
}

void fillText(std::string& out, std::string_view text, const Field& field) {
    if (field.kind == FieldKind::wholeText) {
        out += text;
        return;
    }
    // Longer text is cut to the field and shorter text padded on the right, so columns keep their
    // width.
    const std::string_view shown = text.substr(0, field.length);
    out += shown;
    out.append(field.length - shown.size(), ' ');
}

}  // namespace

std::string formatPicture(std::string_view picture, std::span<const PictureValue> values) {
    std::string out;
    out.reserve(picture.size() + 8);
    std::size_t next = 0;
    while (true) {
        bool sawField = false;
        for (std::size_t at = 0; at < picture.size();) {
            if (picture[at] == '_') {
                // The character after an underscore is copied even if it could start a field, so
                // "_#" prints "#". An underscore at the end of the picture prints itself.
                out += at + 1 < picture.size() ? picture[at + 1] : '_';
                at += 2;
                continue;
            }
            if (!mayStartField(picture[at])) {
                std::size_t stop = at + 1;
                while (stop < picture.size() && !mayStartField(picture[stop])) ++stop;
                out.append(picture, at, stop - at);
                at = stop;
                continue;
            }
            const Field field = fieldAt(picture, at);
            if (field.kind == FieldKind::literal) {
                out += picture[at++];
                continue;
            }
            // Output stops at the first field without a value; literals before it have already
            // been written.
            if (next == values.size()) return out;
            sawField = true;
            const PictureValue& value = values[next++];
            if (field.kind == FieldKind::number) {
                // A value of the other kind is converted: text in a number field goes through
                // parseNumber, which raises the overflow failure beyond the float range.
                fillNumber(out, value.isText() ? parseNumber(value.text()) : value.number(), field);
            } else {
                fillText(out, value.isText() ? value.text() : numberText(value.number()), field);
            }
            at += field.length;
        }
        // A picture without fields uses up no values, so without the sawField test the loop would
        // not end.
        if (!sawField || next == values.size()) return out;
    }
}

}  // namespace closewrite
