// The packet a client is sent, read back as the client's tools read it: its pages are those of
// the report and chart PDFs, its schedule pages hold the rows of `schedule --csv` and totals
// that add up, its footers count the pages, and each kind of page matches a golden image.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "base/number_text.hpp"
#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"
#include "model/cents.hpp"
#include "platform/chart/chart_files.hpp"
#include "support/golden_update.hpp"

namespace closewrite {
namespace {

using testing::BoxPage;
using testing::CliRun;
using testing::CliScenario;
using testing::Word;

// The footer stands in the bottom quarter inch of every page.
constexpr double kFooterBand = 18;

// Places are in points and grow downward from the top of the page, so on a portrait letter page,
// 792 high, a word belongs to the footer when its top lies below 774. A word that starts above
// that line and reaches into the band still counts as body.
bool inFooter(const BoxPage& page, const Word& word) {
    return word.yMin > page.height - kFooterBand;
}

// The words of a page above its footer, each with its place.
std::vector<std::string> bodyWords(const BoxPage& page) {
    std::vector<std::string> words;
    for (const Word& w : page.words) {
        if (inFooter(page, w)) continue;
        // Two decimals are enough to tell places apart, and they keep smaller rounding differences
        // between two PDFs from making equal words compare unequal.
        std::ostringstream placed;
        placed.precision(2);
        placed << std::fixed << w.xMin << " " << w.yMin << " " << w.xMax << " " << w.yMax << " "
               << w.text;
        words.push_back(placed.str());
    }
    // The order is that of the strings, not of reading. It only makes two pages comparable
    // whatever order their words were drawn or extracted in.
    std::sort(words.begin(), words.end());
    return words;
}

// The footer's words, left to right.
std::string footerText(const BoxPage& page) {
    std::vector<Word> words;
    for (const Word& w : page.words) {
        if (inFooter(page, w)) words.push_back(w);
    }
    // Only the horizontal place is compared, which gives reading order as long as the footer is a
    // single line.
    std::sort(words.begin(), words.end(),
              [](const Word& a, const Word& b) { return a.xMin < b.xMin; });
    std::string text;
    for (const Word& w : words) text += (text.empty() ? "" : " ") + w.text;
    return text;
}

// The lines of a page above its footer, top to bottom, each its words one blank apart.
std::vector<std::string> bodyLines(const BoxPage& page) {
    // The copy keeps the page's own size and loses only its footer words, so pageLines works on a
    // page of the same dimensions.
    BoxPage body = page;
    body.words.clear();
    for (const Word& w : page.words) {
        if (!inFooter(page, w)) body.words.push_back(w);
    }
    return testing::pageLines(body);
}

// Printed amounts group their thousands and the CSV's do not; removing the commas gives both the
// same spelling, "1,264.14" becoming "1264.14".
std::string withoutCommas(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    return text;
}

// Follows std::getline: an empty text gives no parts, a separator at the very end adds no empty
// part, and two separators in a row give an empty part between them.
std::vector<std::string> splitOn(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream in(text);
    for (std::string part; std::getline(in, part, separator);) parts.push_back(part);
    return parts;
}

// Amounts are compared as whole cents so that sums are exact. The product is rounded, not cut off,
// because a decimal such as 1264.14 has no exact double and could land just below 126414. Text
// that does not start with a number makes std::stod throw.
long long cents(const std::string& amount) {
    return std::llround(std::stod(withoutCommas(amount)) * 100);
}

// Asks pdfinfo for the count, independently of the word extraction. "Pages:" is 6 characters long
// and std::stoi skips the blanks after it; -1 means the line was not found, which no real count
// can equal.
int pdfPages(const std::string& pdf) {
    const std::string info = testing::commandOutput("pdfinfo '" + pdf + "'");
    const std::size_t at = info.find("Pages:");
    return at == std::string::npos ? -1 : std::stoi(info.substr(at + 6));
}

// One run of the packet command with what it wrote. The pages are empty when the run failed, so a
// test asserts the status before it indexes them.
struct Packet {
    CliRun run;
    std::vector<BoxPage> pages;
};

// Runs the command on a file in the scenario's directory, with the options after the output path,
// and reads the PDF back only when the command reports success.
Packet packet(CliScenario& s, const std::string& file, std::vector<std::string> options,
              const std::string& out = "packet.pdf") {
    std::vector<std::string> arguments{"packet", s.path(file), "-o", s.path(out)};
    arguments.insert(arguments.end(), options.begin(), options.end());
    Packet p{s.cli(arguments), {}};
    if (p.run.status == kCliDone) p.pages = testing::wordBoxes(s.path(out));
    return p;
}

// The pages whose first line is the heading.
std::vector<std::size_t> pagesHeaded(const std::vector<BoxPage>& pages, const std::string& title) {
    // The indexes count from 0 and come in page order. The title is matched as a prefix, so
    // "Payments" alone finds both the yearly and the monthly pages.
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::vector<std::string> lines = bodyLines(pages[i]);
        if (!lines.empty() && lines.front().starts_with(title)) found.push_back(i);
    }
    return found;
}

// The rows of a table page: the lines after the column headings that start with a number.
std::vector<std::vector<std::string>> tableRows(const BoxPage& page, const std::string& headings) {
    // Rows count only after a line equal to the headings, so a numbered line higher on the page is
    // not taken for one. The "Total" row is returned as the last row and closes the table, which
    // keeps lines below it that start with a digit out of the result.
    std::vector<std::vector<std::string>> rows;
    bool inTable = false;
    for (const std::string& line : bodyLines(page)) {
        if (line == headings) {
            inTable = true;
        } else if (inTable && !line.empty() && std::isdigit(static_cast<unsigned char>(line[0]))) {
            rows.push_back(splitOn(line, ' '));
        } else if (inTable && line.starts_with("Total ")) {
            rows.push_back(splitOn(line, ' '));
            inTable = false;  // the lines under the table follow
        }
    }
    return rows;
}

// These must equal the extracted line exactly, one blank between words whatever the columns'
// spacing on paper. Each table has six columns, and a row splits into as many cells because no
// cell holds a blank.
constexpr const char* kMonthHeadings = "No. Payment Interest Principal Extra Balance";
constexpr const char* kYearHeadings = "Year Payments Interest Principal Extra Balance";

// Prints the reports and the chart on their own, joins their pages in the packet's order (seller,
// buyer, FHA, chart) and compares page by page. The chart gets the same extra payment as the
// packet, since otherwise the two drawings could differ.
TEST(CliPacket, TheEstimateAndChartPagesAreThoseOfTheReportsAndTheChart) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    for (const char* fixture : {"conventional", "fha"}) {
        SCOPED_TRACE(fixture);
        CliScenario s;
        const std::string file = std::string(fixture) + ".net";
        const Packet p = packet(s, file, {"--extra", "300"});
        ASSERT_EQ(p.run.status, kCliDone) << p.run.err;
        EXPECT_EQ(p.run.out + p.run.err, "");
        std::vector<BoxPage> expected;
        std::vector<std::string> reports{"seller", "buyer"};
        // Only the FHA offer has this report, so only its packet is expected to hold the pages.
        if (std::string(fixture) == "fha") reports.push_back("fha");
        for (const std::string& report : reports) {
            ASSERT_EQ(s.cli({"report", report, s.path(file), "--printer", s.path(report + ".pdf")})
                          .status,
                      kCliDone);
            for (const BoxPage& page : testing::wordBoxes(s.path(report + ".pdf"))) {
                expected.push_back(page);
            }
        }
        ASSERT_EQ(
            s.cli({"chart", s.path(file), "-o", s.path("chart.pdf"), "--extra", "300"}).status,
            kCliDone);
        expected.push_back(testing::wordBoxes(s.path("chart.pdf")).at(0));
        // At least one page must follow the chart; the checks after the loop index the page just
        // past the expected ones.
        ASSERT_GT(p.pages.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(p.pages[i].width, expected[i].width) << "page " << i + 1;
            EXPECT_EQ(p.pages[i].height, expected[i].height) << "page " << i + 1;
            // bodyWords leaves out the footer band on the expected page too, so a report word that
            // low would escape this comparison. The check that follows measures against all of the
            // report's words and would catch it.
            EXPECT_EQ(bodyWords(p.pages[i]), bodyWords(expected[i])) << "page " << i + 1;
            // The footer keeps below everything the printer put on the page.
            double lowest = 0;
            for (const Word& w : expected[i].words) lowest = std::max(lowest, w.yMax);
            for (const Word& w : p.pages[i].words) {
                if (inFooter(p.pages[i], w)) {
                    EXPECT_GT(w.yMin, lowest) << w.text;
                }
            }
        }
        // Letter paper, the chart's page landscape.
        EXPECT_EQ(p.pages[expected.size() - 1].width, 792);
        EXPECT_EQ(p.pages[expected.size()].width, 612);
        EXPECT_EQ(p.pages[expected.size()].height, 792);
    }
}

