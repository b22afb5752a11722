// Reports printed to a ".pdf" destination: the pages and their text are those of the byte
// stream the same report sends to a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "base/cp437.hpp"
#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "support/poppler.hpp"

namespace closewrite {
namespace {

using testing::BoxPage;
using testing::CliScenario;
using testing::havePoppler;
using testing::kLoanFixtures;
using testing::PlacedPage;
using testing::PlacedWord;
using testing::Word;
using testing::wordBoxes;

constexpr double kPoints = 72;
constexpr double kLeftEdge = 0.25 * kPoints;
constexpr double kPicaWidth = kPoints / 10;
constexpr double kCondensedWidth = kPoints / 16.66;

std::string run(const std::string& command) {
    return testing::commandOutput(command);
}

// A page of a printer stream: its words with their places (the lines counted as a reader
// counts them, those that print something), and for each such line the number of line ends
// before it on the page.
struct StreamPage {
    PlacedPage words;
    std::vector<int> rows;
};

// The pages of a type-1 or type-2 printer stream and where their words stand: ESC "0" and ESC SI
// (one byte after the escape) print nothing, nor do the LaserJet's ESC "E" and its sequences
// after ESC "&" or ESC "(", each ending in a capital letter; SI, DC2 and ESC "(s16.66H" switch
// between 16.66 and 10 characters an inch, CR goes back to the left margin, LF to the next line,
// form feeds end pages.
std::vector<StreamPage> streamPages(const std::string& bytes) {
    std::vector<StreamPage> pages(1);
    int line = 0, row = 0;
    double x = kLeftEdge, width = kPicaWidth;
    bool inWord = false, lineUsed = false;
    const auto nextLine = [&] {
        if (lineUsed) ++line;
        lineUsed = false;
    };
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        if (c == 0x1b) {
            if (i + 1 < bytes.size() && bytes[i + 1] == '\x0f') width = kCondensedWidth;
            if (i + 1 < bytes.size() && (bytes[i + 1] == '&' || bytes[i + 1] == '(')) {
                const std::size_t end = bytes.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ", i + 2);
                if (bytes.compare(i + 1, end - i, "(s16.66H") == 0) width = kCondensedWidth;
                i = end;
            } else {
                ++i;
            }
        } else if (c == 0x0f || c == 0x12) {
            width = c == 0x0f ? kCondensedWidth : kPicaWidth;
        } else if (c == '\r') {
            x = kLeftEdge;
        } else if (c == '\n') {
            nextLine();
            ++row;
        } else if (c == '\f') {
            nextLine();
            pages.emplace_back();
            line = row = 0;
        } else if (c >= 32) {
            if (c == ' ') {
                inWord = false;
            } else if (inWord) {
                pages.back().words.back().text += toUtf8(std::string(1, static_cast<char>(c)));
            } else {
                if (!lineUsed) pages.back().rows.push_back(row);
                pages.back().words.push_back(
                    {line, x, toUtf8(std::string(1, static_cast<char>(c)))});
                inWord = lineUsed = true;
            }
            x += width;
            continue;
        }
        inWord = false;
    }
    while (pages.size() > 1 && pages.back().words.empty()) pages.pop_back();
    return pages;
}

std::vector<PlacedPage> printedPages(const std::string& bytes) {
    std::vector<PlacedPage> pages;
    for (StreamPage& page : streamPages(bytes)) pages.push_back(std::move(page.words));
    return pages;
}

const Word* findWord(const BoxPage& page, const std::string& text) {
    for (const Word& w : page.words) {
        if (w.text == text) return &w;
    }
    return nullptr;
}

// The words on the same line as a word, left to right.
std::vector<const Word*> lineOf(const BoxPage& page, const Word& word) {
    std::vector<const Word*> line;
    for (const Word& w : page.words) {
        if (std::abs(w.yMin - word.yMin) < 0.5) line.push_back(&w);
    }
    return line;
}

// Equal words on equal lines, each at its place within a twentieth of a point.
void expectSamePlaces(const PlacedPage& got, const PlacedPage& expected, const std::string& what) {
    ASSERT_EQ(got.size(), expected.size()) << what;
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].text, expected[i].text) << what << " word " << i;
        EXPECT_EQ(got[i].line, expected[i].line) << what << " " << got[i];
        EXPECT_NEAR(got[i].x, expected[i].x, 0.05) << what << " " << got[i];
    }
}

struct PdfReport {
    const char* report;
    std::size_t pages;
};

