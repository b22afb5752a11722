#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.hpp"
#include "platform/printer/printer_port.hpp"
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

// A scenario whose program prints to a fake printer.
struct PrintScenario : Scenario {
    FakePrinter printer;

    PrintScenario() { program.printer = &printer; }
    Worksheet& worksheet() { return program.worksheet; }
};

}  // namespace closewrite::testing
