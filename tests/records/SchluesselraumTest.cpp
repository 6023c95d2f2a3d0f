// The key combinations of every described file and the records they address, against
// the record numbers of the descriptions themselves, for counts that make keys share
// factors (one planet per sun, one player) and for counts that do not.

#include "records/Schluesselraum.h"
#include "records/Beschreibungen.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>

#include <set>

namespace quasaron {
namespace {

TEST(Schluesselraum, RecordNumbersAndTheirKeysForEveryFile) {
    const TSpieldaten faelle[] = {test::Spieldaten(3, 2, 4, 3, 1, 1, 2),
                                  test::Spieldaten(1, 1, 3, 1, 0, 0, 1),
                                  test::Spieldaten(5, 3, 1, 2, 2, 2, 3)};
    for (const TSpieldaten& z : faelle) {
        for (const Dateibeschreibung* d : AlleBeschreibungen()) {
            if (d->zugang() == Zugang::Suche) continue;
            const std::int32_t galaxie = d->jeGalaxie() ? z.Galaxieanzahl.get() : 0;
            const Schluesselraum raum(*d, galaxie, z);
            const std::string wo =
                d->dateiname(galaxie) + " mit " + std::to_string(z.Spieleranzahl.get()) + " Spielern";
            std::uint64_t zeilen = 0;
            std::vector<std::set<std::int64_t>> saetze(static_cast<std::size_t>(raum.saetze()));
            Schluesselwerte k;
            for (bool weiter = raum.erste(k); weiter; weiter = raum.naechste(k)) {
                ++zeilen;
                for (int s = 0; s < raum.saetze(); ++s) {
                    const std::int64_t r = raum.satz(s, k);
                    ASSERT_EQ(r, d->satznummer(s, k, z)) << wo;
                    ASSERT_LT(r, raum.satzAnzahl()) << wo;
                    saetze[static_cast<std::size_t>(s)].insert(r);
                    // Back to the keys: those the record depends on as given, the others first.
                    const auto zurueck = raum.schluesselVon(s, r);
                    ASSERT_TRUE(zurueck.has_value()) << wo << " Satz " << r;
                    for (int i = 0; i < raum.schluesselAnzahl(); ++i)
                        EXPECT_EQ((*zurueck)[static_cast<std::size_t>(i)],
                                  raum.satzSchluessel(s).enthaelt(i) ? k[static_cast<std::size_t>(i)]
                                                                     : raum.von(i))
                            << wo << " Schlüssel " << i;
                }
            }
            EXPECT_EQ(zeilen, raum.zeilen()) << wo;
            for (int s = 0; s < raum.saetze(); ++s) {
                // No record behind the last and none before the first is any combination's.
                EXPECT_FALSE(raum.schluesselVon(s, raum.satzAnzahl()).has_value()) << wo;
                EXPECT_FALSE(raum.schluesselVon(s, -1).has_value()) << wo;
                for (std::int64_t r = 0; r < raum.satzAnzahl(); ++r)
                    EXPECT_EQ(raum.schluesselVon(s, r).has_value(),
                              saetze[static_cast<std::size_t>(s)].count(r) > 0)
                        << wo << " Satz " << r;
            }
        }
    }
}

// Ranges as the editors have them; optional keys only where a field or record needs them.
TEST(Schluesselraum, RangesAndOptionalKeys) {
    const TSpieldaten z = test::Spieldaten(3, 2, 4, 3, 1, 1, 2);
    const struct {
        const Dateibeschreibung* d;
        std::int32_t galaxie;
        std::vector<std::pair<std::int32_t, std::int32_t>> bereiche;
        std::vector<bool> optional;
    } faelle[] = {
        {&Planet1Datei(), 0, {{1, 2}, {1, 4}, {1, 3}}, {false, false, false}},
        {&SonstDatei(), 0, {{1, 3}, {1, 3}}, {false, true}},
        {&HSTDatei(), 0, {{1, 3}, {1, 3}}, {false, true}},
        {&GSchirmDatei(), 0, {{1, 2}, {1, 3}}, {false, true}},
        {&ArtefaktDatei(), 0, {{1, 15}, {1, 3}}, {false, true}},
        {&MuellDatei(), 2, {{2, 2}, {1, 250}, {1, 250}}, {false, false, false}},
        {&GrosfeldDatei(), 0, {{1, 100}, {1, 100}}, {false, false}},
        {&PunkteDatei(), 0, {{1, 3}}, {false}},
        {&KometDatei(), 0, {{1, 1000}}, {false}},
        {&SpieldatenDatei(), 0, {}, {}},
    };
    for (const auto& f : faelle) {
        const Schluesselraum raum(*f.d, f.galaxie, z);
        ASSERT_EQ(raum.schluesselAnzahl(), static_cast<int>(f.bereiche.size())) << f.d->name();
        for (int k = 0; k < raum.schluesselAnzahl(); ++k) {
            EXPECT_EQ(raum.von(k), f.bereiche[static_cast<std::size_t>(k)].first) << f.d->name() << " " << k;
            EXPECT_EQ(raum.bis(k), f.bereiche[static_cast<std::size_t>(k)].second) << f.d->name() << " " << k;
            EXPECT_EQ(raum.optional(k), f.optional[static_cast<std::size_t>(k)]) << f.d->name() << " " << k;
        }
    }
    // The game data: no key, one row, one record.
    const Schluesselraum spieldaten(SpieldatenDatei(), 0, z);
    EXPECT_EQ(spieldaten.zeilen(), 1u);
    EXPECT_EQ(spieldaten.satzAnzahl(), 1);
    // A count of 0 gives no row.
    const Schluesselraum keine(SonstDatei(), 0, test::Spieldaten(0, 1, 1, 1, 0, 0, 0));
    Schluesselwerte k;
    EXPECT_FALSE(keine.erste(k));
    EXPECT_EQ(keine.satzAnzahl(), 0);
}

} // namespace
} // namespace quasaron
