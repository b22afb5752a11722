// Bad input to the commands for saved worksheets: one line on stderr naming the problem, the
// exit status of its kind, nothing on stdout and nothing at the printer destination.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "cli/cli_error.hpp"
#include "cli_fixture.hpp"

namespace closewrite {
namespace {

using testing::CliScenario;

// The text of a file with one of its lines (counted from 1) replaced.
std::string withLine(const std::string& text, int number, const std::string& line) {
    std::size_t start = 0;
    for (int i = 1; i < number; ++i) start = text.find("\r\n", start) + 2;
    // The search stops in front of the line's own "\r\n", and the tail copied from there brings
    // that ending along, so the replacement is given without one. Precondition: the text has at
    // least this many lines, each ended by "\r\n"; a bare "\n" does not count as a line end here.
    const std::size_t end = text.find("\r\n", start);
    return text.substr(0, start) + line + text.substr(end);
}

// The text of a file cut after a number of its lines.
std::string firstLines(const std::string& text, int count) {
    std::size_t end = 0;
    for (int i = 0; i < count; ++i) end = text.find("\r\n", end) + 2;
    return text.substr(0, end);
}

// Puts a worksheet changed in memory into the scenario's directory as a file. It goes through
// netSheetText, so a row using it starts from a file in the program's own format and the failure
// it expects comes from the figures, not from damaged text.
void writeWorksheet(CliScenario& s, const std::string& name, const Worksheet& w) {
    s.dir.write(name, netSheetText(w));
}

// One row of the table: what to prepare, what to run and what must come back. The rows hold no
// real path, because each one runs in a scenario directory that does not exist until the test
// makes it.
struct BadInput {
    // Printed when a check fails, since the rows share one test and the line number of the check
    // would not tell them apart.
    const char* name;
    // Runs in the new scenario before its directory is listed, so whatever it writes, links or
    // removes belongs to the state that the command must leave as it was.
    std::function<void(CliScenario&)> setUp;
    std::vector<std::string> arguments;  // "@" before a name: the file in the scenario's directory
    // Trouble with an input file or with its figures gives kCliBadFile, a printer destination that
    // fails gives kCliNotWritten, and a wrong command line gives kCliBadUsage. Two neighbours
    // differ: an output that is the file being read is bad usage, while an output that is there
    // already and lacks --force is a bad file.
    int status;
    std::string message;  // after "closewrite: "; "@" stands for the scenario's directory + "/"
};

// Turns a row's text into what the command gets or prints. Each "@" is replaced wherever it
// stands, not just at the front, because a message can name two files: "@va: ... (did you mean
// @va.net?)" needs the directory twice. A row therefore cannot hold an "@" meant as itself.
std::string inDir(const CliScenario& s, const std::string& text) {
    std::string out;
    // Both branches have to be strings for the conditional to have one type, hence the string of
    // one character for c.
    for (const char c : text) out += c == '@' ? s.dir.path().string() + "/" : std::string(1, c);
    return out;
}

// For the rows that need no more than the scenario's own files. The test calls setUp without
// asking whether it is set, and calling an empty std::function would throw, so such rows name this
// function instead of leaving the field out.
void nothing(CliScenario&) {}

// The rows are grouped by what is wrong: the worksheet file, what a report needs of it, the
// agent's files, the destination, the command line, and outputs that clash with files there
// already. A new row needs a message that is complete after "closewrite: ", as the test compares
// the whole of stderr.
const std::vector<BadInput>& badInputs() {
    // Static, so the table is built on the first call and the returned reference stays good after
    // the function ends.
    static const std::vector<BadInput> cases{
        // The worksheet files.
        {"missing file",
         nothing,
         {"summary", "@missing.net"},
         kCliBadFile,
         "@missing.net: No such file or directory"},
        // A name as the screen's dialogs would take it points to the file it means.
        {"worksheet named without its ending",
         nothing,
         {"report", "seller", "@va", "--printer", "@out.prn"},
         kCliBadFile,
         "@va: No such file or directory (did you mean @va.net?)"},
        {"worksheet named in another case",
         nothing,
         {"set", "@FHA.NET", "salePrice=1"},
         kCliBadFile,
         "@FHA.NET: No such file or directory (did you mean @fha.net?)"},
        {"worksheet named in another case without its ending",
         [](CliScenario& s) { s.dir.write("Va", "not a worksheet"); },
         {"summary", "@VA"},
         kCliBadFile,
         "@VA: No such file or directory (did you mean @Va or @va.net?)"},
        {"worksheet whose name means no file",
         [](CliScenario& s) { std::filesystem::create_directory(s.dir.path() / "fha2.net"); },
         {"export", "@fha2"},
         kCliBadFile,
         "@fha2: No such file or directory"},
        {"folder",
         [](CliScenario& s) { std::filesystem::create_directory(s.dir.path() / "d.net"); },
         {"report", "seller", "@d.net", "--printer", "@out.prn"},
         kCliBadFile,
         "@d.net: is a folder"},
        {"pipe",
         [](CliScenario& s) { ::mkfifo((s.dir.path() / "p.net").c_str(), 0600); },
         {"summary", "@p.net"},
         kCliBadFile,
         "@p.net: is not a regular file"},
        {"empty file",
         [](CliScenario& s) { s.dir.write("e.net", ""); },
         {"summary", "@e.net"},
         kCliBadFile,
         "@e.net: is empty, not a worksheet file"},
        {"cut short",
         [](CliScenario& s) { s.dir.write("c.net", firstLines(s.dir.read("va.net"), 5)); },
         {"report", "buyer", "@c.net", "--printer", "@out.prn"},
         kCliBadFile,
         "@c.net: damaged worksheet file: line 6 is incomplete (and 11 more lines)"},
        {"number too large",
         [](CliScenario& s) {
             s.dir.write("n.net", withLine(s.dir.read("va.net"), 5, "0,0,0,1E+39,0,0,0,0,0"));
         },
         {"summary", "@n.net", "--json"},
         kCliBadFile,
         "@n.net: damaged worksheet file: line 5 holds a number too large"},
        {"too large",
         [](CliScenario& s) { s.dir.write("big.net", std::string(2 << 20, ',')); },
         {"summary", "@big.net"},
         kCliBadFile,
         "@big.net: is too large (over 1 MB)"},
        {"one of the compared missing",
         nothing,
         {"compare", "@conventional.net", "@gone.net", "@va.net", "--json"},
         kCliBadFile,
         "@gone.net: No such file or directory"},
        {"figures that cannot be worked out",
         [](CliScenario& s) {
             // Both amounts fit a float, whose limit is about 3.4e38, so the file itself can be
             // read. The price less the down payment is 3e38 + 3e38 = 6e38, which does not fit,
             // and so the failure comes from working out the figures.
             Worksheet w = testing::conventionalOffer();
             w.salePrice = 3e38f;
             w.downPayment = -3e38f;
             writeWorksheet(s, "o.net", w);
         },
         {"summary", "@o.net"},
         kCliBadFile,
         "@o.net: a figure cannot be worked out (result does not fit a single)"},
        // What the report needs.
        {"fha report of a conventional loan",
         nothing,
         {"report", "fha", "@conventional.net", "--printer", "@out.prn"},
         kCliBadFile,
         "@conventional.net: the fha report is for an FHA loan, not a conventional loan"},
        {"schedule without a loan",
         [](CliScenario& s) {
             // Paying the whole price down leaves 0 to borrow. The rate and the term stay as in
             // the conventional offer, so the amount alone is what makes the schedule impossible.
             Worksheet w = testing::conventionalOffer();
             w.downPayment = w.salePrice;
             writeWorksheet(s, "cash.net", w);
         },
         {"report", "schedule", "@cash.net", "--printer", "@out.prn"},
         kCliBadFile,
         "@cash.net: no loan to amortize (the loan amount, rate and term must be above 0)"},
        {"schedule of an endless term",
         [](CliScenario& s) {
             // The limit in the message is 999 years. The amount and the rate stay valid, so the
             // row reaches the check of the term instead of stopping at "no loan to amortize".
             Worksheet w = testing::conventionalOffer();
             w.termYears = 5000;
             writeWorksheet(s, "long.net", w);
         },
         {"report", "schedule", "@long.net", "--printer", "@out.prn"},
         kCliBadFile,
         "@long.net: the term is longer than 999 years"},
        // The agent's files.
        {"agent.ini unreadable",
         [](CliScenario& s) {
             // The good file has to go first: the folder that takes its place differs from it in
             // case alone, and on a file system that minds case both could stand side by side. The
             // message names the file as agent.ini and then, in brackets, the entry really found.
             std::filesystem::remove(s.dir.path() / "agent.ini");
             std::filesystem::create_directory(s.dir.path() / "AGENT.INI");
         },
         {"summary", "@va.net"},
         kCliBadFile,
         "agent.ini: cannot be read (@AGENT.INI: is a folder)"},
        {"PTITLE.DST unreadable",
         [](CliScenario& s) {
             // The same swap for the title rates, with the case turned the other way: the usual
             // name is in capitals and the folder in small letters. The report must stop here even
             // though the worksheet it was given is good.
             std::filesystem::remove(s.dir.path() / "PTITLE.DST");
             std::filesystem::create_directory(s.dir.path() / "ptitle.dst");
         },
         {"report", "seller", "@va.net", "--printer", "@out.prn"},
         kCliBadFile,
         "PTITLE.DST: cannot be read (@ptitle.dst: is a folder)"},
        {"agent.ini with a text for a number",
         [](CliScenario& s) { s.dir.write("agent.ini", "abc,2,\"x\"\r\n"); },
         {"summary", "@va.net"},
         kCliBadFile,
         "agent.ini: damaged settings file: field 1 is not a number"},
        {"agent.ini without the name",
         [](CliScenario& s) { s.dir.write("agent.ini", "1,2"); },
         {"report", "seller", "@va.net", "--printer", "@out.prn"},
         kCliBadFile,
         "agent.ini: damaged settings file: it ends after 2 of its 3 fields"},
        {"agent.ini with a number too large",
         [](CliScenario& s) { s.dir.write("agent.ini", "0,1E39,\"x\"\r\n"); },
         {"compare", "@va.net", "@fha.net"},
         kCliBadFile,
         "agent.ini: damaged settings file: field 2 holds a number too large"},
        {"PTITLE.DST cut short",
         [](CliScenario& s) { s.dir.write("PTITLE.DST", "3,2.5,2.5,1.5,25,4,3,2\r\n"); },
         {"summary", "@fha.net", "--json"},
         kCliBadFile,
         "PTITLE.DST: damaged title rates file: it ends after 8 of its 9 fields"},
        {"PTITLE.DST with a damaged rate",
         [](CliScenario& s) { s.dir.write("PTITLE.DST", "3,2.5,x,1.5,25,4,3,2,1.5\r\n"); },
         {"report", "buyer", "@va.net", "--printer", "@out.prn"},
         kCliBadFile,
         "PTITLE.DST: damaged title rates file: field 3 is not a number"},
        {"PTITLE.DST with a rate too large",
         [](CliScenario& s) { s.dir.write("PTITLE.DST", "3,2.5,2.5,1.5,25,4,3,2,-1E39\r\n"); },
         {"summary", "@va.net"},
         kCliBadFile,
         "PTITLE.DST: damaged title rates file: field 9 holds a number too large"},
        {"PTITLE.DST empty",
         [](CliScenario& s) { s.dir.write("PTITLE.DST", ""); },
         {"summary", "@va.net"},
         kCliBadFile,
         "PTITLE.DST: damaged title rates file: it ends after 0 of its 9 fields"},
        // The destination.
        {"destination in a missing folder",
         nothing,
         {"report", "seller", "@va.net", "--printer", "@no/out.prn"},
         kCliNotWritten,
         "@no/out.prn: the printer destination cannot be written"},
        {"PDF in a missing folder",
         nothing,
         {"report", "buyer", "@va.net", "--printer", "@no/out.pdf"},
         kCliNotWritten,
         "@no/out.pdf: the printer destination cannot be written"},
        {"destination a folder",
         [](CliScenario& s) { std::filesystem::create_directory(s.dir.path() / "out.prn"); },
         {"report", "seller", "@va.net", "--printer", "@out.prn"},
         kCliNotWritten,
         "@out.prn: the printer destination cannot be written"},
        {"destination the worksheet itself",
         nothing,
         {"report", "seller", "@va.net", "--printer", "@./va.net"},
         kCliBadUsage,
         "@./va.net: the printer destination is the worksheet file"},
        {"destination named as the worksheet",
         nothing,
         {"report", "buyer", "@fha.net", "--printer", "@fha.net"},
         kCliBadUsage,
         "@fha.net: the printer destination is the worksheet file"},
        {"command that fails",
         nothing,
         {"report", "seller", "@va.net", "--printer", "|cat > /dev/null; exit 4"},
         kCliNotWritten,
         "|cat > /dev/null; exit 4: printer command: exited with status 4"},
        // The command line.
        {"unknown report",
         nothing,
         {"report", "closing", "@va.net"},
         kCliBadUsage,
         "unknown report 'closing': seller, buyer, fha or schedule (see closewrite --help)"},
        {"no report",
         nothing,
         {"report"},
         kCliBadUsage,
         "report needs a report: seller, buyer, fha or schedule (see closewrite --help)"},
        {"report without a file",
         nothing,
         {"report", "seller"},
         kCliBadUsage,
         "report needs a worksheet file (see closewrite --help)"},
        {"summary both as CSV and as JSON",
         nothing,
         {"summary", "@va.net", "@fha.net", "--csv", "--json"},
         kCliBadUsage,
         "summary takes --csv or --json, not both (see closewrite --help)"},
        {"compare of one file",
         nothing,
         {"compare", "@va.net", "--json"},
         kCliBadUsage,
         "compare needs at least two worksheet files (see closewrite --help)"},
        {"help as a command",
         nothing,
         {"help"},
         kCliBadUsage,
         "unknown command 'help' (did you mean --help?) (see closewrite --help)"},
        {"version as a command",
         nothing,
         {"version", "@va.net"},
         kCliBadUsage,
         "unknown command 'version' (did you mean --version?) (see closewrite --help)"},
        {"words people use for the payoff fields",
         nothing,
         {"set", "@va.net", "payoff=98000"},
         kCliBadUsage,
         "no field is named payoff (did you mean firstMortgageSeller or secondMortgageSeller?)"},
        {"unknown option",
         nothing,
         {"summary", "@va.net", "--extra", "5"},
         kCliBadUsage,
         "unknown option '--extra' for summary (see closewrite --help)"},
        {"option that looks like a number",
         nothing,
         {"summary", "@va.net", "-5"},
         kCliBadUsage,
         "unknown option '-5' for summary (see closewrite --help)"},
        {"JSON report",
         nothing,
         {"report", "seller", "@va.net", "--json"},
         kCliBadUsage,
         "unknown option '--json' for report (see closewrite --help)"},
        {"printer of a summary",
         nothing,
         {"summary", "@va.net", "--printer", "x.prn"},
         kCliBadUsage,
         "unknown option '--printer' for summary (see closewrite --help)"},
        {"printer without a destination",
         nothing,
         {"report", "seller", "@va.net", "--printer"},
         kCliBadUsage,
         "--printer needs a destination (a file, a .pdf file or |COMMAND) (see closewrite --help)"},
        {"empty printer",
         nothing,
         {"report", "seller", "@va.net", "--printer="},
         kCliBadUsage,
         "--printer needs a destination (a file, a .pdf file or |COMMAND) (see closewrite --help)"},
        {"empty printer before the file",
         nothing,
         {"report", "seller", "--printer=", "@va.net"},
         kCliBadUsage,
         "--printer needs a destination (a file, a .pdf file or |COMMAND) (see closewrite --help)"},
        {"empty extra amount before the file",
         nothing,
         {"schedule", "--extra=", "@va.net"},
         kCliBadUsage,
         "--extra needs an amount in dollars, such as 150 or 150.25, not '' (see closewrite "
         "--help)"},
        {"empty output before the entries",
         nothing,
         {"set", "@va.net", "-o", "", "salePrice=1"},
         kCliBadUsage,
         "-o needs a worksheet file to write (see closewrite --help)"},
        // Outputs that are the file being read, links followed, and outputs there already.
        {"chart to a link to its worksheet",
         [](CliScenario& s) { std::filesystem::create_symlink("va.net", s.dir.path() / "c.svg"); },
         {"chart", "@va.net", "-o", "@c.svg"},
         kCliBadUsage,
         "@c.svg: is the file being read (@va.net); writing it would spoil it, so nothing was "
         "written"},
        {"chart over its worksheet",
         [](CliScenario& s) { s.dir.write("offer.pdf", s.dir.read("va.net")); },
         {"chart", "@offer.pdf", "-o", "@offer.pdf"},
         kCliBadUsage,
         "@offer.pdf: is the file being read (@offer.pdf); writing it would spoil it, so nothing "
         "was written"},
        {"set to a second name of its worksheet",
         [](CliScenario& s) {
             // A hard link is a second name for the same file and, unlike a symbolic link, has no
             // target to follow. Comparing paths would see two different files, so this row needs
             // a check of the files' identity. The --force on its command line shows that forcing
             // does not lift the refusal.
             std::filesystem::create_hard_link(s.dir.path() / "va.net", s.dir.path() / "v2.net");
         },
         {"set", "@va.net", "salePrice=1", "-o", "@v2.net", "--force"},
         kCliBadUsage,
         "@v2.net: is the file being read (@va.net); writing it would spoil it, so nothing was "
         "written"},
        {"set to a worksheet there already",
         nothing,
         {"set", "@va.net", "salePrice=1", "-o", "@fha.net"},
         kCliBadFile,
         "@fha.net: is there already (--force replaces it)"},
        {"import over its JSON",
         [](CliScenario& s) { s.dir.write("in.json", "{}"); },
         {"import", "@in.json", "@in.json", "--force"},
         kCliBadUsage,
         "@in.json: is the file being read (@in.json); writing it would spoil it, so nothing was "
         "written"},
        {"import to an empty name",
         [](CliScenario& s) { s.dir.write("in.json", "{}"); },
         {"import", "@in.json", ""},
         kCliBadUsage,
         "import needs a JSON file and the worksheet file to make (see closewrite --help)"},
    };
    return cases;
}

// Takes each row through the same steps: prepare a scenario, note what its directory holds, run
// the command, then compare status, stderr, stdout and directory. The checks are EXPECTs, so one
// failing row does not hide the rows after it.
TEST(CliBadInput, OneLineOnStderrAStatusOfItsKindAndNothingLeftBehind) {
    for (const BadInput& c : badInputs()) {
        // New for each row, because some rows remove or replace the agent's files and the next row
        // counts on finding them whole.
        CliScenario s;
        c.setUp(s);
        // Taken after setUp and before the command. Any earlier, the files that setUp makes would
        // look like something the command left behind.
        const std::string before = s.dir.listing();
        std::vector<std::string> arguments;
        for (const std::string& a : c.arguments) arguments.push_back(inDir(s, a));
        const testing::CliRun run = s.cli(arguments);
        EXPECT_EQ(run.status, c.status) << c.name;
        // Compares the whole text, so a second line, a missing line end or a changed word fails as
        // surely as a wrong reason.
        EXPECT_EQ(run.err, "closewrite: " + inDir(s, c.message) + "\n") << c.name;
        EXPECT_EQ(run.out, "") << c.name;
        EXPECT_EQ(s.dir.listing(), before) << c.name;  // no destination, no stray file
    }
}

// Covers reasons that come from the operating system when a file is opened. The words after the
// path are the system's own text for the error.
TEST(CliBadInput, AnUnreadableFileIsNamed) {
    CliScenario s;
    const std::string worksheet = s.worksheetPath(testing::kLoanFixtures[0]);
    struct Case {
        std::string path;
        const char* reason;
    };
    // A name under a regular file fails for every user, root included.
    std::vector<Case> cases = {{worksheet + "/inside.net", "Not a directory"}};
    // Root can read a file whatever its mode, so as root the second case would find no error and
    // is left out.
    if (::geteuid() != 0) {
        ::chmod(worksheet.c_str(), 0);
        // Taking the mode away does not disturb the case above: a path that goes on below a
        // regular file fails for being no directory, whatever that file's permissions are.
        cases.push_back({worksheet, "Permission denied"});
    }
    for (const Case& c : cases) {
        const testing::CliRun run = s.cli({"summary", c.path});
        EXPECT_EQ(run.status, kCliBadFile) << c.path;
        EXPECT_EQ(run.err, "closewrite: " + c.path + ": " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// Calls runCliCommand directly rather than through the scenario, in order to hand it an output
// stream that cannot take anything.
TEST(CliBadInput, AnOutputThatCannotBeWrittenIsReported) {
    CliScenario s;
    // A stream without a buffer is bad from the start, so whatever is written to it fails. It
    // stands for a full disk or a closed pipe without needing either.
    std::ostream closed(nullptr);
    std::ostringstream err;
    const int status = runCliCommand({"summary", s.worksheetPath(testing::kLoanFixtures[0])},
                                     {s.files, nullptr}, closed, err);
    // The same status as for a printer destination that fails: the worksheet was good and the
    // result had nowhere to go.
    EXPECT_EQ(status, kCliNotWritten);
    EXPECT_EQ(err.str(), "closewrite: the standard output cannot be written\n");
}

// A command's help is its own, whatever else the line holds before "--".
TEST(CliBadInput, HelpIsNoError) {
    // Each row is a command line and the beginning of the help it must print. Several would be
    // errors without the help option: "--extra x" is no amount, "-o" has no file after it and
    // "--bogus" is unknown. Help has to be recognised before any of these is judged.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"report", "--help"},
         "Usage: closewrite report seller|buyer|fha|schedule FILE.net [--printer DEST]\n"},
        {{"summary", "-h", "--csv"}, "Usage: closewrite summary FILE.net [...] [--json | --csv]\n"},
        {{"compare", "x.net", "--help"},
         "Usage: closewrite compare A.net B.net [...] [--json | --csv]\n"},
        {{"chart", "--extra", "x", "-h"},
         "Usage: closewrite chart FILE.net -o OUT.svg|OUT.png|OUT.pdf [--for PARTY]\n"
         "                        [--extra AMOUNT]\n"},
        {{"set", "-h", "-o"},
         "Usage: closewrite set FILE.net FIELD=VALUE ... [-o OUT.net] [--force] [--diff]\n"},
        {{"sweep", "--bogus", "--help"},
         "Usage: closewrite sweep FILE.net FIELD=FROM:TO:STEP [--json | --csv]\n"},
        {{"--help", "--bogus"}, "Usage: closewrite [--quiet] [--printer DEST]\n"},
        {{"--help", "export"}, "Usage: closewrite export FILE.net\n"},
    };
    for (const auto& [arguments, usage] : cases) {
        CliScenario s;
        const testing::CliRun run = s.cli(arguments);
        EXPECT_EQ(run.status, kCliDone) << usage;
        // Only the beginning is compared, so the explanations after the usage lines can be
        // reworded without touching this test.
        EXPECT_TRUE(run.out.starts_with(usage)) << run.out;
        EXPECT_EQ(run.err, "");
    }
    // After "--" it is a file.
    CliScenario s;
    // The second "--help" is now an ordinary name that no file has, and so the result is a missing
    // file with kCliBadFile instead of the help with kCliDone.
    const testing::CliRun run = s.cli({"summary", "--", "--help"});
    EXPECT_EQ(run.status, kCliBadFile);
    EXPECT_EQ(run.err, "closewrite: --help: No such file or directory\n");
}

}  // namespace
}  // namespace closewrite
