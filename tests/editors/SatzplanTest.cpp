#include "editors/Satzplan.h"

#include "store/TMinenSatz.h"
#include "store/TPunkteSatz.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace quasaron {
namespace {

using test::DateiBytes;
using test::DateiSchreiben;

// Records in memory, with failures on demand.
class Speicherquelle : public Satzquelle {
public:
    explicit Speicherquelle(std::size_t groesse) : m_groesse(groesse) {}
    Lesen lesen(const Schluesselwerte& k, std::uint8_t* p, std::size_t n) override {
        ++lesungen;
        if (lesefehler) return Lesen::Fehler;
        auto it = saetze.find(k.empty() ? 0 : k[0]);
        if (it == saetze.end()) return Lesen::Dateiende;
        std::copy(it->second.begin(), it->second.end(), p);
        (void)n;
        return Lesen::Ok;
    }
    bool schreiben(const Schluesselwerte& k, const std::uint8_t* p, std::size_t n) override {
        if (schreibfehler) return false;
        saetze[k.empty() ? 0 : k[0]] = std::vector<std::uint8_t>(p, p + n);
        return true;
    }
    EaFehler fehler() const override { return {"X.REC", "Festplatte kaputt"}; }

    std::map<std::int32_t, std::vector<std::uint8_t>> saetze;
    bool lesefehler = false, schreibfehler = false;
    int lesungen = 0;

private:
    std::size_t m_groesse;
};

TSpieldaten Spieler(int n) {
    TSpieldaten z{};
    z.Spieleranzahl = n;
    z.Galaxieanzahl = 3;
    return z;
}

Schluesseldef Bis(std::int32_t n, bool pflicht = true) {
    return {[n](const TSpieldaten&) { return n; }, pflicht};
}

Feldbindung Byte(const char* label, int satz, std::size_t offset) {
    return Feld(label, satz, FeldortVon<UInt8>(offset));
}

class AccessLayerPlan : public ::testing::Test {
protected:
    AccessLayerPlan() {
        version.Verzeichnis.setzen(verzeichnis.mitTrenner());
        zaehler.Spieleranzahl = 4;
        zaehler.Galaxieanzahl = 2;
    }
    test::TempVerzeichnis verzeichnis;
    TVersionSatz version{};
    TSpieldaten zaehler{};
    Zugriffsschicht daten{version, zaehler};
};

// Two steps on one record: the second reads what the first wrote (trade stations of
// player 1: permission byte 100 and station bytes 0 to 99 both in record 0).
TEST_F(AccessLayerPlan, TwoStepsOnOneRecordKeepBothChanges) {
    const std::size_t groesse = DateiInfoVon(Datei::HST).satzgroesse;
    DateiSchreiben(verzeichnis.datei("HST.REC"), std::vector<std::uint8_t>(4 * groesse, 0));
    Satzplan plan;
    plan.schluesselHinzufuegen({[](const TSpieldaten& z) { return z.Spieleranzahl.get(); }});
    plan.schluesselHinzufuegen({[](const TSpieldaten& z) { return z.Spieleranzahl.get(); }, false});
    plan.satzHinzufuegen({Schichtquelle(daten, Datei::HST,
                                        [](const Schluesselwerte&) {
                                            return Index{1, 0, 0};
                                        }),
                          groesse});
    plan.satzHinzufuegen({Schichtquelle(daten, Datei::HST), groesse, Vorlesen::Datei, 1u << 1});
    plan.tabelleSetzen({Kasten("erlaubt", 0, FeldortVon<UInt8>(100)).je(0, 1, 100),
                        Kasten("vorhanden", 1, FeldortVon<UInt8>(0)).je(1, 1, 100)});
    Zeilenwert an;
    an.gesetzt = true;
    ASSERT_TRUE(plan.speichern(plan.bewerten({1, 3}, zaehler), {an, an}).ok);
    const auto bytes = DateiBytes(verzeichnis.datei("HST.REC"));
    EXPECT_EQ(bytes[100], 1);
    EXPECT_EQ(bytes[2], 1);
    // Player 3 at player 7 with 8 players: byte 102 of record 0, byte 6 of record 2.
    zaehler.Spieleranzahl = 8;
    ASSERT_TRUE(plan.speichern(plan.bewerten({3, 7}, zaehler), {an, an}).ok);
    const auto danach = DateiBytes(verzeichnis.datei("HST.REC"));
    EXPECT_EQ(danach[102], 1);
    EXPECT_EQ(danach[2 * groesse + 6], 1);
    // Without the optional key only the first step runs.
    Zeilenwert aus;
    ASSERT_TRUE(plan.speichern(plan.bewerten({3, 0}, zaehler), {aus, aus}).ok);
    const auto zuletzt = DateiBytes(verzeichnis.datei("HST.REC"));
    EXPECT_EQ(zuletzt[102], 0);
    EXPECT_EQ(zuletzt[2 * groesse + 6], 1);
}

// A re-read that fails for another reason than the end of the file stops the save.
TEST(Satzplan, FailedReReadStopsTheSaveWithTheError) {
    auto quelle = std::make_shared<Speicherquelle>(4);
    quelle->saetze[1] = {9, 8, 7, 6};
    Satzplan plan;
    plan.schluesselHinzufuegen(Bis(5));
    plan.satzHinzufuegen({quelle, 4});
    plan.tabelleSetzen({Byte("a", 0, 1)});
    quelle->lesefehler = true;
    Zeilenwert w;
    w.text = "5";
    const Planergebnis e = plan.speichern(plan.bewerten({1}, Spieler(1)), {w});
    EXPECT_FALSE(e.ok);
    ASSERT_TRUE(e.fehler);
    EXPECT_EQ(e.fehler->text, "Festplatte kaputt");
    EXPECT_EQ(quelle->saetze[1], (std::vector<std::uint8_t>{9, 8, 7, 6}));

    // Behind the end of the file the record starts from zeros.
    quelle->lesefehler = false;
    ASSERT_TRUE(plan.speichern(plan.bewerten({2}, Spieler(1)), {w}).ok);
    EXPECT_EQ(quelle->saetze[2], (std::vector<std::uint8_t>{0, 5, 0, 0}));
    // A re-read keeps the bytes the rows do not cover.
    ASSERT_TRUE(plan.speichern(plan.bewerten({1}, Spieler(1)), {w}).ok);
    EXPECT_EQ(quelle->saetze[1], (std::vector<std::uint8_t>{9, 5, 7, 6}));
}

TEST(Satzplan, AFailedWriteStopsTheLaterSteps) {
    auto erste = std::make_shared<Speicherquelle>(1), zweite = std::make_shared<Speicherquelle>(1);
    Satzplan plan;
    plan.schluesselHinzufuegen(Bis(5));
    plan.satzHinzufuegen({erste, 1, Vorlesen::Nichts});
    plan.satzHinzufuegen({zweite, 1, Vorlesen::Nichts});
    plan.tabelleSetzen({Byte("a", 0, 0), Byte("b", 1, 0)});
    erste->schreibfehler = true;
    Zeilenwert w;
    w.text = "3";
    const Planergebnis e = plan.speichern(plan.bewerten({1}, Spieler(1)), {w, w});
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.fehler);
    EXPECT_TRUE(zweite->saetze.empty());
    EXPECT_EQ(erste->lesungen + zweite->lesungen, 0) << "Vorlesen::Nichts reads nothing";
}

