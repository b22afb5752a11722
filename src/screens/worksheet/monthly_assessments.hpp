#pragma once

namespace closewrite {

struct Desk;

// Item 32: the parts of the buyer's monthly payment and the three monthly assessments
// (association, maintenance, other), which are added to the payment only. Runs one edit pass at
// once, then the EXIT/EDIT selection, and leaves with the screen cleared.
void monthlyAssessmentsScreen(Desk& desk);

}  // namespace closewrite
