#pragma once

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_main.hpp"
#include "model/net_sheet_format.hpp"
#include "model/settings_file.hpp"
#include "model/title_rates_file.hpp"
#include "model/worksheet.hpp"
#include "worksheet/worksheet_scenario.hpp"

namespace closewrite::testing {

// The agent's files of the directory the commands run in: the agent's name, printer type 1 (IBM
// Proprinter), and title rates of the agent's own rather than the defaults.
inline constexpr const char* kAgentIni = "0,1,\"JANE AGENT\"\r\n";
inline constexpr const char* kTitleRates = "3.5,2.75,2.25,1.5,30,4.5,3.25,2.5,1.75\r\n";

// What the agent typed for an offer; the amounts the program works out are left at 0 in the
// file, so that only the recalculation can fill them.
inline Worksheet offerBasics() {
    Worksheet w;
    w.buyerName = "PAT BUYER";
    w.sellerName = "SAM SELLER";
    w.propertyAddress = "12 ELM STREET";
    w.interestRate = 6.5f;
    w.termYears = 30;
    w.brokeragePercentSeller = 6;
    w.surveyBuyer = 350;
    w.loanOrigPercentBuyer = 1;
    w.discountPointsSeller = 0.5f;
    w.titleModeBuyer = 1;
    w.creditReportBuyer = 55;
    w.appraisalBuyer = 450;
    w.recordingFeeBuyer = 60;
    w.deedStampRateSeller = 0.7f;
    w.noteStampRateBuyer = 0.35f;
    w.intangibleTaxRateBuyer = 0.2f;
    w.yearlyTaxesBuyer = 3600;
    w.monthlyTaxes = 300;
    w.taxEscrowBuyer = 600;
    w.yearlyInsuranceBuyer = 1320;
    w.monthlyInsurance = 110;
    w.hazardEscrowBuyer = 220;
    w.mipEscrowBuyer = 150;
    w.associationFee = 45;
    w.earnestMoney = 5000;
    w.creditTaxes = 1200;
    w.sellerCredits = 1200;
    w.firstMortgageSeller = 98000;
    w.loanBalanceSeller = 98000;
    w.otherCost1Name = "HOA LETTER";
    w.otherCost1Seller = 75;
    return w;
}

inline Worksheet conventionalOffer() {
    Worksheet w = offerBasics();
    w.loanType = "1";
    w.feeFinanced = "N";
    w.salePrice = 250000;
    w.downPayment = 50000;
    w.pmiMipVaPercentBuyer = 0.5f;
    w.brokerageSeller = 15000;
    return w;
}

// The conventional offer at another price, down payment, rate and term.
inline Worksheet conventionalLoan(float salePrice, float downPayment, float rate, float termYears) {
    Worksheet w = conventionalOffer();
    w.salePrice = salePrice;
    w.downPayment = downPayment;
    w.interestRate = rate;
    w.termYears = termYears;
    return w;
}

inline Worksheet fhaOffer() {
    Worksheet w = offerBasics();
    w.loanType = "2";
    w.feeFinanced = "Y";
    w.salePrice = 180000;
    w.fhaMipPercent = 1.75f;
    w.fhaAppraisedValue = 182500;
    w.additionalDown = 1500;
    w.interestRate = 6.25f;
    w.brokerageSeller = 10800;
    return w;
}

inline Worksheet vaOffer() {
    Worksheet w = offerBasics();
    w.loanType = "3";
    w.feeFinanced = "Y";
    w.salePrice = 300000;
    w.pmiMipVaPercentBuyer = 2.15f;
    w.interestRate = 5.875f;
    w.termYears = 25;
    w.brokerageSeller = 18000;
    return w;
}

struct LoanFixture {
    const char* loan;
    const char* file;  // the name the open dialog is given, without ".net"
    Worksheet (*make)();
};
inline const std::array<LoanFixture, 3> kLoanFixtures{{
    {"conventional", "conventional", conventionalOffer},
    {"FHA", "fha", fhaOffer},
    {"VA", "va", vaOffer},
}};

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

// A worksheet screen on a headless console and the command line, both in one directory that
// holds the agent's files and the saved worksheets of the three loans. The program has the
// settings and rates of those files, as start-up would have read them.
struct CliScenario : WorksheetScenario {
    CliScenario() {
        dir.write("agent.ini", kAgentIni);
        dir.write("PTITLE.DST", kTitleRates);
        readSettingsText(kAgentIni, program.settings);
        readTitleRatesText(kTitleRates, program.titleRates);
        for (const LoanFixture& fixture : kLoanFixtures) {
            dir.write(std::string(fixture.file) + ".net", netSheetText(fixture.make()));
        }
    }

    std::string path(const std::string& name) const { return (dir.path() / name).string(); }
    std::string worksheetPath(const LoanFixture& fixture) const {
        return path(std::string(fixture.file) + ".net");
    }

    CliRun cli(const std::vector<std::string>& arguments, const char* printerVariable = nullptr) {
        std::ostringstream out, err;
        CliRun run;
        run.status = runCliCommand(arguments, {files, printerVariable}, out, err);
        run.out = out.str();
        run.err = err.str();
        return run;
    }

    // Opens a worksheet through the file menu, then runs the keys and leaves the loop.
    void openThen(const LoanFixture& fixture, std::string_view keys) {
        run("F\rO\r" + std::string(fixture.file) + "\r" + std::string(keys));
    }
};

}  // namespace closewrite::testing
