/*
 * Tests VersionPruefen, which rates a registered version's data state, asks a callback whether to
 * go on, and converts an old version directory. It converts by creating only the record files that
 * are missing, then stamps VersionStand "12" into the passed record, into matching registry
 * records and into zustand. DatenstandVon and Umstellungsschritte are first checked on version
 * texts alone. The fixture builds a directory holding nothing but GAMEDATA.REC. The remaining
 * cases show that declining, a missing directory or GAMEDATA.REC, contradictory or absurd counts,
 * and a full disk all stop the check before anything is stamped, and that a rerun replaces
 * leftover temporary files.
 */
#include "versions/VersionPruefen.h"

#include "store/Datei.h"
#include "store/Zugriffsschicht.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>

using namespace quasaron;
using quasaron::test::DateiBytes;
using quasaron::test::DateiSchreiben;
using quasaron::test::TempVerzeichnis;

namespace {

// The record is value-initialised, so fields not set here start zeroed. The game number defaults
// to 17; passing another value gives a record that differs only in SpielNr.
TVersionSatz Satz(const std::string& verzeichnis, const char* h, const char* n, const char* s,
                  int spiel = 17) {
    TVersionSatz v{};
    v.VersionHaupt.setzen(h);
    v.VersionNeben.setzen(n);
    v.VersionStand.setzen(s);
    v.SpielNr = spiel;
    v.SpielerNr = 5;
    v.Volk.setzen("Tarnaker");
    v.Verzeichnis.setzen(verzeichnis);
    return v;
}

TEST(Datenstand, VergleichtDieVersionstexteAlsText) {
    TempVerzeichnis tmp;
    Programmzustand z(tmp.datei("quasaron"));
    struct Fall {
        const char *h, *n, *s;
        Datenstand stand;
        std::vector<int> schritte;
    };
    // Datenstand follows a text comparison of the joined texts with "10012": "1002" beats it at
    // the fourth character ('2' > '1'), while "100" and "" are prefixes and rate Aelter. The steps
    // instead follow the stand's numeric value: "9" and "09" both give {6, 7}, "0" and "" give all
    // seven steps, and a nonzero middle text gives none.
    const Fall faelle[] = {
        {"1", "00", "02", Datenstand::Aelter, {1, 2, 3, 4, 5, 6, 7}},
        {"1", "00", "05", Datenstand::Aelter, {4, 5, 6, 7}},
        {"1", "00", "09", Datenstand::Aelter, {6, 7}},
        {"1", "00", "10", Datenstand::Aelter, {7}},
        {"1", "00", "11", Datenstand::Aelter, {}},
        {"1", "00", "12", Datenstand::Gleich, {}},
        {"1", "00", "9", Datenstand::Neuer, {6, 7}}, // "1009" is greater than "10012"
        {"1", "00", "2", Datenstand::Neuer, {1, 2, 3, 4, 5, 6, 7}},
        {"1", "01", "00", Datenstand::Neuer, {}},
        {"0", "99", "05", Datenstand::Aelter, {}}, // n > 0: no step runs
        {"1", "0", "0", Datenstand::Aelter, {1, 2, 3, 4, 5, 6, 7}},
        {"", "", "", Datenstand::Aelter, {1, 2, 3, 4, 5, 6, 7}},
    };
    for (const Fall& f : faelle) {
        const TVersionSatz v = Satz("x/", f.h, f.n, f.s);
        EXPECT_EQ(DatenstandVon(z, v), f.stand) << f.h << f.n << f.s;
        EXPECT_EQ(Umstellungsschritte(v), f.schritte) << f.h << f.n << f.s;
    }
}

class VersionPruefenTest : public ::testing::Test {
protected:
    TempVerzeichnis tmp;
    Programmzustand zustand{tmp.datei("quasaron")};
    // Ends with the separator, so file names are appended directly.
    std::string verzeichnis = tmp.mitTrenner() + "ALT" + kTrenner;