// Rows repeated per key value bound the key by their count and their record: player
// 101 of a 120-player game has no slot in PUNKTE.REC.
TEST(Satzplan, KeysBeyondTheSlotsOfTheRecordAreOutOfRange) {
    Satzplan plan;
    plan.schluesselHinzufuegen({[](const TSpieldaten& z) { return z.Spieleranzahl.get(); }});
    plan.satzHinzufuegen({std::make_shared<Speicherquelle>(sizeof(TPunkteSatz)), sizeof(TPunkteSatz)});
    plan.tabelleSetzen(
        {Feld("Ortungspkt.", 0, QUASARON_ELEMENT(TPunkteSatz, Ortung, 0)).je(0, 8, kPunkteSpieler)});
    struct Fall {
        std::int32_t spieler, anzahl;
        bool imBereich;
    };
    for (const Fall f : {Fall{100, 120, true}, Fall{101, 120, false}, Fall{1, 1, true}, Fall{2, 1, false},
                         Fall{0, 120, false}, Fall{-1, 120, false}, Fall{2147483647, 2147483647, false}})
        EXPECT_EQ(plan.bewerten({f.spieler}, Spieler(f.anzahl)).pflichtImBereich, f.imBereich) << f.spieler;
    EXPECT_EQ(plan.wirksam(0, plan.bewerten({3}, Spieler(5))).offset, 4016u);

    // Even with a count above the record a key cannot reach behind the buffer.
    Satzplan eng;
    eng.schluesselHinzufuegen(Bis(1000));
    eng.satzHinzufuegen({std::make_shared<Speicherquelle>(8), 8});
    eng.tabelleSetzen({Byte("a", 0, 2).je(0, 1, 1000)});
    EXPECT_TRUE(eng.bewerten({6}, Spieler(1)).pflichtImBereich);
    EXPECT_FALSE(eng.bewerten({7}, Spieler(1)).pflichtImBereich);
}

