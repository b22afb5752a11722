/*
 * Feeds timed bytes of terminal input to a KeyDecoder and compares the keys that come out with the
 * expected ones. The tests are mostly tables of rows: expectCases runs each row through decode,
 * which gives a fresh decoder the arrivals in order, lets time pass to a last moment and drains
 * the keys. Time is only a number handed in with the bytes, so timeouts are tested without
 * waiting. The last test drives one decoder by hand, to see its deadline between feeds.
 */
#include "platform/terminal/key_decoder.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace closewrite {
namespace {

Key ch(char c) {
    return Key::character(c);
}
Key ext(unsigned char scan) {
    return Key::extended(scan);
}

// Bytes that arrive together, all at one moment. Two arrivals in a row stand for a sequence that
// was split between reads.
struct Arrival {
    std::string bytes;
    int atMs;
};

struct Case {
    const char* name;
    std::vector<Arrival> arrivals;
    std::vector<Key> expected;
    // Time is then let pass to this moment (by default well past every deadline).
    int settleAtMs = 1000;
};

// Arrivals must be in time order. Each call has its own decoder, so no pending byte passes from
// one row to the next.
std::vector<Key> decode(const Case& c) {
    KeyDecoder decoder;
    for (const Arrival& a : c.arrivals) decoder.feed(a.bytes, Millis(a.atMs));
    // Bytes still pending are settled here. Without it a lone ESC would give no key: settled at 24
    // ms it is still held back, at 25 ms it is out.
    decoder.advance(Millis(c.settleAtMs));
    std::vector<Key> keys;
    while (auto k = decoder.next()) keys.push_back(*k);
    return keys;
}

void expectCases(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // A row that differs does not stop the loop, so one run shows every failing row by name.
        EXPECT_EQ(decode(c), c.expected) << c.name;
    }
}

// An LF is dropped only when it follows a CR closely: 5 ms later it belongs to the same ENTER, 200
// ms later it is a key of its own. One CR takes up one LF, so CR LF LF gives two. The NUL row
// passes its length, as a plain literal would end at the NUL.
TEST(KeyDecoderTest, PlainAndControlBytes) {
    expectCases({
        {"letters", {{"aZ5 ", 0}}, {ch('a'), ch('Z'), ch('5'), ch(' ')}},
        {"DEL is backspace", {{"\x7f", 0}}, {ch(8)}},
        {"BS is backspace", {{"\b", 0}}, {ch(8)}},
        {"TAB", {{"\t", 0}}, {ch(9)}},
        {"CR is enter", {{"\r", 0}}, {ch(13)}},
        {"LF is enter", {{"\n", 0}}, {ch(13)}},
        {"CR LF together is one enter", {{"\r\n", 0}}, {ch(13)}},
        {"CR then LF split but together", {{"\r", 0}, {"\n", 5}}, {ch(13)}},
        {"CR then a later LF are two", {{"\r", 0}, {"\n", 200}}, {ch(13), ch(13)}},
        {"LF CR are two", {{"\n\r", 0}}, {ch(13), ch(13)}},
        {"CR CR are two", {{"\r\r", 0}}, {ch(13), ch(13)}},
        {"CR LF LF is two", {{"\r\n\n", 0}}, {ch(13), ch(13)}},
        {"NUL dropped", {{std::string("a\0b", 3), 0}}, {ch('a'), ch('b')}},
        {"other control bytes pass", {{"\x01\x1a", 0}}, {ch(1), ch(26)}},
    });
}

