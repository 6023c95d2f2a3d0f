/*
 * Tests how a field binding moves values between record bytes and controls. Integer fields keep
 * only the low-order bytes of the typed number and show the stored value. Real fields show four
 * decimals. Text fields are trimmed, cut to their maximum and stored after a length byte. Bit and
 * switch fields touch only their own bit or byte, and selection fields turn stored codes into list
 * positions. Most cases fill the record with a marker byte first, so that any write outside the
 * field shows up.
 */
#include "editors/Feldbindung.h"

#include "store/LittleEndian.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quasaron {
namespace {

// One integer case: the typed text, the field's width and sign, the bytes the test expects in the
// record, and the text shown when those bytes are read back.
struct Zahlfall {
    const char* text;
    int breite;
    bool vorzeichen;
    std::vector<std::uint8_t> bytes; // stored little-endian
    const char* angezeigt;           // text shown after loading the stored bytes
};

// Lets gtest name a failing parameterised case by its text and width instead of dumping raw bytes.
void PrintTo(const Zahlfall& f, std::ostream* os) {
    *os << '"' << f.text << "\" in " << f.breite;
}

class GanzzahlTest : public ::testing::TestWithParam<Zahlfall> {};

TEST_P(GanzzahlTest, KeepsLowOrderBytesAndShowsStoredValue) {
    const Zahlfall& f = GetParam();
    std::array<std::uint8_t, 8> satz;
    satz.fill(0xAB);
    Feldbindung b;
    b.art = Feldart::Ganzzahl;
    b.offset = 2;
    b.breite = f.breite;
    b.vorzeichen = f.vorzeichen;
    FeldTextSetzen(satz.data(), b, f.text);
    EXPECT_EQ(std::vector<std::uint8_t>(satz.begin() + 2, satz.begin() + 2 + f.breite), f.bytes);
    EXPECT_EQ(satz[1], 0xAB);
    EXPECT_EQ(satz[2 + static_cast<std::size_t>(f.breite)], 0xAB);
    EXPECT_EQ(FeldText(satz.data(), b), f.angezeigt);
}

// Worked cases: "300" in one unsigned byte keeps 300 mod 256 = 44. "70000" is 0x11170 and keeps
// its low bytes 0x70 0x11, which read back as 4464. "-1" in an unsigned byte is stored as 255 and
// shown as 255. "12abc" stores the leading digits. Text without digits, and empty text, store 0.
INSTANTIATE_TEST_SUITE_P(
    Faelle, GanzzahlTest,
    ::testing::Values(Zahlfall{"300", 1, false, {44}, "44"}, Zahlfall{"-1", 1, false, {255}, "255"},
                      Zahlfall{"12abc", 1, false, {12}, "12"}, Zahlfall{"abc", 4, true, {0, 0, 0, 0}, "0"},
                      Zahlfall{"", 2, false, {0, 0}, "0"},
                      Zahlfall{"  -5 ", 4, true, {0xFB, 0xFF, 0xFF, 0xFF}, "-5"},
                      Zahlfall{"-5", 2, true, {0xFB, 0xFF}, "-5"},
                      Zahlfall{"70000", 2, false, {0x70, 0x11}, "4464"},
                      Zahlfall{"$ff", 1, false, {255}, "255"}, Zahlfall{"-12x", 4, true, {12, 0, 0, 0}, "12"},
                      Zahlfall{"2147483647", 4, true, {0xFF, 0xFF, 0xFF, 0x7F}, "2147483647"}));

TEST(Feldbindung, RealShowsFourDecimalsAndReadsBack) {
    std::array<std::uint8_t, 8> satz{};
    // The record is eight zero bytes, and the real value is read and written at offset 0.
    const Feldbindung b = Realfeld("x", 0, 0, 0, 0);
    FeldTextSetzen(satz.data(), b, " 1234.5 ");
    EXPECT_EQ(FeldText(satz.data(), b), "1234.5000");
    FeldTextSetzen(satz.data(), b, "");
    EXPECT_EQ(FeldText(satz.data(), b), "0.0000");
}

struct Textfall {
    std::string eingabe;
    std::string gespeichert;
};

void PrintTo(const Textfall& f, std::ostream* os) {
    *os << '"' << f.eingabe << '"';
}

class TextTest : public ::testing::TestWithParam<Textfall> {};

TEST_P(TextTest, StripsCutsAndKeepsBytesBehindTheText) {
    const Textfall& f = GetParam();
    std::array<std::uint8_t, 8> satz;
    satz.fill('#');
    // The asserts treat byte 1 as the length byte and the bytes from 2 on as the characters. At
    // most five characters are kept, as the case "abcdefgh" → "abcde" shows.
    const Feldbindung b = Textfeld("t", 0, 1, 5, 0, 0);
    FeldTextSetzen(satz.data(), b, f.eingabe);
    EXPECT_EQ(satz[1], f.gespeichert.size());
    EXPECT_EQ(std::string(satz.begin() + 2, satz.begin() + 2 + static_cast<long>(f.gespeichert.size())),
              f.gespeichert);
    // Bytes behind the stored characters keep their '#' marker, so the setter does not pad the
    // rest of the field.
    for (std::size_t i = 2 + f.gespeichert.size(); i < satz.size(); ++i)
        EXPECT_EQ(satz[i], '#') << i;
    EXPECT_EQ(satz[0], '#');
    EXPECT_EQ(FeldText(satz.data(), b), f.gespeichert);
}

INSTANTIATE_TEST_SUITE_P(Faelle, TextTest,
                         ::testing::Values(Textfall{"ab", "ab"}, Textfall{"  ab  ", "ab"},
                                           Textfall{"    ", ""}, Textfall{"abcdefgh", "abcde"},
                                           Textfall{" a b ", "a b"}));

// A stored length byte of 200 is larger than the five characters allowed, so reading shows only
// the first five.
TEST(Feldbindung, StoredLengthAboveMaximumShowsMaximum) {
    std::array<std::uint8_t, 7> satz{200, 'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(FeldText(satz.data(), Textfeld("t", 0, 0, 5, 0, 0)), "abcde");
}

// Bit numbers count from 1 across the field's bytes. Bit 8 is mask 0x80 of byte 0, so 0x01 becomes
// 0x81. Bit 9 is mask 0x01 of byte 1. Bit 16 clears the top bit of byte 1, so 0xFF becomes 0x7F.
TEST(Feldbindung, BitChangesOnlyItsOwnBit) {
    struct Fall {
        int bit, breite;
        bool setzen;
        std::uint8_t vorher0, vorher1, nachher0, nachher1;
    };
    const Fall faelle[] = {
        {8, 1, true, 0x01, 0xFF, 0x81, 0xFF}, {8, 1, false, 0xFF, 0x00, 0x7F, 0x00},
        {1, 1, true, 0x01, 0x00, 0x01, 0x00}, {1, 1, false, 0xFE, 0x00, 0xFE, 0x00},
        {9, 2, true, 0x00, 0x00, 0x00, 0x01}, {16, 2, false, 0xFF, 0xFF, 0xFF, 0x7F},
    };
    for (const Fall& f : faelle) {
        std::array<std::uint8_t, 2> satz{f.vorher0, f.vorher1};
        const Feldbindung b = Bitfeld("b", 0, 0, f.bit, 0, 0, f.breite);
        FeldBitSetzen(satz.data(), b, f.setzen);
        EXPECT_EQ(satz[0], f.nachher0) << f.bit;
        EXPECT_EQ(satz[1], f.nachher1) << f.bit;
        EXPECT_EQ(FeldBit(satz.data(), b), f.setzen);
    }
}

// Any non-zero stored byte reads as ticked. Writing that state back stores exactly 1 or 0, and the
// neighbouring 7s stay untouched.
TEST(Feldbindung, SwitchIsTickedWhenNotZeroAndStoresOneOrZero) {
    const Feldbindung b = Schalterfeld("s", 0, 1, 0, 0);
    const std::uint8_t gespeichert[] = {0, 1, 2, 255};
    for (std::uint8_t g : gespeichert) {
        std::array<std::uint8_t, 3> satz{7, g, 7};
        EXPECT_EQ(FeldBit(satz.data(), b), g != 0);
        FeldBitSetzen(satz.data(), b, FeldBit(satz.data(), b));
        EXPECT_EQ(satz, (std::array<std::uint8_t, 3>{7, std::uint8_t(g != 0), 7}));
    }
}

// In a four-byte field with code offset 16, stored 17 is position 1. The bytes {17,0,0,1} form the
// little-endian value 16777233, which lies past both items, so the position is -1. Setting
// position 0 rewrites all four bytes as 16.
TEST(Feldbindung, SelectionCodeOfAWiderField) {
    constexpr const char* eintraege[] = {"a", "b"};
    const Feldbindung b = Auswahlfeld("a", 0, 0, eintraege, 16, Feldbindung::kBehalten, 0, 0, 4);
    std::array<std::uint8_t, 4> satz{17, 0, 0, 0};
    EXPECT_EQ(FeldAuswahl(satz.data(), b, 2), 1);
    satz = {17, 0, 0, 1};
    EXPECT_EQ(FeldAuswahl(satz.data(), b, 2), -1);
    FeldAuswahlSetzen(satz.data(), b, 0);
    EXPECT_EQ(satz, (std::array<std::uint8_t, 4>{16, 0, 0, 0}));
}

// With offset 1, stored codes 1 to 3 give positions 0 to 2, and both 0 and 4 give -1; setting -1
// stores 0. With kBehalten, code 3 lies outside three items, and setting -1 leaves the stored 9
// alone.
TEST(Feldbindung, SelectionCodes) {
    constexpr const char* eintraege[] = {"a", "b", "c"};
    const Feldbindung mitVersatz = Auswahlfeld("a", 0, 0, eintraege, 1, 0, 0, 0);
    const Feldbindung behalten = Auswahlfeld("a", 0, 0, eintraege, 0, Feldbindung::kBehalten, 0, 0);
    struct Fall {
        const Feldbindung* b;
        std::uint8_t gespeichert;
        int position;
    };
    const Fall lesen[] = {{&mitVersatz, 0, -1}, {&mitVersatz, 1, 0}, {&mitVersatz, 3, 2},
                          {&mitVersatz, 4, -1}, {&behalten, 0, 0},   {&behalten, 3, -1}};
    for (const Fall& f : lesen) {
        std::uint8_t satz = f.gespeichert;
        EXPECT_EQ(FeldAuswahl(&satz, *f.b, 3), f.position) << int(f.gespeichert);
    }
    std::uint8_t satz = 9;
    FeldAuswahlSetzen(&satz, mitVersatz, 2);
    EXPECT_EQ(satz, 3);
    FeldAuswahlSetzen(&satz, mitVersatz, -1);
    EXPECT_EQ(satz, 0);
    satz = 9;
    FeldAuswahlSetzen(&satz, behalten, -1);
    EXPECT_EQ(satz, 9);
}

TEST(Feldbindung, WidthsFollowTheRecordFieldTypes) {
    EXPECT_EQ(Ganzzahlfeld<Int32LE>("x", 0, 0, 0, 0).breite, 4);
    EXPECT_TRUE(Ganzzahlfeld<Int32LE>("x", 0, 0, 0, 0).vorzeichen);
    EXPECT_FALSE(Ganzzahlfeld<UInt16LE>("x", 0, 0, 0, 0).vorzeichen);
    EXPECT_TRUE(Ganzzahlfeld<Int16LE>("x", 0, 0, 0, 0).vorzeichen);
    EXPECT_EQ(Ganzzahlfeld<UInt8>("x", 0, 0, 0, 0).breite, 1);
    EXPECT_FALSE(Ganzzahlfeld<UInt8>("x", 0, 0, 0, 0).vorzeichen);
    // A text field of 100 characters occupies 101 bytes: the characters plus the length byte in
    // front.
    EXPECT_EQ(Textfeld("t", 0, 0, 100, 0, 0).bytes(), 101u);
}

} // namespace
} // namespace quasaron