    // A version directory of an old program: GAMEDATA.REC with 2 players and 2 galaxies.
    void altesVerzeichnis(std::int32_t spieler = 2, std::int32_t galaxien = 2, std::int32_t sonnen = 1,
                          std::int32_t planeten = 1) {
        // Writes the raw bytes of a zeroed TSpieldaten with only the four counts set. A second
        // call overwrites GAMEDATA.REC; one test uses this to change the counts after other files
        // were written.
        VerzeichnisAnlegen(verzeichnis);
        TSpieldaten s{};
        s.Spieleranzahl = spieler;
        s.Galaxieanzahl = galaxien;
        s.Sonnenanzahl = sonnen;
        s.Planetenanzahl = planeten;
        DateiSchreiben(verzeichnis + "GAMEDATA.REC",
                       std::vector<std::uint8_t>(reinterpret_cast<const std::uint8_t*>(&s),
                                                 reinterpret_cast<const std::uint8_t*>(&s) + sizeof s));
    }

    // Names of the direct entries only. directory_iterator throws if verzeichnis is missing, so
    // tests call this only while the directory exists.
    std::set<std::string> dateien() {
        std::set<std::string> m;
        for (const auto& e : std::filesystem::directory_iterator(verzeichnis))
            m.insert(e.path().filename().string());
        return m;
    }
};

TEST_F(VersionPruefenTest, Stand02LegtAlleFehlendenDateienAnUndStempeltDasRegister) {
    altesVerzeichnis();
    // An existing KOMET.REC must come through byte for byte, since the conversion only adds
    // missing files.
    DateiSchreiben(verzeichnis + "KOMET.REC", std::vector<std::uint8_t>(5, 0x11));
    Versionsregister reg = zustand.versionsregister();
    TVersionSatz alt = Satz(verzeichnis, "1", "00", "02");
    ASSERT_TRUE(reg.anhaengen(alt));
    ASSERT_TRUE(reg.anhaengen(Satz(verzeichnis, "1", "00", "02", 99))); // another game
    ASSERT_TRUE(reg.anhaengen(alt));

    std::vector<Datenstand> fragen;
    TVersionSatz satz = alt;
    // The callback gets the rated Datenstand and returns whether to convert. It must be asked
    // exactly once, with Aelter.
    const auto r = VersionPruefen(zustand, satz, [&](Datenstand d) {
        fragen.push_back(d);
        return true;
    });
    ASSERT_TRUE(r.auswaehlbar);
    EXPECT_FALSE(r.fehler);
    EXPECT_EQ(fragen, std::vector<Datenstand>{Datenstand::Aelter});

    const std::set<std::string> erwartet = {
        "GAMEDATA.REC", "KONTAKTE.REC", "PUNKTE.REC",   "SONST.REC",    "SONST2.REC",   "HST.REC",
        "HEIMATG.REC",  "HEIMATS.REC",  "HEIMATP.REC",  "TRUPTYP1.REC", "TRUPTYP2.REC", "TRUPTYP3.REC",
        "TRUPTYP4.REC", "TRUPTYP5.REC", "SPIOWERT.REC", "GROSFELD.REC", "TRANS1.REC",   "TRANS2.REC",
        "TRANS3.REC",   "TRANS4.REC",   "TRANS5.REC",   "KOMET.REC",    "ARTEFAKT.REC", "TERROR.REC",
        "MUELL1.REC",   "MUELL2.REC"};
    EXPECT_EQ(dateien(), erwartet);
    // KONTAKTE.REC takes 1111 bytes per player, as the 3333 bytes for three players in
    // VersionsbestandTest confirm.
    EXPECT_EQ(DateiBytes(verzeichnis + "KONTAKTE.REC").size(), 2u * 1111);
    EXPECT_EQ(DateiBytes(verzeichnis + "TRANS3.REC").size(), 2u);
    EXPECT_EQ(DateiBytes(verzeichnis + "MUELL2.REC").size(), 500000u);
    EXPECT_EQ(DateiBytes(verzeichnis + "KOMET.REC"), std::vector<std::uint8_t>(5, 0x11));
    // TRUPTYP4.REC holds one 256-byte record per player. Byte 256, the start of the second record,
    // is a length byte followed by that many characters of the name.
    const auto truppen = DateiBytes(verzeichnis + "TRUPTYP4.REC");
    ASSERT_EQ(truppen.size(), 512u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(truppen.data() + 257), truppen[256]), "Terminatoren");

