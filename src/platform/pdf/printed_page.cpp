#include "platform/pdf/printed_page.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "base/cp437.hpp"

namespace closewrite {

namespace {

constexpr double kPica = 10.0;
constexpr double kCondensed = 16.66;
constexpr double kSixPerInch = 1.0 / 6.0;
constexpr double kEighthInch = 1.0 / 8.0;

constexpr unsigned char kEsc = 27;
constexpr unsigned char kShiftIn = 15;  // SI: condensed
constexpr unsigned char kDc2 = 18;      // cancel condensed

class StreamLayout {
  public:
    StreamLayout() { pages_.emplace_back(); }

    // The pages of the stream, each with its lines where the stream puts them, from the top of
    // the page however far down they go.
    std::vector<PrintedPage> run(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) i = step(bytes, i);
        return std::move(pages_);
    }

  private:
    // Handles the byte at i (with what belongs to it) and returns the index after it.
    std::size_t step(std::string_view bytes, std::size_t i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        switch (byte) {
            case '\r':
                column_ = 0;
                break;
            case '\n':
                line_ += spacing_;
                break;
            case '\f':
                newPage();
                break;
            case kShiftIn:
                pitch_ = kCondensed;
                break;
            case kDc2:
                pitch_ = kPica;
                break;
            case kEsc:
                return escape(bytes, i + 1);
            default:
                if (byte >= 32 && byte != 127) put(byte);
                break;
        }
        return i + 1;
    }

    // Takes the index after ESC and returns the index after the sequence. An ESC that ends the
    // stream is dropped.
    std::size_t escape(std::string_view bytes, std::size_t i) {
        if (i >= bytes.size()) return i;
        const auto command = static_cast<unsigned char>(bytes[i]);
        switch (command) {
            case '0':
                spacing_ = kEighthInch;
                return i + 1;
            case '2':
                spacing_ = kSixPerInch;
                return i + 1;
            case kShiftIn:
                pitch_ = kCondensed;
                return i + 1;
            case 'E':
            case '@':
                pitch_ = kPica;
                spacing_ = kSixPerInch;
                return i + 1;
            default:
                break;
        }
        // A parameterised sequence: ESC, a character from ! to /, a group character, then
        // values each ended by a letter (lower case goes on, upper case ends the sequence).
        if (command < '!' || command > '/' || i + 1 >= bytes.size()) return i + 1;
        // For ESC "(s16.66H" the command is '(', the group 's', the value 16.66 and the parameter
        // 'H', whose upper case ends the loop.
        std::size_t j = i + 1;
        char group = 0;
        if (std::islower(static_cast<unsigned char>(bytes[j])) || bytes[j] == '`')
            group = bytes[j++];
        while (j < bytes.size()) {
            const std::size_t start = j;
            while (j < bytes.size() && (std::isdigit(static_cast<unsigned char>(bytes[j])) ||
                                        bytes[j] == '.' || bytes[j] == '+' || bytes[j] == '-')) {
                ++j;
            }
            // The stream ended before the letter that closes the value, so the value is not
            // applied.
            if (j >= bytes.size()) return j;
            const char parameter = bytes[j++];
            // A parameter without digits reads as 0, which apply ignores.
            const double value = std::atof(std::string(bytes.substr(start, j - 1 - start)).c_str());
            apply(static_cast<char>(command), group,
                  static_cast<char>(std::toupper(static_cast<unsigned char>(parameter))), value);
            if (!std::islower(static_cast<unsigned char>(parameter))) break;
        }
        return j;
    }

    // Values must be above 0, since both spacing and pitch are used through division: "&l8D" gives
    // lines of 1/8 inch.
    void apply(char command, char group, char parameter, double value) {
        if (command == '&' && group == 'l' && parameter == 'D' && value > 0) spacing_ = 1.0 / value;
        if (command == '(' && group == 's' && parameter == 'H' && value > 0) pitch_ = value;
    }

