/*
 * Checks the bit helpers on 8- and 16-bit words, with bits counted from 1 at the lowest. Bit 16 of
 * a uint16_t is 0x8000 and bit 8 of a byte is 0x80. Bit numbers outside 1 to the word's width
 * change nothing and test as clear.
 */
#include "store/Bits.h"

#include <gtest/gtest.h>

namespace quasaron {
namespace {

TEST(Bits, SetClearAndTestOneBitOnly) {
    std::uint16_t w = 0x8001;
    BitSetzen(w, 5);
    EXPECT_EQ(w, 0x8011);
    BitSetzen(w, 5); // already set: unchanged
    EXPECT_EQ(w, 0x8011);
    BitLoeschen(w, 16);
    EXPECT_EQ(w, 0x0011);
    BitLoeschen(w, 2); // already clear: unchanged
    EXPECT_EQ(w, 0x0011);
    EXPECT_TRUE(BitGesetzt(w, 1));
    EXPECT_FALSE(BitGesetzt(w, 2));
    EXPECT_TRUE(BitGesetzt(std::uint16_t{0x8000}, 16));
}

TEST(Bits, NumbersOutsideTheWordChangeNothing) {
    std::uint16_t w = 0x1234;
    BitSetzen(w, 0);
    // Bit 17 is one past a 16-bit word's top bit and, like 0, is ignored.
    BitSetzen(w, 17);
    BitLoeschen(w, 0);
    EXPECT_EQ(w, 0x1234);
    EXPECT_FALSE(BitGesetzt(w, 0));
}

TEST(Bits, FlagBytes) {
    std::uint8_t b = 0;
    BitSetzen(b, 8);
    EXPECT_EQ(b, 0x80);
    EXPECT_TRUE(BitGesetzt(b, 8));
    BitLoeschen(b, 8);
    EXPECT_EQ(b, 0);
}

} // namespace
} // namespace quasaron
