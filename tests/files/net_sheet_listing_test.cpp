#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "screens/files/net_sheet_files.hpp"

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
    // Longer names take whole cells: 16 characters and 6 blanks need two, 9 and 4 need two.
    const std::string cellLong = "verylongname.net" + std::string(20, ' ');
    const std::string cellNine = "ninechars.net" + std::string(23, ' ');
    for (const Case& c : {
             Case{{"A.NET"}, 18, {"/home/agent", cellA, "123456 Bytes free"}},
             Case{{"A.NET", "bb.net", "A.NET", "bb.net"},
                  18,
                  {"/home/agent", cellA + cellB + cellA + cellB, "123456 Bytes free"}},
             Case{{"A.NET", "bb.net", "A.NET", "bb.net", "A.NET"},
                  18,
                  {"/home/agent", cellA + cellB + cellA + cellB, cellA, "123456 Bytes free"}},
             // A long name takes two cells; a cell that does not fit starts a new line.
             Case{{"verylongname.net", "A.NET", "bb.net", "A.NET", "bb.net"},
                  18,
                  {"/home/agent", cellLong + cellA + cellB, cellA + cellB, "123456 Bytes free"}},
             Case{{"A.NET", "ninechars.net", "bb.net", "verylongname.net"},
                  18,
                  {"/home/agent", cellA + cellNine + cellB, cellLong, "123456 Bytes free"}},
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
    // Four cells at most: the name is cut at the end of the fourth.
    EXPECT_EQ(lines[1], std::string(72, 'x'));
    EXPECT_EQ(lines[2], "A       .NET      ");
}

}  // namespace
}  // namespace closewrite
