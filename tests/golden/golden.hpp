#pragma once

// Stored outputs of whole scripted runs: the program is started from its start-up box exactly as
// main starts it, fed a key script on a virtual clock, and its screens, printed bytes, saved files
// and command-line outputs are compared byte for byte with tests/golden/data. Only the program's
// outermost entry points are used here, so the comparison holds while everything beneath moves.
//
// After a deliberate change of behaviour, rewrite the stored data with scripts/update-golden
// (which sets CLOSEWRITE_GOLDEN_UPDATE=1) and review the diff before committing it.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp437.hpp"
#include "console/console.hpp"
#include "console/screen.hpp"
#include "console/terminal_io.hpp"
#include "platform/file_system.hpp"
#include "platform/printer/printer_destination.hpp"
#include "screens/program.hpp"
#include "shell/main_menu.hpp"
#include "support/golden_update.hpp"
#include "support/temp_dir.hpp"

namespace closewrite::golden {

inline std::filesystem::path dataDir() {
    return CLOSEWRITE_GOLDEN_DATA;
}

inline bool updating() {
    return testing::updatingGolden();
}

inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Bytes as readable text for a failure message: printable ASCII as is, everything else as \xNN,
// a new line after each LF.
inline std::string escaped(std::string_view bytes) {
    std::string out;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7f && b != '\\') {
            out += c;
        } else {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02x", b);
            out += hex;
            if (b == '\n') out += '\n';
        }
    }
    return out;
}

// Compares bytes with the stored file data/<name>, or stores them when updating. `readable`
// says the bytes are text made for reading (a screen), so a mismatch shows them whole, ready to
// paste; raw bytes are shown escaped from the line of the first difference on.
inline void expectStored(const std::string& name, const std::string& bytes, bool readable) {
    const std::filesystem::path path = dataDir() / name;
    if (updating()) {
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return;
    }
    if (!std::filesystem::exists(path)) {
        ADD_FAILURE() << "no stored " << name << " (run scripts/update-golden); it would hold:\n"
                      << (readable ? bytes : escaped(bytes));
        return;
    }
    const std::string stored = readBytes(path);
    if (stored == bytes) return;
    std::size_t at = 0;
    while (at < stored.size() && at < bytes.size() && stored[at] == bytes[at]) ++at;
    const std::size_t line = std::count(bytes.begin(), bytes.begin() + static_cast<long>(at), '\n');
    std::string message = "differs from the stored " + name + " at byte " + std::to_string(at) +
                          " (line " + std::to_string(line + 1) + "; stored " +
                          std::to_string(stored.size()) + " bytes, now " +
                          std::to_string(bytes.size()) + ")\n";
    if (readable) {
        message += "now:\n" + bytes;
    } else {
        const std::size_t from = bytes.rfind('\n', at == 0 ? 0 : at - 1);
        const std::size_t start = from == std::string::npos ? 0 : from + 1;
        message +=
            "now, from that line on:\n" + escaped(std::string_view(bytes).substr(start, 2000));
        message += "\nstored, from that line on:\n" +
                   escaped(std::string_view(stored).substr(std::min(start, stored.size()), 2000));
    }
    ADD_FAILURE() << message;
}

// The dates a run of today can print (MM-DD-YYYY), from yesterday to tomorrow, so that a run
// across midnight masks as well.
inline std::vector<std::string> datesNearToday() {
    std::vector<std::string> dates;
    const auto now = std::chrono::system_clock::now();
    for (const int day : {-1, 0, 1}) {
        const std::time_t t =
            std::chrono::system_clock::to_time_t(now + std::chrono::hours(24 * day));
        std::tm local{};
        localtime_r(&t, &local);
        char text[16];
        std::strftime(text, sizeof text, "%m-%d-%Y", &local);
        dates.emplace_back(text);
    }
    return dates;
}

// Today's date, wherever the program printed or showed it, becomes "MM-DD-YYYY".
inline std::string maskDates(std::string bytes) {
    for (const std::string& date : datesNearToday()) {
        for (std::size_t at = bytes.find(date); at != std::string::npos;
             at = bytes.find(date, at)) {
            bytes.replace(at, date.size(), "MM-DD-YYYY");
        }
    }
    return bytes;
}

