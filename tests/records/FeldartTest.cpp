// Each kind of field: its bytes, what a control shows of them and how a control's
// value goes back, and the value a tool reads. The expected bytes are written out.

#include "records/Feldart.h"
#include "records/Dateibeschreibung.h"
#include "store/LittleEndian.h"
#include "store/TMinenSatz.h"
#include "store/TPunkteSatz.h"
#include "support/Steuerwerte.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace quasaron {
namespace {

using test::Angehakt;
using test::Getippt;
using test::Gewaehlt;

// One integer case: the typed text, the field width in bytes, whether the field is signed, the
// bytes expected after writing, and the text shown when those bytes are loaded again.
struct Zahlfall {
    const char* text;
    int breite;
    bool vorzeichen;
    std::vector<std::uint8_t> bytes; // stored little-endian
    const char* angezeigt;           // text shown after loading the stored bytes
};

// GoogleTest prints this when a parameterised case fails, so the report names the typed text and
// the width instead of a raw byte dump.
void PrintTo(const Zahlfall& f, std::ostream* os) {
    *os << '"' << f.text << "\" in " << f.breite;
}

class GanzzahlTest : public ::testing::TestWithParam<Zahlfall> {};

// Writing only keeps the low-order bytes of the parsed number. For example, "300" in one byte is
// 0x12C, so 0x2C (44) is stored. "70000" in two bytes is 0x11170, so 0x1170 (4464) is stored as
// 0x70, 0x11. The stored bytes are then shown as they are, not as typed.
TEST_P(GanzzahlTest, KeepsLowOrderBytesAndShowsStoredValue) {
    const Zahlfall& f = GetParam();
    std::array<std::uint8_t, 8> satz;
    // The guard value lets a write that spills past either end of the field show up in the
    // neighbouring bytes.
    satz.fill(0xAB);
    const Ganzzahl art{f.breite, f.vorzeichen};
    art.schreiben(satz.data() + 2, Getippt(f.text));
    EXPECT_EQ(std::vector<std::uint8_t>(satz.begin() + 2, satz.begin() + 2 + f.breite), f.bytes);
    // Byte 1 sits just before the field and must still hold the guard value.
    EXPECT_EQ(satz[1], 0xAB);
    // The byte just after the last field byte must still hold the guard value, so the write stayed
    // within breite bytes.
    EXPECT_EQ(satz[2 + static_cast<std::size_t>(f.breite)], 0xAB);
    // Both what a control shows and what a tool reads come from the stored bytes. They must agree
    // with each other, which is why the second check parses the shown text.
    EXPECT_EQ(art.lesen(satz.data() + 2).text, f.angezeigt);
    EXPECT_EQ(std::get<std::int64_t>(art.inhalt(satz.data() + 2)), std::stoll(f.angezeigt));
}

// Parsing keeps the leading number and stops at the first non-digit, so "12abc" gives 12. Text
// with no digits, or empty text, stores 0. Surrounding spaces are skipped, and "$ff" is read as
// hex 255. Unsigned one-byte "-1" is stored as 255 and shown that way. The largest 32-bit signed
// value fits a signed four-byte field exactly.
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

// A Real takes eight bytes, lowest first, holding the bytes of the double 1234.5. Spaces around
// the typed text are ignored. The value is shown with four decimals, and empty input stores zero,
// shown as "0.0000".
TEST(Feldart, RealShowsFourDecimalsAndReadsBack) {
    std::array<std::uint8_t, 8> satz{};
    const Real art;
    art.schreiben(satz.data(), Getippt(" 1234.5 "));
    EXPECT_EQ(satz, (std::array<std::uint8_t, 8>{0, 0, 0, 0, 0, 0x4A, 0x93, 0x40}));
    EXPECT_EQ(art.lesen(satz.data()).text, "1234.5000");
    EXPECT_EQ(std::get<double>(art.inhalt(satz.data())), 1234.5);
    art.schreiben(satz.data(), Getippt(""));
    EXPECT_EQ(art.lesen(satz.data()).text, "0.0000");
}

// A typed string and the text expected to be stored from it, after stripping and cutting to the
// field's maximum.
struct Textfall {
    std::string eingabe;
    std::string gespeichert;
};

void PrintTo(const Textfall& f, std::ostream* os) {
    *os << '"' << f.eingabe << '"';
}

class TextTest : public ::testing::TestWithParam<Textfall> {};

// A text field is a length byte followed by at most five characters. It is written at offset 1 of
// a '#'-filled array, so byte 0 checks that nothing is written before the field. The trailing '#'
// bytes show that bytes behind the stored text are left alone, not padded. Text and Textauswahl go
// through the same Feldart wrapper functions and must behave alike.
TEST_P(TextTest, StripsCutsAndKeepsBytesBehindTheText) {
    const Textfall& f = GetParam();
    std::array<std::uint8_t, 8> satz;
    satz.fill('#');
    // The array is not refilled between the two kinds. The second write lands on the first's
    // result and must give the same bytes.
    for (const Feldart& art : {Feldart{Text{5}}, Feldart{Textauswahl{5}}}) {
        FeldSchreiben(art, satz.data() + 1, Getippt(f.eingabe));
        // The length byte holds the count of characters kept, for example 2 for "  ab  ".
        EXPECT_EQ(satz[1], f.gespeichert.size());
        EXPECT_EQ(std::string(satz.begin() + 2, satz.begin() + 2 + static_cast<long>(f.gespeichert.size())),
                  f.gespeichert);
        // Every byte after the kept characters still holds '#'. For "ab" that is bytes 4 to 7.
        for (std::size_t i = 2 + f.gespeichert.size(); i < satz.size(); ++i)
            EXPECT_EQ(satz[i], '#') << i;
        EXPECT_EQ(satz[0], '#');
        EXPECT_EQ(FeldLesen(art, satz.data() + 1).text, f.gespeichert);
        EXPECT_EQ(std::get<Satztext>(FeldInhalt(art, satz.data() + 1)).bytes, f.gespeichert);
    }
}

// Only outer spaces are stripped, so " a b " keeps its inner space. All spaces store the empty
// text with length 0. "abcdefgh" is cut to the five-character maximum.
INSTANTIATE_TEST_SUITE_P(Faelle, TextTest,
                         ::testing::Values(Textfall{"ab", "ab"}, Textfall{"  ab  ", "ab"},
                                           Textfall{"    ", ""}, Textfall{"abcdefgh", "abcde"},
                                           Textfall{" a b ", "a b"}));

// The length byte says 200, but reading is clamped to the field's maximum of 5. Only "abcde" is
// shown, and the 'f' behind it is not.
TEST(Feldart, StoredLengthAboveMaximumShowsMaximum) {
    std::array<std::uint8_t, 7> satz{200, 'a', 'b', 'c', 'd', 'e', 'f'};
    EXPECT_EQ(Text{5}.lesen(satz.data()).text, "abcde");
}

// Bits are counted from 1 at the lowest bit of the first byte up to 8 times the width. Bit 8 is
// 0x80 of byte 0, bit 9 is 0x01 of byte 1, and bit 16 is 0x80 of byte 1. Clearing bit 16 in 0xFF,
// 0xFF therefore leaves 0xFF, 0x7F.
TEST(Feldart, BitChangesOnlyItsOwnBit) {
    struct Fall {
        int bit, breite;
        bool setzen;
        std::uint8_t vorher0, vorher1, nachher0, nachher1;
    };
    // Setting a bit that is already set, or clearing one already clear, leaves both bytes as they
    // were. In every case the other byte never changes.
    const Fall faelle[] = {
        {8, 1, true, 0x01, 0xFF, 0x81, 0xFF}, {8, 1, false, 0xFF, 0x00, 0x7F, 0x00},
        {1, 1, true, 0x01, 0x00, 0x01, 0x00}, {1, 1, false, 0xFE, 0x00, 0xFE, 0x00},
        {9, 2, true, 0x00, 0x00, 0x00, 0x01}, {16, 2, false, 0xFF, 0xFF, 0xFF, 0x7F},
    };
    for (const Fall& f : faelle) {
        std::array<std::uint8_t, 2> satz{f.vorher0, f.vorher1};
        const Bit art{f.breite, f.bit};
        art.schreiben(satz.data(), Angehakt(f.setzen));
        EXPECT_EQ(satz[0], f.nachher0) << f.bit;
        EXPECT_EQ(satz[1], f.nachher1) << f.bit;
        EXPECT_EQ(art.lesen(satz.data()).gesetzt, f.setzen);
        EXPECT_EQ(std::get<bool>(art.inhalt(satz.data())), f.setzen);
    }
}

// With default codes, any non-zero byte reads as ticked. Writing back what was read turns it into
// 1 or 0, so 255 becomes 1. The guard bytes of 7 on either side stay unchanged.
TEST(Feldart, SwitchIsTickedWhenNotZeroAndStoresOneOrZero) {
    const Schalter art;
    const std::uint8_t gespeichert[] = {0, 1, 2, 255};
    for (std::uint8_t g : gespeichert) {
        std::array<std::uint8_t, 3> satz{7, g, 7};
        EXPECT_EQ(art.lesen(satz.data() + 1).gesetzt, g != 0);
        art.schreiben(satz.data() + 1, art.lesen(satz.data() + 1));
        EXPECT_EQ(satz, (std::array<std::uint8_t, 3>{7, std::uint8_t(g != 0), 7}));
    }
    // Counter-espionage: ticked only for 1, stored as 1 or 2.
    const Schalter aktiv{1, 1, 2, true};
    // Any stored value other than the ticked code reads as not ticked. That includes 0 and 3,
    // which are neither of the two codes, as well as the unticked code 2.
    for (const auto& [g, an] :
         {std::pair{0, false}, std::pair{1, true}, std::pair{2, false}, std::pair{3, false}}) {
        std::uint8_t satz = static_cast<std::uint8_t>(g);
        EXPECT_EQ(aktiv.lesen(&satz).gesetzt, an) << g;
    }
    std::uint8_t satz = 0;
    aktiv.schreiben(&satz, Angehakt(false));
    EXPECT_EQ(satz, 2);
    aktiv.schreiben(&satz, Angehakt(true));
    EXPECT_EQ(satz, 1);
}

// The code is read from all four bytes, and the position is the code minus the first code 16, so
// 17 gives 1 and entry "b". With a high byte of 1 the code is 16777233, giving position 16777217.
// That is past both entries, so no entry text is given, though the position is not clamped.
// Writing position 0 stores 16 and clears the high byte.
TEST(Feldart, SelectionCodeOfAWiderField) {
    static constexpr const char* kEintraege[] = {"a", "b"};
    const Auswahl art{.breite = 4, .eintraege = kEintraege, .erster = 16};
    std::array<std::uint8_t, 4> satz{17, 0, 0, 0};
    EXPECT_EQ(art.lesen(satz.data()).position, 1);
    const auto inhalt = std::get<Listenwert>(art.inhalt(satz.data()));
    EXPECT_EQ(inhalt.code, 17);
    EXPECT_STREQ(inhalt.eintrag, "b");
    satz = {17, 0, 0, 1};
    EXPECT_EQ(art.lesen(satz.data()).position, 16777217);
    EXPECT_EQ(std::get<Listenwert>(art.inhalt(satz.data())).eintrag, nullptr);
    art.schreiben(satz.data(), Gewaehlt(0));
    EXPECT_EQ(satz, (std::array<std::uint8_t, 4>{16, 0, 0, 0}));
}

TEST(Feldart, SelectionCodes) {
    static constexpr const char* kEintraege[] = {"a", "b", "c"};
    // The first Auswahl maps stored codes to positions with an offset of 1 and has an empty code
    // of 0. The second sets neither field.
    const Auswahl mitVersatz{.eintraege = kEintraege, .erster = 1, .leer = 0};
    const Auswahl behalten{.eintraege = kEintraege};
    struct Fall {
        const Auswahl* art;
        std::uint8_t gespeichert;
        int position;
    };
    // For the first Auswahl, stored 0 is the empty code and loads as no selection (-1), and code 4
    // loads as position 3 although only three entries exist. The second Auswahl loads stored
    // values as positions unchanged.
    const Fall lesen[] = {{&mitVersatz, 0, -1}, {&mitVersatz, 1, 0}, {&mitVersatz, 3, 2},
                          {&mitVersatz, 4, 3},  {&behalten, 0, 0},   {&behalten, 3, 3}};
    for (const Fall& f : lesen) {
        std::uint8_t satz = f.gespeichert;
        EXPECT_EQ(f.art->lesen(&satz).position, f.position) << int(f.gespeichert);
    }
    // Starting from 9 shows whether a write happened. Position 2 plus the offset 1 stores 3, and
    // no selection stores the empty code 0. The second Auswahl, which has no empty code, leaves
    // the 9 in place.
    std::uint8_t satz = 9;
    mitVersatz.schreiben(&satz, Gewaehlt(2));
    EXPECT_EQ(satz, 3);
    mitVersatz.schreiben(&satz, Gewaehlt(-1));
    EXPECT_EQ(satz, 0);
    satz = 9;
    behalten.schreiben(&satz, Gewaehlt(-1));
    EXPECT_EQ(satz, 9);

    // A code of -1 is a real code, not "keep".
    std::array<std::uint8_t, 4> breit{5, 0, 0, 0};
    // Because the field is signed, the four 0xFF bytes load back as code -1 rather than
    // 4294967295.
    const Auswahl minusEins{.breite = 4, .vorzeichen = true, .leer = -1};
    minusEins.schreiben(breit.data(), Gewaehlt(-1));
    EXPECT_EQ(breit, (std::array<std::uint8_t, 4>{0xFF, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ(std::get<Listenwert>(minusEins.inhalt(breit.data())).code, -1);
}

// The value mappings beside first code plus position.
TEST(Feldart, CodeTableAndBitGroup) {
    // With a code table, the position is the index of the stored code in kCodes: 16 is 1 and 22 is
    // 3. Codes missing from the table, such as 2 and 15, load as -1. With kZusatz, a stored 0 also
    // loads as position 0 even though 0 is not in kCodes.
    static constexpr std::int32_t kCodes[] = {1, 16, 17, 22};
    static constexpr Zusatzcode kZusatz[] = {{0, 0}};
    static constexpr const char* kPosten[] = {"normale Produktion", "Baustoffe", "Chemikalien", "Diamanten"};
    const Auswahl produktion{
        .breite = 4, .vorzeichen = true, .eintraege = kPosten, .codes = kCodes, .zusatz = kZusatz};
    std::array<std::uint8_t, 4> satz{};
    struct Fall {
        std::uint8_t code;
        int position;
    };
    for (const Fall f : {Fall{0, 0}, Fall{1, 0}, Fall{16, 1}, Fall{22, 3}, Fall{2, -1}, Fall{15, -1}}) {
        satz = {f.code, 0, 0, 0};
        EXPECT_EQ(produktion.lesen(satz.data()).position, f.position) << int(f.code);
    }
    // Writing position 0 stores kCodes[0], which is 1. Without an empty code, no selection keeps
    // that 1.
    produktion.schreiben(satz.data(), Gewaehlt(0));
    EXPECT_EQ(satz, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    produktion.schreiben(satz.data(), Gewaehlt(-1));
    EXPECT_EQ(satz, (std::array<std::uint8_t, 4>{1, 0, 0, 0})) << "no selection keeps the code";
    satz = {22, 0, 0, 0};
    EXPECT_STREQ(std::get<Listenwert>(produktion.inhalt(satz.data())).eintrag, "Diamanten");

    // Only the bits in mask 0x0E count, so 0xF1 masks to 0 and loads as -1. When several listed
    // bits are set, 0x0E loads as position 2 and 0x06 as position 1.
    static constexpr std::int32_t kPa[] = {0x02, 0x04, 0x08};
    const Bitauswahl pa{1, 0x0E, kPa, {}, 0};
    struct BitFall {
        std::uint8_t gespeichert;
        int position;
    };
    std::uint8_t b = 0;
    for (const BitFall f :
         {BitFall{0x00, -1}, BitFall{0x02, 0}, BitFall{0x0E, 2}, BitFall{0x06, 1}, BitFall{0xF1, -1}}) {
        b = f.gespeichert;
        EXPECT_EQ(pa.lesen(&b).position, f.position) << int(f.gespeichert);
    }
    // Position 1 clears the masked bits of 0xFF to get 0xF1, then adds kPa[1] = 0x04, giving 0xF5.
    // No selection, with 0 as the last constructor argument, leaves the masked bits cleared: 0xF1.
    b = 0xFF;
    pa.schreiben(&b, Gewaehlt(1));
    EXPECT_EQ(b, 0xF5);
    pa.schreiben(&b, Gewaehlt(-1));
    EXPECT_EQ(b, 0xF1);

    static constexpr std::int32_t kArt[] = {0x00, 0x80};
    static constexpr const char* kArten[] = {"Kampfmechs", "Terminatoren"};
    // Bit 0x01 lies outside mask 0x80 and is ignored, so 0x81 loads as position 1. The reported
    // code is the masked value 0x80, not the whole byte.
    const Bitauswahl art{1, 0x80, kArt, kArten};
    b = 0x81;
    EXPECT_EQ(art.lesen(&b).position, 1);
    EXPECT_STREQ(std::get<Listenwert>(art.inhalt(&b)).eintrag, "Terminatoren");
    EXPECT_EQ(std::get<Listenwert>(art.inhalt(&b)).code, 0x80);
    b = 0x01;
    EXPECT_EQ(art.lesen(&b).position, 0);
    art.schreiben(&b, Gewaehlt(-1)); // no selection keeps the bit
    EXPECT_EQ(b, 0x01);
}

// A number read from the beginning of a list's text, loaded as item number - 1.
TEST(Feldart, NumberList) {
    // Writing stores the number that begins the text, so "12. Galaxie" stores 12. Loading gives
    // position 11. A stored 0 has no item and loads as -1, while a tool still reads the raw 0.
    const Nummernauswahl art{1};
    std::uint8_t b = 0;
    art.schreiben(&b, Getippt("12. Galaxie"));
    EXPECT_EQ(b, 12);
    EXPECT_EQ(art.lesen(&b).position, 11);
    art.schreiben(&b, Getippt("3"));
    EXPECT_EQ(b, 3);
    b = 0;
    EXPECT_EQ(art.lesen(&b).position, -1);
    EXPECT_EQ(std::get<std::int64_t>(art.inhalt(&b)), 0);
}

// Offset, width and sign are taken from the record struct's member: menge sits at byte 8 and is a
// signed four-byte field. FeldBytes counts a text field's length byte, so Text{100} takes 101
// bytes.
TEST(Feldart, WidthAndSignComeFromTheMember) {
    EXPECT_EQ(QUASARON_FELD(TMinenSatz, menge).offset, 8u);
    EXPECT_EQ(QUASARON_FELD(TMinenSatz, menge).breite, 4);
    EXPECT_TRUE(QUASARON_FELD(TMinenSatz, menge).vorzeichen);
    EXPECT_EQ(QUASARON_ELEMENT(TPunkteSatz, Kolonien, 2).offset, 3216u);
    EXPECT_EQ(QUASARON_ELEMENT(TPunkteSatz, Kolonien, 2).typ, Feldort::Typ::Real);
    EXPECT_EQ(FeldortVon<UInt16LE>(0).breite, 2);
    EXPECT_FALSE(FeldortVon<UInt16LE>(0).vorzeichen);
    EXPECT_TRUE(FeldortVon<Int16LE>(0).vorzeichen);
    EXPECT_FALSE(FeldortVon<UInt8>(0).vorzeichen);
    EXPECT_EQ(FeldortVon<ShortString<20>>(0).typ, Feldort::Typ::Text);
    EXPECT_EQ(FeldortVon<ShortString<20>>(0).breite, 20);
    EXPECT_EQ(FeldBytes(Text{100}), 101u);
    EXPECT_EQ(FeldBytes(Real{}), 8u);
}

} // namespace
} // namespace quasaron
