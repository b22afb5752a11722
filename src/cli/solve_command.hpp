#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "cli/cli_arguments.hpp"
#include "model/solve_price.hpp"
#include "model/title_rate_table.hpp"

namespace closewrite {

// solve FILE.net --net|--cash|--payment AMOUNT: the sale price that meets the goal, found on the
// saved worksheet as opened. Raises CliError (kCliBadFile) when no price meets it, naming the
// best figure a price gives and that price, and when a figure cannot be worked out. With -o the
// worksheet at the price is saved as set saves it.
PriceSolution solvedPrice(const CliArguments& line, const TitleRateTable& rates);

// The price and its goal, then the summary of the worksheet at it.
std::string solvedText(const CliArguments& line, const PriceSolution& solution);
// {"salePrice": P, "summary": {...}}.
nlohmann::ordered_json solvedJson(const PriceSolution& solution);

}  // namespace closewrite
