// The record layouts of HST.REC, TRUPTYP1-5.REC, ARTEFAKT.REC, the galaxy files and the
// status arrays of SONST.REC, checked member by member against the data models of
// their editors (byte offsets for the keys the models take).

#include "editors/Feldmodelle.h"
#include "store/TSonstSatz.h"
#include "store/Formatkonstanten.h"
#include "store/TArtefaktSatz.h"
#include "store/TGalaxySatz.h"
#include "store/THSTSatz.h"
#include "store/TTruppentypSatz.h"
#include "store/Zugriffsschicht.h"

#include <gtest/gtest.h>

#include <iterator>

namespace quasaron {
namespace {

using test::Feldzeile;

// Byte distance of a member from the start of its record, used to compare the real struct layout
// with the offsets the editor models use.
template <typename S> std::size_t Versatz(const S& satz, const void* feld) {
    return static_cast<std::size_t>(static_cast<const std::uint8_t*>(feld) -
                                    reinterpret_cast<const std::uint8_t*>(&satz));
}

TEST(SpielerUndGalaxieSaetze, RecordSizesAgreeWithTheAccessLayer) {
    EXPECT_EQ(Zugriffsschicht::info(Datei::HST).satzgroesse, static_cast<std::int32_t>(sizeof(THSTSatz)));
    EXPECT_EQ(Zugriffsschicht::info(Datei::ARTEFAKT).satzgroesse,
              static_cast<std::int32_t>(sizeof(TArtefaktSatz)));
    EXPECT_EQ(Zugriffsschicht::info(Datei::GALAXY).satzgroesse,
              static_cast<std::int32_t>(sizeof(TGalaxySatz)));
    EXPECT_EQ(Zugriffsschicht::info(Datei::GSCHIRM).satzgroesse,
              static_cast<std::int32_t>(sizeof(TGSchirmSatz)));
    // The four galaxy size files store one byte per slot.
    for (Datei d : {Datei::GGXAN, Datei::GGYAN, Datei::GGXMAX, Datei::GGYMAX}) {
        EXPECT_EQ(Zugriffsschicht::info(d).satzgroesse, 1);
        EXPECT_TRUE(Zugriffsschicht::info(d).einByteSlot);
    }
    EXPECT_EQ(Zugriffsschicht::info(Datei::SONST).satzgroesse, static_cast<std::int32_t>(sizeof(TSonstSatz)));
}

TEST(SpielerUndGalaxieSaetze, StatusArraysOfSonstLieAtTheModelsOffsets) {
    const TSonstSatz s{};
    EXPECT_EQ(std::size(s.Geortet), static_cast<std::size_t>(kStatusSpieler));
    // q = 1, 5 and 200 cover the first entry, an inner one and a far one, each read at index q -
    // 1.
    for (int q : {1, 5, 200}) {
        const auto m = test::StatiwerteModell(2, q);
        const auto i = static_cast<std::size_t>(q - 1);
        EXPECT_EQ(Versatz(s, &s.Geortet[i]), m[0].offset) << q;
        EXPECT_EQ(Versatz(s, &s.Ruesterlaubnis[i]), m[1].offset) << q;
        EXPECT_EQ(Versatz(s, &s.Beziehung[i]), m[2].offset) << q;
    }
    const auto m = test::StatiwerteModell(2, 5);
    // For q = 5 the three arrays lie exactly 200 bytes apart, and player 2's values sit in record
    // 1.
    EXPECT_EQ(m[0].offset, 47u);
    EXPECT_EQ(m[1].offset, 247u);
    EXPECT_EQ(m[2].offset, 447u);
    EXPECT_EQ(m[0].satz, 1u);
}

TEST(SpielerUndGalaxieSaetze, TradeStationFlags) {
    const THSTSatz s{};
    EXPECT_EQ(std::size(s.Station), static_cast<std::size_t>(kHSTSpieler));
    EXPECT_EQ(std::size(s.Erlaubnis), static_cast<std::size_t>(kHSTSpieler));
    // Erlaubnis[p - 1] always lives in record 0, while Station[q - 1] lives in record p - 1, one
    // record per player p.
    for (auto [p, q] : {std::pair{1, 1}, {3, 7}, {100, 100}}) {
        const auto m = test::HSTModell(p, q);
        EXPECT_EQ(Versatz(s, &s.Erlaubnis[p - 1]), m[0].offset);
        EXPECT_EQ(m[0].satz, 0u);
        EXPECT_EQ(Versatz(s, &s.Station[q - 1]), m[1].offset);
        EXPECT_EQ(m[1].satz, static_cast<std::size_t>(p - 1));
    }
    // Station[6] at byte 6 means one byte per entry starting at byte 0; Erlaubnis[2] sits at byte
    // 102.
    EXPECT_EQ(test::HSTModell(3, 7)[0].offset, 102u);
    EXPECT_EQ(test::HSTModell(3, 7)[1].offset, 6u);
}

TEST(SpielerUndGalaxieSaetze, TroopTypeRecords) {
    TTruppentypSatz s{};
    EXPECT_EQ(Versatz(s, &s.Name), 0u);
    EXPECT_EQ(ShortString<255>::kMax, 255u);
    // Each row names its own TRUPTYPk.REC file and holds one record per player; record 3 at byte
    // 768 means 256 bytes per record.
    const auto m = test::TruppentypenModell(4);
    ASSERT_EQ(m.size(), static_cast<std::size_t>(kTruppentypAnzahl));
    for (int k = 1; k <= kTruppentypAnzahl; ++k) {
        const Feldzeile& f = m[static_cast<std::size_t>(k - 1)];
        EXPECT_EQ(TruppentypDateiName(k), f.datei);
        EXPECT_EQ(f.satzgroesse, sizeof(TTruppentypSatz));
        // Player 4 uses bytes 768 to 1023.
        EXPECT_EQ(static_cast<std::size_t>(f.satz) * f.satzgroesse, 768u);
        EXPECT_EQ((static_cast<std::size_t>(f.satz) + 1) * f.satzgroesse - 1, 1023u);
    }
    EXPECT_EQ(TruppentypDateiName(3), "TRUPTYP3.REC");
}

TEST(SpielerUndGalaxieSaetze, ArtefactRecord) {
    const TArtefaktSatz s{};
    EXPECT_EQ(kArtefakte, 15);
    EXPECT_EQ(std::size(s.Erforscht), static_cast<std::size_t>(kArtefaktSpieler) + 1);
    for (int q : {1, 3, 200}) {
        const auto m = test::ArtefakteModell(1, q);
        EXPECT_EQ(Versatz(s, &s.Galaxie), m[0].offset);
        EXPECT_EQ(Versatz(s, &s.Sonne), m[1].offset);
        EXPECT_EQ(Versatz(s, &s.Planet), m[2].offset);
        EXPECT_EQ(Versatz(s, &s.Name), m[3].offset);
        EXPECT_EQ(sizeof(s.Name), m[3].bytes());
        // Erforscht and InfotextAusgegeben are indexed by the player number itself, not q - 1,
        // which is why Erforscht has kArtefaktSpieler + 1 entries.
        EXPECT_EQ(Versatz(s, &s.Erforscht[q]), m[4].offset);
        EXPECT_EQ(Versatz(s, &s.InfotextAusgegeben[q]), m[5].offset);
    }
    EXPECT_EQ(test::ArtefakteModell(1, 3)[4].offset, 271u);
    EXPECT_EQ(test::ArtefakteModell(1, 3)[5].offset, 472u);
    // Artefact 15 is record 14, as records count from zero.
    EXPECT_EQ(test::ArtefakteModell(15, 3)[0].satz, 14u);
    // The last player byte lies inside the record, before the two unused bytes.
    EXPECT_LT(test::ArtefakteModell(1, kArtefaktSpieler)[5].offset, sizeof(TArtefaktSatz) - 2);
}

TEST(SpielerUndGalaxieSaetze, GalaxyFiles) {
    const TGalaxySatz g{};
    EXPECT_EQ(Versatz(g, &g.Flags), 0u);
    EXPECT_EQ(sizeof(g.Flags), 2u);
    EXPECT_EQ(kGalaxieOrtbarBit, 1);
    TSpieldaten z{};
    z.Spieleranzahl = 8;
    z.Galaxieanzahl = 3;
    const auto m = test::GalaxieModell(3, 2, 8);
    // The access layer takes player, then galaxy.
    EXPECT_EQ(Zugriffsschicht::satzNummer(Datei::GSCHIRM, z, Index{2, 3, 0}), 17);
    EXPECT_EQ(m[5].satz, 17u);
    EXPECT_EQ(m[5].satzgroesse, sizeof(TGSchirmSatz));
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::GGXAN), m[0].datei);
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::GGYAN), m[1].datei);
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::GGXMAX), m[2].datei);
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::GGYMAX), m[3].datei);
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::GALAXY), m[4].datei);
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::GSCHIRM), m[5].datei);
}

TEST(SpielerUndGalaxieSaetze, PatternFilesHaveDistinctNonZeroBytes) {
    // Seeds 0 and 1 give 600 bytes each (200 × 3). Every byte is nonzero and differs from its
    // neighbour, from the byte 200 further on and from the same byte of the other seed, so a field
    // read at a wrong offset or record shows a wrong value.
    const auto a = test::MusterDatei(200, 3, 0), b = test::MusterDatei(200, 3, 1);
    ASSERT_EQ(a.size(), 600u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_NE(a[i], 0);
        if (i + 1 < a.size()) {
            EXPECT_NE(a[i], a[i + 1]);
        }
        if (i + 200 < a.size()) {
            EXPECT_NE(a[i], a[i + 200]);
        }
        EXPECT_NE(a[i], b[i]);
    }
}

} // namespace
} // namespace quasaron