// Ties three things together: the monthly rows to the CSV's records, the yearly rows to their
// total row, and that total row to the CSV's totals and the amount borrowed. The second case adds
// a longer term and an extra payment with odd cents, which exercises the savings lines.
TEST(CliPacket, TheScheduleRowsAreThoseOfScheduleCsvAndTheYearsAddUp) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Case {
        const char* what;
        float salePrice, downPayment, rate, termYears;
        std::vector<std::string> extra;
    };
    for (const Case& c :
         {Case{"the conventional offer", 250000, 50000, 6.5f, 30, {}},
          Case{"40 years with extra", 312500, 62500, 11.875f, 40, {"--extra", "250.55"}}}) {
        SCOPED_TRACE(c.what);
        CliScenario s;
        const Worksheet w =
            testing::conventionalLoan(c.salePrice, c.downPayment, c.rate, c.termYears);
        s.dir.write("loan.net", netSheetText(w));
        const Packet p = packet(s, "loan.net", c.extra);
        ASSERT_EQ(p.run.status, kCliDone) << p.run.err;
        std::vector<std::string> arguments{"schedule", s.path("loan.net"), "--csv"};
        arguments.insert(arguments.end(), c.extra.begin(), c.extra.end());
        const std::string csv = s.cli(arguments).out;
        std::vector<std::string> rows;
        std::map<std::string, std::string> totals;
        // The CSV holds a heading record, one record per month starting with its number, and then
        // totals as name and value. The first character of a record tells months from totals.
        for (std::string record : splitOn(csv, '\n')) {
            // Splitting at the line feed leaves the carriage return of a CRLF ending on the
            // record, where it would spoil the comparison of the last field.
            if (!record.empty() && record.back() == '\r') record.pop_back();
            const std::vector<std::string> fields = splitOn(record, ',');
            if (fields.empty() || fields[0] == "number") continue;
            if (std::isdigit(static_cast<unsigned char>(fields[0][0]))) {
                rows.push_back(record);
            } else {
                totals[fields[0]] = fields[1];
            }
        }
        // Every month, in order, over pages that each repeat the column headings.
        const std::vector<std::size_t> monthPages = pagesHeaded(p.pages, "Payments month by month");
        // With a single page the repeated headings would go untested.
        ASSERT_GT(monthPages.size(), 1u);
        std::vector<std::string> printed;
        for (std::size_t page : monthPages) {
            const auto pageRows = tableRows(p.pages[page], kMonthHeadings);
            EXPECT_FALSE(pageRows.empty()) << "page " << page + 1;
            for (const auto& row : pageRows) {
                std::string record;
                // Rebuilds the CSV record from the printed cells, commas within amounts removed
                // first so that the commas added here are only separators.
                for (const std::string& cell : row)
                    record += (record.empty() ? "" : ",") + withoutCommas(cell);
                printed.push_back(record);
            }
        }
        EXPECT_EQ(printed, rows);
        // The years add up to their totals, and those are the schedule's.
        const std::vector<std::size_t> yearPages = pagesHeaded(p.pages, "Payments by year");
        ASSERT_EQ(yearPages.size(), 1u);
        const auto years = tableRows(p.pages[yearPages[0]], kYearHeadings);
        ASSERT_GE(years.size(), 2u);
        const auto& total = years.back();
        // Five cells and not six, because the total row has no balance: the word, the number of
        // payments, interest, principal and extra.
        ASSERT_EQ(total.size(), 5u);
        ASSERT_EQ(total[0], "Total");
        long long payments = 0, interest = 0, principal = 0, extra = 0;
        // Stops before the last row, which is the total itself; adding it would double each sum.
        for (std::size_t y = 0; y + 1 < years.size(); ++y) {
            ASSERT_EQ(years[y].size(), 6u);
            EXPECT_EQ(years[y][0], std::to_string(y + 1));
            payments += std::stoll(years[y][1]);
            interest += cents(years[y][2]);
            principal += cents(years[y][3]);
            extra += cents(years[y][4]);
        }
        // The row before the total is the last year, and the loan must be paid off to the cent by
        // its end.
        EXPECT_EQ(cents(years[years.size() - 2][5]), 0);
        EXPECT_EQ(std::to_string(payments), total[1]);
        EXPECT_EQ(payments, std::stoll(totals["payments"]));
        EXPECT_EQ(interest, cents(total[2]));
        EXPECT_EQ(interest, cents(totals["interest"]));
        EXPECT_EQ(principal, cents(total[3]));
        EXPECT_EQ(extra, cents(total[4]));
        EXPECT_EQ(interest + principal + extra, cents(totals["paid"]));
        // Principal and extra together repay exactly what was borrowed: 312,500 less 62,500 is
        // 250,000 dollars, or 25,000,000 cents, in the second case.
        EXPECT_EQ(principal + extra, std::llround(w.salePrice - w.downPayment) * 100);
        const std::vector<std::string> lines = bodyLines(p.pages[yearPages[0]]);
        const auto has = [&](const std::string& line) {
            return std::find(lines.begin(), lines.end(), line) != lines.end();
        };
        // Without an extra payment nothing is saved, and the page must not print a line saying so.
        if (c.extra.empty()) {
            EXPECT_FALSE(has("Interest saved: $0.00"));
        } else {
            EXPECT_TRUE(has("Interest saved: " + dollarsText(cents(totals["interestSaved"]))));
            // The page prints whole years and the months left over: 125 months saved would read
            // "10 years 5 months".
            const int saved = std::stoi(totals["monthsSaved"]);
            EXPECT_GT(saved, 12);
            EXPECT_TRUE(has("Time saved: " + std::to_string(saved / 12) + " years " +
                            std::to_string(saved % 12) + " months"))
                << saved;
        }
    }
}

