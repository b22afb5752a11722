#pragma once

#include "console/colors.hpp"
#include "console/console.hpp"

namespace closewrite {

// What a screen draws with: the console and the colours of the run.
struct Ui {
    explicit Ui(Console& console) : console(console) {}

    Console& console;
    ColorScheme colors = deriveColorScheme(0);

    void normalColors() { console.color(colors.normalFg, colors.normalBg); }
    void alertColors() { console.color(colors.alertFg, colors.alertBg); }
    void hotColors() { console.color(colors.hotFg, colors.hotBg); }
    void fieldColors() { console.color(colors.fieldFg, colors.fieldBg); }
};

}  // namespace closewrite
