#pragma once

#include <string>

#include "model/settings.hpp"

namespace closewrite {

// agent.ini: one line "monochrome,printerType,"agentName"" ended by CR LF.
std::string settingsFileText(const Settings& settings);

// Reads the fields of agent.ini into settings in order. A field that is missing, or not a number
// where one belongs, leaves that setting as it was. Gives what is wrong with the file ("field 1 is
// not a number", "it ends after 2 of its 3 fields"), or nothing when all three were read.
std::string readSettingsText(const std::string& bytes, Settings& settings);

}  // namespace closewrite