// Checks the footers for each choice of --for and, with them, how many pages each packet has: the
// estimate pages, one chart and, except for the seller, the schedule.
TEST(CliPacket, EveryPageCountsItselfInTheFooter) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdfinfo (poppler-utils) is not installed";
    struct Case {
        const char* forWhom;
        std::size_t estimatePages;
        bool schedule;
    };
    // "both" has 3 estimate pages, the seller's one and the buyer's two.
    for (const Case& c :
         {Case{"both", 3, true}, Case{"buyer", 2, true}, Case{"seller", 1, false}}) {
        SCOPED_TRACE(c.forWhom);
        CliScenario s;
        const Packet p = packet(s, "conventional.net", {"--for", c.forWhom});
        ASSERT_EQ(p.run.status, kCliDone) << p.run.err;
        const std::size_t n = p.pages.size();
        EXPECT_EQ(pdfPages(s.path("packet.pdf")), static_cast<int>(n));
        EXPECT_EQ(pagesHeaded(p.pages, "Payments by year").size(), c.schedule ? 1u : 0u);
        // One page beyond the estimate is the chart, so anything further must be schedule, and
        // there must be some exactly when the case expects it.
        EXPECT_EQ(c.schedule, n > c.estimatePages + 1);
        if (!c.schedule) {
            EXPECT_EQ(n, c.estimatePages + 1);
        }
        const std::string date = dateText();
        for (std::size_t i = 0; i < n; ++i) {
            // The seller's page and a seller's packet name the seller, the rest the buyer.
            const bool seller =
                std::string(c.forWhom) == "seller" || (std::string(c.forWhom) == "both" && i == 0);
            // The seller's packet has one estimate page and the chart, so its last footer ends in
            // "Page 2 of 2".
            EXPECT_EQ(footerText(p.pages[i]),
                      std::string("12 ELM STREET ") + (seller ? "SAM SELLER " : "PAT BUYER ") +
                          date + " Page " + std::to_string(i + 1) + " of " + std::to_string(n))
                << "page " << i + 1;
        }
    }
}

