#include "platform/terminal/key_decoder.hpp"

#include <array>
#include <charconv>

#include "base/cp437.hpp"

namespace closewrite {
namespace {

constexpr unsigned char kEsc = 27;
constexpr unsigned char kShiftTabScan = 15;
constexpr unsigned char kF11Scan = 133;
constexpr unsigned char kF12Scan = 134;
constexpr unsigned char kAltDigitScan = 120;  // Alt+1 to Alt+9 are 120 to 128, Alt+0 is 129

// The PC scan codes of the letter keys, a to z, which the keyboard reports with Alt.
constexpr std::array<unsigned char, 26> kLetterScan = {30, 48, 46, 32, 18, 33, 34, 35, 23,
                                                       36, 37, 38, 50, 49, 24, 25, 16, 19,
                                                       31, 20, 22, 47, 17, 45, 21, 44};

std::optional<unsigned char> altScan(unsigned char byte) {
    if (byte >= 'a' && byte <= 'z') return kLetterScan[byte - 'a'];
    if (byte >= 'A' && byte <= 'Z') return kLetterScan[byte - 'A'];
    if (byte >= '1' && byte <= '9') return static_cast<unsigned char>(kAltDigitScan + byte - '1');
    if (byte == '0') return static_cast<unsigned char>(kAltDigitScan + 9);
    return std::nullopt;
}

// The key of a final letter shared by CSI and SS3 sequences (ESC [ A, ESC O A, ESC [1;5A).
std::optional<unsigned char> letterKey(unsigned char final) {
    switch (final) {
        case 'A':
        case 'a':
            return key::scan::up;
        case 'B':
        case 'b':
            return key::scan::down;
        case 'C':
        case 'c':
            return key::scan::right;
        case 'D':
        case 'd':
            return key::scan::left;
        case 'H':
            return key::scan::home;
        case 'F':
            return key::scan::end;
        case 'P':
            return key::scan::f1;
        case 'Q':
            return key::scan::f1 + 1;
        case 'R':
            return key::scan::f1 + 2;
        case 'S':
            return key::scan::f1 + 3;
        default:
            return std::nullopt;
    }
}

// The key of a numbered sequence, ESC [ n ~ (rxvt ends modified keys with ^, $ or @ instead).
std::optional<unsigned char> numberedKey(int number) {
    switch (number) {
        case 1:
        case 7:
            return key::scan::home;
        case 2:
            return key::scan::insert;
        case 3:
            return key::scan::del;
        case 4:
        case 8:
            return key::scan::end;
        case 5:
            return key::scan::pageUp;
        case 6:
            return key::scan::pageDown;
        case 11:
        case 12:
        case 13:
        case 14:
        case 15:
            return static_cast<unsigned char>(key::scan::f1 + number - 11);
        case 17:
        case 18:
        case 19:
        case 20:
        case 21:
            return static_cast<unsigned char>(key::scan::f1 + 5 + number - 17);
        case 23:
            return kF11Scan;
        case 24:
            return kF12Scan;
        default:
            return std::nullopt;
    }
}

// The first parameter of a sequence; nullopt when there is none or it is not a plain number.
std::optional<int> firstParameter(std::string_view params) {
    const std::string_view first = params.substr(0, params.find(';'));
    int value = 0;
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), value);
    if (error != std::errc() || end != first.data() + first.size()) return std::nullopt;
    return value;
}

bool isFinal(unsigned char byte) {
    return (byte >= 0x40 && byte <= 0x7E) || byte == '$';
}

}  // namespace

void KeyDecoder::feed(std::string_view bytes, Millis at) {
    for (const char c : bytes) feed(static_cast<unsigned char>(c), at);
}

void KeyDecoder::feed(unsigned char byte, Millis at) {
    advance(at);
    const bool secondHalfOfCrLf =
        byte == '\n' && state_ == State::ground && lastCr_ && at - *lastCr_ < kEscTimeout;
    lastCr_.reset();
    if (secondHalfOfCrLf) return;
    switch (state_) {
        case State::ground:
            ground(byte, at);
            break;
        case State::escape:
            escape(byte, at);
            break;
        case State::csi:
        case State::ss3:
        case State::linuxFunction:
        case State::mouse:
            sequence(byte, at);
            break;
        case State::utf8:
            utf8(byte, at);
            break;
    }
    lastByte_ = at;
}

void KeyDecoder::advance(Millis now) {
    const auto due = deadline();
    if (!due || now < *due) return;
    if (state_ == State::escape) emit(Key::character(static_cast<char>(kEsc)));
    // ESC O alone is Alt+O, not the start of a sequence.
    if (state_ == State::ss3 && params_.empty()) emitScan(*altScan('O'));
    reset();
}

std::optional<Millis> KeyDecoder::deadline() const {
    if (state_ == State::ground) return std::nullopt;
    return lastByte_ + kEscTimeout;
}

