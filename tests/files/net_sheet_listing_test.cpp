#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/net_sheet_files.hpp"

namespace closewrite {
namespace {

using Lines = std::vector<std::string>;

DirectoryListing listingOf(std::vector<std::string> names) {
    return {"/home/agent", std::move(names), 123456};
}

TEST(NetSheetListing, CellsOfEighteenColumnsFourToALine) {
    struct Case {
        std::vector<std::string> names;
        int maxCellLines;
        Lines lines;
    };
    const std::string cellA = "A       .NET      ";
    const std::string cellB = "bb      .net      ";
    const std::string cellLong = "verylongname.net      ";
    for (const Case& c : {
             Case{{"A.NET"}, 18, {"/home/agent", cellA, "123456 Bytes free"}},
             Case{{"A.NET", "bb.net", "A.NET", "bb.net"},
                  18,
                  {"/home/agent", cellA + cellB + cellA + cellB, "123456 Bytes free"}},
             Case{{"A.NET", "bb.net", "A.NET", "bb.net", "A.NET"},
                  18,
                  {"/home/agent", cellA + cellB + cellA + cellB, cellA, "123456 Bytes free"}},
             // A long name widens its cell; a cell that does not fit starts a new line.
             Case{{"verylongname.net", "A.NET", "bb.net", "A.NET", "bb.net"},
                  18,
                  {"/home/agent", cellLong + cellA + cellB + cellA, cellB, "123456 Bytes free"}},
             // Lines of cells beyond the room are left out; the free space still shows.
             Case{{"A.NET", "bb.net", "A.NET", "bb.net", "A.NET", "bb.net"},
                  1,
                  {"/home/agent", cellA + cellB + cellA + cellB, "123456 Bytes free"}},
             Case{{"A.NET", "bb.net", "A.NET", "bb.net", "A.NET"},
                  2,
                  {"/home/agent", cellA + cellB + cellA + cellB, cellA, "123456 Bytes free"}},
         }) {
        EXPECT_EQ(netSheetListingLines(listingOf(c.names), c.maxCellLines), c.lines);
    }
}

TEST(NetSheetListing, NoLineIsWiderThanTheScreen) {
    DirectoryListing listing = listingOf({std::string(100, 'x') + ".net", "A.NET"});
    listing.path = std::string(90, 'p');
    const Lines lines = netSheetListingLines(listing, 18);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(80, 'p'));
    EXPECT_EQ(lines[1], std::string(80, 'x'));
    EXPECT_EQ(lines[2], "A       .NET      ");
}

}  // namespace
}  // namespace closewrite