// A party's packet carries only what that party's estimate carries: its chart page is the
// party's chart, and no page holds the other party's money (the conventional offer's figures,
// worked by hand: the seller's net proceeds 135,725.00 after a loan payoff of 98,000.00; the
// buyer's loan of 200,000.00 paying 1,264.14, and cash at closing of 50,985.00), printed or drawn.
TEST(CliPacket, APartysPacketCarriesOnlyThatPartysMoney) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    struct Case {
        const char* party;
        std::vector<std::string> options;
        std::vector<std::string> own, others;
    };
    // Each amount is listed with and without its comma. The party's own packet must contain both
    // spellings, and the other party's packet neither.
    const std::vector<std::string> seller{"135,725.00", "135725.00", "98,000.00", "98000.00",
                                          "PROCEEDS"};
    const std::vector<std::string> buyer{"50,985.00", "50985.00",   "1,264.14",
                                         "1264.14",   "200,000.00", "200000.00"};
    for (const Case& c :
         {Case{"seller", {}, seller, buyer}, Case{"buyer", {"--extra", "300"}, buyer, seller}}) {
        SCOPED_TRACE(c.party);
        CliScenario s;
        std::vector<std::string> options{"--for", c.party};
        // The same options go to the packet and to the chart command, so that both draw the same
        // party's chart with the same extra payment.
        options.insert(options.end(), c.options.begin(), c.options.end());
        const Packet p = packet(s, "conventional.net", options);
        ASSERT_EQ(p.run.status, kCliDone) << p.run.err;
        std::vector<std::string> chart{"chart", s.path("conventional.net"), "-o",
                                       s.path("chart.pdf")};
        chart.insert(chart.end(), options.begin(), options.end());
        ASSERT_EQ(s.cli(chart).status, kCliDone);
        // The chart is the first page 792 points wide; the portrait pages are 612.
        const auto landscape = std::find_if(p.pages.begin(), p.pages.end(),
                                            [](const BoxPage& page) { return page.width == 792; });
        ASSERT_NE(landscape, p.pages.end());
        EXPECT_EQ(bodyWords(*landscape), bodyWords(testing::wordBoxes(s.path("chart.pdf")).at(0)));
        std::set<std::string> words;
        for (const BoxPage& page : p.pages) {
            for (const Word& w : page.words) {
                std::string word = w.text;  // "$135,725.00" and "-$12.00" as the figures they are
                std::erase(word, '$');
                std::erase(word, '-');
                words.insert(word);
            }
        }
        // The words are a set, so the count is 0 or 1 and only says whether the figure occurs,
        // however often it is printed.
        for (const std::string& figure : c.others) EXPECT_EQ(words.count(figure), 0u) << figure;
        for (const std::string& figure : c.own) EXPECT_EQ(words.count(figure), 1u) << figure;
    }
}

