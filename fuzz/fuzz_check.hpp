#pragma once

#include <cstdio>
#include <cstdlib>

// A property of the code under test that does not hold: libFuzzer keeps the input that broke it.
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

// Whatever a reader took from any bytes saves as a file that reads back whole and, from the
// second save on, saves the same again. Seven significant digits can hold a float more closely
// than the float holds them back (1E+28 reads as 9.999999E+27), so the first save may move a
// number by one in its seventh digit; after that the file must stay as it is.
// read(bytes, record) gives what is wrong with the bytes, empty when they were read whole;
// write(record) gives the bytes.
template <typename Record, typename Read, typename Write>
void checkSavesSettle(const Record& record, Read read, Write write) {
    Record reread;
    FUZZ_CHECK(read(write(record), reread).empty());
    const auto second = write(reread);
    Record again;
    FUZZ_CHECK(read(second, again).empty());
    FUZZ_CHECK(write(again) == second);
}