std::optional<Key> KeyDecoder::next() {
    if (keys_.empty()) return std::nullopt;
    const Key k = keys_.front();
    keys_.pop_front();
    return k;
}

void KeyDecoder::ground(unsigned char byte, Millis at) {
    switch (byte) {
        case 0:
            return;
        case kEsc:
            state_ = State::escape;
            return;
        case 127:
        case key::backspace:
            emit(Key::character(key::backspace));
            return;
        case '\r':
            lastCr_ = at;
            emit(Key::character(key::enter));
            return;
        case '\n':
            emit(Key::character(key::enter));
            return;
        default:
            break;
    }
    if (byte < 0x80) {
        emit(Key::character(static_cast<char>(byte)));
    } else {
        startUtf8(byte, false);
    }
}

void KeyDecoder::escape(unsigned char byte, Millis at) {
    state_ = State::ground;
    if (byte == '[') {
        state_ = State::csi;
    } else if (byte == 'O') {
        state_ = State::ss3;
    } else if (byte == kEsc || byte < 0x20 || byte == 127) {
        // ESC typed just before another control key: both keys count.
        emit(Key::character(static_cast<char>(kEsc)));
        ground(byte, at);
    } else if (byte < 0x80) {
        if (const auto scan = altScan(byte)) emitScan(*scan);
    } else {
        startUtf8(byte, true);
    }
}

void KeyDecoder::sequence(unsigned char byte, Millis at) {
    if (state_ == State::mouse) {
        if (--mouseBytesLeft_ == 0) reset();
        return;
    }
    if (byte < 0x20 || byte >= 0x7F) {
        // A control byte breaks off the sequence; the byte itself is a key (or a new ESC).
        reset();
        ground(byte, at);
        return;
    }
    if (state_ == State::linuxFunction) {
        if (byte >= 'A' && byte <= 'E')
            emitScan(static_cast<unsigned char>(key::scan::f1 + byte - 'A'));
        reset();
        return;
    }
    if (state_ == State::csi && params_.empty() && byte == '[') {
        state_ = State::linuxFunction;
        return;
    }
    if (isFinal(byte)) {
        if (state_ == State::csi) {
            finishCsi(byte);
        } else {
            finishSs3(byte);
        }
        return;
    }
    if (params_.size() < kMaxSequence) {
        params_.push_back(static_cast<char>(byte));
    } else {
        // Too long to be a key; it is read on to its end all the same and then dropped.
        overlong_ = true;
    }
}

void KeyDecoder::finishCsi(unsigned char final) {
    const std::string params = params_;
    const bool overlong = overlong_;
    reset();
    // Private parameters (ESC [ ? ..., ESC [ < ...) mark replies and mouse reports, never keys.
    if (overlong || (!params.empty() && params[0] >= '<' && params[0] <= '?')) return;
    if (final == 'M' && params.empty()) {
        // An X10 mouse report: three more bytes follow.
        state_ = State::mouse;
        mouseBytesLeft_ = 3;
        return;
    }
    if (final == 'Z') {
        emitScan(kShiftTabScan);
        return;
    }
    if (final == '~' || final == '^' || final == '$' || final == '@') {
        if (const auto number = firstParameter(params)) {
            if (const auto scan = numberedKey(*number)) emitScan(*scan);
        }
        return;
    }
    if (const auto scan = letterKey(final)) emitScan(*scan);
}

void KeyDecoder::finishSs3(unsigned char final) {
    const bool overlong = overlong_;
    reset();
    if (overlong) return;
    if (const auto scan = letterKey(final)) {
        emitScan(*scan);
    } else if (final == 'M') {
        emit(Key::character(key::enter));
    } else if (final >= 'p' && final <= 'y') {
        emit(Key::character(static_cast<char>('0' + final - 'p')));
    } else if (final >= 'j' && final <= 'o') {
        // The keypad's * + , - . / in application mode.
        emit(Key::character(static_cast<char>('*' + final - 'j')));
    }
}

void KeyDecoder::startUtf8(unsigned char lead, bool drop) {
    if (lead >= 0xC2 && lead <= 0xDF) {
        utf8Left_ = 1;
        codePoint_ = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        utf8Left_ = 2;
        codePoint_ = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        utf8Left_ = 3;
        codePoint_ = lead & 0x07;
    } else {
        return;  // not a lead byte: dropped
    }
    utf8Drop_ = drop;
    state_ = State::utf8;
}

void KeyDecoder::utf8(unsigned char byte, Millis at) {
    if ((byte & 0xC0) != 0x80) {
        // The character broke off: drop it and take the byte afresh.
        reset();
        ground(byte, at);
        return;
    }
    codePoint_ = (codePoint_ << 6) | (byte & 0x3F);
    if (--utf8Left_ > 0) return;
    reset();
    if (utf8Drop_ || codePoint_ < 0x80) return;
    if (const auto cp437Byte = unicodeToCp437(codePoint_)) {
        emit(Key::character(static_cast<char>(*cp437Byte)));
    }
}

}  // namespace closewrite