// Whatever the set-up's printer, each printed page is one page of the packet: the FHA offer's
// seller's page, the buyer's two and the two FHA pages come before the chart, each with its own
// lines above the footer, and the packet counts as many pages for a LaserJet as for the others.
TEST(CliPacket, EachPrintedPageIsOnePageForEveryPrinterType) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    std::vector<std::size_t> counts;
    for (const char* agent :
         {"0,0,\"JANE AGENT\"\r\n", "0,1,\"JANE AGENT\"\r\n", "0,2,\"JANE AGENT\"\r\n"}) {
        SCOPED_TRACE(agent);
        CliScenario s;
        // The second field chooses the printer type, 2 being the LaserJet. The file has to be in
        // place before the packet is made.
        s.dir.write("agent.ini", agent);
        const Packet p = packet(s, "fha.net", {});
        ASSERT_EQ(p.run.status, kCliDone) << p.run.err;
        // Five printed pages and the chart make 6, and this offer has a loan, so at least one
        // schedule page must follow.
        ASSERT_GT(p.pages.size(), 6u);
        const std::vector<std::string> firsts{
            "SELLER'S ESTIMATED PROCEEDS", "BUYER'S ESTIMATED COSTS", "BUYER'S ESTIMATED COSTS",
            "FHA ACQUISITION: WORKSHEET", "FHA ACQUISITION: ALLOWABLE CLOSING COST"};
        for (std::size_t i = 0; i < firsts.size(); ++i) {
            const std::vector<std::string> lines = bodyLines(p.pages[i]);
            ASSERT_FALSE(lines.empty()) << "page " << i + 1;
            EXPECT_NE(lines.front().find(firsts[i]), std::string::npos)
                << "page " << i + 1 << ": " << lines.front();
            EXPECT_EQ(p.pages[i].width, 612) << "page " << i + 1;
        }
        EXPECT_EQ(p.pages[firsts.size()].width, 792);  // the chart follows
        counts.push_back(p.pages.size());
    }
    EXPECT_EQ(counts[2], counts[0]);
    EXPECT_EQ(counts[1], counts[0]);
}