    // The record passed by reference, the current version in zustand and the loaded game data all
    // reflect the converted version.
    EXPECT_EQ(satz.VersionStand.text(), "12");
    EXPECT_EQ(zustand.AktVersion.VersionStand.text(), "12");
    EXPECT_EQ(zustand.AktSpieldaten.Galaxieanzahl.get(), 2);
    const auto liste = reg.liste();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[0].VersionStand.text(), "12");
    EXPECT_EQ(liste[1].VersionStand.text(), "02");
    EXPECT_EQ(liste[2].VersionStand.text(), "12");
    // The registry's temporary file in SETTINGS must be gone once stamping has finished.
    EXPECT_FALSE(DateiExistiert(tmp.mitTrenner() + "SETTINGS" + kTrenner + "QuasaronDB.TMP"));

    // The next check of the same record asks nothing.
    TVersionSatz wieder = liste[0];
    fragen.clear();
    EXPECT_TRUE(VersionPruefen(zustand, wieder, [&](Datenstand d) {
                    fragen.push_back(d);
                    return true;
                }).auswaehlbar);
    EXPECT_TRUE(fragen.empty());
}

TEST_F(VersionPruefenTest, Stand09LegtNurDieSpaetenDateienAn) {
    altesVerzeichnis();
    // An existing TERROR.REC must keep its 3 bytes. Stand "09" runs only steps 6 and 7, so none of
    // the files that "02" adds through steps 1 to 5 may appear.
    DateiSchreiben(verzeichnis + "TERROR.REC", std::vector<std::uint8_t>(3, 0x22));
    TVersionSatz satz = Satz(verzeichnis, "1", "00", "09");
    ASSERT_TRUE(zustand.versionsregister().anhaengen(satz));
    ASSERT_TRUE(VersionPruefen(zustand, satz, [](Datenstand) { return true; }).auswaehlbar);
    EXPECT_EQ(dateien(), (std::set<std::string>{"GAMEDATA.REC", "KOMET.REC", "ARTEFAKT.REC", "TERROR.REC",
                                                "MUELL1.REC", "MUELL2.REC"}));
    EXPECT_EQ(DateiBytes(verzeichnis + "TERROR.REC"), std::vector<std::uint8_t>(3, 0x22));
    EXPECT_EQ(DateiBytes(verzeichnis + "ARTEFAKT.REC").size(), 15u * 672);
}

TEST_F(VersionPruefenTest, AbbrechenUndNeuereDatenAendernNichts) {
    altesVerzeichnis();
    struct Fall {
        const char* stand;
        Datenstand frage;
    };
    // One stand rates Aelter and the other Neuer. Declining either must leave the directory, the
    // registry bytes, the record's stand and the empty current-version directory exactly as
    // before.
    for (const Fall f : {Fall{"02", Datenstand::Aelter}, Fall{"9", Datenstand::Neuer}}) {
        const TVersionSatz alt = Satz(verzeichnis, "1", "00", f.stand);
        Versionsregister reg = zustand.versionsregister();
        ASSERT_TRUE(reg.anhaengen(alt));
        const auto vorher = DateiBytes(reg.pfad());
        TVersionSatz satz = alt;
        std::vector<Datenstand> fragen;
        const auto r = VersionPruefen(zustand, satz, [&](Datenstand d) {
            fragen.push_back(d);
            return false;
        });
        EXPECT_FALSE(r.auswaehlbar);
        EXPECT_FALSE(r.fehler);
        EXPECT_EQ(fragen, std::vector<Datenstand>{f.frage});
        EXPECT_EQ(dateien(), std::set<std::string>{"GAMEDATA.REC"});
        EXPECT_EQ(DateiBytes(reg.pfad()), vorher);
        EXPECT_EQ(satz.VersionStand.text(), f.stand);
        EXPECT_EQ(zustand.AktVersion.Verzeichnis.laenge(), 0u);
    }
}

TEST_F(VersionPruefenTest, OhneSpieldatenWirdNichtUmgestellt) {
    // Directory gone: nothing is read, nothing written, nothing stamped.
    TVersionSatz satz = Satz(verzeichnis, "1", "00", "02");
    Versionsregister reg = zustand.versionsregister();
    ASSERT_TRUE(reg.anhaengen(satz));
    auto r = VersionPruefen(zustand, satz, [](Datenstand) { return true; });
    EXPECT_FALSE(r.auswaehlbar);
    ASSERT_TRUE(r.fehler);
    EXPECT_EQ(r.fehler->datei, verzeichnis);
    EXPECT_EQ(r.fehler->text, "Das Verzeichnis der Version gibt es nicht.");
    EXPECT_EQ(reg.liste()[0].VersionStand.text(), "02");
    EXPECT_FALSE(std::filesystem::exists(verzeichnis));

    // The directory without GAMEDATA.REC: it is not made up.
    VerzeichnisAnlegen(verzeichnis);
    r = VersionPruefen(zustand, satz, [](Datenstand) { return true; });
    ASSERT_TRUE(r.fehler);
    EXPECT_EQ(r.fehler->datei, verzeichnis + "GAMEDATA.REC");
    // The error now names GAMEDATA.REC, and not even that file is created.
    EXPECT_TRUE(dateien().empty());
}