// Modifiers are read and then ignored: ctrl+up, "1;5A", is the same key as plain up. Case matters
// after ESC O, where M is the keypad's ENTER and m its minus.
TEST(KeyDecoderTest, CursorAndEditingKeysInEveryDialect) {
    using namespace key::scan;
    expectCases({
        {"CSI up", {{"\x1b[A", 0}}, {ext(up)}},
        {"CSI down", {{"\x1b[B", 0}}, {ext(down)}},
        {"CSI right", {{"\x1b[C", 0}}, {ext(right)}},
        {"CSI left", {{"\x1b[D", 0}}, {ext(left)}},
        {"CSI home", {{"\x1b[H", 0}}, {ext(home)}},
        {"CSI end", {{"\x1b[F", 0}}, {ext(end)}},
        {"SS3 up", {{"\x1bOA", 0}}, {ext(up)}},
        {"SS3 down", {{"\x1bOB", 0}}, {ext(down)}},
        {"SS3 right", {{"\x1bOC", 0}}, {ext(right)}},
        {"SS3 left", {{"\x1bOD", 0}}, {ext(left)}},
        {"SS3 home", {{"\x1bOH", 0}}, {ext(home)}},
        {"SS3 end", {{"\x1bOF", 0}}, {ext(end)}},
        {"VT220 home", {{"\x1b[1~", 0}}, {ext(home)}},
        {"insert", {{"\x1b[2~", 0}}, {ext(insert)}},
        {"delete", {{"\x1b[3~", 0}}, {ext(del)}},
        {"VT220 end", {{"\x1b[4~", 0}}, {ext(end)}},
        {"page up", {{"\x1b[5~", 0}}, {ext(pageUp)}},
        {"page down", {{"\x1b[6~", 0}}, {ext(pageDown)}},
        {"rxvt home", {{"\x1b[7~", 0}}, {ext(home)}},
        {"rxvt end", {{"\x1b[8~", 0}}, {ext(end)}},
        {"xterm ctrl+up", {{"\x1b[1;5A", 0}}, {ext(up)}},
        {"xterm shift+end", {{"\x1b[1;2F", 0}}, {ext(end)}},
        {"xterm ctrl+delete", {{"\x1b[3;5~", 0}}, {ext(del)}},
        {"old xterm modified SS3", {{"\x1bO5D", 0}}, {ext(left)}},
        {"rxvt shift+up", {{"\x1b[a", 0}}, {ext(up)}},
        {"rxvt ctrl+right", {{"\x1bOc", 0}}, {ext(right)}},
        {"rxvt shift+insert", {{"\x1b[2$", 0}}, {ext(insert)}},
        {"rxvt ctrl+page down", {{"\x1b[6^", 0}}, {ext(pageDown)}},
        {"rxvt ctrl+shift+delete", {{"\x1b[3@", 0}}, {ext(del)}},
        {"shift+tab", {{"\x1b[Z", 0}}, {ext(15)}},
        {"keypad enter in application mode", {{"\x1bOM", 0}}, {ch(13)}},
        {"keypad digits in application mode", {{"\x1bOp\x1bOy", 0}}, {ch('0'), ch('9')}},
        {"keypad minus in application mode", {{"\x1bOm", 0}}, {ch('-')}},
        {"keys in a row", {{"\x1b[A\x1b[Bx", 0}}, {ext(up), ext(down), ch('x')}},
    });
}

TEST(KeyDecoderTest, FunctionKeys) {
    // The keys F1 to F10 have consecutive scan codes from here, but F11 and F12 do not follow on:
    // they are 133 and 134.
    const unsigned char f1 = key::scan::f1;
    std::vector<Case> cases = {
        {"SS3 F1", {{"\x1bOP", 0}}, {ext(f1)}},
        {"SS3 F2", {{"\x1bOQ", 0}}, {ext(f1 + 1)}},
        {"SS3 F3", {{"\x1bOR", 0}}, {ext(f1 + 2)}},
        {"SS3 F4", {{"\x1bOS", 0}}, {ext(f1 + 3)}},
        {"xterm shift+F1", {{"\x1b[1;2P", 0}}, {ext(f1)}},
        {"linux F1", {{"\x1b[[A", 0}}, {ext(f1)}},
        {"linux F5", {{"\x1b[[E", 0}}, {ext(f1 + 4)}},
        {"F11", {{"\x1b[23~", 0}}, {ext(133)}},
        {"F12", {{"\x1b[24~", 0}}, {ext(134)}},
        {"modified F10", {{"\x1b[21;5~", 0}}, {ext(f1 + 9)}},
    };
    // The numbers have a gap at 16, so they are listed, not computed: F5 is 15 and F6 is 17. At i
    // = 5 the row sends ESC [ 17 ~ and expects f1 + 5.
    const int numbers[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21};
    for (int i = 0; i < 10; ++i) {
        cases.push_back({"numbered F-key",
                         {{"\x1b[" + std::to_string(numbers[i]) + "~", 0}},
                         {ext(static_cast<unsigned char>(f1 + i))}});
    }
    expectCases(cases);
}