// A down payment equal to the price leaves a loan of 0. The packet is still written, without
// schedule pages, while asking for an extra payment on it is an error.
TEST(CliPacket, ACashSaleHasNoScheduleAndNoExtraPayment) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    CliScenario s;
    Worksheet cash = testing::conventionalOffer();
    cash.downPayment = cash.salePrice;
    s.dir.write("cash.net", netSheetText(cash));
    const Packet p = packet(s, "cash.net", {});
    ASSERT_EQ(p.run.status, kCliDone) << p.run.err;
    ASSERT_EQ(p.pages.size(), 4u);  // the seller's page, the buyer's two, the chart
    EXPECT_EQ(p.pages[3].width, 792);
    const std::vector<std::string> chart = bodyLines(p.pages[3]);
    EXPECT_NE(std::find(chart.begin(), chart.end(), "No loan"), chart.end());
    EXPECT_TRUE(pagesHeaded(p.pages, "Payments").empty());
    // Goes to a file of its own, so that the check for its absence is not confused by the packet
    // written above.
    const CliRun extra =
        s.cli({"packet", s.path("cash.net"), "-o", s.path("extra.pdf"), "--extra", "100"});
    EXPECT_EQ(extra.status, kCliBadFile);
    EXPECT_EQ(extra.err, "closewrite: " + s.path("cash.net") +
                             ": no loan to pay extra principal on (the amount, the rate and the "
                             "term must all be above 0)\n");
    EXPECT_FALSE(s.dir.has("extra.pdf"));
}

