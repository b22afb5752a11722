#pragma once

#include <string>

#include "fuzz_check.hpp"
#include "model/net_sheet_format.hpp"
#include "platform/file_system.hpp"

// The file a worksheet the command line made saves as: within the size the readers take, read
// back whole and saved the same again.
inline std::string checkedNetSheet(const closewrite::Worksheet& worksheet) {
    const std::string file = closewrite::netSheetText(worksheet);
    FUZZ_CHECK(file.size() <= closewrite::kLargestReadableFile);
    closewrite::Worksheet reread;
    FUZZ_CHECK(closewrite::readNetSheetText(file, reread).empty());
    FUZZ_CHECK(closewrite::netSheetText(reread) == file);
    return file;
}
