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

using testing::CliScenario;
using testing::havePoppler;
using testing::kLoanFixtures;

constexpr double kPoints = 72;
constexpr double kLeftEdge = 0.25 * kPoints;
constexpr double kPicaWidth = kPoints / 10;
constexpr double kCondensedWidth = kPoints / 16.66;

std::string run(const std::string& command) {
    return testing::commandOutput(command);
}

// The words of a line, one blank between them.
std::string wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::string word, joined;
    while (in >> word) joined += (joined.empty() ? "" : " ") + word;
    return joined;
}

// The non-empty lines of a text by their words: pdftotext's layout mode keeps the lines and
// their order but guesses the width of the gaps.
std::vector<std::string> lineWords(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (const std::string words = wordsOf(line); !words.empty()) lines.push_back(words);
    }
    return lines;
}

// The printed lines of each page of a type-1 printer stream: the set-up and pitch codes print
// nothing, form feeds end pages.
std::vector<std::vector<std::string>> printedPages(const std::string& bytes) {
    std::vector<std::vector<std::string>> pages(1);
    std::string line;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c == '\x1b') {
            ++i;  // ESC "0" and ESC SI: one byte after the escape
        } else if (c == '\n') {
            if (const std::string words = wordsOf(toUtf8(line)); !words.empty()) {
                pages.back().push_back(words);
            }
            line.clear();
        } else if (c == '\f') {
            pages.emplace_back();
        } else if (static_cast<unsigned char>(c) >= 32) {
            line += c;
        }
    }
    while (pages.size() > 1 && pages.back().empty()) pages.pop_back();
    return pages;
}

struct Word {
    double xMin, yMin, xMax, yMax;
    std::string text;
};
struct BoxPage {
    double width = 0, height = 0;
    std::vector<Word> words;
};

// An attribute of an element on a line of `pdftotext -bbox`, as a number.
double attribute(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + name.size() + 3));
}

// The word boxes of `pdftotext -bbox`, page by page.
std::vector<BoxPage> wordBoxes(const std::string& path) {
    std::vector<BoxPage> pages;
    std::istringstream in(run("pdftotext -bbox '" + path + "' -"));
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos) {
            pages.push_back({attribute(line, "width"), attribute(line, "height"), {}});
        } else if (line.find("<word ") != std::string::npos && !pages.empty()) {
            const std::size_t start = line.find('>') + 1;
            pages.back().words.push_back({attribute(line, "xMin"), attribute(line, "yMin"),
                                          attribute(line, "xMax"), attribute(line, "yMax"),
                                          line.substr(start, line.find("</word>") - start)});
        }
    }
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
        for (std::size_t p = 1; p <= r.pages; ++p) {
            const std::string page = std::to_string(p);
            EXPECT_EQ(
                lineWords(run("pdftotext -layout -f " + page + " -l " + page + " '" + pdf + "' -")),
                expected[p - 1])
                << r.report << " page " << p;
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
