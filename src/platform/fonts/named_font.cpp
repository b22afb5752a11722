/*
 * Finds a face through fontconfig and checks the answer before taking it, because a match comes
 * back even when the wanted family is absent. The first pattern serves the search; a second one,
 * holding just the file found and its index, gives cairo the face. Each failed step ends in the
 * same Failure.
 */
#include "platform/fonts/named_font.hpp"

#include <cairo-ft.h>
#include <fontconfig/fontconfig.h>

#include "base/failure.hpp"

namespace closewrite {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* pattern) const { FcPatternDestroy(pattern); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

[[noreturn]] void notInstalled(const std::string& family, bool bold) {
    throw Failure(FailureKind::other, "the font " + family + (bold ? " Bold" : "") +
                                          " is not installed (fonts-dejavu-core)");
}

// A font may carry several family names, for instance in several languages, so they are tried in
// turn until the index runs past the last. The comparison is exact, case included.
bool isFamily(FcPattern* match, const std::string& family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (family == reinterpret_cast<const char*>(name)) return true;
    }
    return false;
}

// On fontconfig's scale medium (100) passes as regular, bold (200) as bold and demibold (180) as
// neither. A match without a weight counts as regular.
bool isWeight(FcPattern* match, bool bold) {
    int weight = 0;
    if (FcPatternGetInteger(match, FC_WEIGHT, 0, &weight) != FcResultMatch) return !bold;
    return bold ? weight >= FC_WEIGHT_BOLD : weight < FC_WEIGHT_DEMIBOLD;
}

}  // namespace

FontFace namedFontFace(const std::string& family, bool bold) {
    Pattern wanted(FcPatternCreate());
    if (!wanted) notInstalled(family, bold);
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(wanted.get(), FC_SLANT, FC_SLANT_ROMAN);
    // FcFontMatch gives correct results only after both substitutions have been made, in this
    // order.
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, wanted.get(), &result));
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || !isFamily(match.get(), family) || !isWeight(match.get(), bold) ||
        FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        notInstalled(family, bold);
    }
    // The index picks the face inside a collection file and stays 0 when the match gives none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    // The file and its index only: rendering settings of the configuration stay out.
    Pattern face(FcPatternCreate());
    if (!face) notInstalled(family, bold);
    FcPatternAddString(face.get(), FC_FILE, file);
    FcPatternAddInteger(face.get(), FC_INDEX, index);
    FontFace font(cairo_ft_font_face_create_for_pattern(face.get()));
    // Cairo reports a failed creation through the status of the object it returns, so a null check
    // alone would miss it.
    if (!font || cairo_font_face_status(font.get()) != CAIRO_STATUS_SUCCESS) {
        notInstalled(family, bold);
    }
    return font;
}

}  // namespace closewrite
