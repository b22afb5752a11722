#pragma once

#include <span>
#include <string>

#include "model/entry_effects.hpp"
#include "model/worksheet.hpp"

namespace closewrite {

// The edit pass of each detail screen (items 11, 15, 17, 18, 20, 22, 26 and 31) and of the
// monthly assessments (item 32), once: the entries in the order the screen reads them, each with
// the row it is read on and its column, and the effects worked out between them. The screens
// walk these steps, and so does applyEntry.
struct DetailStep {
    enum class Kind {
        amount,  // a number read at its cell
        name,    // the name of an "other" line
        rate,    // a rate per $100 of a charge to one side; its `effect` works out the amount
        effect,  // worked out, nothing read
    };
    Kind kind{};
    float Worksheet::*number = nullptr;
    std::string Worksheet::*text = nullptr;
    Effect effect = nullptr;
    int row = 0;     // the screen row of an entry
    int column = 0;  // 0 the seller's (or the screen's one column), 1 the buyer's
};

struct DetailScreen {
    int item = 0;
    std::span<const DetailStep> steps;
    Effect opened = nullptr;  // worked out as the screen opens, before its entries
};

// Every detail screen, by item number.
std::span<const DetailScreen> detailScreens();
// The screen of an item; nullptr for an item without one.
const DetailScreen* detailScreen(int item);

}  // namespace closewrite
