#pragma once

#include <cstdint>
#include <string>

namespace closewrite {

// Money in whole cents.
using Cents = std::int64_t;

// Cents as dollars and cents: "-1234.05".
std::string centsText(Cents cents);

// Cents as a reader is shown them: "$1,234.05", "-$12.00".
std::string dollarsText(Cents cents);

}  // namespace closewrite
