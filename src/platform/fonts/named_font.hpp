#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace closewrite {

// The faces the program prints with, whatever the machine's default families are: the printed
// pages in a monospaced face whose advance sets the pitch, everything else in a proportional one.
inline constexpr const char* kPrintedPageFamily = "DejaVu Sans Mono";
inline constexpr const char* kChartFamily = "DejaVu Sans";

struct FontFaceDeleter {
    void operator()(cairo_font_face_t* face) const { cairo_font_face_destroy(face); }
};
using FontFace = std::unique_ptr<cairo_font_face_t, FontFaceDeleter>;

// The installed face of the family (regular or bold), asked for by its name. Only a face of that
// very family is taken, never the nearest one fontconfig would put in its place; the face is
// loaded from its file alone, so that no setting of the machine's font configuration changes
// its outlines or metrics. Raises the program's Failure naming the family when it is not
// installed.
FontFace namedFontFace(const std::string& family, bool bold = false);

}  // namespace closewrite
