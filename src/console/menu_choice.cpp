/*
 * Reads keys until one is among the choices. The choices must hold their letters in upper case, as
 * a lower-case one could never match.
 */
#include "console/menu_choice.hpp"

namespace closewrite {

char readMenuChoice(Console& console, std::string_view choices) {
    const Console::CursorShown shown(console);
    while (true) {
        const Key k = console.waitWholeKey();
        if (k.isExtended()) continue;
        const char c = (k.ch >= 'a' && k.ch <= 'z') ? static_cast<char>(k.ch - 'a' + 'A') : k.ch;
        if (choices.find(c) != std::string_view::npos) return c;
    }
}

}  // namespace closewrite
