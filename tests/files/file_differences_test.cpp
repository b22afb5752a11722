// What the changed-on-disk question names: the fields that differ between the file as this
// program last had it and the file as it is now.
#include "screens/files/file_differences.hpp"

#include <gtest/gtest.h>

#include <string>

#include "model/net_sheet_format.hpp"

namespace closewrite {
namespace {

Worksheet offer() {
    Worksheet w;
    newWorksheet(w);
    w.buyerName = "LEE";
    w.salePrice = 150000;
    w.interestRate = 6.5f;
    return w;
}

TEST(FileDifferences, TheFirstFieldOrTwoInTheFilesOrder) {
    struct Case {
        const char* name;
        void (*change)(Worksheet&);
        std::size_t width;
        const char* line;
    };
    const Case cases[] = {
        {"a text", [](Worksheet& w) { w.buyerName = "OUTSIDE"; }, 69,
         "buyerName: \"LEE\" -> \"OUTSIDE\""},
        // The price is on line 5 of the file, the buyer's name on line 7.
        {"two fields",
         [](Worksheet& w) {
             w.buyerName = "KIM";
             w.salePrice = 149500;
         },
         69, "salePrice: 150000 -> 149500, buyerName: \"LEE\" -> \"KIM\""},
        {"four fields",
         [](Worksheet& w) {
             w.buyerName = "KIM";
             w.salePrice = 149500;
             w.interestRate = 6.25f;
             w.earnestMoney = 2500;
         },
         69, "earnestMoney: 0 -> 2500, salePrice: 150000 -> 149500 and 2 more"},
        // Two do not fit: the first, and how many more.
        {"narrow",
         [](Worksheet& w) {
             w.buyerName = "KIM";
             w.salePrice = 149500;
         },
         40, "salePrice: 150000 -> 149500 and 1 more"},
        // A value too long for the row is cut.
        {"long text", [](Worksheet& w) { w.buyerName = std::string(70, 'K'); }, 40,
         "buyerName: \"LEE\" -> \"KKKKKKKKKKKKKKKK..."},
        {"a fraction", [](Worksheet& w) { w.interestRate = 0.5f; }, 69, "interestRate: 6.5 -> .5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Worksheet now = offer();
        c.change(now);
        const std::string line = differencesLine(netSheetText(offer()), netSheetText(now), c.width);
        EXPECT_EQ(line, c.line);
        EXPECT_LE(line.size(), c.width);
    }
}

TEST(FileDifferences, SameFieldsWrittenOtherwiseAndAFileCutShort) {
    const std::string before = netSheetText(offer());
    std::string lineFeeds = before;
    for (std::size_t at = lineFeeds.find("\r\n"); at != std::string::npos;
         at = lineFeeds.find("\r\n", at)) {
        lineFeeds.erase(at, 1);
    }
    EXPECT_EQ(differencesLine(before, lineFeeds, 69),
              "No field changed, only the way it is written");
    EXPECT_EQ(differencesLine(before, before.substr(0, before.size() / 2), 69),
              "The file on disk now ends early");
    EXPECT_TRUE(netSheetDifferences(before, lineFeeds).empty());
}

}  // namespace
}  // namespace closewrite
