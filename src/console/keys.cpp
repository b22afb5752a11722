/*
 * Writes a key as readable text.
 */
#include "console/keys.hpp"

#include <ostream>

namespace closewrite {

std::ostream& operator<<(std::ostream& out, const Key& k) {
    if (k.isExtended()) return out << "scan " << static_cast<int>(k.scan);
    // Unsigned, so that characters above 127 show as 128 to 255, not as negative numbers.
    const auto c = static_cast<unsigned char>(k.ch);
    if (c >= 32 && c < 127) return out << '\'' << k.ch << '\'';
    return out << "character " << static_cast<int>(c);
}

}  // namespace closewrite
