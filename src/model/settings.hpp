#pragma once

#include <string>

namespace closewrite {

enum class PrinterModel { epsonLq2500, ibmProprinter, laserJet, other };

// Printer types 0, 1 and 2; any other number, as one may be typed and stored, sends no set-up.
constexpr PrinterModel printerModel(float printerType) {
    if (printerType == 0) return PrinterModel::epsonLq2500;
    if (printerType == 1) return PrinterModel::ibmProprinter;
    if (printerType == 2) return PrinterModel::laserJet;
    return PrinterModel::other;
}

// The agent's defaults, held in agent.ini. Both numbers stay as typed, because the file holds
// them so; the code decides on displayMode (console/colors.hpp) and printerModel.
struct Settings {
    float monochrome = 0;  // above 0: the monochrome colour scheme
    float printerType = 1;
    std::string agentName = "    ** ? ** ";
};

}  // namespace closewrite