    // The column stays, so text that overflows a page goes on at the same distance from the left
    // margin.
    void newPage() {
        pages_.emplace_back();
        line_ = 0;
    }

    void put(unsigned char byte) {
        PrintedPage& page = pages_.back();
        const bool continues = !page.runs.empty() && page.runs.back().line == line_ &&
                               page.runs.back().pitch == pitch_ && runEnd_ == column_;
        if (!continues) page.runs.push_back({column_, line_, pitch_, spacing_, {}});
        appendUtf8(page.runs.back().text, cp437ToUnicode(byte));
        column_ += 1.0 / pitch_;
        runEnd_ = column_;
    }

    std::vector<PrintedPage> pages_;
    double pitch_ = kPica;
    double spacing_ = kSixPerInch;
    double column_ = 0;  // inches from the left margin
    double line_ = 0;    // inches from the top margin
    double runEnd_ = -1;
};

// The number of characters of a run (its text is UTF-8).
std::size_t charactersOf(const PrintedRun& run) {
    return static_cast<std::size_t>(std::count_if(run.text.begin(), run.text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

bool printsSomething(const PrintedRun& run) {
    return run.text.find_first_not_of(' ') != std::string::npos;
}

// How far down and across a page's printed characters reach, and its closest line spacing.
struct Extent {
    double bottom = 0;
    double right = 0;
    double closestSpacing = 0;
};

Extent extentOf(const PrintedPage& page) {
    Extent extent;
    for (const PrintedRun& run : page.runs) {
        extent.bottom = std::max(extent.bottom, run.line + run.spacing);
        extent.right =
            std::max(extent.right, run.x + static_cast<double>(charactersOf(run)) / run.pitch);
        if (extent.closestSpacing == 0 || run.spacing < extent.closestSpacing) {
            extent.closestSpacing = run.spacing;
        }
    }
    return extent;
}

constexpr double kSlack = 1e-9;

// Puts a page of the stream on sheets: on one, its lines and characters set closer where they
// would run past the margins; on as many as it takes at its own spacing when its lines would
// have to come closer than kClosestLineSpacing.
void putOnSheets(PrintedPage page, const PaperLayout& paper, std::vector<PrintedPage>& sheets) {
    std::erase_if(page.runs, [](const PrintedRun& run) { return !printsSomething(run); });
    const Extent extent = extentOf(page);
    const double height = paper.height - paper.top - paper.bottom;
    const double width = paper.width - paper.left - paper.right;
    double down = 1;
    if (extent.bottom > height + kSlack &&
        extent.closestSpacing * height / extent.bottom >= kClosestLineSpacing - kSlack) {
        down = height / extent.bottom;
    }
    const double across =
        extent.right > width + kSlack ? std::max(kNarrowestCharacters, width / extent.right) : 1;
    for (PrintedRun& run : page.runs) {
        run.line *= down;
        run.spacing *= down;
        run.x *= across;
        run.pitch /= across;
    }
    sheets.emplace_back();
    double sheetTop = 0;  // where the sheet begins on the page
    for (PrintedRun& run : page.runs) {
        if (run.line - sheetTop + run.spacing > height + kSlack && !sheets.back().runs.empty()) {
            sheets.emplace_back();
            sheetTop = run.line;
        }
        run.line -= sheetTop;
        sheets.back().runs.push_back(std::move(run));
    }
}

}  // namespace

std::vector<PrintedPage> layOutPrinterStream(std::string_view bytes, const PaperLayout& paper) {
    std::vector<PrintedPage> sheets;
    for (PrintedPage& page : StreamLayout().run(bytes)) {
        putOnSheets(std::move(page), paper, sheets);
    }
    // The form feed that ends the last page starts none.
    while (sheets.size() > 1 && sheets.back().runs.empty()) sheets.pop_back();
    return sheets;
}

}  // namespace closewrite
