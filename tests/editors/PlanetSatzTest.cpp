/*
 * Checks the planet field tables and fixtures from PlanetFelder.h. It confirms that both planet
 * record types have the sizes the file table gives, and that the rows of the field tables claim
 * disjoint bytes and bits inside their record. It also confirms that the check-box bits plus the
 * troop-kind bit add up to the shown-bits mask, and that the fixtures hold non-zero bytes except
 * where a list code or a boolean must be zero. The tests share only the helper Groesse and the
 * ordered key Stelle.
 */
#include "PlanetFelder.h"

#include "store/Dateitabelle.h"

#include <gtest/gtest.h>

#include <set>

namespace quasaron::test {
namespace {

// Any name other than PLANET1.REC gets the PLANET2 size, which is enough because the tables use
// only these two names.
std::size_t Groesse(const std::string& datei) {
    return datei == kPlanet1Datei ? sizeof(TPlanet1Satz) : sizeof(TPlanet2Satz);
}

// Bytes (file, offset) and bits a table row covers.
struct Stelle {
    std::string satz;
    std::size_t byte;
    int bit; // 0: the whole byte
    // Compares by file, then byte, then bit through std::tie, so std::set can sort places and
    // report a second claim on the same one.
    bool operator<(const Stelle& o) const {
        return std::tie(satz, byte, bit) < std::tie(o.satz, o.byte, o.bit);
    }
};

TEST(PlanetSatz, RecordSizes) {
    EXPECT_EQ(sizeof(TPlanet1Satz), 224u);
    EXPECT_EQ(sizeof(TPlanet2Satz), 44u);
    EXPECT_EQ(DateiInfoVon(Datei::PLANET1).satzgroesse, 224);
    EXPECT_EQ(DateiInfoVon(Datei::PLANET2).satzgroesse, 44);
}

// The field tables name every shown field once: no two rows share a byte or a bit.
TEST(PlanetFelder, RowsDoNotOverlapAndLieInsideTheirRecord) {
    // Holds every place already claimed: a whole-byte row claims (file, byte, 0) and a flag row
    // claims (file, byte, bit).
    std::set<Stelle> belegt;
    auto belegen = [&](const std::string& satz, std::size_t offset, std::size_t laenge, int bit,
                       const std::string& label) {
        // ASSERT inside the lambda returns only from the lambda, so a row past the end of its
        // record is reported and skipped while the other rows are still checked.
        ASSERT_LE(offset + laenge, Groesse(satz)) << label;
        for (std::size_t i = 0; i < laenge; ++i) {
            // insert().second is false when the place is already in the set, which is how an
            // overlap between two rows shows up.
            EXPECT_TRUE(belegt.insert({satz, offset + i, bit}).second) << label << " at " << offset + i;
            // Whole-byte rows are entered before the check boxes, so this catches a flag bit
            // placed on a byte that a number or list field already owns.
            if (bit) {
                EXPECT_EQ(belegt.count({satz, offset + i, 0}), 0u) << label;
            }
        }
    };
    for (const Feldzeile& f : PlanetZahlfelder())
        belegen(f.datei, f.offset, f.bytes(), 0, f.label);
    for (const Feldzeile& l : PlanetListen())
        belegen(l.datei, l.offset, l.bytes(), 0, l.label);
    for (const Feldzeile& k : PlanetKaesten())
        belegen(k.datei, k.offset, 1, k.bit, k.label);
    // 28 rows written out, plus 25 "Werftrohstoffe" and 15 "Rohstoffe" rows from the loops.
    EXPECT_EQ(PlanetZahlfelder().size(), 28u + 25u + 15u);
    // Seven boolean-byte boxes and 25 flag bits.
    EXPECT_EQ(PlanetKaesten().size(), 7u + 25u);
}

TEST(PlanetFelder, ShownBitsMatchTheCheckBoxesAndTheTroopKind) {
    // Starts from 0x80 because no check box covers the second troop kind.
    std::uint8_t bits[4] = {0x80, 0, 0, 0}; // bit 8 of flag byte 0: second troop kind
    for (const Feldzeile& k : PlanetKaesten())
        if (k.datei == kPlanet2Datei && k.bit)
            bits[k.offset] = static_cast<std::uint8_t>(bits[k.offset] | (1u << (k.bit - 1)));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(bits[i], kGezeigteBits[i]) << i;
}

TEST(PlanetFixture, EveryByteIsNonZeroAndThePatternDistinct) {
    for (int saat : {1, 2, 7}) {
        const TPlanet1Satz p1 = Planet1Fixture(saat);
        const TPlanet2Satz p2 = Planet2Fixture(saat);
        const auto* b1 = reinterpret_cast<const std::uint8_t*>(&p1);
        const auto* b2 = reinterpret_cast<const std::uint8_t*>(&p2);
        std::set<std::uint8_t> muster;
        // Uses the raw pattern without the fixture's overrides, so this checks that PlanetMuster
        // alone gives distinct bytes.
        const TPlanet1Satz m = PlanetMuster<TPlanet1Satz>(saat);
        const auto* bm = reinterpret_cast<const std::uint8_t*>(&m);
        for (std::size_t i = 0; i < sizeof p1; ++i) {
            muster.insert(bm[i]);
            // Zero only where a list code or a boolean demands it.
            const bool darfNull = (i >= 209 && i <= 211) || i == 103 || i == 188 || i == 190;
            if (!darfNull) {
                EXPECT_NE(b1[i], 0) << "PLANET1 byte " << i;
            }
        }
        // (i * 7 + c) % 251 repeats only after 251 steps, so all 224 bytes differ.
        EXPECT_EQ(muster.size(), sizeof p1);
        // PLANET2 has no exemption: the fixture only ORs in 0x80 and sets PAStatus to 0xF5 and
        // SprungtorAktiv to 1, none of which gives a zero byte.
        for (std::size_t i = 0; i < sizeof p2; ++i)
            EXPECT_NE(b2[i], 0) << "PLANET2 byte " << i;
        // Truppen2 is 0x12345678 plus a small seed, so it stays positive.
        EXPECT_GT(p1.Truppen2.get(), 0);
        EXPECT_EQ(p1.Name.text(), "Terra " + std::to_string(saat));
    }
}

} // namespace
} // namespace quasaron::test
