#pragma once

#include <optional>

#include "model/title_rate_table.hpp"

namespace closewrite {

// The rate column of the table: the owner's policy (seller) or the lender's policy (buyer).
enum class TitleColumn { owner, buyer };

// The banded title insurance premium on an amount: the amount rounded to whole hundreds (halves
// to even), each band charging its rate per $1000 on the part above its lower limit plus the
// binder fee and every lower band in full. The band is chosen by the unrounded amount. No value
// at $10,000,000 or more; a negative amount falls in the first band.
std::optional<float> titlePremium(float amount, TitleColumn column, const TitleRateTable& rates);

}  // namespace closewrite
