#pragma once

#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "platform/chart/loan_chart.hpp"
#include "platform/pdf/printed_page.hpp"

namespace closewrite {

// A table for a client to read, over as many letter pages as its rows take, the column headings
// on each. Every text is UTF-8; the first column is left-aligned, the others right-aligned.
struct PacketTable {
    std::string title;               // above the table, on each of its pages
    std::vector<std::string> notes;  // under the title on its first page
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> totals;  // a last row set apart by a rule; may be empty
    std::vector<std::string> after;   // lines under the table on its last page
};

// A part of the packet: pages as a printer prints them, the chart's landscape page, or a table.
// The pages of the part name `client` in their footers.
struct PacketPart {
    std::string client;
    std::variant<std::vector<PrintedPage>, LoanChart, PacketTable> content;
};

// What the packet's footers say besides the client and the page: the property and the date.
struct PacketFooter {
    std::string address;
    std::string date;
};

inline constexpr double kLetterWidthPoints = 612;
inline constexpr double kLetterHeightPoints = 792;

// The rows of a table that each of its pages holds, in order.
std::vector<std::size_t> tablePageRows(const PacketTable& table);

// The number of pages the parts make.
std::size_t packetPageCount(const std::vector<PacketPart>& parts);

// Writes the parts as one PDF on letter paper (the chart's page landscape), each page with the
// footer "ADDRESS  CLIENT  DATE  Page i of n" in its bottom margin, below what the page holds;
// printed pages in DejaVu Sans Mono, the rest in DejaVu Sans, embedded. The target is replaced
// as replaceFile does: whole or not at all. A failure (a face not installed among them) raises
// the program's Failure. Returns the number of pages.
std::size_t writePacketPdf(const std::vector<PacketPart>& parts, const PacketFooter& footer,
                           const std::filesystem::path& target);

}  // namespace closewrite
