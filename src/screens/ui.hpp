#pragma once

#include "console/colors.hpp"
#include "console/console.hpp"

namespace closewrite {

// What a screen draws with: the console and the colours of the run.
struct Ui {
    explicit Ui(Console& console) : console(console) {}

    Console& console;
    ColorScheme colors = deriveColorScheme(DisplayMode::colour);

    void normalColors() { console.color(colors[ColorRole::normal]); }
    void alertColors() { console.color(colors[ColorRole::alert]); }
    void hotColors() { console.color(colors[ColorRole::hot]); }
    void fieldColors() { console.color(colors[ColorRole::field]); }
};

}  // namespace closewrite