TEST(CliReportPdf, PagesAndTheirTextAreThoseOfThePrintedStream) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    for (const PdfReport& r : {PdfReport{"seller", 1}, PdfReport{"buyer", 2}}) {
        CliScenario s;
        const std::string file = s.worksheetPath(kLoanFixtures[0]);
        const std::string pdf = s.path(std::string(r.report) + ".pdf");
        ASSERT_EQ(s.cli({"report", r.report, file, "--printer", pdf}).status, kCliDone);
        ASSERT_EQ(s.cli({"report", r.report, file, "--printer", s.path("out.prn")}).status,
                  kCliDone);
        const auto expected = printedPages(s.dir.read("out.prn"));
        ASSERT_EQ(expected.size(), r.pages) << r.report;
        EXPECT_NE(run("pdfinfo '" + pdf + "'").find("Pages:           " + std::to_string(r.pages)),
                  std::string::npos)
            << r.report;
        const auto boxes = wordBoxes(pdf);
        ASSERT_EQ(boxes.size(), r.pages) << r.report;
        for (std::size_t p = 0; p < r.pages; ++p) {
            expectSamePlaces(testing::placedWords(boxes[p]), expected[p],
                             std::string(r.report) + " page " + std::to_string(p + 1));
        }
    }
}

// The top of each line a reader finds on a page and the height of its type, in points, top to
// bottom (as placedWords counts its lines).
struct LineTop {
    double top, height;
};
std::vector<LineTop> lineTops(const BoxPage& page) {
    std::vector<Word> words = page.words;
    std::sort(words.begin(), words.end(),
              [](const Word& a, const Word& b) { return a.yMin < b.yMin; });
    std::vector<LineTop> lines;
    for (const Word& w : words) {
        if (lines.empty() || std::abs(w.yMin - lines.back().top) > 0.5) {
            lines.push_back({w.yMin, w.yMax - w.yMin});
        }
    }
    return lines;
}

// A LaserJet's page (6 lines to the inch by its set-up) holds more lines than a letter sheet
// does at that spacing. The PDF keeps each page on one sheet, every line of it where a reader
// expects it: the words and columns of the stream, the lines evenly spaced (closer than 6 to the
// inch) inside the margins. What goes to a printer file or command stays the Part's bytes: those
// of the IBM Proprinter with the LaserJet's set-up and pitch sequences in place of its own.
TEST(CliReportPdf, ALaserJetsPagesAreOneSheetEachAndItsBytesStayThePrintersOwn) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    struct Case {
        const char* report;
        const testing::LoanFixture& fixture;
        std::size_t pages;
    };
    for (const Case& c : {Case{"seller", kLoanFixtures[0], 1}, Case{"buyer", kLoanFixtures[0], 2},
                          Case{"fha", kLoanFixtures[1], 2}}) {
        SCOPED_TRACE(c.report);
        CliScenario s;
        const std::string file = s.worksheetPath(c.fixture);
        s.dir.write("agent.ini", "0,1,\"JANE AGENT\"\r\n");
        ASSERT_EQ(s.cli({"report", c.report, file, "--printer", s.path("ibm.prn")}).status,
                  kCliDone);
        s.dir.write("agent.ini", "0,2,\"JANE AGENT\"\r\n");
        ASSERT_EQ(s.cli({"report", c.report, file, "--printer", s.path("laserjet.prn")}).status,
                  kCliDone);
        ASSERT_EQ(
            s.cli({"report", c.report, file, "--printer", "|cat > '" + s.path("command.prn") + "'"})
                .status,
            kCliDone);
        ASSERT_EQ(s.cli({"report", c.report, file, "--printer", s.path("laserjet.pdf")}).status,
                  kCliDone);

        std::string expected = s.dir.read("ibm.prn");
        const auto exchange = [&](const std::string& from, const std::string& to) {
            for (std::size_t at = expected.find(from); at != std::string::npos;
                 at = expected.find(from, at + to.size())) {
                expected.replace(at, from.size(), to);
            }
        };
        exchange("\x12\r\n\x1b\x30\r\n",
                 "\x1b"
                 "E\x1b&l0O\x1b&l6D");
        exchange("\x1b\x0f\r\n", "\x1b(s16.66H");
        EXPECT_EQ(s.dir.read("laserjet.prn"), expected);
        EXPECT_EQ(s.dir.read("command.prn"), expected);

        const auto stream = streamPages(expected);
        ASSERT_EQ(stream.size(), c.pages);
        EXPECT_NE(run("pdfinfo '" + s.path("laserjet.pdf") + "'")
                      .find("Pages:           " + std::to_string(c.pages) + "\n"),
                  std::string::npos);
        const auto boxes = wordBoxes(s.path("laserjet.pdf"));
        ASSERT_EQ(boxes.size(), c.pages);
        for (std::size_t p = 0; p < c.pages; ++p) {
            const std::string what = std::string(c.report) + " page " + std::to_string(p + 1);
            expectSamePlaces(testing::placedWords(boxes[p]), stream[p].words, what);
            // Line n of the stream's page stands n spacings below its first line (the lines in
            // the type of the first, the disclaimer's smaller type standing otherwise in its
            // lines).
            const std::vector<LineTop> tops = lineTops(boxes[p]);
            const std::vector<int>& rows = stream[p].rows;
            ASSERT_EQ(tops.size(), rows.size()) << what;
            ASSERT_GT(rows.back(), 60) << what;  // more than 10.5 inches hold at 6 to the inch
            std::size_t last = 0;
            for (std::size_t i = 0; i < tops.size(); ++i) {
                if (std::abs(tops[i].height - tops[0].height) < 0.01) last = i;
            }
            ASSERT_GT(rows[last] - rows[0], 40) << what;
            const double spacing = (tops[last].top - tops[0].top) / (rows[last] - rows[0]);
            EXPECT_LT(spacing, kPoints / 6) << what;
            EXPECT_GE(spacing, kPoints / 10) << what;
            for (std::size_t i = 0; i <= last; ++i) {
                if (std::abs(tops[i].height - tops[0].height) >= 0.01) continue;
                EXPECT_NEAR(tops[i].top, tops[0].top + (rows[i] - rows[0]) * spacing, 0.01)
                    << what << " line " << i;
            }
            double bottom = 0;
            for (const Word& w : boxes[p].words) bottom = std::max(bottom, w.yMax);
            EXPECT_GE(tops[0].top, 0.25 * kPoints) << what;
            EXPECT_LE(bottom, boxes[p].height - 0.25 * kPoints) << what;
            EXPECT_GT(bottom, boxes[p].height - 0.25 * kPoints - spacing) << what;  // filled
        }
    }
}

