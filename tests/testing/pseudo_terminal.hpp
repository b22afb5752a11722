#pragma once

#include <termios.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "console/terminal_io.hpp"

namespace closewrite {

// A pseudo-terminal for trying the terminal backend without a person at a terminal: a program
// draws on the slave side as on a real terminal, and the master side reads what it sent and
// types keys at it. Used by the tests and the benchmark.
class PseudoTerminal {
  public:
    PseudoTerminal(int rows, int cols);
    PseudoTerminal(const PseudoTerminal&) = delete;
    PseudoTerminal& operator=(const PseudoTerminal&) = delete;
    ~PseudoTerminal();

    int masterFd() const { return master_; }
    int slaveFd() const { return slave_; }
    const std::string& slaveName() const { return slaveName_; }
    // Streams on the slave side, for curses (they stay open as long as this object).
    std::FILE* slaveIn() const { return in_; }
    std::FILE* slaveOut() const { return out_; }

    void resize(int rows, int cols);
    // Types bytes at the slave.
    void type(std::string_view bytes);
    // What the slave side has sent, read until nothing more comes for `quiet`.
    std::string drain(Millis quiet = Millis(30));
    termios modes() const;
    // Closes the master side: the slave side is hung up.
    void hangUp();

  private:
    int master_ = -1;
    int slave_ = -1;
    std::string slaveName_;
    std::FILE* in_ = nullptr;
    std::FILE* out_ = nullptr;
};

}  // namespace closewrite
