/*
 * Lists the net-sheet files on the screen, asks for a name and reads the chosen file into the
 * worksheet. The typed name is kept in desk.netFileName, from which the read builds the file name,
 * so the prompt has to come first. An extension the user typed is taken off before the standard
 * one is added, so it is never doubled for a name such as smith.net.
 */
#include "screens/files/net_sheet_files.hpp"

#include <algorithm>
#include <string_view>

#include "base/cp437.hpp"
#include "model/net_sheet_format.hpp"
#include "screens/desk.hpp"
#include "screens/recovery.hpp"

namespace closewrite {

namespace {

constexpr std::size_t kCellWidth = 18;
constexpr std::size_t kLineWidth = 80;
constexpr int kListingRow = 3;
constexpr int kLastListingRow = 22;  // row 23 holds the prompt

std::string padded(std::string text, std::size_t width) {
    if (text.size() < width) text.resize(width, ' ');
    return text;
}

// A name in as many whole cells as it needs (at most as fit on a line), so the grid stays.
std::string cell(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string extension = dot == std::string::npos ? "" : name.substr(dot);
    // HOUSE.net takes 8 + 4 columns and 6 blanks, exactly one cell of 18. A base of 12 characters
    // gives 12 + 4 + 6 = 22, rounded up to two cells, 36 columns.
    const std::string text = padded(padded(base, 8) + extension, 12) + std::string(6, ' ');
    const std::size_t cells =
        std::min((text.size() + kCellWidth - 1) / kCellWidth, kLineWidth / kCellWidth);
    return padded(text, cells * kCellWidth).substr(0, cells * kCellWidth);
}

}  // namespace

std::vector<std::string> netSheetListingLines(const DirectoryListing& listing, int maxCellLines) {
    std::vector<std::string> lines{listing.path.substr(0, kLineWidth)};
    std::string line;
    int cellLines = 0;
    for (const std::string& name : listing.names) {
        const std::string next = cell(name);
        if (!line.empty() && line.size() + next.size() > kLineWidth) {
            // A line is counted only when the next name does not fit on it. Past the limit the
            // loop stops with the count one above it, so the test after the loop drops the line in
            // hand too, and the remaining names are left out of the listing.
            if (++cellLines > maxCellLines) break;
            lines.push_back(line);
            line.clear();
        }
        line += next;
    }
    if (!line.empty() && cellLines < maxCellLines) lines.push_back(line);
    lines.push_back(std::to_string(listing.freeBytes) + " Bytes free");
    return lines;
}

void showNetSheetListing(Ui& ui, FileSystem& files) {
    Console& console = ui.console;
    ui.normalColors();
    console.cls();
    console.printAt(1, 30, "NET SHEET FILE NAMES");
    runStep(ui, [&] {
        const DirectoryListing listing = files.list("*.net");
        // The directory line and the free-space line take two of the rows.
        const int cellRows = kLastListingRow - kListingRow + 1 - 2;
        console.locate(kListingRow, 1);
        for (const std::string& line : netSheetListingLines(listing, cellRows)) {
            console.printLine(line);
        }
    });
}

void askNetFileName(Desk& desk) {
    Console& console = desk.console;
    const std::string blanks(50, ' ');
    console.locate(23, 20, false);
    console.print(blanks);
    console.locate(23, 20);
    console.print(cp437("        Enter File Name ◄Q► Quit "));
    console.showCursor(true);
    desk.netFileName = console.readLine();
    console.locate(23, 20, false);
    console.print(blanks);
}

// Only the bare letter quits: a file of that name can still be reached by typing q.net.
bool isQuitAnswer(const std::string& typed) {
    return typed == "Q" || typed == "q";
}

// Both smith.NET and smith give smith. A bare .net is kept as typed, since taking the extension
// off would leave nothing.
std::string netSheetName(const std::string& typedName) {
    constexpr std::string_view extension = ".net";
    if (typedName.size() <= extension.size()) return typedName;
    const std::size_t stem = typedName.size() - extension.size();
    if (upperCase(std::string_view(typedName).substr(stem)) != upperCase(extension)) {
        return typedName;
    }
    return typedName.substr(0, stem);
}

std::string netSheetFileName(const std::string& typedName) {
    return netSheetName(typedName) + ".net";
}

// A failed read returns before the worksheet is touched. After that the text is read straight into
// it and the faults are reported one by one, even for a file cut short, so the caller must act on
// the result.
NetSheetRead readNetSheetFile(Desk& desk, FileSystem& files, std::string* read) {
    std::string bytes;
    if (!runStep(desk, [&] {
            bytes =
                files.readSettledFile(netSheetFileName(desk.netFileName),
                                      [](const std::string& b) { return !netSheetCutShort(b); });
        })) {
        return NetSheetRead::failed;
    }
    const std::vector<NetSheetFault> faults = readNetSheetText(bytes, desk.worksheet);
    for (const NetSheetFault& fault : faults) reportFailure(desk, fault.kind);
    if (read != nullptr) *read = std::move(bytes);
    return netSheetCutShort(faults) ? NetSheetRead::cutShort : NetSheetRead::whole;
}

}  // namespace closewrite
