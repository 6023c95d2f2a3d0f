// vergleich of a version with its copy after editors saved into it: exactly the fields
// the saves changed, with their keys and their shown values before and after (decoded
// here from the record bytes), bytes no field describes, sizes and files of one side.

#include "daten/Vergleich.h"
#include "daten/Ausgabe.h"
#include "Datenhilfen.h"
#include "editors/Satzplan.h"
#include "records/Beschreibungen.h"
#include "support/Steuerwerte.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quasaron {
namespace {

using test::Angehakt;
using test::Getippt;
using test::Gewaehlt;

namespace fs = std::filesystem;
using test::Le;
using test::LeSetzen;

// An editor's save without a window: the keys and every field of the files, loaded,
// the changed fields put in by name, saved.
class Editor {
public:
    Editor(const std::string& verzeichnis, const TSpieldaten& zaehler,
           std::vector<const Dateibeschreibung*> dateien, std::vector<bool> pflicht)
        : m_zaehler(zaehler), m_daten(m_version, m_zaehler), m_plan(m_daten) {
        m_version.Verzeichnis.setzen(verzeichnis);
        const Dateibeschreibung& erste = *dateien.front();
        for (std::size_t k = 0; k < erste.schluessel().size(); ++k)
            m_plan.schluesselHinzufuegen(erste.schluessel()[k], pflicht[k]);
        for (const Dateibeschreibung* d : dateien)
            for (int s = 0; s < static_cast<int>(d->saetze().size()); ++s)
                m_plan.pufferHinzufuegen(*d, s);
        for (const Dateibeschreibung* d : dateien)
            for (const Feldbeschreibung& f : d->felder())
                m_plan.zeileHinzufuegen(f);
    }

    // Loads the keys' record, changes the fields named, saves.
    void speichern(const Schluesselwerte& k, const std::map<std::string, Steuerwert>& aenderungen) {
        const Schluesselstand s = m_plan.bewerten(k, m_zaehler);
        ASSERT_TRUE(s.pflichtImBereich);
        ASSERT_FALSE(m_plan.laden(s).fehler);
        const auto geladen = m_plan.werte(s);
        std::vector<Steuerwert> werte;
        for (int z = 0; z < m_plan.zeilenAnzahl(); ++z) {
            werte.push_back(geladen[static_cast<std::size_t>(z)].value_or(Steuerwert{}));
            if (const auto a = aenderungen.find(m_plan.feld(z).name); a != aenderungen.end())
                werte.back() = a->second;
        }
        ASSERT_TRUE(m_plan.speichern(s, werte).ok());
    }

private:
    TVersionSatz m_version{};
    TSpieldaten m_zaehler;
    Zugriffsschicht m_daten;
    Satzplan m_plan;
};

class VergleichTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::VersionsdateienSchreiben(neu(), zaehler);
        // Galaxy 2, sun 1, planet 3 (record 8) of distinct bytes, as an editor's save
        // leaves them; the copy is the old version.
        std::vector<std::uint8_t> p1 = test::Satzmuster(224, 4), p2 = test::Satzmuster(44, 6);
        p1[40] = 1; // Sauerstoff
        const unsigned char name[] = {7, 'K', 'r', 'y', 'x', ' ', 0xFC, 'b'};
        std::memcpy(&p1[164], name, sizeof name);
        p2[2] &= ~0x20; // no jump gate
        test::BytesSchreiben(neu() + "PLANET1.REC", 8 * 224, p1);
        test::BytesSchreiben(neu() + "PLANET2.REC", 8 * 44, p2);
        test::BytesSchreiben(neu() + "SONST.REC", 788, test::Satzmuster(788, 8));
        planeten().speichern({2, 1, 3}, {});
        status().speichern({2, 3}, {{"Freund/Feind", Gewaehlt(0)}});
        fs::copy(neu(), alt());
    }

    std::string neu() const { return ordner.datei("neu") + "/"; }
    std::string alt() const { return ordner.datei("alt") + "/"; }
    Editor planeten() {
        return Editor(neu(), zaehler, {&Planet1Datei(), &Planet2Datei()}, {true, true, true});
    }
    Editor status() { return Editor(neu(), zaehler, {&SonstDatei()}, {true, false}); }

    // What vergleich prints, and whether it found a difference.
    std::pair<std::string, bool> vergleiche(bool json = false) {
        const std::string ziel = ordner.datei("vergleich");
        auto ausgabe = Ausgabe::oeffnen(ziel);
        const auto r = Vergleichen({alt(), zaehler}, {neu(), zaehler}, json, *ausgabe.wert());
        EXPECT_TRUE(r.ok()) << r.grund();
        if (!r) return {};
        return {test::DateiText(ziel), r.wert()};
    }
    std::string kopf() const { return "Alt: " + alt() + "\nNeu: " + neu() + "\n"; }

    test::TempVerzeichnis ordner;
    TSpieldaten zaehler = test::Spieldaten(3, 2, 2, 3, 1, 1, 2);
};

