#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

namespace closewrite::testing {

// The standard output of a shell command.
inline std::string commandOutput(const std::string& command) {
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string out;
    std::array<char, 4096> buffer{};
    while (pipe && std::fgets(buffer.data(), buffer.size(), pipe.get())) out += buffer.data();
    return out;
}

// Whether pdftotext and pdfinfo (poppler-utils) are there to look into PDF files.
inline bool havePoppler() {
    return commandOutput("pdftotext -v 2>&1; pdfinfo -v 2>&1").find("pdfinfo") != std::string::npos;
}

// The text of an element of pdftotext's XHTML output.
inline std::string unescaped(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool replaced = false;
        for (const auto& [entity, c] :
             {std::pair{"&apos;", '\''}, std::pair{"&quot;", '"'}, std::pair{"&lt;", '<'},
              std::pair{"&gt;", '>'}, std::pair{"&amp;", '&'}}) {
            if (text.compare(i, std::string(entity).size(), entity) == 0) {
                out += c;
                i += std::string(entity).size() - 1;
                replaced = true;
                break;
            }
        }
        if (!replaced) out += text[i];
    }
    return out;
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
inline double attribute(const std::string& line, const std::string& name) {
    const std::size_t at = line.find(" " + name + "=\"");
    return at == std::string::npos ? -1 : std::stod(line.substr(at + name.size() + 3));
}

// The word boxes of `pdftotext -bbox`, page by page.
inline std::vector<BoxPage> wordBoxes(const std::string& path) {
    std::vector<BoxPage> pages;
    std::istringstream in(commandOutput("pdftotext -bbox '" + path + "' -"));
    for (std::string line; std::getline(in, line);) {
        if (line.find("<page ") != std::string::npos) {
            pages.push_back({attribute(line, "width"), attribute(line, "height"), {}});
        } else if (line.find("<word ") != std::string::npos && !pages.empty()) {
            const std::size_t start = line.find('>') + 1;
            pages.back().words.push_back(
                {attribute(line, "xMin"), attribute(line, "yMin"), attribute(line, "xMax"),
                 attribute(line, "yMax"),
                 unescaped(line.substr(start, line.find("</word>") - start))});
        }
    }
    return pages;
}

// A word on a page: its line (counted from 0 at the top) and its left edge in points.
struct PlacedWord {
    int line = 0;
    double x = 0;
    std::string text;
    bool operator==(const PlacedWord&) const = default;
};
using PlacedPage = std::vector<PlacedWord>;

inline std::ostream& operator<<(std::ostream& out, const PlacedWord& w) {
    return out << "line " << w.line << " x " << w.x << " " << w.text;
}

// The words of a page of the PDF top to bottom and left to right, with the lines counted from
// the top (a reader's text flow may take blocks of the page in another order).
inline PlacedPage placedWords(const BoxPage& page) {
    std::vector<Word> words = page.words;
    std::stable_sort(words.begin(), words.end(), [](const Word& a, const Word& b) {
        if (std::abs(a.yMin - b.yMin) > 0.5) return a.yMin < b.yMin;
        return a.xMin < b.xMin;
    });
    PlacedPage placed;
    int line = -1;
    double lineTop = -1;
    for (const Word& w : words) {
        if (line < 0 || std::abs(w.yMin - lineTop) > 0.5) {
            ++line;
            lineTop = w.yMin;
        }
        placed.push_back({line, w.xMin, w.text});
    }
    return placed;
}

// The lines of a page top to bottom, each its words left to right, one blank apart.
inline std::vector<std::string> pageLines(const BoxPage& page) {
    std::vector<std::string> lines;
    int line = -1;
    for (const PlacedWord& word : placedWords(page)) {
        if (word.line != line) lines.emplace_back();
        line = word.line;
        lines.back() += (lines.back().empty() ? "" : " ") + word.text;
    }
    return lines;
}

}  // namespace closewrite::testing