// A row that needs an optional key is shown and stored only with that key in range;
// the rest of the record is loaded and saved without it.
TEST(Satzplan, RowsOfAnOptionalKey) {
    auto quelle = std::make_shared<Speicherquelle>(8);
    quelle->saetze[2] = {1, 2, 3, 4, 5, 6, 7, 8};
    Satzplan plan;
    plan.schluesselHinzufuegen(Bis(15));
    plan.schluesselHinzufuegen({[](const TSpieldaten& z) { return z.Spieleranzahl.get(); }, false});
    plan.satzHinzufuegen({quelle, 8});
    plan.tabelleSetzen({Byte("Galaxie", 0, 0), Byte("erforscht", 0, 3).je(1, 1, 4).braucht(1)});

    auto s = plan.bewerten({2, 0}, Spieler(3));
    EXPECT_TRUE(s.pflichtImBereich);
    EXPECT_FALSE(s.inBereich(1));
    ASSERT_TRUE(plan.laden(s).ok);
    auto w = plan.werte(s);
    ASSERT_TRUE(w[0]);
    EXPECT_EQ(w[0]->text, "1");
    EXPECT_FALSE(w[1]);
    Zeilenwert a, b;
    a.text = "9";
    b.text = "200";
    ASSERT_TRUE(plan.speichern(s, {a, b}).ok);
    EXPECT_EQ(quelle->saetze[2], (std::vector<std::uint8_t>{9, 2, 3, 4, 5, 6, 7, 8}));

    s = plan.bewerten({2, 3}, Spieler(3));
    ASSERT_TRUE(plan.laden(s).ok);
    w = plan.werte(s);
    ASSERT_TRUE(w[1]);
    EXPECT_EQ(w[1]->text, "6");
    ASSERT_TRUE(plan.speichern(s, {a, b}).ok);
    EXPECT_EQ(quelle->saetze[2], (std::vector<std::uint8_t>{9, 2, 3, 4, 5, 200, 7, 8}));
    // Player 4 is beyond the 3 players of the game.
    EXPECT_FALSE(plan.bewerten({2, 4}, Spieler(3)).inBereich(1));
}

TEST(Satzplan, UseTheBufferAsLoaded) {
    auto quelle = std::make_shared<Speicherquelle>(2);
    quelle->saetze[1] = {0x10, 0x20};
    Satzplan plan;
    plan.schluesselHinzufuegen(Bis(3));
    plan.satzHinzufuegen({quelle, 2, Vorlesen::Geladen});
    plan.tabelleSetzen({Bitkasten("Flag", 0, FeldortVon<UInt8>(0), 1)});
    const auto s = plan.bewerten({1}, Spieler(1));
    ASSERT_TRUE(plan.laden(s).ok);
    quelle->saetze[1] = {0xFF, 0xFF}; // changed by someone else after the load
    Zeilenwert an;
    an.gesetzt = true;
    const int vorher = quelle->lesungen;
    ASSERT_TRUE(plan.speichern(s, {an}).ok);
    EXPECT_EQ(quelle->lesungen, vorher);
    EXPECT_EQ(quelle->saetze[1], (std::vector<std::uint8_t>{0x11, 0x20}));
}

TEST_F(AccessLayerPlan, MineSearchSourceAppendsThenUpdatesInPlace) {
    Satzplan plan;
    for (int i = 0; i < 3; ++i)
        plan.schluesselHinzufuegen(Bis(250));
    plan.schluesselHinzufuegen({[](const TSpieldaten& z) { return z.Spieleranzahl.get(); }});
    plan.satzHinzufuegen({Minenquelle(daten, 0, 1, 2, 3), sizeof(TMinenSatz), Vorlesen::Nichts});
    plan.tabelleSetzen({Feld("Menge", 0, QUASARON_FELD(TMinenSatz, menge))});
    Zeilenwert w;
    w.text = "40";
    const std::string datei = verzeichnis.datei("WR_MINE2.REC");
    ASSERT_TRUE(plan.speichern(plan.bewerten({2, 7, 9, 3}, zaehler), {w}).ok);
    ASSERT_EQ(DateiBytes(datei).size(), 16u);
    w.text = "0";
    ASSERT_TRUE(plan.speichern(plan.bewerten({2, 8, 9, 3}, zaehler), {w}).ok);
    w.text = "55";
    ASSERT_TRUE(plan.speichern(plan.bewerten({2, 7, 9, 3}, zaehler), {w}).ok);
    ASSERT_EQ(DateiBytes(datei).size(), 32u);

    auto s = plan.bewerten({2, 7, 9, 3}, zaehler);
    ASSERT_TRUE(plan.laden(s).ok);
    EXPECT_EQ(plan.werte(s)[0]->text, "55");
    s = plan.bewerten({2, 7, 9, 4}, zaehler);
    ASSERT_TRUE(plan.laden(s).ok);
    EXPECT_EQ(plan.werte(s)[0]->text, "0");
}