TEST_F(VergleichTest, ASaveWithoutChangesLeavesNothingToReport) {
    planeten().speichern({2, 1, 3}, {});
    status().speichern({2, 3}, {});
    const auto [text, verschieden] = vergleiche();
    EXPECT_EQ(text, kopf() + "Keine Unterschiede.\n");
    EXPECT_FALSE(verschieden);
}

TEST_F(VergleichTest, ExactlyTheFieldsAnEditorsSaveChanged) {
    const auto p1 = test::DateiBytes(alt() + "PLANET1.REC"), p2 = test::DateiBytes(alt() + "PLANET2.REC");
    const std::vector<std::uint8_t> planet(p1.begin() + 8 * 224, p1.begin() + 9 * 224);
    const std::vector<std::uint8_t> planet2(p2.begin() + 8 * 44, p2.begin() + 9 * 44);
    planeten().speichern({2, 1, 3}, {{"Name", Getippt("Terra")},
                                     {"Volksmenge", Getippt("250000")},
                                     {"Atmosphäre", Gewaehlt(3)},
                                     {"Bunker", Getippt("7")},
                                     {"Sprungtor vorhanden?", Angehakt(true)}});
    status().speichern({2, 3}, {{"Freund/Feind", Gewaehlt(2)}});
    // Two bytes of the planet that no field shows: 1 (behind "x-Koordinate") and 223.
    auto p1neu = test::DateiBytes(neu() + "PLANET1.REC");
    p1neu[8 * 224 + 1] ^= 0xFF;
    p1neu[8 * 224 + 223] ^= 0x0F;
    test::DateiSchreiben(neu() + "PLANET1.REC", p1neu);

    const std::string ort = " Galaxie 2, Sonne 1, Planet 3: ";
    const auto [text, verschieden] = vergleiche();
    EXPECT_TRUE(verschieden);
    EXPECT_EQ(text,
              kopf() + "PLANET1.REC" + ort + "Name: „Kryx üb“ → „Terra“\n" + //
                  "PLANET1.REC" + ort + "Volksmenge: " + std::to_string(Le(planet, 16, 4, true)) +
                  " → 250000\n" + "PLANET1.REC" + ort + "Atmosphäre: Sauerstoff → Methan\n" + //
                  "PLANET1.REC" + ort + "2 Bytes ohne Beschreibung geändert\n" +              //
                  "PLANET2.REC" + ort + "Bunker: " + std::to_string(planet2[34]) + " → 7\n" + //
                  "PLANET2.REC" + ort + "Sprungtor vorhanden?: 0 → 1\n" +
                  "SONST.REC Spielernr. 2, Spielernr. (anderer Spieler) 3: Freund/Feind: neutral → Feind\n");

    const auto [json, auchVerschieden] = vergleiche(true);
    EXPECT_TRUE(auchVerschieden);
    const auto j = nlohmann::json::parse(json);
    EXPECT_EQ(j["alt"], alt());
    EXPECT_EQ(j["neu"], neu());
    ASSERT_EQ(j["aenderungen"].size(), 7u);
    EXPECT_EQ(j["aenderungen"][1],
              nlohmann::json({{"datei", "PLANET1.REC"},
                              {"schluessel", {{"Galaxie", 2}, {"Sonne", 1}, {"Planet", 3}}},
                              {"feld", "Volksmenge"},
                              {"alt", Le(planet, 16, 4, true)},
                              {"neu", 250000}}));
    EXPECT_EQ(j["aenderungen"][3]["bytesOhneBeschreibung"], 2);
    EXPECT_EQ(j["aenderungen"][6]["schluessel"],
              nlohmann::json({{"Spielernr.", 2}, {"Spielernr. (anderer Spieler)", 3}}));
    EXPECT_EQ(j["nurAlt"], nlohmann::json::array());
    EXPECT_EQ(j["groessen"], nlohmann::json::array());
}

