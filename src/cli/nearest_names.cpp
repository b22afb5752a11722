/*
 * Finds the known names closest to a mistyped one and words them as a suggestion. nearestNames
 * measures each name with editDistance, and withSuggestions adds its result to a refusal.
 */
#include "cli/nearest_names.hpp"

#include <algorithm>
#include <cctype>
#include <utility>

namespace closewrite {

std::size_t editDistance(std::string_view a, std::string_view b) {
    // One row of the edit table is enough: row[j] holds the distance from the part of a read so
    // far to the first j characters of b. It starts with j insertions from nothing.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, because the next column needs it as its diagonal.
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::vector<std::string_view> nearestNames(std::string_view typed,
                                           std::span<const std::string_view> known,
                                           std::size_t mostEdits, std::size_t most) {
    // A name that is known, only not where it was given, has nothing nearer.
    if (std::find(known.begin(), known.end(), typed) != known.end()) return {};
    std::vector<std::pair<std::size_t, std::string_view>> near;
    for (const std::string_view name : known) {
        const std::size_t edits = editDistance(typed, name);
        if (edits <= mostEdits) near.emplace_back(edits, name);
    }
    // The stable sort keeps names of equal distance in the order known.
    std::stable_sort(near.begin(), near.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string_view> names;
    for (std::size_t i = 0; i < near.size() && names.size() < most; ++i) {
        // With distances 1, 2 and 3 the last is dropped, even when mostEdits and most would allow
        // it.
        if (near[i].first > near.front().first + 1) break;
        names.push_back(near[i].second);
    }
    return names;
}

std::string withSuggestions(const std::string& refusal, std::span<const std::string_view> names) {
    if (names.empty()) return refusal;
    std::string text = refusal + " (did you mean ";
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
        text += names[i];
    }
    return text + "?)";
}

}  // namespace closewrite
