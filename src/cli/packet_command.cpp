/*
 * Builds one PDF for the seller, the buyer or both out of printed estimate pages, a chart and,
 * where there is a loan schedule, its yearly and monthly tables. The input checks and the
 * schedules come first, then the parts are gathered in page order in one vector, and the file is
 * written last from that vector. A failure while the pages or tables are worked out therefore
 * leaves the output untouched. Each part carries the name of the client it is for.
 */
#include "cli/packet_command.hpp"

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "base/number_text.hpp"
#include "cli/chart_command.hpp"
#include "cli/cli_error.hpp"
#include "cli/report_command.hpp"
#include "cli/saved_worksheet.hpp"
#include "model/codes.hpp"
#include "model/loan_type.hpp"
#include "reports/estimate_pages.hpp"
#include "reports/fha_pages.hpp"
#include "reports/printer_conventions.hpp"

namespace closewrite {

namespace {

// An amount in a table's cell: "1,264.14", "-12.00".
std::string amountText(Cents cents) {
    // Takes the dollar sign out wherever it stands, so a sign in front of it stays: "-$12.00"
    // becomes "-12.00". The text must hold a '$', because erase at npos throws std::out_of_range.
    std::string text = dollarsText(cents);
    text.erase(text.find('$'), 1);
    return text;
}

// Converts to UTF-8 first and then cuts the spaces at both ends; those between words stay. For "
// Ann " the first letter is at 2 and the last at 4, so 4 - 2 + 1 = 3 characters are kept. A blank
// field gives an empty string.
std::string trimmedText(const std::string& cp437) {
    const std::string text = toUtf8(cp437);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::vector<std::string> loanNotes(const LoanSchedules& s) {
    std::vector<std::string> notes{"Loan: " + loanWords(s.loan)};
    if (s.extra) notes.push_back("Extra principal each month: " + dollarsText(*s.extra));
    return notes;
}

}  // namespace

PacketTable yearlyTable(const LoanSchedules& s) {
    PacketTable table;
    table.title = "Payments by year";
    table.notes = loanNotes(s);
    table.columns = {"Year", "Payments", "Interest", "Principal", "Extra", "Balance"};
    struct Sums {
        int payments = 0;
        Cents interest = 0, principal = 0, extra = 0;
    };
    Sums year, all;
    // Kept as a reference, and walked by reference, because the last row is recognised below by
    // its address; a copied row would never match and a final part year would be lost.
    const auto& rows = s.schedule.rows;
    for (const ScheduleRow& row : rows) {
        // Each row is added to the running year and to the whole term in the same step, so the
        // totals line is the sum of the year lines to the cent.
        for (Sums* sums : {&year, &all}) {
            ++sums->payments;
            sums->interest += row.interest;
            sums->principal += row.principal;
            sums->extra += row.extra;
        }
        // A year closes at every twelfth payment and at the last one, which may leave a short
        // year. With 27 payments the lines are years 1, 2 and 3 with 12, 12 and 3 payments: (12 +
        // 11) / 12 = 1, (24 + 11) / 12 = 2 and (27 + 11) / 12 = 3 in whole numbers. The balance
        // shown is that of the closing row.
        if (row.number % 12 == 0 || &row == &rows.back()) {
            table.rows.push_back({std::to_string((row.number + 11) / 12),
                                  std::to_string(year.payments), amountText(year.interest),
                                  amountText(year.principal), amountText(year.extra),
                                  amountText(row.balance)});
            year = {};
        }
    }
    // The last cell is left blank, since balances do not add up, but it keeps the line at six
    // cells like the columns.
    table.totals = {"Total",
                    std::to_string(all.payments),
                    amountText(all.interest),
                    amountText(all.principal),
                    amountText(all.extra),
                    ""};
    table.after.push_back("Total paid: " + dollarsText(s.schedule.totals.paid));
    if (s.withoutExtra) {
        table.after.push_back(
            "Without the extra payment: " + std::to_string(s.withoutExtra->totals.payments) +
            " payments, interest " + dollarsText(s.withoutExtra->totals.interest));
        table.after.push_back("Interest saved: " + dollarsText(interestSaved(s)));
        table.after.push_back("Time saved: " + yearsAndMonths(monthsSaved(s)));
    }
    return table;
}

PacketTable monthlyTable(const LoanSchedules& s) {
    PacketTable table;
    table.title = "Payments month by month";
    table.notes = loanNotes(s);
    table.columns = {"No.", "Payment", "Interest", "Principal", "Extra", "Balance"};
    for (const ScheduleRow& row : s.schedule.rows) {
        table.rows.push_back({std::to_string(row.number), amountText(row.payment),
                              amountText(row.interest), amountText(row.principal),
                              amountText(row.extra), amountText(row.balance)});
    }
    return table;
}

void writePacket(const Worksheet& w, const std::string& fileName, const AgentSetup& setup,
                 PacketFor forWhom, std::optional<Cents> extra, const std::string& output) {
    if (isSameFile(output, fileName)) {
        throw CliError(kCliBadUsage, output + ": the packet would be written over the worksheet");
    }
    const ChartParty party = chartPartyOf(forWhom);
    const std::optional<LoanSchedules> schedules =
        chartSchedules(w, fileName, extra, party, "packet");
    const ReportSettings settings{.printer = printerModel(setup.settings.printerType),
                                  .agentName = setup.settings.agentName,
                                  .date = dateText()};
    const std::string seller = trimmedText(w.sellerName);
    const std::string buyer = trimmedText(w.buyerName);
    // Each flag excludes only the other party, so a packet for both sets the two of them.
    const bool forSeller = forWhom != PacketFor::buyer;
    const bool forBuyer = forWhom != PacketFor::seller;
    std::vector<PacketPart> parts;
    try {
        if (forSeller)
            parts.push_back({seller, layOutPrinterStream(renderSellerPage(w, settings).bytes())});
        if (forBuyer) {
            parts.push_back({buyer, layOutPrinterStream(
                                        renderBuyerPages(w, settings, buyerSubtotals(w)).bytes())});
            if (isFhaLoan(w)) {
                parts.push_back({buyer, layOutPrinterStream(renderFhaPages(w, settings).bytes())});
            }
        }
    } catch (const Failure&) {
        throw CliError(kCliBadFile, fileName +
                                        ": the estimates cannot be worked out; nothing was "
                                        "written");
    }
    // Chart and schedule pages appear once even in a packet for both, and then carry the buyer's
    // name.
    const std::string client = forBuyer ? buyer : seller;
    parts.push_back({client, loanChartOf(w, fileName, schedules, party)});
    if (schedules) {
        parts.push_back({client, yearlyTable(*schedules)});
        parts.push_back({client, monthlyTable(*schedules)});
    }
    try {
        writePacketPdf(parts, {trimmedText(w.propertyAddress), settings.date}, output);
    } catch (const Failure& failure) {
        // The reason may already start with the output's name; it is cut off here so that the
        // message names the file once.
        std::string reason = failure.what();
        if (reason.starts_with(output + ": ")) reason.erase(0, output.size() + 2);
        throw CliError(kCliNotWritten, output + ": the packet cannot be written (" + reason + ")");
    }
}

}  // namespace closewrite