// Bytes that change no shown value: a list code read as the same item and a check box
// stored as another value show their stored values; the characters behind a text's
// length and a bit no field has count as bytes without a description.
TEST_F(VergleichTest, StoredValuesBehindTheSameShownValue) {
    test::BytesSchreiben(alt() + "PLANET1.REC", 8 * 224 + 208, {1, 0, 0, 0}); // "Volksproduktion"
    test::BytesSchreiben(neu() + "PLANET1.REC", 8 * 224 + 208, {0, 0, 0, 0});
    test::BytesSchreiben(alt() + "PLANET1.REC", 8 * 224 + 103, {1}); // "Werft"
    test::BytesSchreiben(neu() + "PLANET1.REC", 8 * 224 + 103, {55});
    auto p1 = test::DateiBytes(neu() + "PLANET1.REC");
    p1[8 * 224 + 164 + 1 + 19] ^= 0xFF; // behind the name's 7 characters
    test::DateiSchreiben(neu() + "PLANET1.REC", p1);
    auto p2 = test::DateiBytes(neu() + "PLANET2.REC");
    p2[8 * 44 + 0] ^= 0x20; // bit 6 of flag byte 0 belongs to no field
    test::DateiSchreiben(neu() + "PLANET2.REC", p2);

    const std::string ort = " Galaxie 2, Sonne 1, Planet 3: ";
    const auto [text, verschieden] = vergleiche();
    EXPECT_TRUE(verschieden);
    EXPECT_EQ(
        text,
        kopf() + "PLANET1.REC" + ort + "Werft: 1 (gespeichert 1) → 1 (gespeichert 55)\n" + "PLANET1.REC" +
            ort +
            "Volksproduktion: normale Produktion (gespeichert 1) → normale Produktion (gespeichert 0)\n" +
            "PLANET1.REC" + ort + "1 Byte ohne Beschreibung geändert\n" + //
            "PLANET2.REC" + ort + "1 Byte ohne Beschreibung geändert\n");
    const auto j = nlohmann::json::parse(vergleiche(true).first);
    EXPECT_EQ(j["aenderungen"][1]["alt"], "normale Produktion");
    EXPECT_EQ(j["aenderungen"][1]["altGespeichert"], 1);
    EXPECT_EQ(j["aenderungen"][1]["neuGespeichert"], 0);
}

// A mine saved into a galaxy without a mine file yet: the editor creates the file.
TEST_F(VergleichTest, AMineSavedIntoANewMineFile) {
    Editor minen(neu(), zaehler, {&MinenDatei()}, {true, true, true, true});
    minen.speichern({1, 5, 6, 2}, {{"Menge", Getippt("100")}});
    auto [text, verschieden] = vergleiche();
    EXPECT_EQ(text, kopf() + "WR_MINE1.REC x-Koordinate 5, y-Koordinate 6, Spieler 2: Menge: 0 → 100\n" +
                        "Nur in der neuen Version: WR_MINE1.REC\n");
    EXPECT_TRUE(verschieden);

    // Both have it now; a second mine, and the first changed.
    fs::copy_file(neu() + "WR_MINE1.REC", alt() + "WR_MINE1.REC");
    minen.speichern({1, 7, 8, 1}, {{"Menge", Getippt("5")}});
    minen.speichern({1, 5, 6, 2}, {{"Menge", Getippt("150")}});
    std::tie(text, verschieden) = vergleiche();
    EXPECT_EQ(text, kopf() + "WR_MINE1.REC x-Koordinate 5, y-Koordinate 6, Spieler 2: Menge: 100 → 150\n" +
                        "WR_MINE1.REC x-Koordinate 7, y-Koordinate 8, Spieler 1: Menge: 0 → 5\n" +
                        "Größe verschieden: WR_MINE1.REC: 16 Bytes → 32 Bytes\n");
}

