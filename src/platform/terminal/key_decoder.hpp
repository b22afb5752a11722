#pragma once

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "console/keys.hpp"
#include "console/terminal_io.hpp"

namespace closewrite {

// Turns the bytes a terminal sends into the keys of the PC keyboard. It does no I/O: the caller
// feeds it bytes with the time they arrived, tells it when time has passed, and takes keys.
//
// - Cursor, editing and function keys arrive as CSI (ESC [) or SS3 (ESC O) sequences in the
//   xterm, VT220, rxvt and Linux console dialects; modifier parameters (ESC [1;5A) are ignored,
//   so Ctrl+Up is Up. Sequences it does not know are swallowed whole.
// - ESC alone is the key ESC once nothing has followed it for kEscTimeout.
// - Alt+key (ESC followed at once by a byte): Alt with a letter or a digit gives the PC's Alt
//   scan code (Alt+A is scan 30, Alt+1 is scan 120); Alt with any other printable character is
//   dropped, as those keys mean nothing to the PC either. ESC followed at once by a control byte
//   is taken as two keys (ESC typed quickly before ENTER, TAB or BACKSPACE).
// - DEL and BS are BACKSPACE; CR and LF are ENTER, and an LF arriving with the CR before it is
//   the same ENTER. Other control bytes come through as they are, except NUL, which is dropped
//   because the PC's keyboard never sends it alone.
// - UTF-8 characters become the CP437 byte that shows them; characters CP437 lacks are dropped.
class KeyDecoder {
  public:
    // How long a lone ESC, or an unfinished sequence, waits for the bytes that would continue it.
    static constexpr Millis kEscTimeout{25};
    // A sequence longer than this is garbage and is dropped.
    static constexpr std::size_t kMaxSequence = 32;

    void feed(unsigned char byte, Millis at);
    void feed(std::string_view bytes, Millis at);
    // Resolves whatever is pending whose time is up at `now`.
    void advance(Millis now);
    // When the pending bytes must be resolved by a call to advance; nullopt when nothing waits.
    std::optional<Millis> deadline() const;

    bool hasKey() const { return !keys_.empty(); }
    std::optional<Key> next();

  private:
    enum class State { ground, escape, csi, ss3, linuxFunction, mouse, utf8 };

    void ground(unsigned char byte, Millis at);
    void escape(unsigned char byte, Millis at);
    void sequence(unsigned char byte, Millis at);
    void utf8(unsigned char byte, Millis at);
    void finishCsi(unsigned char final);
    void finishSs3(unsigned char final);
    void startUtf8(unsigned char lead, bool drop);
    void emit(Key k) { keys_.push_back(k); }
    void emitScan(unsigned char scan) { keys_.push_back(Key::extended(scan)); }
    void reset() {
        state_ = State::ground;
        params_.clear();
        overlong_ = false;
    }

    State state_ = State::ground;
    Millis lastByte_{0};
    // The parameter and intermediate bytes of the sequence being read.
    std::string params_;
    bool overlong_ = false;
    // Bytes of X10 mouse report still to swallow.
    int mouseBytesLeft_ = 0;
    // The UTF-8 character being read; dropped when it followed an ESC (Alt with a non-ASCII key).
    char32_t codePoint_ = 0;
    int utf8Left_ = 0;
    bool utf8Drop_ = false;
    // The time of a CR just read, so that an LF with it is not a second ENTER.
    std::optional<Millis> lastCr_;
    std::deque<Key> keys_;
};

}  // namespace closewrite
