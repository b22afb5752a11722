/*
 * Collects cairo's output in a string and sets lines of type, measured and drawn in the font the
 * context holds, so font() comes first.
 */
#include "platform/drawing/cairo_type.hpp"

namespace closewrite {

cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

void TypeSetter::font(double size, bool bold) {
    cairo_set_font_face(cr_, bold ? bold_ : regular_);
    cairo_set_font_size(cr_, size);
}

double TypeSetter::textWidth(const std::string& text) {
    cairo_text_extents_t extents;
    cairo_text_extents(cr_, text.c_str(), &extents);
    // The advance, unlike the ink width, counts trailing spaces.
    return extents.x_advance;
}

void TypeSetter::text(const std::string& text, double x, double y, double align) {
    // With x 100 and a text 40 wide, align 0.5 starts it at 80.
    cairo_move_to(cr_, x - align * textWidth(text), y);
    cairo_show_text(cr_, text.c_str());
}

}  // namespace closewrite
