// The faces are taken by their family's name alone: the installed DejaVu faces in both weights,
// and for a family that is not installed a failure naming it, never the nearest other face.
#include "platform/fonts/named_font.hpp"

#include <gtest/gtest.h>

#include <cairo-ft.h>

#include "base/failure.hpp"

namespace closewrite {
namespace {

TEST(NamedFont, TheProgramsFacesAreFoundInBothWeights) {
    for (const char* family : {kPrintedPageFamily, kChartFamily}) {
        for (bool bold : {false, true}) {
            const FontFace face = namedFontFace(family, bold);
            ASSERT_TRUE(face) << family;
            EXPECT_EQ(cairo_font_face_status(face.get()), CAIRO_STATUS_SUCCESS) << family;
            EXPECT_EQ(cairo_font_face_get_type(face.get()), CAIRO_FONT_TYPE_FT) << family;
        }
    }
}

TEST(NamedFont, AFamilyNotInstalledIsNamedNotReplaced) {
    for (const char* family : {"No Such Family Here", "monospace", "sans-serif"}) {
        try {
            namedFontFace(family);
            ADD_FAILURE() << family << " was given another family's face";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.what(),
                      std::string("the font ") + family + " is not installed (fonts-dejavu-core)");
        }
    }
}

}  // namespace
}  // namespace closewrite
