/*
 * Turns the settings into one line of text and back, two numbers and then the quoted agent's name,
 * and saves that line as a step. Writing and reading must keep the same order of fields.
 */
#include "setup/settings_file.hpp"

#include "base/failure.hpp"
#include "console/number_text.hpp"
#include "console/typed_number.hpp"
#include "files/field_reader.hpp"
#include "shell/program.hpp"
#include "shell/recovery.hpp"

namespace closewrite {

std::string settingsFileText(const Settings& settings) {
    return numberText(settings.monochrome) + "," + numberText(settings.printerType) + "," +
           quotedField(settings.agentName) + "\r\n";
}

// A number that does not parse leaves its setting as it was and makes the result false, but the
// fields after it are still read.
bool readSettingsText(const std::string& bytes, Settings& settings) {
    FieldReader reader(bytes);
    bool whole = true;
    try {
        for (float* number : {&settings.monochrome, &settings.printerType}) {
            const auto value = parseWholeNumber(reader.readText());
            if (value) {
                *number = *value;
            } else {
                whole = false;
            }
        }
        settings.agentName = reader.readText();
    } catch (const Failure&) {
        return false;
    }
    return whole;
}

void saveSettings(Program& program) {
    runStep(program,
            [&] { program.files.writeFile("AGENT.INI", settingsFileText(program.settings)); });
}

}  // namespace closewrite