// The whole screen as text: a heading with the cursor, a legend of the colour pairs (fg/bg, the
// PC's palette numbers) by letter in the order they first appear, and each row twice: its
// characters, then the letter of each cell's colours.
inline std::string screenText(const Screen& screen) {
    std::map<std::pair<int, int>, char> letters;
    std::string legend;
    std::string rows;
    for (int row = 1; row <= Screen::kRows; ++row) {
        std::string colours;
        for (int col = 1; col <= Screen::kCols; ++col) {
            const Cell& cell = screen.at(row, col);
            const std::pair<int, int> pair{cell.fg, cell.bg};
            auto found = letters.find(pair);
            if (found == letters.end()) {
                const char letter = static_cast<char>(
                    letters.size() < 26 ? 'A' + letters.size() : 'a' + (letters.size() - 26));
                found = letters.emplace(pair, letter).first;
                legend += std::string(legend.empty() ? "" : " ") + letter + "=" +
                          std::to_string(pair.first) + "/" + std::to_string(pair.second);
            }
            colours += found->second;
        }
        char label[8];
        std::snprintf(label, sizeof label, "%2d", row);
        rows += std::string(label) + " |" + toUtf8(screen.rowText(row)) + "|\n";
        rows += "   |" + colours + "|\n";
    }
    std::string cursor =
        "cursor " + std::to_string(screen.cursorRow()) + "," + std::to_string(screen.cursorCol()) +
        " " + (screen.cursorVisible() ? (screen.cursorBlock() ? "block" : "underline") : "hidden");
    return cursor + "\ncolours " + legend + "\n" + rows;
}

// Raised when the program asks for a key the script does not hold, so that no run can hang.
class ScriptRanOut : public std::runtime_error {
  public:
    ScriptRanOut() : std::runtime_error("the key script ran out") {}
};

// A terminal for a scripted run: keys come from the script, time is virtual, and a mark in the
// script takes the screen as last shown when the program asks for the key after it.
class ScriptedTerminal : public KeySource, public Clock, public Display {
  public:
    ScriptedTerminal& keys(std::string_view text) {
        for (const char c : text) {
            script_.push_back({Step::press, Key::character(c), Millis(0), {}});
        }
        return *this;
    }
    ScriptedTerminal& press(const Key& k) {
        script_.push_back({Step::press, k, Millis(0), {}});
        return *this;
    }
    // Time passes with no key pressed (a pause runs out, a printout finds no ESC).
    ScriptedTerminal& idle(Millis duration) {
        script_.push_back({Step::pause, {}, duration, {}});
        return *this;
    }
    ScriptedTerminal& snap(std::string name) {
        return then([this, name = std::move(name)] {
            if (!shown_) throw std::logic_error("a screen taken before anything was shown");
            shots_.emplace_back(name, *shown_);
        });
    }
    // Something done between two keys: when the program asks for the key after it.
    ScriptedTerminal& then(std::function<void()> action) {
        script_.push_back({Step::mark, {}, Millis(0), std::move(action)});
        return *this;
    }

    std::optional<Key> nextKey(Millis timeout) override {
        while (!script_.empty() && script_.front().kind == Step::mark) {
            const auto action = std::move(script_.front().action);
            script_.pop_front();
            action();
        }
        if (script_.empty()) {
            if (timeout < Millis(0) || ++emptyPolls_ > 100000) throw ScriptRanOut();
            now_ += timeout == Millis(0) ? Millis(1) : timeout;
            return std::nullopt;
        }
        Step& step = script_.front();
        if (step.kind == Step::pause) {
            const Millis passes = timeout < Millis(0) ? step.wait : std::min(timeout, step.wait);
            now_ += timeout == Millis(0) ? Millis(1) : passes;
            step.wait -= timeout == Millis(0) ? Millis(1) : passes;
            if (step.wait <= Millis(0)) script_.pop_front();
            if (timeout < Millis(0)) return nextKey(timeout);
            return std::nullopt;
        }
        Key k = std::move(step.key);
        script_.pop_front();
        return k;
    }
    Millis now() override { return now_; }
    void sleepFor(Millis duration) override { now_ += duration; }
    void show(const Screen& screen) override { shown_ = screen; }
    void tone(int, int) override {}

