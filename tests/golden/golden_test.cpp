// Whole runs of the program compared with their stored screens, printed bytes, saved files and
// command-line outputs (see golden.hpp).
#include <sstream>

#include "cli/cli_main.hpp"
#include "golden/golden.hpp"

namespace closewrite::golden {
namespace {

const Key kEsc = Key::character('\x1b');
const Key kTab = Key::character('\t');
constexpr Millis kPastAnyPause(6000);

// ENTER typed `count` times: entries kept as they are.
std::string enters(int count) {
    return std::string(static_cast<std::size_t>(count), '\r');
}

enum class Loan { conventional, fha, va };

const char* loanName(Loan loan) {
    switch (loan) {
        case Loan::conventional:
            return "conventional";
        case Loan::fha:
            return "fha";
        case Loan::va:
            return "va";
    }
    return "";
}

// Everything of a worksheet typed from the command prompt: the names, the loan, the costs
// entered by item and in each detail screen (the first entry of each typed, the rest kept), and
// the monthly assessments. Each screen's first view is taken when `shots` is set.
void fillWorksheet(ScriptedTerminal& t, Loan loan, bool shots) {
    const auto snap = [&](const std::string& name) {
        if (shots) t.snap(name);
    };
    t.keys("1\rPat Buyer\r2\rSam Seller\r");
    switch (loan) {
        case Loan::conventional:
            t.keys("3\r12 Elm Street\r4\r1\r\r0.5\r5\r150000\r6\r15000\r8\r7.5\r30\r");
            break;
        case Loan::fha:
            // The sale price of an FHA loan opens the FHA acquisition screen: EDIT for the
            // appraisal, then EXIT.
            t.keys("3\r9 Oak Lane\r4\r2\r3.8\r5\r80000\r");
            snap("fha_screen");
            t.press(kTab).keys("\r82000\r\r").press(kTab).keys("\r");
            t.keys("8\r6.75\r30\r");
            break;
        case Loan::va:
            t.keys("3\r40 Pine Court\r4\r3\r\r2\r5\r120000\r6\r0\r8\r7\r30\r");
            break;
    }
    t.keys("10\r6\r\r12\r\r350\r14\r1\r\r19\rA\rS\rB\r25\r\r55\r28\r\r450\r30\r5000\r");
    struct Detail {
        const char* item;
        const char* shot;
        const char* first;
        int rest;  // entries kept after the first, and the ENTER that chooses EXIT
    };
    const Detail details[] = {
        {"11", "detail_legal", "150", 16 + 1},      {"15", "detail_mortgage", "90000", 3 + 1},
        {"17", "detail_inspections", "250", 7 + 1}, {"18", "detail_taxes", "2400", 3 + 1},
        {"20", "detail_insurance", "900", 3 + 1},   {"22", "detail_other_escrow", "120", 9 + 1},
        {"26", "detail_recording", "60", 9 + 1},    {"31", "detail_seller_credits", "300", 2 + 1},
    };
    for (const Detail& d : details) {
        t.keys(std::string(d.item) + "\r");
        snap(d.shot);
        t.keys(std::string(d.first) + "\r" + enters(d.rest));
    }
    t.keys("32\r");
    snap("monthly_assessments");
    t.keys("25\r10\r\r\r");
}

// A worksheet of a loan type filled in, each of its reports printed, saved as <loan>.net, and
// opened again; the printed reports are kept as <loan>_<report>_type<N>.prn.
struct WorksheetRun : ProgramRun {
    WorksheetRun(Loan loan, int printerType, bool shots) : ProgramRun(printerType) {
        const std::string suffix = "_type" + std::to_string(printerType) + ".prn";
        const std::string stem = std::string("reports/") + loanName(loan) + "_";
        const auto print = [&](const char* choice, const std::string& report, bool shot) {
            t().keys("p\r");
            if (shot) t().snap("print_dialog");
            t().keys(std::string(choice) + "\r");
            cutPrinted(stem + report + suffix);
        };
        t().keys("\r1");
        if (shots) t().snap("worksheet_banner");
        t().idle(kPastAnyPause);
        if (shots) t().snap("worksheet");
        fillWorksheet(t(), loan, shots);
        if (shots) t().snap("worksheet_" + std::string(loanName(loan)));
        print("s", "seller", shots);
        print("b", "buyer", false);
        if (loan == Loan::fha) print("w", "fha_pages", false);
        // Amortization: its menu, the schedule viewed as far as its first line (ESC, then the
        // ENTER that goes on), and the schedule printed with no key pressed meanwhile.
        t().keys("a\r");
        if (shots) t().snap("amortization");
        t().keys("A");
        if (shots) t().snap("amortization_menu");
        t().keys("V");
        if (shots) t().snap("schedule_view");
        t().press(kEsc).keys("\r").keys("AP").idle(Millis(20000));
        cutPrinted(stem + "schedule" + suffix);
        t().keys("Q");
        t().keys("/\r");
        if (shots) t().snap("calculator");
        t().keys("12.5\r*4\r");
        // New over the worksheet not yet saved asks first; ESC keeps it.
        t().keys("n\r");
        if (shots) t().snap("unsaved_question");
        t().press(kEsc);
        t().keys("f\r");
        if (shots) t().snap("file_menu");
        t().keys("s\r");
        if (shots) t().snap("save_dialog");
        t().keys(std::string(loanName(loan)) + "\r");
        t().keys("f\ro\r");
        if (shots) t().snap("open_dialog");
        t().keys(std::string(loanName(loan)) + "\r");
        if (shots) t().snap("open_dialog_retrieving");
        t().idle(kPastAnyPause);
        if (shots) t().snap("worksheet_reopened");
        t().keys("q\r");
        // The saved file in the set-up menu's viewer.
        t().keys("2");
        t().keys("2");
        if (shots) t().snap("view_files_listing");
        t().keys(std::string(loanName(loan)) + "\r");
        if (shots) t().snap("viewer");
        t().keys("\rq");
        t().keys("q");
    }
    ScriptedTerminal& t() { return terminal; }
    // Takes what the printer received so far as one stored report and empties the destination.
    void cutPrinted(const std::string& name) {
        terminal.then([this, name] {
            printedReports.emplace_back(name, printed());
            std::filesystem::remove(dir.path() / kPrinterFile);
        });
    }
    std::vector<std::pair<std::string, std::string>> printedReports;
};

TEST(GoldenScreens, StartUpMainMenuAndSetUp) {
    ProgramRun r;
    ScriptedTerminal& t = r.terminal;
    t.snap("startup").keys("\r").snap("main_menu");
    t.keys("2").snap("setup_menu");
    t.keys("1").snap("title_rate_editor").press(kEsc);
    t.keys("3").snap("setup_display_option").keys("0\r");
    t.keys("4").snap("setup_printer_option").keys("1\r");
    t.keys("5").snap("support_page_1").keys("\r").snap("support_page_2").keys("\r");
    t.snap("support_page_3").keys("\r");
    // No worksheet file yet: the listing reports it and asks for a name all the same.
    t.keys("2").snap("view_files_none").keys("q\r");
    t.keys("6").snap("setup_menu_invalid").keys("q");
    t.keys("3").snap("main_menu_invalid").keys("q");
    r.run();
    r.expectShots("screens");
}

TEST(GoldenScreens, StartUpWithoutSettings) {
    ProgramRun r(std::nullopt);
    r.terminal.snap("startup_no_settings_hint").idle(kPastAnyPause);
    r.terminal.snap("startup_no_settings").keys("\rq");
    r.run();
    r.expectShots("screens");
    EXPECT_FALSE(r.dir.has("AGENT.INI"));
}

TEST(GoldenScreens, EveryWorksheetScreen) {
    WorksheetRun r(Loan::conventional, 1, true);
    r.run();
    r.expectShots("screens");
}

// Of the other loans, the screens whose figures depend on the loan.
TEST(GoldenScreens, WhatTheOtherLoansChange) {
    for (const Loan loan : {Loan::fha, Loan::va}) {
        SCOPED_TRACE(loanName(loan));
        WorksheetRun r(loan, 1, true);
        r.run();
        r.expectShots(std::string("screens/") + loanName(loan),
                      {"fha_screen", std::string("worksheet_") + loanName(loan), "amortization",
                       "schedule_view", "viewer", "monthly_assessments"});
    }
}

// The worksheet as each of its commands leaves it, back at the command prompt: every item from 1
// to 32 with an entry of its own, the calculator, printing, the file menu's save and open, the
// amortization screen, FHA and the items an FHA loan asks otherwise, C, a text that is no
// command, the New walk-through, and Q.
TEST(GoldenScreens, AfterEachWorksheetCommand) {
    struct Command {
        const char* name;
        std::string keys;
    };
    const Command commands[] = {
        {"item_01", "1\rPat Buyer\r"},
        {"item_02", "2\rSam Seller\r"},
        {"item_03", "3\r12 Elm Street\r"},
        {"item_04", "4\r1\r\r0.5\r"},
        {"item_05", "5\r150000\r"},
        {"item_06", "6\r15000\r"},
        // A typed loan amount shows until the next command that shows the values.
        {"item_07", "7\r120000\r"},
        {"item_08", "8\r7.5\r30\r"},
        {"item_09", "9\rn\r"},
        {"item_10", "10\r6\r\r"},
        {"item_11", "11\r150\r" + enters(16 + 1)},
        {"item_12", "12\r\r350\r"},
        {"item_13", "13\r1\r\r"},
        {"item_14", "14\r1\r\r"},
        {"item_15", "15\r90000\r" + enters(3 + 1)},
        {"item_16", "16\r\r75\r"},
        {"item_17", "17\r250\r" + enters(7 + 1)},
        {"item_18", "18\r2400\r" + enters(3 + 1)},
        {"item_19", "19\rA\rS\rB\r"},
        {"item_20", "20\r900\r" + enters(3 + 1)},
        {"item_21", "21\r125\r\r"},
        {"item_22", "22\r120\r" + enters(9 + 1)},
        {"item_23", "23\rHOA TRANSFER\r\r80\r"},
        {"item_24", "24\r\r40\r\r"},
        {"item_25", "25\r\r55\r"},
        {"item_26", "26\r60\r" + enters(9 + 1)},
        {"item_27", "27\r\r\r"},
        {"item_28", "28\r\r450\r"},
        {"item_29", "29\r\r350\r"},
        {"item_30", "30\r5000\r"},
        {"item_31", "31\r300\r" + enters(2 + 1)},
        {"item_32", "32\r25\r10\r\r\r"},
        {"calculator", "/\r12.5\r*4\r"},
        // The calculator's result stays through a dialog that does not write over it.
        {"calculator_then_item_12", "12\r\r\r"},
        {"print", "p\rs\r"},
        {"file_save", "f\rs\rafter\r"},
        {"file_open", "f\ro\rafter\r"},
        {"amortize", "a\rQ"},
        {"c", "c\r"},
        {"no_command", "xyzzy\r"},
        {"fha", "fha\r\r"},
        // The items whose dialogs an FHA loan changes: the insurance percent of item 4, the FHA
        // screen after the price, the additional down payment, the percent of item 27.
        {"fha_item_04", "4\r2\r3.8\r"},
        {"fha_item_05", "5\r160000\r\r"},
        {"fha_item_06", "6\r1000\r"},
        {"fha_item_27", "27\r\r\r"},
        // The changed worksheet discarded at the question, then every entry of the walk-through
        // kept; the ENTERs left over are empty commands.
        {"new", "n\rq" + enters(150)},
    };
    ProgramRun r;
    ScriptedTerminal& t = r.terminal;
    t.keys("\r1").idle(kPastAnyPause);
    for (const Command& command : commands) {
        t.keys(command.keys).idle(kPastAnyPause).snap(std::string("after_") + command.name);
    }
    // Q asks first, as the walk-through changed the worksheet; Q again discards it.
    t.keys("q\r").idle(kPastAnyPause).snap("after_q").keys("q").idle(kPastAnyPause).keys("q");
    r.run();
    r.expectShots("screens/after_command");
}

TEST(GoldenReports, EachLoanOnEachPrinterType) {
    for (const Loan loan : {Loan::conventional, Loan::fha, Loan::va}) {
        for (const int printerType : {0, 1, 2}) {
            SCOPED_TRACE(std::string(loanName(loan)) + " type " + std::to_string(printerType));
            WorksheetRun r(loan, printerType, false);
            r.run();
            for (const auto& [name, bytes] : r.printedReports) expectStored(name, bytes, false);
            EXPECT_FALSE(r.dir.has(kPrinterFile));
            if (printerType == 1) {
                const std::string file = std::string(loanName(loan)) + ".net";
                expectStored("files/" + file, r.dir.read(file), false);
                expectStored("files/AGENT.INI", r.dir.read("AGENT.INI"), false);
            }
        }
    }
}

// The command line over the stored worksheet files: every report, the summaries and the
// comparison.
TEST(GoldenCli, ReportsSummariesAndComparison) {
    testing::TempDir dir;
    // The files are named as typed in the directory they are in, so that no temporary path
    // reaches the outputs.
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    struct Back {
        std::filesystem::path to;
        ~Back() { std::filesystem::current_path(to); }
    } back{before};
    dir.write("AGENT.INI", agentIni(2));
    dir.write("PTITLE.DST", kTitleRates);
    std::vector<std::string> files;
    for (const Loan loan : {Loan::conventional, Loan::fha, Loan::va}) {
        const std::string file = std::string(loanName(loan)) + ".net";
        dir.write(file, readBytes(dataDir() / "files" / file));
        files.push_back(file);
    }
    FileSystem agentFiles(dir.path());
    const auto command = [&](const std::vector<std::string>& arguments, const std::string& name) {
        SCOPED_TRACE(name);
        std::ostringstream out;
        std::ostringstream err;
        const int status = runCliCommand(arguments, {agentFiles, nullptr}, out, err);
        expectStored("cli/" + name,
                     "status " + std::to_string(status) + "\n" + out.str() +
                         (err.str().empty() ? "" : "stderr:\n" + err.str()),
                     true);
    };
    for (std::size_t i = 0; i < files.size(); ++i) {
        const std::string loan = loanName(static_cast<Loan>(i));
        for (const char* report : {"seller", "buyer", "fha", "schedule"}) {
            const std::string printer = "out.prn";
            command({"report", report, files[i], "--printer", printer},
                    loan + "_report_" + report + ".txt");
            expectStored("cli/" + loan + "_report_" + report + ".prn",
                         maskDates(dir.read("out.prn")), false);
            std::filesystem::remove(printer);
        }
        command({"summary", files[i]}, loan + "_summary.txt");
        command({"summary", files[i], "--json"}, loan + "_summary.json");
    }
    command({"compare", files[0], files[1], files[2]}, "compare.txt");
}

}  // namespace
}  // namespace closewrite::golden
