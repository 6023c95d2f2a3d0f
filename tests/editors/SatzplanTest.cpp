// The core of the editors: keys and their ranges, record buffers from described files,
// the load, and the save that reads everything before it writes anything.

#include "editors/Satzplan.h"

#include "records/Beschreibungen.h"
#include "store/TMinenSatz.h"
#include "support/Steuerwerte.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

namespace quasaron {
namespace {

using test::Angehakt;
using test::Getippt;

using test::DateiBytes;
using test::DateiSchreiben;

// Records in memory, keyed by key 0, with failures on demand.
class Speicherquelle : public Satzquelle {
public:
    Ergebnis<Satzlesung> lesen(const Schluesselwerte& k, std::span<std::uint8_t> p) override {
        ++lesungen;
        if (lesefehler) return EaFehler{"X.REC", "Festplatte kaputt"};
        auto it = saetze.find(k.empty() ? 0 : k[0]);
        if (it == saetze.end()) return Satzlesung{true, 0};
        std::copy(it->second.begin(), it->second.end(), p.begin());
        return Satzlesung{false, p.size()};
    }
    Ergebnis<void> schreiben(const Schluesselwerte& k, std::span<const std::uint8_t> p) override {
        if (schreibfehler) return EaFehler{"X.REC", "Festplatte voll"};
        saetze[k.empty() ? 0 : k[0]] = std::vector<std::uint8_t>(p.begin(), p.end());
        return {};
    }
    Ergebnis<void> schreibbar(const Schluesselwerte&) override {
        if (gesperrt) return EaFehler{"X.REC", "Schreibgeschützt"};
        return {};
    }
    std::string adresse(const Schluesselwerte& k) const override {
        return name + "#" + std::to_string(k.empty() ? 0 : k[0]);
    }

