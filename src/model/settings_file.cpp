/*
 * Writes the agent's settings as one line of three fields and reads them back in the same order.
 */
#include "model/settings_file.hpp"

#include <array>

#include "base/number_text.hpp"
#include "model/field_reader.hpp"

namespace closewrite {

std::string settingsFileText(const Settings& settings) {
    return numberText(settings.monochrome) + "," + numberText(settings.printerType) + "," +
           quotedField(settings.agentName) + "\r\n";
}

std::string readSettingsText(const std::string& bytes, Settings& settings) {
    FieldReader reader(bytes);
    const std::array numbers{&settings.monochrome, &settings.printerType};
    std::string fault = readNumberFields(reader, numbers, 1, 3);
    // A fault in the numbers is reported ahead of the missing name, which keeps its old value
    // here.
    if (reader.atEnd()) return fault.empty() ? missingFields(2, 3) : fault;
    settings.agentName = reader.readText();
    return fault;
}
}  // namespace closewrite