TEST_F(AccessLayerPlan, DirectFileFailuresAreReportedAndNothingIsCreated) {
    const std::string datei = verzeichnis.datei("TRUPTYP3.REC");
    Satzplan plan;
    plan.schluesselHinzufuegen(Bis(4));
    plan.satzHinzufuegen({Direktquelle([datei] { return datei; },
                                       [](const Schluesselwerte& k) { return std::int64_t{k[0] - 1}; }),
                          4, Vorlesen::Nichts});
    plan.tabelleSetzen({Feld("Wert", 0, FeldortVon<Int32LE>(0))});
    auto s = plan.bewerten({2}, zaehler);
    Planergebnis e = plan.laden(s);
    EXPECT_FALSE(e.ok);
    ASSERT_TRUE(e.fehler);
    EXPECT_NE(e.fehler->datei.find("TRUPTYP3.REC"), std::string::npos);
    EXPECT_FALSE(plan.werte(s)[0]);
    Zeilenwert w;
    w.text = "7";
    EXPECT_FALSE(plan.speichern(s, {w}).ok);
    EXPECT_FALSE(std::filesystem::exists(datei));

    DateiSchreiben(datei, std::vector<std::uint8_t>{1, 0, 0, 0});
    e = plan.laden(s); // record 1 lies behind the end
    EXPECT_FALSE(e.ok);
    ASSERT_TRUE(e.fehler);
    ASSERT_TRUE(plan.speichern(s, {w}).ok);
    EXPECT_EQ(DateiBytes(datei), (std::vector<std::uint8_t>{1, 0, 0, 0, 7, 0, 0, 0}));
    ASSERT_TRUE(plan.laden(plan.bewerten({1}, zaehler)).ok);
    EXPECT_EQ(plan.werte(plan.bewerten({1}, zaehler))[0]->text, "1");
}

TEST_F(AccessLayerPlan, AccessLayerTellsAReadBehindTheEndFromOtherFailures) {
    DateiSchreiben(verzeichnis.datei("SPIOWERT.REC"), std::vector<std::uint8_t>{1, 2});
    TByteSatz b{};
    EXPECT_TRUE(daten.lesen(Datei::SPIOWERT, Index{2, 0, 0}, b));
    EXPECT_FALSE(daten.lesen(Datei::SPIOWERT, Index{3, 0, 0}, b));
    EXPECT_TRUE(daten.letzterFehlerDateiende());
    std::filesystem::create_directory(verzeichnis.datei("TRANS1.REC"));
    EXPECT_FALSE(daten.lesen(Datei::TRANS1, Index{1, 0, 0}, b));
    EXPECT_FALSE(daten.letzterFehlerDateiende());
}

