/*
 * Sets up different locale environments and checks that a Utf8Locale object gives the process a
 * UTF-8 character type while it lives and restores the earlier one when it goes. Other categories,
 * such as number formatting, must stay as they were.
 */
#include "platform/terminal/utf8_locale.hpp"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <optional>
#include <string>

namespace closewrite {
namespace {

// Sets environment variables for one scope and puts the old values back.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // Copied into a string because the pointer from getenv may no longer be valid once setenv
        // changes the variable.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; the callers pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(Utf8LocaleTest, UsesUtf8WhateverTheEnvironmentSaysAndPutsTheOldSettingBack) {
    struct Case {
        const char* lcAll;
        const char* lang;
    };
    const Case cases[] = {{"C", nullptr},
                          {"POSIX", nullptr},
                          {nullptr, "C.UTF-8"},
                          {nullptr, nullptr},
                          {"no_SUCH.locale", nullptr}};
    for (const Case& c : cases) {
        ScopedEnv lcAll("LC_ALL", c.lcAll);
        // LC_CTYPE outranks LANG, so a value from the outer environment would hide the LANG case.
        ScopedEnv lcCtype("LC_CTYPE", nullptr);
        ScopedEnv lang("LANG", c.lang);
        ASSERT_NE(std::setlocale(LC_CTYPE, "C"), nullptr);
        {
            Utf8Locale locale;
            EXPECT_TRUE(locale.isUtf8());
            EXPECT_TRUE(ctypeIsUtf8());
            EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << "numbers keep the C locale";
        }
        EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), "C");
        EXPECT_FALSE(ctypeIsUtf8());
    }
}

}  // namespace
}  // namespace closewrite
