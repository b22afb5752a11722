#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/printer/printer_port.hpp"

namespace closewrite {

struct CommandPrinterLimits {
    // How long a write waits for the command to take any byte before the rest of the report is
    // dropped (reported once).
    std::chrono::milliseconds stall{10000};
    // How long the release waits for the command to finish once its input is closed. A command
    // still running then goes on on its own; its exit status is not checked. Short, so that a
    // command that never reads does not hold up the screen.
    std::chrono::milliseconds finish{1000};
    // When the printer goes (the program ends), how long commands still running are given
    // after SIGTERM before SIGKILL.
    std::chrono::milliseconds grace{1000};
    // Whether a command still running after the finish wait is ended there and then (as when
    // the printer goes) and the release raises its failure, instead of going on on its own.
    bool endUnfinished = false;
};

// A printer that is a shell command (/bin/sh -c COMMAND): each claim that sends anything runs the
// command once, and the report arrives on its standard input. Nothing of the command reaches the
// program's screen: its standard output and standard error are /dev/null, and it runs in a
// process group of its own, so the terminal's keys stay with the program. A command that ends
// without reading all of its input loses the rest of the report; its exit status tells how it
// went: anything but 0 is raised once, by the release. Nothing it started outlives the printer:
// the process groups of commands still running when the printer goes are ended (SIGTERM, then
// SIGKILL after the grace period) and their leaders reaped.
// The command is the user's own setting; nothing else is ever put on its command line.
class CommandPrinter : public PrinterPort {
  public:
    explicit CommandPrinter(std::string command, CommandPrinterLimits limits = {});
    ~CommandPrinter() override;
    CommandPrinter(const CommandPrinter&) = delete;
    CommandPrinter& operator=(const CommandPrinter&) = delete;

    // Idle when there is a command and /bin/sh can be run.
    std::uint8_t status() override;
    void claim() override;
    // Starts the command with the first bytes of a claim.
    void write(std::string_view bytes) override;
    void release() override;

  private:
    void start();
    void send(std::string_view bytes);
    void forgetFinishedGroups();
    void endGroups();

    std::string command_;
    CommandPrinterLimits limits_;
    bool claimed_ = false;
    int input_ = -1;  // the write end of the command's standard input
    pid_t child_ = -1;
    bool dropping_ = false;  // the command stopped taking input: the rest of the report is dropped
    bool reported_ = false;  // a failure of this run was raised already
    // The process groups of the commands started that may still hold processes, each named by
    // its leader's pid; the leader is reaped when it ends, the group is forgotten once empty.
    struct Group {
        pid_t id;
        bool leaderReaped;
    };
    std::vector<Group> groups_;
};

}  // namespace closewrite
