#pragma once

#include "screens/desk.hpp"
#include "screens/services.hpp"

namespace closewrite {

// The worksheet's print command: when the printer is ready, the choice "◄B► Buyer ◄S► Seller ◄W►
// FHA Worksheet" is read on row 23, and the whole line decides: B or b the buyer's two pages, S or
// s the seller's page, W or w the two FHA pages, each on a claim of the printer of its own;
// anything else prints nothing and claims nothing. A report printed says for a moment on row 23
// where it went. The worksheet is not changed.
void printEstimates(Desk& desk, Services& services);
// The two FHA pages on a claim of their own, after testing the printer again (the not-ready
// report when it is not ready).
void printFhaPages(Desk& desk, Services& services);

}  // namespace closewrite