// The x after a sequence shows where the decoder stopped: swallowing too little would leave extra
// keys, too much would lose the x. The three bytes after ESC [ M are mouse data whatever their
// value, so the ESC among them starts nothing. Elsewhere a control byte or an ESC inside a
// sequence ends it and is then decoded itself.
TEST(KeyDecoderTest, UnknownSequencesAreSwallowedWhole) {
    expectCases({
        {"unknown number", {{"\x1b[99~x", 0}}, {ch('x')}},
        {"bracketed paste markers", {{"\x1b[200~ab\x1b[201~", 0}}, {ch('a'), ch('b')}},
        {"focus in", {{"\x1b[Ix", 0}}, {ch('x')}},
        {"device attributes reply", {{"\x1b[?1;2cx", 0}}, {ch('x')}},
        {"keypad centre", {{"\x1b[Ex", 0}}, {ch('x')}},
        {"SGR mouse", {{"\x1b[<0;10;5Mx", 0}}, {ch('x')}},
        {"X10 mouse with any bytes", {{"\x1b[M \xff\x1bx", 0}}, {ch('x')}},
        {"unknown SS3", {{"\x1bO~x", 0}}, {ch('x')}},
        {"unknown linux function", {{"\x1b[[Zx", 0}}, {ch('x')}},
        {"overlong", {{"\x1b[" + std::string(100, '1') + "~x", 0}}, {ch('x')}},
        {"unfinished then timed out", {{"\x1b[12", 0}, {"x", 40}}, {ch('x')}},
        {"control byte breaks a sequence", {{"\x1b[1\r", 0}}, {ch(13)}},
        {"ESC breaks a sequence", {{"\x1b[1\x1b[A", 0}}, {ext(key::scan::up)}},
    });
}

// The timeout is 25 ms, counted from the latest byte and not from the first: the sequence split
// byte by byte takes 50 ms in all, but no gap is over 10 ms. The limit itself counts as expired,
// so "[A" completes the sequence at 24 ms and is two typed keys at 25 ms. A late byte first
// settles the ESC before it, then is decoded on its own.
TEST(KeyDecoderTest, SplitArrivalAndTheEscTimeout) {
    const Key esc = ch(27);
    expectCases({
        {"lone ESC after the timeout", {{"\x1b", 0}}, {esc}},
        {"lone ESC not yet", {{"\x1b", 0}}, {}, 24},
        {"lone ESC exactly at the timeout", {{"\x1b", 0}}, {esc}, 25},
        {"sequence split byte by byte",
         {{"\x1b", 0}, {"[", 10}, {"1", 20}, {";", 30}, {"5", 40}, {"A", 50}},
         {ext(key::scan::up)}},
        {"sequence split after ESC", {{"\x1b", 0}, {"[A", 24}}, {ext(key::scan::up)}},
        {"ESC then late bytes are typed keys", {{"\x1b", 0}, {"[A", 25}}, {esc, ch('['), ch('A')}},
        {"ESC resolved by the next byte", {{"\x1b", 0}, {"x", 30}}, {esc, ch('x')}, 30},
        {"two ESC keys", {{"\x1b", 0}, {"\x1b", 100}}, {esc, esc}},
        {"ESC ESC together", {{"\x1b\x1b", 0}}, {esc, esc}},
        {"ESC then a sequence together", {{"\x1b\x1b[B", 0}}, {esc, ext(key::scan::down)}},
        {"ESC then ENTER together", {{"\x1b\r", 0}}, {esc, ch(13)}},
        {"ESC then backspace together", {{"\x1b\x7f", 0}}, {esc, ch(8)}},
    });
}

