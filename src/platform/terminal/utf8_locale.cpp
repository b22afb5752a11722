/*
 * Switches LC_CTYPE to a UTF-8 locale on construction and back on destruction, trying the
 * environment's choice before fixed names.
 */
#include "platform/terminal/utf8_locale.hpp"

#include <langinfo.h>

#include <clocale>
#include <cstring>

namespace closewrite {

bool ctypeIsUtf8() {
    const char* codeset = nl_langinfo(CODESET);
    return codeset != nullptr &&
           (std::strcmp(codeset, "UTF-8") == 0 || std::strcmp(codeset, "utf8") == 0);
}

Utf8Locale::Utf8Locale() {
    // Copied into a string because later setlocale calls may overwrite the returned text.
    if (const char* current = std::setlocale(LC_CTYPE, nullptr)) previous_ = current;
    if (std::setlocale(LC_CTYPE, "") != nullptr && ctypeIsUtf8()) {
        utf8_ = true;
        return;
    }
    // Which names exist varies between systems; if all fail, utf8_ stays false.
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8"}) {
        if (std::setlocale(LC_CTYPE, name) != nullptr && ctypeIsUtf8()) {
            utf8_ = true;
            return;
        }
    }
}

Utf8Locale::~Utf8Locale() {
    if (!previous_.empty()) std::setlocale(LC_CTYPE, previous_.c_str());
}

}  // namespace closewrite
