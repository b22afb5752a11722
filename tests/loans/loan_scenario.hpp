#pragma once

#include <string>

#include "base/cp437.hpp"
#include "model/payment.hpp"
#include "support/scenario.hpp"

namespace closewrite::testing {

// A program whose worksheet holds a loan with its payment worked out, as the worksheet leaves
// it before the amortization worksheet is opened.
struct LoanScenario : Scenario {
    LoanScenario(float loan, float rate, float years) {
        program.worksheet.loanAmount = loan;
        program.worksheet.interestRate = rate;
        program.worksheet.termYears = years;
        computePayment(program.worksheet);
        program.normalColors();
    }

    LoanScenario& type(std::string_view text) {
        terminal.type(text);
        return *this;
    }
    LoanScenario& press(const Key& k) {
        terminal.press(k);
        return *this;
    }

    // Polls that find no key. A wait passes over any that are left, so a key queued after
    // enough of them answers the next wait and is not taken by a poll before it.
    LoanScenario& idles(int polls) {
        for (int i = 0; i < polls; ++i) terminal.idle();
        return *this;
    }
    // A key that answers the next wait, however many polls come before it.
    LoanScenario& answer(const std::string& k = "\r") {
        idles(3000);
        terminal.type(k);
        return *this;
    }

    int tonesOf(int frequency) const {
        int count = 0;
        for (const ToneRecord& t : terminal.tones()) count += t.frequency == frequency;
        return count;
    }
    // The last shown frame whose row holds the text, or nullptr.
    const HeadlessTerminal::Frame* lastFrameWith(int r, const std::string& text) const {
        const auto& frames = terminal.frames();
        for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
            if (toUtf8(it->screen.rowText(r)).find(text) != std::string::npos) return &*it;
        }
        return nullptr;
    }
};

}  // namespace closewrite::testing