// A letter gives the scan code of its key, so both cases of A give 30. ESC O and ESC [ also begin
// longer sequences, so only the timeout tells that nothing follows: the first is then Alt+O, the
// second no key. Some literals are split because a hex escape takes in every hex digit after it,
// as the a in "\x1b" "a" would be.
TEST(KeyDecoderTest, AltKeys) {
    expectCases({
        {"Alt+a",
         {{"\x1b"
           "a",
           0}},
         {ext(30)}},
        {"Alt+Shift+A",
         {{"\x1b"
           "A",
           0}},
         {ext(30)}},
        {"Alt+q", {{"\x1bq", 0}}, {ext(16)}},
        {"Alt+m", {{"\x1bm", 0}}, {ext(50)}},
        {"Alt+1",
         {{"\x1b"
           "1",
           0}},
         {ext(120)}},
        {"Alt+0",
         {{"\x1b"
           "0",
           0}},
         {ext(129)}},
        {"Alt+O alone is not a sequence", {{"\x1bO", 0}}, {ext(24)}},
        {"Alt+[ alone is dropped", {{"\x1b[", 0}}, {}},
        {"Alt+punctuation dropped", {{"\x1b,x", 0}}, {ch('x')}},
        {"Alt+non-ASCII dropped", {{"\x1b\xc3\xa9x", 0}}, {ch('x')}},
    });
}

// A character without a CP437 glyph is dropped with all its bytes, and a broken one does not take
// the next byte with it: in C3 x the x is still typed. C1 81 would come to 41 hex, the letter A,
// if its bits were simply joined, but the overlong form is refused.
TEST(KeyDecoderTest, Utf8BecomesCp437) {
    expectCases({
        {"e acute", {{"\xc3\xa9", 0}}, {ch('\x82')}},
        {"greek alpha", {{"\xce\xb1", 0}}, {ch('\xe0')}},
        {"box drawing", {{"\xe2\x95\x90", 0}}, {ch('\xcd')}},
        {"pointer glyph", {{"\xe2\x96\xba", 0}}, {ch('\x10')}},
        {"no-break space", {{"\xc2\xa0", 0}}, {ch('\xff')}},
        {"split across reads", {{"\xe2", 0}, {"\x95", 1}, {"\x90", 2}}, {ch('\xcd')}},
        {"euro sign has no glyph", {{"\xe2\x82\xacx", 0}}, {ch('x')}},
        {"four-byte character dropped", {{"\xf0\x9f\x98\x80x", 0}}, {ch('x')}},
        {"broken character", {{"\xc3x", 0}}, {ch('x')}},
        {"lone continuation byte", {{"\x80x", 0}}, {ch('x')}},
        {"invalid lead byte", {{"\xffx", 0}}, {ch('x')}},
        {"overlong ASCII", {{"\xc1\x81x", 0}}, {ch('x')}},
        {"unfinished character times out", {{"\xe2\x95", 0}, {"x", 40}}, {ch('x')}},
    });
}

TEST(KeyDecoderTest, DeadlineFollowsThePendingBytes) {
    KeyDecoder decoder;
    EXPECT_EQ(decoder.deadline(), std::nullopt);
    decoder.feed('a', Millis(5));
    // A plain byte is a whole key at once, so there is nothing to wait for.
    EXPECT_EQ(decoder.deadline(), std::nullopt);
    decoder.feed(27, Millis(10));
    EXPECT_EQ(decoder.deadline(), Millis(35));
    decoder.feed('[', Millis(20));
    // Each byte that leaves the sequence unfinished starts the wait anew: 20 + 25 = 45, no longer
    // 10 + 25 = 35.
    EXPECT_EQ(decoder.deadline(), Millis(45));
    // One millisecond before the deadline nothing is settled and the deadline stays put.
    decoder.advance(Millis(44));
    EXPECT_EQ(decoder.deadline(), Millis(45));
    // The sequence is now complete, so the deadline goes, although two keys are still waiting to
    // be taken.
    decoder.feed('A', Millis(44));
    EXPECT_EQ(decoder.deadline(), std::nullopt);
    EXPECT_EQ(decoder.next(), ch('a'));
    EXPECT_EQ(decoder.next(), ext(key::scan::up));
    EXPECT_FALSE(decoder.hasKey());
    // An empty queue gives nullopt, which is what ends the loop in decode.
    EXPECT_EQ(decoder.next(), std::nullopt);
}

}  // namespace
}  // namespace closewrite