// The value mappings beside first code plus position.
TEST(Feldabbildung, CodeTableBitGroupAndSwitchCodes) {
    static constexpr std::int32_t kCodes[] = {1, 16, 17, 22};
    static constexpr Zusatzcode kZusatz[] = {{0, 0}};
    static constexpr const char* kPosten[] = {"normale Produktion", "Baustoffe", "Chemikalien", "Diamanten"};
    const Feldbindung produktion =
        Liste("Volksproduktion", 0, FeldortVon<Int32LE>(0), kPosten).codetabelle(kCodes, kZusatz);
    std::uint8_t satz[4] = {};
    struct Fall {
        std::int32_t code;
        int position;
    };
    for (const Fall f : {Fall{0, 0}, Fall{1, 0}, Fall{16, 1}, Fall{22, 3}, Fall{2, -1}, Fall{15, -1}}) {
        ZahlAblegen(satz, 4, f.code);
        EXPECT_EQ(ZeileLesen(satz, produktion).position, f.position) << f.code;
    }
    Zeilenwert w;
    w.position = 0;
    ZeileSchreiben(satz, produktion, w);
    EXPECT_EQ(ZahlHolen(satz, 4, true), 1);
    w.position = -1;
    ZeileSchreiben(satz, produktion, w);
    EXPECT_EQ(ZahlHolen(satz, 4, true), 1) << "no selection keeps the code";

    static constexpr std::int32_t kPa[] = {0x02, 0x04, 0x08};
    const Feldbindung pa = Bitliste("PA - Status", 0, FeldortVon<UInt8>(0), 0x0E, kPa, {}).leer(0);
    struct BitFall {
        std::uint8_t gespeichert;
        int position;
    };
    for (const BitFall f :
         {BitFall{0x00, -1}, BitFall{0x02, 0}, BitFall{0x0E, 2}, BitFall{0x06, 1}, BitFall{0xF1, -1}}) {
        satz[0] = f.gespeichert;
        EXPECT_EQ(ZeileLesen(satz, pa).position, f.position) << int(f.gespeichert);
    }
    satz[0] = 0xFF;
    w.position = 1;
    ZeileSchreiben(satz, pa, w);
    EXPECT_EQ(satz[0], 0xF5);
    w.position = -1;
    ZeileSchreiben(satz, pa, w);
    EXPECT_EQ(satz[0], 0xF1);

    static constexpr std::int32_t kArt[] = {0x00, 0x80};
    const Feldbindung art = Bitliste("Art", 0, FeldortVon<UInt8>(0), 0x80, kArt, {});
    satz[0] = 0x81;
    EXPECT_EQ(ZeileLesen(satz, art).position, 1);
    satz[0] = 0x01;
    EXPECT_EQ(ZeileLesen(satz, art).position, 0);
    ZeileSchreiben(satz, art, w); // no selection keeps the bit
    EXPECT_EQ(satz[0], 0x01);

    const Feldbindung aktiv = Kasten("aktiv", 0, FeldortVon<UInt8>(0)).schaltcodes(1, 2, true);
    for (const BitFall f : {BitFall{0, 0}, BitFall{1, 1}, BitFall{2, 0}, BitFall{3, 0}}) {
        satz[0] = f.gespeichert;
        EXPECT_EQ(ZeileLesen(satz, aktiv).gesetzt, f.position == 1) << int(f.gespeichert);
    }
    w.gesetzt = false;
    ZeileSchreiben(satz, aktiv, w);
    EXPECT_EQ(satz[0], 2);
    w.gesetzt = true;
    ZeileSchreiben(satz, aktiv, w);
    EXPECT_EQ(satz[0], 1);

    const Feldbindung feld = Kasten("Energiefeld", 0, FeldortVon<UInt8>(0));
    satz[0] = 2;
    EXPECT_TRUE(ZeileLesen(satz, feld).gesetzt);
    ZeileSchreiben(satz, feld, ZeileLesen(satz, feld));
    EXPECT_EQ(satz[0], 1);

    // A code of -1 is a real code, not "keep".
    const Feldbindung roh = Feld("x", 0, FeldortVon<Int32LE>(0));
    static constexpr const char* kZwei[] = {"a", "b"};
    const Feldbindung liste = Liste("Rohstoffart", 0, FeldortVon<Int32LE>(0), kZwei).leer(-1);
    ZahlAblegen(satz, 4, 5);
    w.position = -1;
    ZeileSchreiben(satz, liste, w);
    EXPECT_EQ(ZeileLesen(satz, roh).text, "-1");
}

TEST(Feldabbildung, WidthAndSignComeFromTheMember) {
    EXPECT_EQ(QUASARON_FELD(TMinenSatz, menge).offset, 8u);
    EXPECT_EQ(QUASARON_FELD(TMinenSatz, menge).breite, 4);
    EXPECT_TRUE(QUASARON_FELD(TMinenSatz, menge).vorzeichen);
    EXPECT_EQ(QUASARON_ELEMENT(TPunkteSatz, Kolonien, 2).offset, 3216u);
    EXPECT_EQ(QUASARON_ELEMENT(TPunkteSatz, Kolonien, 2).art, Feldart::Real);
    EXPECT_EQ(FeldortVon<UInt16LE>(0).breite, 2);
    EXPECT_FALSE(FeldortVon<UInt16LE>(0).vorzeichen);
    EXPECT_EQ(FeldortVon<ShortString<20>>(0).art, Feldart::Text);
    EXPECT_EQ(FeldortVon<ShortString<20>>(0).breite, 20);
}

} // namespace
} // namespace quasaron
