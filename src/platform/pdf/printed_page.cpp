/*
 * Turns a printer byte stream into pages of positioned text runs, by simulating a print head. One
 * pass walks the bytes: each step either moves the head, changes the pitch or line spacing, or
 * prints a character at the current position. Those settings and the position carry over from byte
 * to byte and from page to page, so the bytes must be taken in order. Sequences that are unknown
 * or cut short change nothing, and no input raises a failure of its own.
 */
#include "platform/pdf/printed_page.hpp"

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
    explicit StreamLayout(const PaperLayout& paper) : paper_(paper) { pages_.emplace_back(); }

    // Takes the pages out of the object, so one object lays out one stream. Trailing pages without
    // runs go, so a closing form feed adds no blank sheet; blank pages between printed ones stay,
    // and empty input still gives one page.
    std::vector<PrintedPage> run(std::string_view bytes) {
        for (std::size_t i = 0; i < bytes.size();) i = step(bytes, i);
        while (pages_.size() > 1 && pages_.back().runs.empty()) pages_.pop_back();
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
        // The whole line must fit. With the default paper 10.5 inches are printable, so 63 lines
        // at 6 per inch fit and the 64th opens a page. The 1e-9 absorbs the rounding that builds
        // up as spacings are added. The check waits for a character, so line feeds alone open no
        // page.
        if (line_ + spacing_ > paper_.height - paper_.top - paper_.bottom + 1e-9) newPage();
        PrintedPage& page = pages_.back();
        // Exact comparison works because runEnd_ is a copy of column_, which differs once a
        // carriage return has moved the head. Overprinted text thus gets a run of its own.
        const bool continues = !page.runs.empty() && page.runs.back().line == line_ &&
                               page.runs.back().pitch == pitch_ && runEnd_ == column_;
        if (!continues) page.runs.push_back({column_, line_, pitch_, spacing_, {}});
        appendUtf8(page.runs.back().text, cp437ToUnicode(byte));
        column_ += 1.0 / pitch_;
        runEnd_ = column_;
    }

    PaperLayout paper_;
    std::vector<PrintedPage> pages_;
    double pitch_ = kPica;
    double spacing_ = kSixPerInch;
    double column_ = 0;  // inches from the left margin
    double line_ = 0;    // inches from the top margin
    double runEnd_ = -1;
};

}  // namespace

std::vector<PrintedPage> layOutPrinterStream(std::string_view bytes, const PaperLayout& paper) {
    return StreamLayout(paper).run(bytes);
}

}  // namespace closewrite
