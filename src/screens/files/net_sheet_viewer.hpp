#pragma once

namespace closewrite {

struct Desk;
class FileSystem;

// Set-up choice 2: lists the net-sheet files, reads the one named into the worksheet and shows
// it on the worksheet screen with a summary of the totals, then waits for a key. On every way
// out (Q, a missing file, the key after the summary) the main worksheet fields are cleared again;
// the details, rate, term, FHA and monthly figures, names of the detail lines and most spare
// fields keep what was read. The caller redraws its own screen.
void viewNetSheet(Desk& desk, FileSystem& files);

}  // namespace closewrite
