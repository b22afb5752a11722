// Any bytes from the terminal, at any pace: the decoder never crashes, gives only keys the
// program knows (a character other than NUL, or a scan code other than 0) and, once its wait is
// over, holds nothing back.
#include <cstddef>
#include <cstdint>

#include "fuzz_check.hpp"
#include "platform/terminal/key_decoder.hpp"

using namespace closewrite;

namespace {

void takeKeys(KeyDecoder& decoder) {
    while (const auto k = decoder.next()) {
        FUZZ_CHECK(k->isExtended() ? k->scan != 0 : k->scan == 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The input is pairs: the milliseconds since the byte before (0 to 63; the top bits of the
    // byte pick whether time is first told to the decoder), then the byte itself.
    KeyDecoder decoder;
    Millis now{0};
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        now += Millis(data[i] & 0x3F);
        if (data[i] & 0x40) decoder.advance(now);
        decoder.feed(data[i + 1], now);
        if (data[i] & 0x80) takeKeys(decoder);
    }
    takeKeys(decoder);
    if (const auto deadline = decoder.deadline()) {
        FUZZ_CHECK(*deadline >= now);
        decoder.advance(*deadline);
        takeKeys(decoder);
    }
    FUZZ_CHECK(!decoder.deadline());
    return 0;
}