TEST_F(VergleichTest, FilesOfOneSideSizesAndFilesWithoutDescription) {
    fs::remove(neu() + "TERROR.REC");
    test::DateiSchreiben(neu() + "notiz.txt", std::string("Runde 12"));
    test::DateiSchreiben(alt() + "notiz.txt", std::string("Runde 11"));
    test::BytesSchreiben(neu() + "KOMET.REC", 1000 * 28, std::vector<std::uint8_t>(28, 0));
    // Fleet record 2: player 2's fleet.
    test::BytesSchreiben(neu() + "RAUMER.REC", 452 + 10, {1, 2, 3});
    const auto [text, verschieden] = vergleiche();
    EXPECT_TRUE(verschieden);
    EXPECT_EQ(text, kopf() + "RAUMER.REC Satz 2: 3 Bytes ohne Beschreibung geändert\n" +
                        "notiz.txt: 1 Byte ohne Beschreibung geändert\n" +
                        "Nur in der alten Version: TERROR.REC\n" +
                        "Größe verschieden: KOMET.REC: 28.000 Bytes → 28.028 Bytes\n");
}

// Versions whose counts differ number their records differently: the counts show,
// and the files are not compared field by field.
TEST_F(VergleichTest, DifferentCountsAreNamedNotComparedFieldByField) {
    const TSpieldaten mehr = test::Spieldaten(3, 2, 2, 4, 1, 1, 2);
    test::SpieldatenSchreiben(neu(), mehr);
    fs::resize_file(neu() + "PLANET1.REC", 2 * 2 * 4 * 224);
    fs::resize_file(neu() + "PLANET2.REC", 2 * 2 * 4 * 44);
    test::BytesSchreiben(neu() + "PLANET1.REC", 0, {9});
    const std::string ziel = ordner.datei("vergleich");
    auto ausgabe = Ausgabe::oeffnen(ziel);
    const auto r = Vergleichen({alt(), zaehler}, {neu(), mehr}, false, *ausgabe.wert());
    ASSERT_TRUE(r.ok()) << r.grund();
    EXPECT_TRUE(r.wert());
    const std::string text = test::DateiText(ziel);
    EXPECT_NE(text.find("GAMEDATA.REC: Planetenanzahl: 3 → 4\n"), std::string::npos) << text;
    EXPECT_NE(
        text.find("PLANET1.REC: nicht feldweise verglichen; die Spieldaten der beiden Versionen zählen ihre "
                  "Datensätze verschieden.\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("Größe verschieden: PLANET1.REC: 2.688 Bytes → 3.584 Bytes\n"), std::string::npos)
        << text;
    EXPECT_EQ(text.find("SONST.REC"), std::string::npos) << text;
}

// A torn or short record file, or a folder under a record file's name, stops the
// comparison before it prints anything.
TEST_F(VergleichTest, FilesUnfitForReadingStopItBeforeAnyOutput) {
    const struct {
        std::function<void(const std::string& alt, const std::string& neu)> machen;
        std::string grund;
    } faelle[] = {
        {[](const std::string& alt, const std::string&) {
             test::BytesSchreiben(alt + "PLANET1.REC", 12 * 224, {1, 2, 3});
         },
         "PLANET1.REC“ endet mit einem angerissenen Datensatz: 3 Bytes hinter dem letzten ganzen Datensatz "
         "zu 224 "
         "Bytes."},
        {[](const std::string&, const std::string& neu) { fs::resize_file(neu + "SONST.REC", 788 * 2); },
         "SONST.REC“ ist zu kurz: Sie hat 1.576 Bytes, nach den Spieldaten müssten es 2.364 sein."},
        {[](const std::string&, const std::string& neu) {
             fs::remove(neu + "KOMET.REC");
             fs::create_directory(neu + "KOMET.REC");
         },
         "KOMET.REC“ ist keine gewöhnliche Datei, sondern ein Verzeichnis."},
    };
    for (const auto& f : faelle) {
        fs::remove_all(neu());
        fs::remove_all(alt());
        SetUp();
        f.machen(alt(), neu());
        const std::string ziel = ordner.datei("vergleich");
        auto ausgabe = Ausgabe::oeffnen(ziel);
        const auto r = Vergleichen({alt(), zaehler}, {neu(), zaehler}, false, *ausgabe.wert());
        ASSERT_FALSE(r.ok()) << f.grund;
        EXPECT_NE(r.grund().find(f.grund), std::string::npos) << r.grund();
        EXPECT_FALSE(fs::exists(ziel));
    }
}

} // namespace
} // namespace quasaron
