#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace closewrite {

// Text inside the program is code page 437, one byte per character, as the screen and the files
// hold it. It becomes Unicode only at the terminal.

char32_t cp437ToUnicode(unsigned char byte);
// The CP437 byte that shows a code point, if there is one (ASCII maps to itself).
std::optional<unsigned char> unicodeToCp437(char32_t codePoint);

// A UTF-8 text (a literal in the source such as "◄1►") as CP437 bytes; characters that CP437
// cannot show become "?".
std::string cp437(std::string_view utf8);
// CP437 bytes as UTF-8, each byte shown as its glyph.
std::string toUtf8(std::string_view cp437Text);
void appendUtf8(std::string& out, char32_t codePoint);

// A UTF-8 text made safe to show on a terminal: control characters (but line feeds, tabs and the
// CR of a CR LF) become their CP437 glyphs, as the screen shows them, C1 control characters '?',
// and bytes that are no UTF-8 the glyph of their CP437 value. No text from a file can then set
// a terminal's title, colours or anything else.
std::string printableText(std::string_view utf8);

// The text with the letters a to z in capitals and every other byte as it was, whatever the
// locale.
std::string upperCase(std::string_view text);

}  // namespace closewrite
