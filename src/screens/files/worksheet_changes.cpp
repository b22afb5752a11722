#include "screens/files/worksheet_changes.hpp"

#include "base/failure.hpp"
#include "model/net_sheet_format.hpp"
#include "model/payment.hpp"
#include "model/recalculate.hpp"
#include "screens/session.hpp"

namespace closewrite {

namespace {

// The worksheet as its screen shows it, as the file would hold it.
std::string settledText(Worksheet worksheet, const TitleRateTable& rates) {
    recalculateWorksheet(worksheet, rates, [](const Failure&) {});
    // The payment as the screen keeps it, also for a file that holds an earlier loan's.
    try {
        settlePayment(worksheet);
    } catch (const Failure&) {
    }
    return netSheetText(worksheet);
}

}  // namespace

bool worksheetChanged(const Session& session) {
    if (!session.unchangedWorksheet) return false;
    // Both sides use the current title rates, so new rates alone are no change.
    return settledText(session.worksheet, session.titleRates) !=
           settledText(session.unchangedWorksheet->worksheet, session.titleRates);
}

char worksheetMark(const Session& session) {
    return worksheetChanged(session) ? '*' : ' ';
}

std::string worksheetFileName(const Session& session) {
    return session.unchangedWorksheet ? session.unchangedWorksheet->fileName : std::string();
}

}  // namespace closewrite
