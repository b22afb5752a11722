#pragma once

#include <cairo.h>

#include <memory>
#include <string>

namespace closewrite {

struct CairoSurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct CairoContextDeleter {
    void operator()(cairo_t* c) const { cairo_destroy(c); }
};
using CairoSurface = std::unique_ptr<cairo_surface_t, CairoSurfaceDeleter>;
using CairoContext = std::unique_ptr<cairo_t, CairoContextDeleter>;

// A cairo write function for surfaces drawn to memory: appends what the surface writes to the
// std::string the closure points at.
cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length);

// Lines of proportional type on one context, in a regular and a bold face the caller keeps
// alive: the charts' labels and the packet's tables and footers.
class TypeSetter {
  public:
    TypeSetter(cairo_t* cr, cairo_font_face_t* regular, cairo_font_face_t* bold)
        : cr_(cr), regular_(regular), bold_(bold) {}

    void font(double size, bool bold = false);

    // How far the text advances in the current font.
    double textWidth(const std::string& text);

    // Text with its baseline at y; align 0 left, 0.5 centred, 1 right of x.
    void text(const std::string& text, double x, double y, double align = 0);

    cairo_t* context() const { return cr_; }

  private:
    cairo_t* cr_;
    cairo_font_face_t* regular_;
    cairo_font_face_t* bold_;
};

}  // namespace closewrite
