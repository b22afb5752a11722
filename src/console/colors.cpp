#include "console/colors.hpp"

namespace closewrite {

ColorScheme deriveColorScheme(float monochrome) {
    using namespace colour;
    if (monochrome > 0) {
        return {white, black, black, white, brightWhite, black, black, white};
    }
    return {yellow, blue, white, red, brightWhite, blue, blue, white};
}

}  // namespace closewrite