// Runs without poppler, since no PDF is read back. The cases share one scenario, and the directory
// is inspected once after all of them, so a file left by any case shows up.
TEST(CliPacket, BadInputHasTheStatusOfItsKindAndWritesNothing) {
    CliScenario s;
    // Several failing cases name this existing file as their output; its old content shows that
    // they neither emptied nor replaced it.
    s.dir.write("kept.pdf", "old");
    struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* starts;
    };
    const std::string conventional = s.path("conventional.net");
    for (const Case& c : {
             Case{{"packet", s.path("missing.net"), "-o", s.path("kept.pdf")},
                  kCliBadFile,
                  "closewrite: "},
             Case{{"packet", conventional, "-o", s.path("no/p.pdf")},
                  kCliNotWritten,
                  "closewrite: "},
             Case{{"packet", conventional, "-o", s.path("p.svg")},
                  kCliBadUsage,
                  "closewrite: packet needs -o OUT.pdf, a file ending in .pdf"},
             Case{{"packet", conventional}, kCliBadUsage, "closewrite: "},
             Case{{"packet", conventional, "-o", s.path("kept.pdf"), "--for", "agent"},
                  kCliBadUsage,
                  "closewrite: --for takes seller, buyer or both, not 'agent'"},
             Case{{"packet", conventional, "-o", s.path("kept.pdf"), "--extra", "1.234"},
                  kCliBadUsage,
                  "closewrite: --extra needs"},
             Case{{"packet", conventional, "-o", conventional}, kCliBadUsage, "closewrite: "},
         }) {
        const CliRun run = s.cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments.back();
        EXPECT_TRUE(run.err.starts_with(c.starts)) << run.err;
        // The first line feed is also the last character, so the message is exactly one line. An
        // empty message would satisfy this comparison as well, and it is the prefix check before
        // it that rules that out.
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
        EXPECT_EQ(run.out, "");
    }
    EXPECT_EQ(s.dir.read("kept.pdf"), "old");
    // The last case names the worksheet as its own output, so the input must be shown to be
    // unchanged.
    EXPECT_EQ(s.dir.read("conventional.net"), netSheetText(testing::kLoanFixtures[0].make()));
    // The whole listing is compared, so neither "p.svg" nor a leftover temporary file may remain.
    EXPECT_EQ(s.dir.listing(),
              "PTITLE.DST\nagent.ini\nconventional.net\nfha.net\nkept.pdf\nva.net\n");
}

// Whether a word is a date as the reports print it: "12-25-2026".
bool isDate(const std::string& word) {
    // Only the shape is checked, two dashes at fixed places and digits elsewhere; "99-99-2026"
    // would pass too.
    if (word.size() != 10) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const bool digit = std::isdigit(static_cast<unsigned char>(word[i])) != 0;
        if ((i == 2 || i == 5) ? word[i] != '-' : !digit) return false;
    }
    return true;
}

// The picture of a page at 50 dots per inch with today's date painted over in white, so that
// the golden image holds on any day.
void maskDates(const std::string& png, const BoxPage& page) {
    const testing::Image image = testing::readPng(png);
    ASSERT_EQ(cairo_surface_status(image.get()), CAIRO_STATUS_SUCCESS) << png;
    cairo_t* cr = cairo_create(image.get());
    // Word places are in points, 72 to the inch, and the picture has 50 dots to the inch. With
    // this scale the rectangles can be given in points.
    cairo_scale(cr, 50.0 / 72, 50.0 / 72);
    cairo_set_source_rgb(cr, 1, 1, 1);
    for (const Word& w : page.words) {
        if (isDate(w.text)) {
            // Two points of margin on every side cover the soft edges of the letters, hence 4 more
            // in width and height.
            cairo_rectangle(cr, w.xMin - 2, w.yMin - 2, w.xMax - w.xMin + 4, w.yMax - w.yMin + 4);
        }
    }
    cairo_fill(cr);
    cairo_destroy(cr);
    ASSERT_EQ(cairo_surface_write_to_png(image.get(), png.c_str()), CAIRO_STATUS_SUCCESS);
}

