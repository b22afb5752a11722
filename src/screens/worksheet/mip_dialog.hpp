#pragma once

namespace closewrite {

struct Desk;

// Item 27, PMI/MIP/VA: the seller's and the buyer's percentages of the loan amount. For an FHA
// loan the buyer's figure is the FHA premium percentage and the FHA figures are worked out again
// at once.
void pmiMipVaDialog(Desk& desk);

}  // namespace closewrite
