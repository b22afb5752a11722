#include "shell/command_line.hpp"

#include <string_view>

#include "closewrite_version.hpp"

namespace closewrite {

CommandLine parseCommandLine(const std::vector<std::string>& arguments) {
    CommandLine line;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--printer" || argument.starts_with("--printer=")) {
            if (argument == "--printer") {
                line.printer = i + 1 < arguments.size() ? arguments[++i] : "";
            } else {
                line.printer = argument.substr(std::string_view("--printer=").size());
            }
            if (line.printer.empty()) {
                line.error = "--printer needs a destination (a file, or |COMMAND)";
                break;
            }
        } else if (argument == "--help" || argument == "-h") {
            line.help = true;
        } else if (argument == "--version" || argument == "-V") {
            line.version = true;
        } else if (argument == "--quiet" || argument == "-q") {
            line.quiet = true;
        } else {
            line.error = "unknown argument '" + argument + "'";
            break;
        }
    }
    return line;
}

std::string usageText(const std::string& programName) {
    std::string forms;
    for (const char* form : {"[--quiet] [--printer DEST]",
                             "report seller|buyer|fha|schedule FILE.net [--printer DEST]",
                             "summary FILE.net [...] [--json | --csv]",
                             "compare A.net B.net [...] [--json | --csv]",
                             "schedule FILE.net [--extra AMOUNT] [--csv | --json]",
                             "chart FILE.net -o OUT.svg|OUT.png|OUT.pdf [--extra AMOUNT]",
                             "new OUT.net [FIELD=VALUE ...] [--force]",
                             "set FILE.net FIELD=VALUE ... [-o OUT.net]", "export FILE.net",
                             "import FILE.json OUT.net [--force]",
                             "sweep FILE.net FIELD=FROM:TO:STEP [--json | --csv]"}) {
        forms += (forms.empty() ? "Usage: " : "       ") + programName + " " + form + "\n";
    }
    return forms +
           "\n"
           "CLOSEWRITE, the real-estate closing-cost estimator: the Sales/Purchase Worksheet,\n"
           "seller's net proceeds, buyer's cash to close, monthly payment, FHA figures and\n"
           "title insurance, full-screen in an 80x25 terminal.\n"
           "\n"
           "It keeps its files (agent.ini, PTITLE.DST, *.net) in the current directory.\n"
           "\n"
           "Options:\n"
           "  -q, --quiet     no terminal bell with the program's tones\n"
           "      --printer DEST\n"
           "                  where printed reports go: a file each report is appended to, a\n"
           "                  file ending in .pdf that each report replaces as a PDF, or\n"
           "                  |COMMAND to run through /bin/sh with each report on its input;\n"
           "                  default $CLOSEWRITE_PRINTER, else the file LPT1.PRN\n"
           "  -h, --help      show this text and exit\n"
           "  -V, --version   show the version and exit\n"
           "\n"
           "Commands for saved worksheets (no terminal needed; the settings and title rates\n"
           "of the current directory apply):\n"
           "  report REPORT FILE.net [--printer DEST]\n"
           "                  recalculate the worksheet and print a report without asking:\n"
           "                  seller (one page), buyer (two pages), fha (the two FHA pages)\n"
           "                  or schedule (the amortization schedule at the regular payment);\n"
           "                  --printer - prints it on the standard output\n"
           "  summary FILE.net [...] [--json | --csv]\n"
           "                  the figures to quote: parties, property, loan, the seller's and\n"
           "                  the buyer's results, the monthly payment, the FHA figures;\n"
           "                  --json prints one object keyed by the record's field names,\n"
           "                  --csv a header row of those names and a row a file\n"
           "  compare A.net B.net [...] [--json | --csv]\n"
           "                  the same figures side by side, with the differences from A\n"
           "  schedule FILE.net [--extra AMOUNT] [--csv | --json]\n"
           "                  the loan's schedule to the cent, month by month, with its totals;\n"
           "                  --extra pays AMOUNT more principal each month and shows the\n"
           "                  interest and the time saved; --csv or --json for other tools\n"
           "  chart FILE.net -o OUT [--extra AMOUNT]\n"
           "                  one letter-landscape page (OUT ending in .svg, .png or .pdf): the\n"
           "                  balance and interest paid by year, and each party's closing costs\n"
           "\n"
           "Commands that make or change a worksheet (FIELD is a field name as summary --json\n"
           "prints them; each FIELD=VALUE does what typing VALUE into the dialog that enters\n"
           "FIELD does, in the order given; numbers are read strictly):\n"
           "  new OUT.net [FIELD=VALUE ...] [--force]\n"
           "                  a new worksheet with the entries, saved; an existing OUT.net\n"
           "                  only with --force\n"
           "  set FILE.net FIELD=VALUE ... [-o OUT.net]\n"
           "                  the saved worksheet with the entries, saved back or to OUT.net;\n"
           "                  the title premiums take auto, none or an amount\n"
           "  export FILE.net\n"
           "                  every field of the file as one JSON object\n"
           "  import FILE.json OUT.net [--force]\n"
           "                  a worksheet from such an object, the values as they stand\n"
           "  sweep FILE.net FIELD=FROM:TO:STEP [--json | --csv]\n"
           "                  the figures of an offer for each value of one field, nothing\n"
           "                  written (at most 10000 rows)\n"
           "\n"
           "Examples:\n"
           "  closewrite new offer.net loanType=1 salePrice=305000 downPayment=15250\n"
           "  closewrite set offer.net salePrice=300000 -o counter.net\n"
           "  closewrite sweep offer.net salePrice=290000:310000:5000 --csv\n"
           "  closewrite summary *.net --csv > office.csv\n"
           "\n"
           "The schedule command works in whole cents: the payment rounded to the cent, each\n"
           "month's interest rounded to the cent, the balance ending at exactly 0.00 in the\n"
           "term's last month at the latest. The amortization screen and report schedule keep\n"
           "the original single-precision arithmetic, which drifts from it by cents a month\n"
           "and a few dollars over 30 years.\n"
           "\n"
           "Exit status: 0 done; 1 a file is missing, unreadable or damaged, or lacks what the\n"
           "report needs (a schedule or chart without a loan); 2 the command line is wrong; 3\n"
           "the destination, the chart file or the output cannot be written.\n";
}

std::string versionText() {
    return std::string("closewrite ") + CLOSEWRITE_VERSION + "\n";
}

}  // namespace closewrite
