#pragma once

// Reading chart files back as a user's tools would: the SVG through an XML parser, the PNG
// through cairo, the PDF through poppler's pdfinfo and pdftotext.
#include <cairo.h>
#include <expat.h>
#include <cstddef>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "support/poppler.hpp"

namespace closewrite::testing {

// The attributes of the root element of an XML document that is well-formed; nullopt when the
// parser finds it is not.
struct XmlRoot {
    std::string name;
    std::map<std::string, std::string> attributes;
    int elements = 0;
};
inline std::optional<XmlRoot> parseXml(const std::string& text) {
    XmlRoot root;
    std::unique_ptr<XML_ParserStruct, void (*)(XML_Parser)> parser(XML_ParserCreate("UTF-8"),
                                                                   XML_ParserFree);
    XML_SetUserData(parser.get(), &root);
    XML_SetStartElementHandler(parser.get(),
                               [](void* data, const XML_Char* name, const XML_Char** attributes) {
                                   auto& r = *static_cast<XmlRoot*>(data);
                                   if (r.elements++ > 0) return;
                                   r.name = name;
                                   for (int i = 0; attributes[i] != nullptr; i += 2)
                                       r.attributes[attributes[i]] = attributes[i + 1];
                               });
    if (XML_Parse(parser.get(), text.data(), static_cast<int>(text.size()), 1) != XML_STATUS_OK) {
        return std::nullopt;
    }
    return root;
}

struct ImageSize {
    int width = 0, height = 0;
    bool operator==(const ImageSize&) const = default;
};

using Image = std::unique_ptr<cairo_surface_t, void (*)(cairo_surface_t*)>;
inline Image readPng(const std::string& path) {
    return Image(cairo_image_surface_create_from_png(path.c_str()), cairo_surface_destroy);
}
inline std::optional<ImageSize> pngSize(const std::string& path) {
    const Image image = readPng(path);
    if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return std::nullopt;
    return ImageSize{cairo_image_surface_get_width(image.get()),
                     cairo_image_surface_get_height(image.get())};
}

// The pixels of two images of one size that differ: a colour channel off by more than an
// eighth. Antialiasing of other builds of the same fonts may move a few hundred of millions.
inline long differingPixels(const Image& expected, const Image& actual) {
    cairo_surface_flush(expected.get());
    cairo_surface_flush(actual.get());
    const int width = cairo_image_surface_get_width(actual.get());
    const int height = cairo_image_surface_get_height(actual.get());
    long differing = 0;
    for (int y = 0; y < height; ++y) {
        const auto* a = cairo_image_surface_get_data(expected.get()) +
                        std::ptrdiff_t{y} * cairo_image_surface_get_stride(expected.get());
        const auto* b = cairo_image_surface_get_data(actual.get()) +
                        std::ptrdiff_t{y} * cairo_image_surface_get_stride(actual.get());
        for (int x = 0; x < width; ++x) {
            for (int channel = 0; channel < 3; ++channel) {
                if (std::abs(a[4 * x + channel] - b[4 * x + channel]) > 32) {
                    ++differing;
                    break;
                }
            }
        }
    }
    return differing;
}

// The lines of a PDF's pages as `pdftotext -bbox` places the words: the words of one height on
// the page make a line, left to right, one blank apart.
inline std::vector<std::string> pdfLines(const std::string& path) {
    std::vector<std::string> lines;
    for (const BoxPage& page : wordBoxes(path)) {
        for (const std::string& line : pageLines(page)) lines.push_back(line);
    }
    return lines;
}

// The first line that holds the text (whole words on both sides); -1 when none does.
inline int lineHolding(const std::vector<std::string>& lines, const std::string& text) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string padded = " " + lines[i] + " ";
        if (padded.find(" " + text + " ") != std::string::npos) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace closewrite::testing
