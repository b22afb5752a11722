#include "screens/files/worksheet_rescue.hpp"

#include <filesystem>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "model/net_sheet_format.hpp"
#include "model/recalculate.hpp"
#include "screens/program.hpp"

namespace closewrite {

namespace {

// Far more than anyone keeps; past it the rescue gives up rather than search on.
constexpr int kMostRescueFiles = 999;

// The worksheet's file name without its folders: the rescue file goes into the program's own.
std::string rescueStem(const std::string& fileName) {
    const std::string leaf = fileName.substr(fileName.rfind('/') + 1);
    return leaf.empty() ? "rescue" : leaf + "-rescue";
}

// The worksheet as its screen shows it: what the screen works out itself (the loan marks, the
// totals, ...) does not count as a change.
std::string settledText(Worksheet worksheet, const TitleRateTable& rates) {
    recalculateWorksheet(worksheet, rates, [](const Failure&) {});
    return netSheetText(worksheet);
}

std::string shownPath(const Program& program, const std::string& name) {
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::absolute(program.files.directory(), ec);
    return (folder.lexically_normal() / toUtf8(name)).string();
}

}  // namespace

std::string rescueWorksheet(const Program& program) {
    if (!program.unchangedWorksheet) return {};
    try {
        if (settledText(program.worksheet, program.titleRates) ==
            settledText(program.unchangedWorksheet->worksheet, program.titleRates)) {
            return {};
        }
        const std::string text = netSheetText(program.worksheet);
        const std::string stem = rescueStem(program.unchangedWorksheet->fileName);
        for (int number = 1; number <= kMostRescueFiles; ++number) {
            const std::string name =
                stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".net";
            if (program.files.createFile(name, text)) {
                return "closewrite: the worksheet had not been saved; it is in " +
                       shownPath(program, name);
            }
        }
        return "closewrite: the worksheet had not been saved, and every rescue file name for it "
               "is taken";
    } catch (const Failure& failure) {
        return std::string(
                   "closewrite: the worksheet had not been saved and could not be "
                   "rescued: ") +
               failure.what();
    }
}

}  // namespace closewrite
