#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.hpp"
#include "platform/printer/printer_port.hpp"
#include "reports/printout.hpp"
#include "support/scenario.hpp"

namespace closewrite::testing {

// A printer that keeps what it is sent: every write as it came, and the claims and releases.
struct FakePrinter : PrinterPort {
    std::uint8_t statusByte = kPrinterIdleStatus;
    std::set<int> failingWrites;  // the writes (counted from 0) that fail
    bool failClaim = false;
    bool failRelease = false;

    std::vector<std::string> writes;
    std::string bytes;
    int claims = 0;
    int releases = 0;
    int attempts = 0;
    bool claimed = false;

    std::uint8_t status() override { return statusByte; }
    void claim() override {
        ++claims;
        if (failClaim) throw Failure(FailureKind::other, "claim");
        claimed = true;
    }
    void write(std::string_view data) override {
        const int attempt = attempts++;
        if (!claimed || failingWrites.contains(attempt)) throw Failure(FailureKind::other, "write");
        writes.emplace_back(data);
        bytes += data;
    }
    void release() override {
        ++releases;
        claimed = false;
        if (failRelease) throw Failure(FailureKind::other, "release");
    }
};

// A scenario whose program prints to a fake printer, with a fixed date on the reports.
struct PrintScenario : Scenario {
    FakePrinter printer;
    static constexpr const char* kDate = "03-14-2024";

    PrintScenario() { program.printer = &printer; }
    Worksheet& worksheet() { return program.worksheet; }

    // Runs a report on a claimed printout and gives back what reached the printer.
    template <typename Report>
    std::string print(Report&& report) {
        Printout out(program);
        out.date = kDate;
        out.claim();
        report(out);
        out.release();
        return printer.bytes;
    }
};

// Lines joined, each ended by CR LF.
inline std::string crlfLines(std::initializer_list<std::string_view> lines) {
    std::string out;
    for (const std::string_view line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

// The closing block as it prints with an agent's name (cut or filled to 33 characters).
inline std::string closingBlock(const std::string& agentName33) {
    const std::string at25(24, ' ');
    return crlfLines({
        at25 + "This is to further advise that the undersigned Realtor being the person procuring "
               "the sale of the real",
        at25 + "property in question represents the Seller, Is the agent of the Seller and will be "
               "paid by the Seller.",
        at25 + "Buyer acknowledges that this instrument has been read and signed before any "
               "Contract for Sale and",
        at25 + "Purchase of real estate here in question has been signed. The above costs are "
               "approximate and may not",
        at25 + "reflect Seller's escrows, Insurance, or prepayment penalties, if any. The Realtor "
               "does not warrant the",
        at25 + "accuracy of this estimate and assumes no responsibility for errors or omissions.",
        "",
        at25 + std::string(50, '_') + "   " + std::string(49, '_'),
        at25 + std::string(16, ' ') + "_ BUYER _ SELLER" + std::string(28, ' ') + agentName33,
    });
}

}  // namespace closewrite::testing
