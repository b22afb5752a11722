#pragma once

#include <string>

#include "model/title_rate_table.hpp"

namespace closewrite {

// PTITLE.DST: the nine rates on one line, buyer bands 1-4, binder fee, owner bands 1-4, CR LF.
std::string titleRatesFileText(const TitleRateTable& rates);

// Reads the numbers of PTITLE.DST in order into rates; a missing or unreadable number leaves
// that rate as it was. Gives what is wrong with the file ("field 3 holds a number too large",
// "it ends after 8 of its 9 fields"), or nothing when all nine were read.
std::string readTitleRatesText(const std::string& bytes, TitleRateTable& rates);

}  // namespace closewrite