// A registry record of another system names a folder this one does not have
// ("C:\SPIEL\" is a relative file name here): nothing may appear in the working folder,
// where the program was started.
TEST_F(VersionPruefenTest, AFolderThatDoesNotExistStopsTheConversionBeforeItWrites) {
    const auto vorher = std::filesystem::current_path();
    // The working directory becomes tmp, so a relative name would resolve inside it. It is
    // restored before any assertion, so a failing ASSERT cannot leave it changed.
    std::filesystem::current_path(tmp.pfad());
    TVersionSatz satz = Satz("C:\\SPIEL\\", "1", "00", "02");
    ASSERT_TRUE(zustand.versionsregister().anhaengen(satz));
    const auto r = VersionPruefen(zustand, satz, [](Datenstand) { return true; });
    std::filesystem::current_path(vorher);
    EXPECT_FALSE(r.auswaehlbar);
    ASSERT_TRUE(r.fehler);
    EXPECT_EQ(r.fehler->text, "Das Verzeichnis der Version gibt es nicht.");
    // SETTINGS, where the registry lives, must be the only entry; the record's folder name must
    // not have been created.
    EXPECT_EQ(test::Dateinamen(tmp.pfad()), std::vector<std::string>{"SETTINGS"});
}

// Counts the files of an old version contradict are refused before the conversion
// writes files of their size.
TEST_F(VersionPruefenTest, CountsTheFilesContradictAreRefusedBeforeAnythingIsWritten) {
    altesVerzeichnis(2, 2, 1, 1);
    // GALAXY.REC at 20 bytes per galaxy and GSCHIRM.REC at players × galaxies × 4 = 2 × 2 × 4 = 16
    // bytes both match the first counts.
    DateiSchreiben(verzeichnis + "GALAXY.REC", std::vector<std::uint8_t>(2 * 20, 0)); // confirms 2 galaxies
    DateiSchreiben(verzeichnis + "GSCHIRM.REC", std::vector<std::uint8_t>(2 * 2 * 4, 0));
    DateiSchreiben(verzeichnis + "RAUMER.REC", std::vector<std::uint8_t>(0));
    // With 10,000,000 players, GSCHIRM.REC would need 10,000,000 × 2 × 4 = 80,000,000 bytes. The
    // existing 16 bytes contradict that, which the error reports with dotted thousands.
    altesVerzeichnis(10000000, 2, 1, 1); // GAMEDATA.REC damaged afterwards
    TVersionSatz satz = Satz(verzeichnis, "1", "00", "02");
    ASSERT_TRUE(zustand.versionsregister().anhaengen(satz));
    const auto vorher = dateien();
    const auto r = VersionPruefen(zustand, satz, [](Datenstand) { return true; });
    EXPECT_FALSE(r.auswaehlbar);
    ASSERT_TRUE(r.fehler);
    EXPECT_NE(
        r.fehler->text.find("Nach der Spieleranzahl 10.000.000 müsste GSCHIRM.REC 80.000.000 Bytes haben, "
                            "es sind 16."),
        std::string::npos)
        << r.fehler->text;
    EXPECT_EQ(dateien(), vorher);
    EXPECT_EQ(zustand.versionsregister().liste()[0].VersionStand.text(), "02");
}

