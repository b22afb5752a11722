#pragma once

#include <string>

namespace closewrite {

// Makes the C library's character type UTF-8 for as long as it lives, so that curses writes the
// screen's glyphs as UTF-8: the environment's locale when it is a UTF-8 one, otherwise C.UTF-8
// (the program's own output needs UTF-8 whatever the user's locale says). Only LC_CTYPE is set:
// numbers must keep the C locale's decimal point. The previous setting comes back afterwards.
class Utf8Locale {
  public:
    Utf8Locale();
    Utf8Locale(const Utf8Locale&) = delete;
    Utf8Locale& operator=(const Utf8Locale&) = delete;
    ~Utf8Locale();

    // False only when no UTF-8 locale could be set at all.
    bool isUtf8() const { return utf8_; }

  private:
    std::string previous_;
    bool utf8_ = false;
};

// Whether the current LC_CTYPE uses UTF-8.
bool ctypeIsUtf8();

}  // namespace closewrite