TEST(CliReportPdf, ColumnsStandWhereThePrinterPutsThemAndTheClosingBlockFitsThePage) {
    if (!havePoppler()) GTEST_SKIP() << "pdftotext and pdfinfo (poppler-utils) are not installed";
    CliScenario s;
    const std::string pdf = s.path("seller.pdf");
    ASSERT_EQ(
        s.cli({"report", "seller", s.worksheetPath(kLoanFixtures[0]), "--printer", pdf}).status,
        kCliDone);
    const auto pages = wordBoxes(pdf);
    ASSERT_EQ(pages.size(), 1u);
    const BoxPage& page = pages[0];
    // Captions at column 15, the net proceeds ending in column 74, at 10 characters per inch.
    const Word* seller = findWord(page, "SELLER:");
    ASSERT_NE(seller, nullptr);
    EXPECT_NEAR(seller->xMin, kLeftEdge + 14 * kPicaWidth, 0.1);
    const Word* net = findWord(page, "NET");
    ASSERT_NE(net, nullptr);
    EXPECT_NEAR(lineOf(page, *net).back()->xMax, kLeftEdge + 74 * kPicaWidth, 0.1);
    // The disclaimer at column 25 in the condensed pitch, its longest line and the signature
    // line with the agent's name inside the page's margins.
    const Word* disclaimer = findWord(page, "This");
    ASSERT_NE(disclaimer, nullptr);
    EXPECT_NEAR(disclaimer->xMin, kLeftEdge + 24 * kCondensedWidth, 0.1);
    double right = 0, bottom = 0;
    for (const Word& w : page.words) {
        right = std::max(right, w.xMax);
        bottom = std::max(bottom, w.yMax);
    }
    EXPECT_LE(right, page.width - kLeftEdge);
    const Word* agent = findWord(page, "AGENT");
    ASSERT_NE(agent, nullptr);
    EXPECT_NEAR(agent->yMax, bottom, 0.01);  // the last line of the page
    EXPECT_LE(bottom, page.height - 0.25 * kPoints);
    EXPECT_NEAR(findWord(page, "omissions.")->xMin,
                kLeftEdge + (24 + std::string("accuracy of this estimate and assumes no "
                                              "responsibility for errors or ")
                                      .size()) *
                                kCondensedWidth,
                0.1);
}

TEST(CliReportPdf, AReportReplacesThePdfWhole) {
    CliScenario s;
    s.dir.write("estimate.pdf", "old");
    const std::string pdf = s.path("estimate.pdf");
    ASSERT_EQ(
        s.cli({"report", "buyer", s.worksheetPath(kLoanFixtures[0]), "--printer", pdf}).status,
        kCliDone);
    EXPECT_EQ(s.dir.read("estimate.pdf").substr(0, 5), "%PDF-");
    // A report that cannot be printed leaves the earlier PDF as it was.
    const std::string before = s.dir.read("estimate.pdf");
    EXPECT_EQ(s.cli({"report", "fha", s.worksheetPath(kLoanFixtures[0]), "--printer", pdf}).status,
              kCliBadFile);
    EXPECT_EQ(s.dir.read("estimate.pdf"), before);
}

}  // namespace
}  // namespace closewrite
