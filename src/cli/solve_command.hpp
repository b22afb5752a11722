#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_arguments.hpp"
#include "model/solve_price.hpp"
#include "model/title_rate_table.hpp"

namespace closewrite {

// solve FILE.net --net|--cash|--payment AMOUNT [--round AMOUNT]: the sale price that meets the
// goal, among the prices the saved worksheet holds as they are (the multiples of the --round
// amount), found on the saved worksheet as opened. Raises CliError (kCliBadFile) when no price
// meets it, naming the best figure a price gives and the lowest price that gives it, and when no
// figure can be worked out. With -o the worksheet whose figures are shown is saved.
PriceSolution solvedPrice(const CliArguments& line, const TitleRateTable& rates);

// The price and its goal, then the summary of the worksheet at it.
std::string solvedText(const CliArguments& line, const PriceSolution& solution);
// {"salePrice": P, "summary": {...}}.
nlohmann::ordered_json solvedJson(const PriceSolution& solution);

}  // namespace closewrite
