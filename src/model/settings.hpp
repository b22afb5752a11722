#pragma once

#include <string>

namespace closewrite {

// The agent's defaults, held in agent.ini.
struct Settings {
    float monochrome = 0;   // above 0: the monochrome colour scheme
    float printerType = 1;  // 0 Epson LQ-2500, 1 IBM Proprinter, 2 LaserJet; others send no set-up
    std::string agentName = "    ** ? ** ";
};

}  // namespace closewrite