    std::string name = "X";
    std::map<std::int32_t, std::vector<std::uint8_t>> saetze;
    bool lesefehler = false, schreibfehler = false, gesperrt = false;
    int lesungen = 0;
};

// A file of n-byte records with one key up to 5 and the fields the test adds.
class Probedatei : public Dateibeschreibung {
public:
    explicit Probedatei(std::size_t n) : Dateibeschreibung("PROBE.REC", Zugang::Direkt, n) {
        schluesselHinzu({"Nr.", [](const TSpieldaten&) { return std::int32_t{5}; }});
    }
    using Dateibeschreibung::art;
    using Dateibeschreibung::feld;
    using Dateibeschreibung::schluesselHinzu;
};

TSpieldaten Spieler(int n) {
    TSpieldaten z{};
    z.Spieleranzahl = n;
    z.Galaxieanzahl = 3;
    return z;
}

class PlanTest : public ::testing::Test {
protected:
    PlanTest() {
        version.Verzeichnis.setzen(verzeichnis.mitTrenner());
        zaehler.Spieleranzahl = 4;
        zaehler.Galaxieanzahl = 2;
        zaehler.Sonnenanzahl = 5;
    }
    test::TempVerzeichnis verzeichnis;
    TVersionSatz version{};
    TSpieldaten zaehler{};
    Zugriffsschicht daten{version, zaehler};
};

// Two buffers on one record share it: the trade stations of player 1 keep both the
// permission (byte 100) and the station (byte 2) of record 0.
TEST_F(PlanTest, TwoBuffersOnOneRecordKeepBothChanges) {
    const HSTBeschreibung& hst = HSTDatei();
    DateiSchreiben(verzeichnis.datei("HST.REC"), std::vector<std::uint8_t>(4 * 200, 0));
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(hst.schluessel()[0]);
    plan.schluesselHinzufuegen(hst.schluessel()[1], false);
    plan.pufferHinzufuegen(hst, HSTBeschreibung::kErlaubnisSatz);
    plan.pufferHinzufuegen(hst, HSTBeschreibung::kStationSatz);
    plan.zeileHinzufuegen(hst.erlaubnis.beschreibung());
    plan.zeileHinzufuegen(hst.station.beschreibung());
    ASSERT_TRUE(plan.speichern(plan.bewerten({1, 3}, zaehler), {Angehakt(true), Angehakt(true)}));
    const auto bytes = DateiBytes(verzeichnis.datei("HST.REC"));
    EXPECT_EQ(bytes[100], 1);
    EXPECT_EQ(bytes[2], 1);
    // Player 3 at player 7 with 8 players: byte 102 of record 0, byte 6 of record 2.
    zaehler.Spieleranzahl = 8;
    ASSERT_TRUE(plan.speichern(plan.bewerten({3, 7}, zaehler), {Angehakt(true), Angehakt(true)}));
    const auto danach = DateiBytes(verzeichnis.datei("HST.REC"));
    EXPECT_EQ(danach[102], 1);
    EXPECT_EQ(danach[2 * 200 + 6], 1);
    EXPECT_EQ(danach[100], 1);
    // Without the optional key only the first record is saved.
    ASSERT_TRUE(plan.speichern(plan.bewerten({3, 0}, zaehler), {Angehakt(false), Angehakt(false)}));
    const auto zuletzt = DateiBytes(verzeichnis.datei("HST.REC"));
    EXPECT_EQ(zuletzt[102], 0);
    EXPECT_EQ(zuletzt[2 * 200 + 6], 1);
}

// A re-read that fails for another reason than the end of the file stops the save.
TEST_F(PlanTest, FailedReReadStopsTheSaveWithTheError) {
    Probedatei d(4);
    const Feld<Ganzzahl> a = d.feld("a", FeldortVon<UInt8>(1));
    auto quelle = std::make_shared<Speicherquelle>();
    quelle->saetze[1] = {9, 8, 7, 6};
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(d.schluessel()[0]);
    plan.pufferHinzufuegen(d, 0, Vorlesen::Datei, quelle);
    plan.zeileHinzufuegen(a.beschreibung());
    quelle->lesefehler = true;
    const auto e = plan.speichern(plan.bewerten({1}, zaehler), {Getippt("5")});
    ASSERT_FALSE(e);
    EXPECT_EQ(e.fehler().text, "Festplatte kaputt");
    EXPECT_EQ(quelle->saetze[1], (std::vector<std::uint8_t>{9, 8, 7, 6}));

    // Behind the end of the file the record starts from zeros.
    quelle->lesefehler = false;
    ASSERT_TRUE(plan.speichern(plan.bewerten({2}, zaehler), {Getippt("5")}));
    EXPECT_EQ(quelle->saetze[2], (std::vector<std::uint8_t>{0, 5, 0, 0}));
    // A re-read keeps the bytes the fields do not cover.
    ASSERT_TRUE(plan.speichern(plan.bewerten({1}, zaehler), {Getippt("5")}));
    EXPECT_EQ(quelle->saetze[1], (std::vector<std::uint8_t>{9, 5, 7, 6}));
}

// Every record of a save is read, and every file opened for writing, before the first
// write: a later failure leaves the earlier files as they were.
TEST_F(PlanTest, ASaveReadsAndOpensEverythingBeforeItWrites) {
    Probedatei d1(1), d2(1);
    const Feld<Ganzzahl> a = d1.feld("a", FeldortVon<UInt8>(0));
    const Feld<Ganzzahl> b = d2.feld("b", FeldortVon<UInt8>(0));
    auto erste = std::make_shared<Speicherquelle>(), zweite = std::make_shared<Speicherquelle>();
    zweite->name = "Y";
    erste->saetze[1] = {1};
    zweite->saetze[1] = {2};
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(d1.schluessel()[0]);
    plan.pufferHinzufuegen(d1, 0, Vorlesen::Datei, erste);
    plan.pufferHinzufuegen(d2, 0, Vorlesen::Datei, zweite);
    plan.zeileHinzufuegen(a.beschreibung());
    plan.zeileHinzufuegen(b.beschreibung());
    const auto s = plan.bewerten({1}, zaehler);
    struct Fall {
        const char* was;
        bool lesefehler, gesperrt, schreibfehler;
        std::uint8_t erstesDanach;
    };
    for (const Fall f : {Fall{"read of the second", true, false, false, 1},
                         Fall{"second not writable", false, true, false, 1},
                         Fall{"write of the second", false, false, true, 7}}) {
        erste->saetze[1] = {1};
        zweite->lesefehler = f.lesefehler;
        zweite->gesperrt = f.gesperrt;
        zweite->schreibfehler = f.schreibfehler;
        EXPECT_FALSE(plan.speichern(s, {Getippt("7"), Getippt("8")})) << f.was;
        EXPECT_EQ(erste->saetze[1], std::vector<std::uint8_t>{f.erstesDanach}) << f.was;
        EXPECT_EQ(zweite->saetze[1], std::vector<std::uint8_t>{2}) << f.was;
    }
}

// Through the access layer: PLANET2.REC cannot be written, PLANET1.REC stays as it was.
TEST_F(PlanTest, AFileThatCannotBeWrittenStopsTheSaveBeforeTheFirstWrite) {
    const Planet1Beschreibung& p1 = Planet1Datei();
    const Planet2Beschreibung& p2 = Planet2Datei();
    zaehler.Planetenanzahl = 3;
    const std::vector<std::uint8_t> planet1(2 * 5 * 3 * 224, 0x11);
    DateiSchreiben(verzeichnis.datei("PLANET1.REC"), planet1);
    std::filesystem::create_directory(verzeichnis.datei("PLANET2.REC"));
    Satzplan plan(daten);
    for (const Schluessel& k : p1.schluessel())
        plan.schluesselHinzufuegen(k);
    plan.pufferHinzufuegen(p1, 0, Vorlesen::Nichts);
    plan.pufferHinzufuegen(p2, 0, Vorlesen::Nichts);
    plan.zeileHinzufuegen(p1.monde.beschreibung());
    plan.zeileHinzufuegen(p2.bunker.beschreibung());
    const auto e = plan.speichern(plan.bewerten({1, 2, 3}, zaehler), {Getippt("7"), Getippt("8")});
    ASSERT_FALSE(e);
    EXPECT_NE(e.fehler().datei.find("PLANET2.REC"), std::string::npos);
    EXPECT_EQ(DateiBytes(verzeichnis.datei("PLANET1.REC")), planet1);
}

// Fields repeated per key value bound the key by their count and their record: player
// 101 of a 120-player game has no slot in PUNKTE.REC.
TEST_F(PlanTest, KeysBeyondTheSlotsOfTheRecordAreOutOfRange) {
    const PunkteBeschreibung& punkte = PunkteDatei();
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(punkte.schluessel()[0]);
    plan.pufferHinzufuegen(punkte);
    plan.zeileHinzufuegen(punkte.ortung.beschreibung());
    struct Fall {
        std::int32_t spieler, anzahl;
        bool imBereich;
    };
    for (const Fall f : {Fall{100, 120, true}, Fall{101, 120, false}, Fall{1, 1, true}, Fall{2, 1, false},
                         Fall{0, 120, false}, Fall{-1, 120, false}, Fall{2147483647, 2147483647, false}})
        EXPECT_EQ(plan.bewerten({f.spieler}, Spieler(f.anzahl)).pflichtImBereich, f.imBereich) << f.spieler;
    EXPECT_EQ(punkte.ortung.beschreibung().offsetFuer({3}), 4016u);

    // Even with a count above the record a key cannot reach behind the buffer.
    Probedatei eng(8);
    const Feld<Ganzzahl> a = eng.feld("a", FeldortVon<UInt8>(2)).je(0, 1, 1000);
    Satzplan p2(daten);
    p2.schluesselHinzufuegen({"Nr.", [](const TSpieldaten&) { return std::int32_t{1000}; }});
    p2.pufferHinzufuegen(eng, 0, Vorlesen::Datei, std::make_shared<Speicherquelle>());
    p2.zeileHinzufuegen(a.beschreibung());
    EXPECT_TRUE(p2.bewerten({6}, zaehler).pflichtImBereich);
    EXPECT_FALSE(p2.bewerten({7}, zaehler).pflichtImBereich);
}

// A field that needs an optional key is shown and stored only with that key in range;
// the rest of the record is loaded and saved without it.
TEST_F(PlanTest, FieldsOfAnOptionalKey) {
    Probedatei d(8);
    d.schluesselHinzu({"Spielernr.", [](const TSpieldaten& z) { return z.Spieleranzahl.get(); }});
    const Feld<Ganzzahl> galaxie = d.feld("Galaxie", FeldortVon<UInt8>(0));
    const Feld<Ganzzahl> erforscht = d.feld("erforscht", FeldortVon<UInt8>(3)).je(1, 1, 4).braucht(1);
    auto quelle = std::make_shared<Speicherquelle>();
    quelle->saetze[2] = {1, 2, 3, 4, 5, 6, 7, 8};
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(d.schluessel()[0]);
    plan.schluesselHinzufuegen(d.schluessel()[1], false);
    plan.pufferHinzufuegen(d, 0, Vorlesen::Datei, quelle);
    plan.zeileHinzufuegen(galaxie.beschreibung());
    plan.zeileHinzufuegen(erforscht.beschreibung());

    auto s = plan.bewerten({2, 0}, Spieler(3));
    EXPECT_TRUE(s.pflichtImBereich);
    EXPECT_FALSE(s.inBereich(1));
    ASSERT_FALSE(plan.laden(s).fehler);
    auto w = plan.werte(s);
    ASSERT_TRUE(w[0]);
    EXPECT_EQ(w[0]->text, "1");
    EXPECT_FALSE(w[1]);
    ASSERT_TRUE(plan.speichern(s, {Getippt("9"), Getippt("200")}));
    EXPECT_EQ(quelle->saetze[2], (std::vector<std::uint8_t>{9, 2, 3, 4, 5, 6, 7, 8}));

    s = plan.bewerten({2, 3}, Spieler(3));
    ASSERT_FALSE(plan.laden(s).fehler);
    w = plan.werte(s);
    ASSERT_TRUE(w[1]);
    EXPECT_EQ(w[1]->text, "6");
    ASSERT_TRUE(plan.speichern(s, {Getippt("9"), Getippt("200")}));
    EXPECT_EQ(quelle->saetze[2], (std::vector<std::uint8_t>{9, 2, 3, 4, 5, 200, 7, 8}));
    // Player 4 is beyond the 3 players of the game.
    EXPECT_FALSE(plan.bewerten({2, 4}, Spieler(3)).inBereich(1));
}

TEST_F(PlanTest, UseTheBufferAsLoaded) {
    Probedatei d(2);
    const Feld<Bit> flag = d.art("Flag", FeldortVon<UInt8>(0), Bit{1, 1});
    auto quelle = std::make_shared<Speicherquelle>();
    quelle->saetze[1] = {0x10, 0x20};
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(d.schluessel()[0]);
    plan.pufferHinzufuegen(d, 0, Vorlesen::Geladen, quelle);
    plan.zeileHinzufuegen(flag.beschreibung());
    const auto s = plan.bewerten({1}, zaehler);
    ASSERT_FALSE(plan.laden(s).fehler);
    quelle->saetze[1] = {0xFF, 0xFF}; // changed by someone else after the load
    const int vorher = quelle->lesungen;
    ASSERT_TRUE(plan.speichern(s, {Angehakt(true)}));
    EXPECT_EQ(quelle->lesungen, vorher);
    EXPECT_EQ(quelle->saetze[1], (std::vector<std::uint8_t>{0x11, 0x20}));
}

TEST_F(PlanTest, MineSearchSourceAppendsThenUpdatesInPlace) {
    const MinenBeschreibung& minen = MinenDatei();
    Satzplan plan(daten);
    for (const Schluessel& k : minen.schluessel())
        plan.schluesselHinzufuegen(k);
    plan.pufferHinzufuegen(minen, 0, Vorlesen::Nichts);
    plan.zeileHinzufuegen(minen.menge.beschreibung());
    const std::string datei = verzeichnis.datei("WR_MINE2.REC");
    ASSERT_TRUE(plan.speichern(plan.bewerten({2, 7, 9, 3}, zaehler), {Getippt("40")}));
    ASSERT_EQ(DateiBytes(datei).size(), 16u);
    ASSERT_TRUE(plan.speichern(plan.bewerten({2, 8, 9, 3}, zaehler), {Getippt("0")}));
    ASSERT_TRUE(plan.speichern(plan.bewerten({2, 7, 9, 3}, zaehler), {Getippt("55")}));
    ASSERT_EQ(DateiBytes(datei).size(), 32u);

    auto s = plan.bewerten({2, 7, 9, 3}, zaehler);
    ASSERT_FALSE(plan.laden(s).fehler);
    EXPECT_EQ(plan.werte(s)[0]->text, "55");
    s = plan.bewerten({2, 7, 9, 4}, zaehler);
    ASSERT_FALSE(plan.laden(s).fehler);
    EXPECT_EQ(plan.werte(s)[0]->text, "0");
}

TEST_F(PlanTest, DirectFileFailuresAreReportedAndNothingIsCreated) {
    const TruppentypBeschreibung& d = TruppentypDatei(3);
    const std::string datei = verzeichnis.datei("TRUPTYP3.REC");
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(d.schluessel()[0]);
    plan.pufferHinzufuegen(d, 0, Vorlesen::Nichts);
    plan.zeileHinzufuegen(d.name.beschreibung());
    auto s = plan.bewerten({2}, zaehler);
    Ladeergebnis e = plan.laden(s);
    ASSERT_TRUE(e.fehler);
    EXPECT_NE(e.fehler->datei.find("TRUPTYP3.REC"), std::string::npos);
    EXPECT_FALSE(plan.werte(s)[0]);
    EXPECT_FALSE(plan.speichern(s, {Getippt("Reiter")}));
    EXPECT_FALSE(std::filesystem::exists(datei));

    DateiSchreiben(datei, std::vector<std::uint8_t>(256, 0));
    e = plan.laden(s); // record 1 lies behind the end
    ASSERT_TRUE(e.fehler);
    ASSERT_TRUE(plan.speichern(s, {Getippt("Reiter")}));
    const auto bytes = DateiBytes(datei);
    ASSERT_EQ(bytes.size(), 512u);
    EXPECT_EQ(bytes[256], 6);
    EXPECT_EQ(std::string(bytes.begin() + 257, bytes.begin() + 263), "Reiter");
    ASSERT_FALSE(plan.laden(plan.bewerten({1}, zaehler)).fehler);
    EXPECT_EQ(plan.werte(plan.bewerten({1}, zaehler))[0]->text, "");
}

// A load stopped by a failure leaves the failing record and every later one as not
// loaded: their fields show nothing, not what an earlier load left in the buffers.
TEST_F(PlanTest, ALoadStoppedByAFailureShowsNothingOfTheLaterRecords) {
    Probedatei da(1), db(1);
    const Feld<Ganzzahl> fa = da.feld("A", FeldortVon<UInt8>(0));
    const Feld<Ganzzahl> fb = db.feld("B", FeldortVon<UInt8>(0));
    auto a = std::make_shared<Speicherquelle>(), b = std::make_shared<Speicherquelle>();
    a->saetze[1] = {5};
    b->saetze[1] = {6};
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(da.schluessel()[0]);
    plan.pufferHinzufuegen(da, 0, Vorlesen::Nichts, a);
    plan.pufferHinzufuegen(db, 0, Vorlesen::Nichts, b);
    plan.zeileHinzufuegen(fa.beschreibung());
    plan.zeileHinzufuegen(fb.beschreibung());
    const auto s = plan.bewerten({1}, zaehler);
    ASSERT_FALSE(plan.laden(s).fehler);
    ASSERT_TRUE(plan.werte(s)[1]);
    EXPECT_EQ(plan.werte(s)[1]->text, "6");
    a->lesefehler = true;
    EXPECT_TRUE(plan.laden(s).fehler);
    EXPECT_EQ(b->lesungen, 1); // not read again after the failure
    EXPECT_FALSE(plan.werte(s)[0]);
    EXPECT_FALSE(plan.werte(s)[1]);
}

// A record the end of the file cuts loads with the bytes that exist; the save keeps
// them and writes the whole record.
TEST_F(PlanTest, ARecordCutByTheEndKeepsItsBytes) {
    const SonneBeschreibung& sonne = SonneDatei();
    std::vector<std::uint8_t> datei(28 + 6);
    for (std::size_t i = 0; i < datei.size(); ++i)
        datei[i] = static_cast<std::uint8_t>(i + 1);
    DateiSchreiben(verzeichnis.datei("SONNE.REC"), datei);
    Satzplan plan(daten);
    plan.schluesselHinzufuegen(sonne.schluessel()[0]);
    plan.schluesselHinzufuegen(sonne.schluessel()[1]);
    plan.pufferHinzufuegen(sonne);
    plan.zeileHinzufuegen(sonne.x.beschreibung());
    plan.zeileHinzufuegen(sonne.zielgalaxie.beschreibung());
    const auto s = plan.bewerten({1, 2}, zaehler);
    const Ladeergebnis e = plan.laden(s);
    EXPECT_FALSE(e.fehler);
    EXPECT_EQ(e.abgeschnitten, std::vector<int>{0});
    EXPECT_EQ(plan.puffer(0).abgeschnitten, std::optional<std::size_t>{6});
    EXPECT_EQ(plan.werte(s)[0]->text, "29");
    EXPECT_EQ(plan.werte(s)[1]->text, "0"); // bytes 8 to 11 lie behind the end
    ASSERT_TRUE(plan.speichern(s, {Getippt("5"), Getippt("6")}));
    const auto bytes = DateiBytes(verzeichnis.datei("SONNE.REC"));
    ASSERT_EQ(bytes.size(), 56u);
    std::vector<std::uint8_t> erwartet = datei;
    erwartet.resize(56, 0);
    erwartet[28] = 5;
    erwartet[28 + 8] = 6;
    EXPECT_EQ(bytes, erwartet);
}

} // namespace
} // namespace quasaron