    std::size_t stepsLeft() const { return script_.size(); }
    const std::optional<Screen>& shown() const { return shown_; }
    const std::vector<std::pair<std::string, Screen>>& shots() const { return shots_; }

  private:
    struct Step {
        enum Kind { press, pause, mark } kind;
        Key key;
        Millis wait;
        std::function<void()> action;
    };
    std::deque<Step> script_;
    Millis now_{0};
    std::optional<Screen> shown_;
    std::vector<std::pair<std::string, Screen>> shots_;
    int emptyPolls_ = 0;
};

// The agent's files of every run: colour display, the printer type asked for, an agent's name,
// and title rates of the agent's own.
inline std::string agentIni(int printerType) {
    return "0," + std::to_string(printerType) + ",\"Pat Agent\"\r\n";
}
inline constexpr const char* kTitleRates = "3,2.5,2.5,1.5,25,4,3,2,1.5\r\n";
inline constexpr const char* kPrinterFile = "LPT1.PRN";

// One run of the whole program in a fresh directory, started as main starts it, with the
// printer destination a file in that directory.
struct ProgramRun {
    testing::TempDir dir;
    ScriptedTerminal terminal;

    explicit ProgramRun(std::optional<int> printerType = 1) {
        if (printerType) dir.write("AGENT.INI", agentIni(*printerType));
        dir.write("PTITLE.DST", kTitleRates);
    }

    // Runs the program until it ends; the script must be used up exactly.
    void run() {
        FileSystem files(dir.path());
        const std::string destination = (dir.path() / kPrinterFile).string();
        const auto printer = makePrinterPort(destination);
        Console console(terminal, terminal, terminal);
        Program program(console, files);
        program.printer = printer.get();
        program.printerDestination = destination;
        try {
            EXPECT_EQ(runProgram(program), 0);
        } catch (const ScriptRanOut&) {
            ADD_FAILURE() << "the script ran out; the program waits at:\n"
                          << (terminal.shown() ? screenText(*terminal.shown()) : "");
        }
        EXPECT_EQ(terminal.stepsLeft(), 0u)
            << "the program ended with script left; last screen:\n"
            << (terminal.shown() ? screenText(*terminal.shown()) : "");
    }

    // What the printer destination received, dates masked.
    std::string printed() const { return maskDates(dir.read(kPrinterFile)); }

    // A screen as stored: dates masked, and the parts that differ from one machine to the
    // next (the run's directory, the free space a listing shows) put in words.
    std::string masked(const Screen& screen) const {
        std::string text = maskDates(screenText(screen));
        // The directory's name is padded to its own length, so that the rows keep their width
        // whatever the length of the temporary folder's name.
        const std::string path = dir.path().string();
        std::string dirWord = "[dir]";
        dirWord.resize(std::max(dirWord.size(), path.size()), ' ');
        for (std::size_t at = text.find(path); at != std::string::npos; at = text.find(path, at)) {
            text.replace(at, path.size(), dirWord);
        }
        const std::string freeBytes = " Bytes free";
        for (std::size_t at = text.find(freeBytes); at != std::string::npos;
             at = text.find(freeBytes, at + 1)) {
            std::size_t digits = at;
            while (digits > 0 && std::isdigit(static_cast<unsigned char>(text[digits - 1])))
                --digits;
            text.replace(digits, at - digits, "[free]");
            at = digits + 6;
        }
        return text;
    }

    // The screens taken, or of them only those named.
    void expectShots(const std::string& folder, const std::vector<std::string>& only = {}) const {
        for (const auto& [name, screen] : terminal.shots()) {
            if (!only.empty() && std::find(only.begin(), only.end(), name) == only.end()) continue;
            SCOPED_TRACE(name);
            expectStored(folder + "/" + name + ".txt", masked(screen), true);
        }
    }
};

}  // namespace closewrite::golden
