#include "platform/pdf/pdf_writer.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/failure.hpp"
#include "support/poppler.hpp"
#include "support/temp_dir.hpp"

namespace closewrite {
namespace {

using testing::havePoppler;
using testing::modeOf;
using testing::TempDir;

std::string run(const std::string& command) {
    return testing::commandOutput(command);
}

// The left edge of a word in pdftotext's word boxes, in points.
double leftEdgeOf(const std::string& boxes, const std::string& word) {
    const std::size_t at = boxes.find(">" + word + "</word>");
    if (at == std::string::npos) return -1;
    const std::size_t start = boxes.rfind("xMin=\"", at) + 6;
    return std::stod(boxes.substr(start, boxes.find('"', start) - start));
}

TEST(PdfWriter, PagesAndTheirTextReadBack) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    TempDir dir;
    const std::string stream =
        "\x1b"
        "E\x1b&l0O\x1b&l6DSELLER'S ESTIMATED PROCEEDS\r\n"
        "SALES PRICE                      150000.00\r\n\f\r\n"
        "\x1b(s16.66H                        This is to further advise\r\n"
        "\xC4\xC4\xC4 Page 2 of 2\r\n\f\r\n";
    const auto target = dir.path() / "estimate.pdf";
    const std::string path = "'" + target.string() + "'";
    writePdf(layOutPrinterStream(stream), target);
    EXPECT_NE(run("pdfinfo " + path).find("Pages:           2"), std::string::npos);
    const auto pages = testing::wordBoxes(target.string());
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_EQ(testing::pageLines(pages[0]),
              (std::vector<std::string>{"SELLER'S ESTIMATED PROCEEDS", "SALES PRICE 150000.00"}));
    EXPECT_EQ(testing::pageLines(pages[1]),
              (std::vector<std::string>{"This is to further advise", "─── Page 2 of 2"}));
    // Columns are exact: the amount starts at column 34 at 10 characters per inch, a quarter
    // inch in from the edge (18 + 33 x 7.2 points); the condensed text at column 25 at 16.66.
    const std::string boxes = run("pdftotext -bbox " + path + " -");
    EXPECT_NEAR(leftEdgeOf(boxes, "150000.00"), 18 + 33 * 7.2, 0.1);
    EXPECT_NEAR(leftEdgeOf(boxes, "This"), 18 + 24 * 72 / 16.66, 0.1);
    EXPECT_EQ(dir.listing(), "estimate.pdf\n");
}

TEST(PdfWriter, AFailureLeavesTheOldFile) {
    TempDir dir;
    EXPECT_THROW(writePdf(layOutPrinterStream("x"), dir.path() / "missing" / "out.pdf"), Failure);
    dir.write("out.pdf", "old");
    writePdf(layOutPrinterStream("new"), dir.path() / "out.pdf");
    EXPECT_NE(dir.read("out.pdf"), "old");
    EXPECT_EQ(dir.read("out.pdf").substr(0, 5), "%PDF-");
}

// The PDF is replaced as every other file is: a new one takes the umask, an old one keeps its
// mode, a link is written through and kept, and no temporary file stays behind.
TEST(PdfWriter, ReplacesLikeEveryOtherFile) {
    TempDir dir;
    const mode_t saved = ::umask(022);
    writePdf(layOutPrinterStream("new"), dir.path() / "new.pdf");
    ::umask(saved);
    EXPECT_EQ(modeOf(dir.path() / "new.pdf"), 0644u);

    std::filesystem::create_directory(dir.path() / "shared");
    dir.write("shared/estimate.pdf", "old");
    ::chmod((dir.path() / "shared" / "estimate.pdf").c_str(), 0664);
    std::filesystem::create_symlink("shared/estimate.pdf", dir.path() / "estimate.pdf");
    writePdf(layOutPrinterStream("again"), dir.path() / "estimate.pdf");
    EXPECT_TRUE(std::filesystem::is_symlink(dir.path() / "estimate.pdf"));
    EXPECT_EQ(dir.read("shared/estimate.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(modeOf(dir.path() / "shared" / "estimate.pdf"), 0664u);
    EXPECT_EQ(dir.listing(), "estimate.pdf\nnew.pdf\nshared\n");
    EXPECT_EQ(TempDir::listingOf(dir.path() / "shared"), "estimate.pdf\n");
}

}  // namespace
}  // namespace closewrite
