/*
 * Puts an unsaved worksheet into net-sheet text, stores it under the first free rescue name and
 * hands the line to report back to the caller. The check for changes comes first, so unchanged
 * work makes no file. A Failure on the way becomes the returned line instead of leaving
 * rescueWorksheet.
 */
#include "screens/files/worksheet_rescue.hpp"

#include <filesystem>

#include "base/cp437.hpp"
#include "base/failure.hpp"
#include "model/net_sheet_format.hpp"
#include "platform/file_system.hpp"
#include "screens/files/worksheet_changes.hpp"
#include "screens/session.hpp"

namespace closewrite {

namespace {

// Far more than anyone keeps; past it the rescue gives up rather than search on.
constexpr int kMostRescueFiles = 999;

// The worksheet's file name without its folders: the rescue file goes into the program's own.
std::string rescueStem(const std::string& fileName) {
    // rfind gives npos when there is no slash, and npos + 1 wraps to 0, so a bare name is taken
    // whole: "deals/lot7" and "lot7" both give "lot7-rescue".
    const std::string leaf = fileName.substr(fileName.rfind('/') + 1);
    return leaf.empty() ? "rescue" : leaf + "-rescue";
}

std::string shownPath(const FileSystem& files, const std::string& name) {
    std::error_code ec;
    // The error_code form reports an error without throwing and gives an empty path: the rescue
    // file exists by now, so the report then only loses the folder.
    const std::filesystem::path folder = std::filesystem::absolute(files.directory(), ec);
    return (folder.lexically_normal() / toUtf8(name)).string();
}

}  // namespace

std::string rescueWorksheet(const Session& session, const FileSystem& files) {
    try {
        if (!worksheetChanged(session)) return {};
        const std::string text = netSheetText(session.worksheet);
        const std::string stem = rescueStem(session.unchangedWorksheet->fileName);
        for (int number = 1; number <= kMostRescueFiles; ++number) {
            const std::string name =
                stem + (number == 1 ? std::string() : "-" + std::to_string(number)) + ".net";
            if (files.createFile(name, text)) {
                return "closewrite: the worksheet had not been saved; it is in " +
                       shownPath(files, name);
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
