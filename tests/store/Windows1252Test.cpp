#include "store/Windows1252.h"

#include <gtest/gtest.h>

namespace quasaron {
namespace {

TEST(Windows1252, EveryByteRoundTripsThroughUtf8) {
    std::string alle;
    for (int b = 0; b < 256; ++b)
        alle += static_cast<char>(b);
    EXPECT_EQ(Utf8NachWindows1252(Windows1252NachUtf8(alle)), alle);
}

TEST(Windows1252, GermanLettersAndTheEuroSign) {
    EXPECT_EQ(Windows1252NachUtf8("\xE4\xF6\xFC\xDF\x80"), "äöüß€");
    EXPECT_EQ(Utf8NachWindows1252("Großraumsektoren €"), "Gro\xDFraumsektoren \x80");
}

TEST(Windows1252, CharactersItCannotHoldBecomeOneQuestionMarkEach) {
    EXPECT_EQ(Utf8NachWindows1252("a\xE2\x88\x9E"
                                  "b"),
              "a?b");                                          // ∞
    EXPECT_EQ(Utf8NachWindows1252("\xF0\x9F\x98\x80!"), "?!"); // emoji
    EXPECT_EQ(Utf8NachWindows1252("x\xC3"), "x?");             // cut sequence
    EXPECT_EQ(Utf8NachWindows1252("\xFFy"), "?y");             // invalid byte
}

} // namespace
} // namespace quasaron

namespace quasaron {
namespace {

// The checker's rule everywhere: a to z and ä, ö, ü; é and other letters stay.
TEST(Grossschreiben, OnlyAToZAndUmlauts) {
    EXPECT_EQ(Grossschreiben("caf\xE9 \xE4\xF6\xFC\xDF 1z"), "CAF\xE9 \xC4\xD6\xDC\xDF 1Z");
    EXPECT_EQ(Grossschreiben("CAF\xC9"), "CAF\xC9");
    EXPECT_EQ(Grossschreiben(""), "");
}

} // namespace
} // namespace quasaron
