#include "console/menu_choice.hpp"

namespace closewrite {

char readMenuChoice(Console& console, std::string_view choices) {
    while (true) {
        const Key k = console.waitWholeKey();
        if (k.size() != 1 || k[0] == '\0') continue;
        const char c = (k[0] >= 'a' && k[0] <= 'z') ? static_cast<char>(k[0] - 'a' + 'A') : k[0];
        if (choices.find(c) != std::string_view::npos) return c;
    }
}

}  // namespace closewrite