TEST_F(VersionPruefenTest, DamagedGameDataIsRefusedBeforeAnythingIsWritten) {
    struct Fall {
        std::int32_t spieler, galaxien, sonnen, planeten;
        std::string textAnfang;
    };
    const Fall faelle[] = {
        // A billion players: the files need far more than any disk holds.
        {1000000000, 2, 1, 1, "Auf dem Datenträger ist nicht genug Platz.\rBenötigt: "},
        // A billion galaxies: as many space-junk files, refused before they are counted one by one.
        {1, 1000000000, 1, 1, "Auf dem Datenträger ist nicht genug Platz.\rBenötigt: "},
        // More planet records than 32-bit record numbers reach.
        {2, 2, 50000, 50000,
         "Die Spieldaten der Version sind beschädigt: Mit der Galaxieanzahl 2, der Sonnenanzahl 50.000 und "
         "der "
         "Planetenanzahl 50.000 hätte PLANET1.REC 5.000.000.000 Datensätze, mehr als eine Datei fassen kann "
         "(2.147.483.647)."},
    };
    for (const Fall& f : faelle) {
        // Each case starts with a fresh directory, and with the registry file deleted so that it
        // holds only this case's record.
        std::filesystem::remove_all(verzeichnis);
        altesVerzeichnis(f.spieler, f.galaxien, f.sonnen, f.planeten);
        Versionsregister reg = zustand.versionsregister();
        std::filesystem::remove(reg.pfad());
        TVersionSatz satz = Satz(verzeichnis, "1", "00", "02");
        ASSERT_TRUE(reg.anhaengen(satz));
        const auto vorher = DateiBytes(reg.pfad());
        const auto r = VersionPruefen(zustand, satz, [](Datenstand) { return true; });
        EXPECT_FALSE(r.auswaehlbar);
        ASSERT_TRUE(r.fehler);
        EXPECT_EQ(r.fehler->text.substr(0, f.textAnfang.size()), f.textAnfang);
        EXPECT_EQ(dateien(), std::set<std::string>{"GAMEDATA.REC"});
        EXPECT_EQ(DateiBytes(reg.pfad()), vorher);
        EXPECT_EQ(satz.VersionStand.text(), "02");
    }
}

TEST_F(VersionPruefenTest, AnInterruptedConversionLeavesNoShortFile) {
    altesVerzeichnis();
    TVersionSatz satz = Satz(verzeichnis, "1", "00", "09");
    Versionsregister reg = zustand.versionsregister();
    ASSERT_TRUE(reg.anhaengen(satz));

    // The disk fills while MUELL1.REC (500000 bytes) is written.
    const int kind = test::ImKindprozess(test::VolleFestplatte(300000), [&] {
        TVersionSatz s = satz;
        const auto r = VersionPruefen(zustand, s, [](Datenstand) { return true; });
        return !r.auswaehlbar && r.fehler ? 0 : 1;
    });
    EXPECT_EQ(kind, 0);
    // KOMET, ARTEFAKT and TERROR are complete (TERROR has its full 1000 × 48 bytes). Neither
    // MUELL1.REC nor its temporary file remains, and the stand stays "09".
    EXPECT_EQ(dateien(), (std::set<std::string>{"GAMEDATA.REC", "KOMET.REC", "ARTEFAKT.REC", "TERROR.REC"}));
    EXPECT_EQ(DateiBytes(verzeichnis + "TERROR.REC").size(), 1000u * 48);
    EXPECT_EQ(reg.liste()[0].VersionStand.text(), "09");

    // A kill left temporary files behind: a torn one, and a link planted in the folder.
    DateiSchreiben(verzeichnis + "MUELL1.REC.tmp", std::vector<std::uint8_t>(466944, 0x33));
    DateiSchreiben(tmp.datei("opfer"), std::vector<std::uint8_t>(4, 0x44));
    // A link named like MUELL2's temporary file points at a file outside the folder. The rerun
    // must replace the link instead of writing through it, so "opfer" keeps its 4 bytes.
    std::filesystem::create_symlink(tmp.datei("opfer"), verzeichnis + "MUELL2.REC.tmp");
    ASSERT_TRUE(VersionPruefen(zustand, satz, [](Datenstand) { return true; }).auswaehlbar);
    EXPECT_EQ(dateien(), (std::set<std::string>{"GAMEDATA.REC", "KOMET.REC", "ARTEFAKT.REC", "TERROR.REC",
                                                "MUELL1.REC", "MUELL2.REC"}));
    // The torn 466944-byte leftover is not taken over: the file is rewritten at full size with
    // zero bytes.
    EXPECT_EQ(DateiBytes(verzeichnis + "MUELL1.REC"), std::vector<std::uint8_t>(500000, 0));
    EXPECT_EQ(DateiBytes(verzeichnis + "MUELL2.REC"), std::vector<std::uint8_t>(500000, 0));
    EXPECT_EQ(DateiBytes(tmp.datei("opfer")), std::vector<std::uint8_t>(4, 0x44));
    EXPECT_EQ(reg.liste()[0].VersionStand.text(), "12");
}

} // namespace