// One page of each kind (an estimate page, the chart, the yearly summary, a page of months) as
// pdftoppm draws it at 50 dots per inch, above the footer and with the date painted over,
// against its golden image. When the pages change on purpose, write new ones with
//   scripts/update-golden (or CLOSEWRITE_GOLDEN_UPDATE=1 for the cli tests alone)
// and look at tests/golden/packet_*.png before committing them.
TEST(CliPacket, EachKindOfPageMatchesItsGoldenImage) {
    if (!testing::havePoppler()) GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    CliScenario s;
    const Packet p = packet(s, "conventional.net", {"--extra", "300"});
    ASSERT_EQ(p.run.status, kCliDone) << p.run.err;
    struct Kind {
        const char* name;
        int page;
    };
    // Page numbers count from 1, as pdftoppm takes them: 3 is the buyer's second page, after the
    // seller's one, and 4 is the chart.
    for (const Kind& kind :
         {Kind{"estimate", 3}, Kind{"chart", 4}, Kind{"yearly", 5}, Kind{"monthly", 6}}) {
        SCOPED_TRACE(kind.name);
        const std::string golden =
            std::string(CLOSEWRITE_TEST_SOURCE_DIR) + "/golden/packet_" + kind.name + ".png";
        const BoxPage& page = p.pages.at(static_cast<std::size_t>(kind.page - 1));
        // Cuts the footer off the picture. A portrait page gives (792 - 18) * 50 / 72 = 537 rows
        // and the landscape chart (612 - 18) * 50 / 72 = 412, fractions dropped.
        const int height = static_cast<int>((page.height - kFooterBand) * 50 / 72);
        const std::string drawn = s.path(std::string(kind.name) + ".png");
        // The width of 1000 exceeds the widest page, 550 dots, so only the height crops. pdftoppm
        // adds ".png" to the name it is given, which is why the last 4 characters are taken off,
        // and -singlefile keeps it from adding a page number.
        const std::string command =
            "pdftoppm -png -r 50 -singlefile -f " + std::to_string(kind.page) + " -l " +
            std::to_string(kind.page) + " -x 0 -y 0 -W 1000 -H " + std::to_string(height) + " '" +
            s.path("packet.pdf") + "' '" + drawn.substr(0, drawn.size() - 4) + "'";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
        maskDates(drawn, page);
        // The copy is made after the dates are masked, so the golden image holds no date. The
        // comparison below still runs, now against the new image.
        if (testing::updatingGolden()) {
            std::filesystem::copy_file(drawn, golden,
                                       std::filesystem::copy_options::overwrite_existing);
        }
        const testing::Image expected = testing::readPng(golden);
        const testing::Image actual = testing::readPng(drawn);
        ASSERT_EQ(cairo_surface_status(expected.get()), CAIRO_STATUS_SUCCESS) << golden;
        ASSERT_EQ(cairo_surface_status(actual.get()), CAIRO_STATUS_SUCCESS);
        const int width = cairo_image_surface_get_width(actual.get());
        // The sizes must agree before the pixels are compared one by one.
        ASSERT_EQ(cairo_image_surface_get_width(expected.get()), width);
        ASSERT_EQ(cairo_image_surface_get_height(expected.get()),
                  cairo_image_surface_get_height(actual.get()));
        const long differing = testing::differingPixels(expected, actual);
        // Allows one pixel in 500 to differ, for small differences in drawing: a portrait page of
        // 425 by 537 dots may have up to 456.
        EXPECT_LE(differing, static_cast<long>(width) * height / 500)
            << differing << " pixels differ from " << golden;
    }
}

}  // namespace
}  // namespace closewrite
