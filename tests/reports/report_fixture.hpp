#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "model/worksheet.hpp"
#include "reports/report_text.hpp"

namespace closewrite::testing {

// A worksheet and the report settings, as the program starts with them, and a fixed date.
struct ReportScenario {
    static constexpr const char* kDate = "03-14-2024";
    Worksheet w;
    ReportSettings settings{.date = kDate};
    std::vector<std::string> lines;  // the lines of the last report, as a printer is sent them

    Worksheet& worksheet() { return w; }

    // Renders with a report function and gives back the bytes.
    template <typename Report>
    std::string print(Report&& report) {
        return keep(renderReport(w, settings, std::forward<Report>(report)));
    }
    std::string keep(ReportText text) {
        const std::string bytes = text.bytes();
        lines = text.take(true);
        return bytes;
    }
};

// What precedes a printed line's text that starts in column 15.
inline const std::string kAt15(14, ' ');

// Expects printed pages to hold a part (lines or a piece of one).
inline void expectContains(const std::string& pages, const std::string& part) {
    EXPECT_NE(pages.find(part), std::string::npos) << "missing:\n" << part;
}

// Lines joined, each ended by CR LF.
inline std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (const std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// The closing block as it prints with an agent's name (cut or filled to 33 characters).
inline std::string closingBlock(const std::string& agentName33) {
    const std::string at25(24, ' ');
    return crlfLines({
        at25 + "This is to further advise that the undersigned Realtor being the person procuring "
               "the sale of the real",
        at25 + "property in question represents the Seller, Is the agent of the Seller and will be "
               "paid by the Seller.",
        at25 + "Buyer acknowledges that this instrument has been read and signed before any "
               "Contract for Sale and",
        at25 + "Purchase of real estate here in question has been signed. The above costs are "
               "approximate and may not",
        at25 + "reflect Seller's escrows, Insurance, or prepayment penalties, if any. The Realtor "
               "does not warrant the",
        at25 + "accuracy of this estimate and assumes no responsibility for errors or omissions.",
        "",
        at25 + std::string(50, '_') + "   " + std::string(49, '_'),
        at25 + std::string(16, ' ') + "_ BUYER _ SELLER" + std::string(28, ' ') + agentName33,
    });
}

}  // namespace closewrite::testing
