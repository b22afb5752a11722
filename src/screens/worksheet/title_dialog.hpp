#pragma once

namespace closewrite {

struct Desk;

// Item 19, title insurance: A works the owner's (seller) and lender's (buyer) premiums out from
// the rate table on the loan amount, column by column; M types both by hand; any other answer
// changes nothing. Each column remembers how its amount came about.
void titleInsuranceDialog(Desk& desk);

}  // namespace closewrite
