// The record types of KOMET.REC, TERROR.REC and SONNE.REC against the literal tables
// of their data models: every field reads the bytes at its place, in its width and sign.

#include "Raumobjekttabellen.h"

#include "store/Formatkonstanten.h"
#include "store/LittleEndian.h"
#include "store/TKometSatz.h"
#include "store/TSonnenSatz.h"
#include "store/TTerrorSatz.h"
#include "store/Zugriffsschicht.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace quasaron::test {
namespace {

// An expected place, width and sign of a field, with an accessor that reads the field from the
// record type.
template <typename S> struct Feld {
    std::size_t offset;
    int breite;
    bool vorzeichen;
    std::function<std::int64_t(const S&)> wert;
};

// Fills records whose bytes are all distinct and non-zero, so that reading at a wrong offset, in a
// wrong width or with the wrong sign gives a different number than TestZahl at the table's place.
// The widths are summed and compared with bedeckt, the number of bytes the tables should cover.
template <typename S> void PrueftFelder(const std::vector<Feld<S>>& felder, std::size_t bedeckt) {
    for (int saat : {1, 2, 3}) {
        const S s = Verschieden<S>(saat);
        const auto* p = reinterpret_cast<const std::uint8_t*>(&s);
        std::set<std::uint8_t> bytes(p, p + sizeof(S));
        // Guards the premise: a repeated or zero byte could let a misplaced field pass unnoticed.
        ASSERT_EQ(bytes.size(), sizeof(S)); // fixture: distinct bytes
        ASSERT_EQ(bytes.count(0), 0u);
        std::size_t summe = 0;
        for (const Feld<S>& f : felder) {
            EXPECT_EQ(f.wert(s), TestZahl(p + f.offset, f.breite, f.vorzeichen)) << "offset " << f.offset;
            summe += static_cast<std::size_t>(f.breite);
        }
        EXPECT_EQ(summe, bedeckt);
    }
}

TEST(RaumobjektSaetze, RecordSizesMatchTheAccessLayer) {
    EXPECT_EQ(static_cast<std::size_t>(Zugriffsschicht::info(Datei::KOMET).satzgroesse), sizeof(TKometSatz));
    EXPECT_EQ(static_cast<std::size_t>(Zugriffsschicht::info(Datei::TERROR).satzgroesse),
              sizeof(TTerrorSatz));
    EXPECT_EQ(static_cast<std::size_t>(Zugriffsschicht::info(Datei::SONNE).satzgroesse), sizeof(TSonnenSatz));
}

TEST(RaumobjektSaetze, KometFieldsLieWhereTheTableSays) {
    std::vector<Feld<TKometSatz>> felder;
    for (const Feldzeile& z : kObjektZahlen)
        felder.push_back({z.offset, z.breite, z.vorzeichen, nullptr});
    const std::function<std::int64_t(const TKometSatz&)> werte[] = {
        [](const TKometSatz& s) { return s.x; },
        [](const TKometSatz& s) { return s.y; },
        [](const TKometSatz& s) { return s.Galaxie; },
        [](const TKometSatz& s) { return s.Rohstoffmenge.get(); },
        [](const TKometSatz& s) { return s.Zielsonne.get(); },
        [](const TKometSatz& s) { return s.Lebenszeit.get(); },
        [](const TKometSatz& s) { return s.Zielgalaxie.get(); },
        [](const TKometSatz& s) { return s.Zielplanet.get(); },
        [](const TKometSatz& s) { return s.GRX1; },
        [](const TKometSatz& s) { return s.GRX2; },
    };
    for (std::size_t i = 0; i < felder.size(); ++i)
        felder[i].wert = werte[i];
    // The two list codes are single unsigned bytes.
    felder.push_back({kObjektListen[0].offset, 1, false, [](const TKometSatz& s) { return s.Objektart; }});
    felder.push_back({kObjektListen[1].offset, 1, false, [](const TKometSatz& s) { return s.Rohstoffart; }});
    // 25 bytes in all, every byte except 7, 26 and 27.
    PrueftFelder(felder, 25); // all but bytes 7, 26 and 27
}

TEST(RaumobjektSaetze, TerrorFieldsLieWhereTheTableSays) {
    std::vector<Feld<TTerrorSatz>> felder;
    const std::function<std::int64_t(const TTerrorSatz&)> werte[] = {
        [](const TTerrorSatz& s) { return s.Galaxie.get(); },
        [](const TTerrorSatz& s) { return s.Sonne.get(); },
        [](const TTerrorSatz& s) { return s.Planet.get(); },
        [](const TTerrorSatz& s) { return s.Ausbildung.get(); },
        [](const TTerrorSatz& s) { return s.Aktionsbereitschaft.get(); },
        [](const TTerrorSatz& s) { return s.AusgefuehrteAktionen.get(); },
        [](const TTerrorSatz& s) { return s.Gold.get(); },
        [](const TTerrorSatz& s) { return s.Waffen.get(); },
        [](const TTerrorSatz& s) { return s.Computer.get(); },
        [](const TTerrorSatz& s) { return s.Mitglieder.get(); },
    };
    // Each Terror row is paired by position with the accessor of the same index.
    for (std::size_t i = 0; i < kTerrorZahlen.size(); ++i)
        felder.push_back(
            {kTerrorZahlen[i].offset, kTerrorZahlen[i].breite, kTerrorZahlen[i].vorzeichen, werte[i]});
    // The player list is stored as a 4-byte signed number.
    felder.push_back(
        {kTerrorListen[0].offset, 4, true, [](const TTerrorSatz& s) { return s.Spieler.get(); }});
    // The status flags are a single unsigned byte, taken from the first Terror bit row.
    felder.push_back({kTerrorBits[0].offset, 1, false, [](const TTerrorSatz& s) { return s.Status; }});
    PrueftFelder(felder, 45); // all but bytes 45 to 47
}

TEST(RaumobjektSaetze, SonnenFieldsLieWhereBothTablesSay) {
    // Mixes rows of the sun editor and the jump-gate editor, since both edit one SONNE record.
    std::vector<Feld<TSonnenSatz>> felder{
        {kSonnenZahlen[0].offset, 1, false, [](const TSonnenSatz& s) { return s.x; }},
        {kSonnenZahlen[1].offset, 1, false, [](const TSonnenSatz& s) { return s.y; }},
        {kSonnenZahlen[2].offset, 1, false, [](const TSonnenSatz& s) { return s.Groessenstufe; }},
        {kSonnenZahlen[3].offset, 2, true, [](const TSonnenSatz& s) { return s.STZSchirm.get(); }},
        {kSonnenListen[0].offset, 1, false, [](const TSonnenSatz& s) { return s.Farbe; }},
        {kSonnenListen[1].offset, 1, false, [](const TSonnenSatz& s) { return s.Art; }},
        {kSprungtorZahlen[0].offset, 4, true, [](const TSonnenSatz& s) { return s.Zielgalaxie.get(); }},
        {kSprungtorListen[0].offset, 4, true, [](const TSonnenSatz& s) { return s.Besitzer.get(); }},
        {kSprungtorBits[0].offset, 2, false, [](const TSonnenSatz& s) { return s.Sprungtor.get(); }},
    };
    PrueftFelder(felder, 17); // all but padding byte 5 and the reserved bytes 18 to 27
}

// The sun editor and the jump-gate editor must not write the same byte, or saving one would
// overwrite the other's fields.
TEST(RaumobjektSaetze, TheTwoSunEditorsShareNoByte) {
    std::set<std::size_t> sonne, tor;
    for (const Feldzeile& z : kSonnenZahlen)
        for (int i = 0; i < z.breite; ++i)
            sonne.insert(z.offset + static_cast<std::size_t>(i));
    for (const Feldzeile& z : kSonnenListen)
        sonne.insert(z.offset);
    for (const Feldzeile& z : kSprungtorZahlen)
        for (int i = 0; i < z.breite; ++i)
            tor.insert(z.offset + static_cast<std::size_t>(i));
    for (int i = 0; i < 4; ++i)
        tor.insert(kSprungtorListen[0].offset + static_cast<std::size_t>(i));
    // Bytes 16 and 17 are the 2-byte Sprungtor field, added literally because its row is a bit
    // row.
    tor.insert({16, 17});
    for (std::size_t b : sonne)
        EXPECT_EQ(tor.count(b), 0u) << b;
}

TEST(RaumobjektSaetze, MineEntryFieldsLieWhereTheTableSays) {
    TMinenSatz m = Verschieden<TMinenSatz>(4);
    const auto* p = reinterpret_cast<const std::uint8_t*>(&m);
    // Every mine field is a 4-byte signed number.
    EXPECT_EQ(m.x.get(), TestZahl(p + kMinenEintrag[0].offset, 4, true));
    EXPECT_EQ(m.y.get(), TestZahl(p + kMinenEintrag[1].offset, 4, true));
    EXPECT_EQ(m.menge.get(), TestZahl(p + kMinenEintrag[2].offset, 4, true));
    EXPECT_EQ(m.spieler.get(), TestZahl(p + kMinenEintrag[3].offset, 4, true));
}

TEST(RaumobjektSaetze, ConstantTables) {
    EXPECT_EQ(kSonstigeObjekte, 1000);
    EXPECT_EQ(kTerrorzellen, 1000);
    EXPECT_EQ(kListenSpieler, 52);
    EXPECT_STREQ(Objektarten[0], "---");
    EXPECT_STREQ(Objektarten[kObjektartHandelskontor], "I.G.B. Handelskontor");
    EXPECT_STREQ(Objektarten[kObjektartAussenposten], "Außenposten");
    // Among kinds 0 to 9, only 7 and 9 have an owner.
    for (int art = 0; art < 10; ++art)
        EXPECT_EQ(HatBesitzer(art), art == 7 || art == 9) << art;
    EXPECT_STREQ(Sonnenfarben[0], "Schwarz");
    EXPECT_STREQ(Sonnenfarben[8], "Weiß");
    EXPECT_STREQ(Sonnenarten[2], "kollabierende Sonne");
    // std::string::size counts bytes, so a name like "Außenposten" counts its ß as more than one
    // byte.
    for (const char* n : Objektarten)
        EXPECT_LE(std::string(n).size(), 31u);
}

TEST(RaumobjektSaetze, SignedFieldsOfTheFixtures) {
    // ZeilenWert itself: a 16-bit field with its top bit set reads negative only when signed.
    const std::uint8_t b[] = {0xFB, 0xFF};
    // TestZahl reads little-endian: FB FF is 0xFFFB, which is 65531 unsigned and -5 signed.
    EXPECT_EQ(TestZahl(b + 0, 2, true), -5);
    EXPECT_EQ(TestZahl(b + 0, 2, false), 0xFFFB);
    std::uint8_t c[4] = {};
    // Writing -2 and reading it back signed checks that TestZahlSetzen is the inverse of TestZahl.
    TestZahlSetzen(c + 0, 4, -2);
    EXPECT_EQ(TestZahl(c + 0, 4, true), -2);
}

} // namespace
} // namespace quasaron::test
