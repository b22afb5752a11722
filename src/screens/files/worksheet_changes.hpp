#pragma once

#include <string>

namespace closewrite {

struct Session;

// Whether the worksheet has changed since it was last cleared, opened or saved: false while the
// worksheet screen is not open. What the screen works out itself (the loan marks, the totals,
// ...) does not count as a change.
bool worksheetChanged(const Session& session);

// The character of the worksheet title bar's mark cell: '*' for a changed worksheet, a blank
// otherwise.
char worksheetMark(const Session& session);

// The file the worksheet was last opened from or saved to, without ".net"; empty after clearing
// and while the worksheet screen is not open.
std::string worksheetFileName(const Session& session);

}  // namespace closewrite
