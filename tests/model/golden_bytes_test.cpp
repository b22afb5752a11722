// The bytes the program gives for a fixed set of worksheets: the saved files, every screen shown
// while they were typed, and the command line's JSON. They were recorded once from the program
// as it stood and must not change while the code behind them is reorganised. scripts/update-golden
// writes the files anew (only when a change of bytes is meant).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/number_text.hpp"
#include "cli/cli_fixture.hpp"
#include "model/net_sheet_format.hpp"
#include "model/worksheet_fields.hpp"
#include "support/golden_update.hpp"
#include "testing/snapshot.hpp"

namespace closewrite {
namespace {

using testing::CliScenario;

const std::filesystem::path kGoldenDir = std::filesystem::path(__FILE__).parent_path() / "golden";

std::string readGolden(const std::string& name) {
    std::ifstream in(kGoldenDir / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void expectGolden(const std::string& name, const std::string& bytes) {
    if (testing::updatingGolden()) {
        std::ofstream(kGoldenDir / name, std::ios::binary) << bytes;
        return;
    }
    ASSERT_TRUE(std::filesystem::exists(kGoldenDir / name)) << name;
    EXPECT_EQ(bytes, readGolden(name)) << name;
}

std::uint64_t fnv1a(std::string_view bytes, std::uint64_t hash = 14695981039346656037ull) {
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ull;
    }
    return hash;
}

std::string replacedAll(std::string text, const std::string& from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
    }
    return text;
}

// A screen's snapshot with today's date as a placeholder.
std::string undatedSnapshot(const Screen& screen) {
    return replacedAll(snapshot(screen), dateText(), "MM-DD-YYYY");
}

// Every frame the screen showed, by a hash of its text, colours and cursor, and the last one
// whole, so that a change shows where it is.
std::string screensText(const HeadlessTerminal& terminal) {
    std::uint64_t hash = fnv1a("");
    for (const auto& frame : terminal.frames()) hash = fnv1a(undatedSnapshot(frame.screen), hash);
    return "frames " + std::to_string(terminal.frames().size()) + " hash " + std::to_string(hash) +
           "\n" + undatedSnapshot(terminal.frames().back().screen);
}

// Worksheets typed at the screen from a new worksheet, one of each kind of loan and of each
// title answer, with detail items.
struct TypedWorksheet {
    const char* name;
    std::string keys;
};

const std::string kParties = "1\rPAT BUYER\r2\rSAM SELLER\r3\r12 ELM STREET\r";
const std::string kCosts =
    "10\r6\r0\r12\r0\r350\r13\r0.5\r0\r14\r0\r1\r21\r0\r100\r23\rHOA LETTER\r75\r0\r"
    "25\r0\r55\r28\r0\r450\r29\r300\r0\r30\r5000\r";
const std::string kRecording = "26\r25\r60\r.7\r\r\r.35\r10\r10\r\r40\r\r";
const std::string kTaxes = "18\r1200\r3600\r3\r2\r\r";

const TypedWorksheet kTyped[] = {
    {"conventional", kParties + "4\r1\r0\r0.5\r5\r250000\r6\r50000\r8\r6.5\r30\r9\rN\r" + kCosts +
                         kRecording + kTaxes + "19\rA\rS\rB\r"},
    {"fha-financed", kParties + "4\r2\r1.75\r9\rY\r5\r180000\r\t\r182500\r1500\r\x1b" +
                         "8\r6.25\r30\r" + kCosts + kRecording + kTaxes + "19\rA\rS\rB\r"},
    {"fha-cash", kParties + "4\r2\r1.75\r9\rN\r5\r180000\r\r8\r6.25\r30\r27\r0\r1.75\r" + kCosts +
                     kTaxes + "19\rM\r900\r450\r"},
    {"va", kParties + "4\r3\r0\r2.15\r9\rY\r5\r300000\r6\r0\r8\r5.875\r25\r" + kCosts + kRecording +
               "19\rA\r\r\r"},
};

TEST(GoldenBytes, WorksheetsTypedAtTheScreen) {
    for (const TypedWorksheet& typed : kTyped) {
        CliScenario s;
        s.run(typed.keys);
        expectGolden(std::string(typed.name) + ".net", netSheetText(s.w()));
        expectGolden(std::string(typed.name) + ".screens", screensText(s.terminal));
    }
}

// A worksheet with every field set, by name, so that the value of each field does not hang on
// the order of the record's members: texts with quotes, line ends and CP437 letters, spares too.
Worksheet everyFieldSet() {
    Worksheet w;
    for (const WorksheetField& field : kWorksheetFields) {
        if (field.kind == FieldKind::number) {
            numberOf(w, field) = static_cast<float>(fnv1a(field.name) % 10000000) / 100;
        } else {
            textOf(w, field) = std::string(field.name) + " \"q\"\r\n\x82\xe1";
        }
    }
    return w;
}

TEST(GoldenBytes, EveryFieldOfTheFile) {
    expectGolden("every-field.net", netSheetText(everyFieldSet()));
}

// The output with the temporary directory's path as "DIR".
std::string withoutDir(const CliScenario& s, const std::string& text) {
    return replacedAll(text, s.dir.path().string(), "DIR");
}

TEST(GoldenBytes, CommandLineJson) {
    CliScenario s;
    std::vector<std::string> compare = {"compare"};
    for (const TypedWorksheet& typed : kTyped) {
        CliScenario typing;
        typing.run(typed.keys);
        const std::string file = s.path(std::string(typed.name) + ".net");
        s.dir.write(std::string(typed.name) + ".net", netSheetText(typing.w()));
        const auto summary = s.cli({"summary", file, "--json"});
        EXPECT_EQ(summary.status, 0) << typed.name << summary.err;
        expectGolden(std::string("summary-") + typed.name + ".json", withoutDir(s, summary.out));
        compare.push_back(file);
    }
    s.dir.write("every-field.net", netSheetText(everyFieldSet()));
    const auto every = s.cli({"summary", s.path("every-field.net"), "--json"});
    expectGolden("summary-every-field.json", withoutDir(s, every.out));
    compare.push_back("--json");
    const auto compared = s.cli(compare);
    EXPECT_EQ(compared.status, 0) << compared.err;
    expectGolden("compare.json", withoutDir(s, compared.out));
}

}  // namespace
}  // namespace closewrite
