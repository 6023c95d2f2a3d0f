/*
 * Checks the mappings that couple the planet editor's controls to stored values. A raw-material
 * amount maps to its class letter and a class back to its lowest amount. The training value maps
 * to a troop kind, and a chosen kind back to a new training value. The cloak value maps to a
 * caption. The planet format tables are also spot-checked. Each function is treated as a pure
 * mapping and is fed negative and out-of-range inputs as well.
 */
#include "editors/space/Planetkopplung.h"

#include "store/Planetformat.h"

#include <gtest/gtest.h>

#include <string>

namespace quasaron {
namespace {

// An expected class name, where nullptr means the amount belongs to no class.
struct KlassenFall {
    std::int64_t menge;
    const char* klasse; // nullptr: no class
};

class RohstoffwertKlasseTest : public ::testing::TestWithParam<KlassenFall> {};

TEST_P(RohstoffwertKlasseTest, AmountSelectsItsClass) {
    // The result is an index into Rohstoffwertklassen, or -1 when no class applies.
    const int k = RohstoffwertKlasse(GetParam().menge);
    if (!GetParam().klasse) {
        EXPECT_EQ(k, -1) << GetParam().menge;
        return;
    }
    // Stops before -1 could be used as an index.
    ASSERT_GE(k, 0) << GetParam().menge;
    EXPECT_STREQ(Rohstoffwertklassen[static_cast<std::size_t>(k)].name, GetParam().klasse)
        << GetParam().menge;
}

// The cases sit on both sides of every boundary, for example 50 is "1" and 51 is "2", or 2600 is
// "9" and 2601 is "A". 65535 is the last amount in "E", while 65536, 70000 and negative amounts
// down to the 32-bit minimum give no class.
INSTANTIATE_TEST_SUITE_P(
    Grenzen, RohstoffwertKlasseTest,
    ::testing::Values(
        KlassenFall{0, "0"}, KlassenFall{1, "1"}, KlassenFall{50, "1"}, KlassenFall{51, "2"},
        KlassenFall{100, "2"}, KlassenFall{101, "3"}, KlassenFall{250, "3"}, KlassenFall{251, "4"},
        KlassenFall{500, "4"}, KlassenFall{501, "5"}, KlassenFall{1000, "5"}, KlassenFall{1001, "6"},
        KlassenFall{1500, "6"}, KlassenFall{1501, "7"}, KlassenFall{2000, "7"}, KlassenFall{2001, "8"},
        KlassenFall{2500, "8"}, KlassenFall{2501, "9"}, KlassenFall{2600, "9"}, KlassenFall{2601, "A"},
        KlassenFall{2650, "A"}, KlassenFall{2700, "A"}, KlassenFall{2701, "B"}, KlassenFall{2800, "B"},
        KlassenFall{2801, "C"}, KlassenFall{2900, "C"}, KlassenFall{2901, "D"}, KlassenFall{3000, "D"},
        KlassenFall{3001, "E"}, KlassenFall{65535, "E"}, KlassenFall{65536, nullptr},
        KlassenFall{70000, nullptr}, KlassenFall{-1, nullptr}, KlassenFall{-2147483648LL, nullptr}));

// Choosing a class writes its lower bound, and that bound maps back to the same class. All 15
// classes are checked, with index 10 ("A") giving 2601.
TEST(RohstoffwertMenge, ChoosingAClassWritesItsLowerBound) {
    const std::int32_t erwartet[15] = {0,    1,    51,   101,  251,  501,  1001, 1501,
                                       2001, 2501, 2601, 2701, 2801, 2901, 3001};
    for (int k = 0; k < 15; ++k) {
        EXPECT_EQ(RohstoffwertMenge(k), erwartet[k]) << k;
        EXPECT_EQ(RohstoffwertKlasse(RohstoffwertMenge(k)), k) << k;
    }
    EXPECT_STREQ(Rohstoffwertklassen[10].name, "A");
    EXPECT_EQ(RohstoffwertMenge(10), 2601);
}

// Each class must start one above the end of the previous class, beginning at 0. The last class
// must end at 65535, so every amount in that range has exactly one class.
TEST(RohstoffwertKlassen, CoverZeroTo65535WithoutGapsOrOverlaps) {
    std::int32_t naechste = 0;
    for (const Rohstoffwertklasse& k : Rohstoffwertklassen) {
        EXPECT_EQ(k.von, naechste) << k.name;
        EXPECT_GE(k.bis, k.von) << k.name;
        naechste = k.bis + 1;
    }
    EXPECT_EQ(naechste, 65536);
}

struct AusbildungFall {
    std::int64_t ausbildung;
    int art;
};

TEST(Truppenart, FollowsAusbildung) {
    // 126 and above is kind 1; anything below, negatives included, is kind 0. 300 is still kind 1.
    const AusbildungFall faelle[] = {{0, 0}, {125, 0}, {126, 1}, {127, 1}, {-1, 0}, {-128, 0}, {300, 1}};
    for (const AusbildungFall& f : faelle)
        EXPECT_EQ(TruppenartFuerAusbildung(f.ausbildung), f.art) << f.ausbildung;
}

struct WahlFall {
    int art;
    std::int64_t ausbildung;
    std::optional<std::int32_t> neu;
};

TEST(Truppenart, ChoiceWritesAusbildung) {
    // nullopt means the value stays. Kind 1 always writes 126. Kind 0 writes 0 only over a value
    // of 126 or more, and -1 (no choice) changes nothing.
    const WahlFall faelle[] = {
        {1, 0, 126},
        {1, 127, 126},
        {1, 50, 126}, // Cyborgs always write 126
        {0, 126, 0},
        {0, 127, 0},
        {0, 125, std::nullopt}, // Soldaten reset only a cyborg value
        {0, 0, std::nullopt},
        {-1, 127, std::nullopt}, // no choice leaves it
    };
    for (const WahlFall& f : faelle)
        EXPECT_EQ(AusbildungFuerTruppenart(f.art, f.ausbildung), f.neu) << f.art << " " << f.ausbildung;
}

struct TarnFall {
    std::int64_t wert;
    const char* beschriftung;
};

TEST(Tarnschirm, CaptionFollowsTheValue) {
    // 1 to 100 is A, 101 to 200 is B, 201 is C and 202 is D. 0, values from 203 up and negative
    // values keep the plain caption.
    const TarnFall faelle[] = {{0, "Tarnschirm"},     {1, "Tarnschirm A"},   {100, "Tarnschirm A"},
                               {101, "Tarnschirm B"}, {200, "Tarnschirm B"}, {201, "Tarnschirm C"},
                               {202, "Tarnschirm D"}, {203, "Tarnschirm"},   {255, "Tarnschirm"},
                               {-5, "Tarnschirm"},    {300, "Tarnschirm"}};
    for (const TarnFall& f : faelle)
        EXPECT_STREQ(TarnschirmBeschriftung(f.wert), f.beschriftung) << f.wert;
}

TEST(Planetformat, TablesHoldTheDocumentedItems) {
    EXPECT_STREQ(Atmosphaerennamen[0], "Sauerstoff");
    EXPECT_STREQ(Atmosphaerennamen[6], "Sauerstoff/Stickstoff");
    EXPECT_STREQ(Atmosphaerennamen[8], "Phosphor/Onronium");
    EXPECT_STREQ(Atmosphaerennamen[14], "Keine");
    EXPECT_EQ(VolksproduktionCodes.front(), 1);
    EXPECT_EQ(VolksproduktionCodes[1], 16);
    EXPECT_EQ(VolksproduktionCodes.back(), 22);
    // The "PA - Status" bits are numbered 2 to 4 from 1, which matches the mask 0x0E.
    EXPECT_EQ(PAStatusBits, (std::array<int, 3>{2, 3, 4}));
}

} // namespace
} // namespace quasaron
