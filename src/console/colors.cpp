#include "console/colors.hpp"

namespace closewrite {

ColorScheme deriveColorScheme(DisplayMode mode) {
    using namespace colour;
    // In the order of ColorRole.
    if (mode == DisplayMode::monochrome) {
        return {{{{white, black},
                  {black, white},
                  {brightWhite, black},
                  {black, white},
                  {brightWhite, black},
                  {black, white},
                  {black, black},
                  {brightWhite, blue}}}};
    }
    return {{{{yellow, blue},
              {white, red},
              {brightWhite, blue},
              {blue, white},
              {brightWhite, blue},
              {black, white},
              {black, black},
              {brightWhite, blue}}}};
}

}  // namespace closewrite
