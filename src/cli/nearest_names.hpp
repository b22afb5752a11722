#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace closewrite {

// The number of single-character edits (insertions, deletions, changes) that turn a into b,
// letters compared without regard to ASCII case.
std::size_t editDistance(std::string_view a, std::string_view b);

// The known names nearest to a typed one that is none of them (none for one that is): those the
// fewest edits away and those one edit further, at most `most`, none more than `mostEdits` away, in
// the order known.
std::vector<std::string_view> nearestNames(std::string_view typed,
                                           std::span<const std::string_view> known,
                                           std::size_t mostEdits, std::size_t most = 3);

// A refusal with the names to suggest: "REFUSAL (did you mean A, B or C?)", or the refusal alone
// when there are none.
std::string withSuggestions(const std::string& refusal, std::span<const std::string_view> names);

}  // namespace closewrite
