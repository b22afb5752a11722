#include "console/colors.hpp"

#include <cstddef>

namespace closewrite {

namespace {

struct RoleColors {
    ColorRole role;
    ColorPair colour;      // on the colour display
    ColorPair monochrome;  // on the monochrome display
};

using namespace colour;

constexpr RoleColors kRoleColors[] = {
    {ColorRole::normal, {yellow, blue}, {white, black}},
    {ColorRole::alert, {white, red}, {black, white}},
    {ColorRole::hot, {brightWhite, blue}, {brightWhite, black}},
    {ColorRole::field, {blue, white}, {black, white}},
    {ColorRole::keyBarHot, {brightWhite, blue}, {brightWhite, black}},
    {ColorRole::frameText, {black, white}, {black, white}},
    {ColorRole::shadow, {black, black}, {black, black}},
    {ColorRole::menuBand, {brightWhite, blue}, {brightWhite, blue}},
};

// The pairs of one display in the order of the roles. A role left out or named twice in the
// table above stops the build.
consteval ColorScheme schemeOf(ColorPair RoleColors::*display) {
    static_assert(std::size(kRoleColors) == kColorRoleCount, "every colour role needs its pairs");
    ColorScheme scheme{};
    bool given[kColorRoleCount] = {};
    for (const RoleColors& row : kRoleColors) {
        const auto role = static_cast<std::size_t>(row.role);
        if (role >= kColorRoleCount || given[role]) throw "a colour role is named twice";
        given[role] = true;
        scheme.pairs[role] = row.*display;
    }
    return scheme;
}

constexpr ColorScheme kColourScheme = schemeOf(&RoleColors::colour);
constexpr ColorScheme kMonochromeScheme = schemeOf(&RoleColors::monochrome);

}  // namespace

ColorScheme deriveColorScheme(DisplayMode mode) {
    return mode == DisplayMode::monochrome ? kMonochromeScheme : kColourScheme;
}

}  // namespace closewrite
