// Runs the built quasaron-daten as a user runs it and checks what it prints, what it
// writes and its exit status.

#include "daten/Sicherung.h"
#include "Datenhilfen.h"
#include "support/Programmlauf.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

namespace quasaron {
namespace {

namespace fs = std::filesystem;
using test::Baum;
using test::Dateinamen;
using test::Programmlauf;

class DatenCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three versions; the second has people name with an umlaut, the third was
        // written by an older program version.
        test::VersionsordnerAnlegen(ordner(1), 3);
        test::VersionsordnerAnlegen(ordner(2), 4);
        test::VersionsordnerAnlegen(ordner(3), 5);
        test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(17, 5, "Tarnaker", ordner(1) + "/"));
        test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(17, 6, "T\xE4naker", ordner(2) + "/"));
        test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(23, 1, "Xor", ordner(3) + "/", "11"));
    }

    std::string ordner(int i) const { return t.datei("spiel" + std::to_string(i)); }

    Programmlauf starten(std::vector<std::string> argumente, const test::Kindvorgaben& vorgaben = {},
                         const std::function<void()>& vorher = {}) {
        return test::ProgrammStarten(DATEN_PROGRAMM, argumente, vorgaben, vorher);
    }
    // The arguments behind "--einstellungen <settings>".
    Programmlauf mitEinstellungen(std::vector<std::string> argumente) {
        argumente.insert(argumente.begin(), {"--einstellungen", einstellungen.mitTrenner()});
        return starten(argumente);
    }

    test::TempVerzeichnis t, einstellungen;
};

// At most 79 characters a line, every line ended.
void InNeunundsiebzigSpalten(const std::string& text, const std::string& wo) {
    std::size_t spalten = 0, zeile = 1;
    for (const char c : text) {
        if (c == '\n') {
            EXPECT_LE(spalten, 79u) << wo << ", Zeile " << zeile;
            spalten = 0;
            ++zeile;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++spalten;
        }
    }
    EXPECT_EQ(spalten, 0u) << wo << " endet mit einem Zeilenumbruch";
}

TEST_F(DatenCliTest, VersionenListsTheRegisteredVersionsNumberedAsInTheSelection) {
    const std::string zeilen = "1: Quasaron 17 - Spieler 5 - Tarnaker in " + ordner(1) + "/\n" +
                               "2: Quasaron 17 - Spieler 6 - Tänaker in " + ordner(2) + "/\n" +
                               "3: Quasaron 23 - Spieler 1 - Xor in " + ordner(3) +
                               "/ (Programmversion 1.00.11)\n";
    for (const auto& argumente : {std::vector<std::string>{"versionen"}, {"versionen", "--format", "text"}}) {
        const Programmlauf l = mitEinstellungen(argumente);
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.ausgabe, zeilen);
        EXPECT_TRUE(l.fehler.empty()) << l.fehler;
    }
    // Options after the command, too.
    EXPECT_EQ(starten({"versionen", "--einstellungen", einstellungen.mitTrenner()}).ausgabe, zeilen);

    const Programmlauf json = mitEinstellungen({"versionen", "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.fehler;
    const auto liste = nlohmann::json::parse(json.ausgabe);
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(liste[1], nlohmann::json({{"nummer", 2},
                                        {"spiel", 17},
                                        {"spieler", 6},
                                        {"volk", "Tänaker"},
                                        {"verzeichnis", ordner(2) + "/"},
                                        {"programmversion", "1.00.12"}}));
    EXPECT_EQ(liste[2]["programmversion"], "1.00.11");
}

TEST_F(DatenCliTest, VersionenWritesAFileWholeWithAusgabe) {
    const std::string datei = t.datei("versionen.json");
    const Programmlauf l = mitEinstellungen({"versionen", "--format", "json", "--ausgabe", datei});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(l.ausgabe.empty());
    EXPECT_EQ(test::DateiText(datei), mitEinstellungen({"versionen", "--format", "json"}).ausgabe);

    // An empty registry lists nothing and is no fault.
    test::TempVerzeichnis leer;
    test::DateiSchreiben(leer.datei("QuasaronDB.INI"), std::string());
    const Programmlauf nichts = starten({"versionen", "--einstellungen", leer.mitTrenner()});
    EXPECT_EQ(nichts.status, 0) << nichts.fehler;
    EXPECT_TRUE(nichts.ausgabe.empty());
}

TEST_F(DatenCliTest, SichernCopiesTheVersionByteForByteAndPrintsThePath) {
    const Programmlauf l = mitEinstellungen({"sichern", "--spielversion", "2"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(l.fehler.empty()) << l.fehler;
    ASSERT_TRUE(l.ausgabe.ends_with("/\n")) << l.ausgabe;
    const std::string pfad = l.ausgabe.substr(0, l.ausgabe.size() - 1);
    const std::string beiseite = ordner(2) + ".sicherung/";
    ASSERT_EQ(pfad.substr(0, beiseite.size()), beiseite);
    EXPECT_TRUE(
        Sicherung::stempel(pfad.substr(beiseite.size(), pfad.size() - beiseite.size() - 1)).has_value());
    EXPECT_EQ(Baum(pfad), Baum(ordner(2)));
    EXPECT_EQ(Sicherung::neuesteDerVersion(ordner(2)), pfad);
    EXPECT_FALSE(fs::exists(ordner(1) + ".sicherung"));

    // A folder given directly, into a folder of the user's choice.
    const std::string ziel = t.datei("meine sicherungen");
    const Programmlauf direkt = starten({"sichern", "--verzeichnis", ordner(3), "--ziel", ziel});
    EXPECT_EQ(direkt.status, 0) << direkt.fehler;
    ASSERT_EQ(Dateinamen(ziel).size(), 1u);
    EXPECT_EQ(direkt.ausgabe, ziel + "/" + Dateinamen(ziel).front() + "/\n");
    EXPECT_EQ(Baum(ziel + "/" + Dateinamen(ziel).front()), Baum(ordner(3)));
}

TEST_F(DatenCliTest, SichernRefusesABackupFolderThatCannotBeWritten) {
    // A file where the folder should be.
    const std::string datei = t.datei("datei");
    test::DateiSchreiben(datei, std::string("kein Ordner"));
    Programmlauf l = mitEinstellungen({"sichern", "--spielversion", "1", "--ziel", datei});
    EXPECT_EQ(l.status, 2);
    EXPECT_NE(l.fehler.find("„" + datei + "“ ist kein Verzeichnis"), std::string::npos) << l.fehler;
    EXPECT_TRUE(l.ausgabe.empty());
    EXPECT_EQ(test::DateiText(datei), "kein Ordner");

    // A folder that another user may read but not write.
    fs::permissions(t.pfad(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(einstellungen.pfad(),
                    fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const std::string ordner1 = ordner(1) + ".sicherung";
    fs::create_directory(ordner1);
    const auto vorher = Baum(t.pfad().string());
    l = test::ProgrammStarten(
        DATEN_PROGRAMM, {"sichern", "--einstellungen", einstellungen.mitTrenner(), "--spielversion", "1"},
        test::AlsAndererNutzer());
    EXPECT_EQ(l.status, 2);
    EXPECT_NE(l.fehler.find("„" + ordner1 + "“ kann nicht geschrieben werden"), std::string::npos)
        << l.fehler;
    EXPECT_TRUE(l.ausgabe.empty());
    EXPECT_EQ(Baum(t.pfad().string()), vorher);
}

TEST_F(DatenCliTest, SichernKilledDuringTheCopyLeavesNoBackupThatCounts) {
    // The file-size limit ends the program in the middle of MUELL1.REC.
    const Programmlauf getoetet =
        starten({"sichern", "--verzeichnis", ordner(1)}, test::VolleFestplatte(50000),
                [] { std::signal(SIGXFSZ, SIG_DFL); });
    EXPECT_EQ(getoetet.status, -1);
    const std::string beiseite = ordner(1) + ".sicherung";
    ASSERT_EQ(Dateinamen(beiseite).size(), 1u);
    EXPECT_TRUE(Dateinamen(beiseite).front().ends_with(".tmp"));
    EXPECT_EQ(Sicherung::neuesteDerVersion(ordner(1)), std::nullopt);

    // With the limit and the signal ignored the write fails: exit 2, nothing left.
    const Programmlauf voll = starten({"sichern", "--verzeichnis", ordner(2)}, test::VolleFestplatte(50000));
    EXPECT_EQ(voll.status, 2);
    EXPECT_NE(voll.fehler.find("MUELL1.REC“ konnte nicht geschrieben werden"), std::string::npos)
        << voll.fehler;
    EXPECT_FALSE(fs::exists(ordner(2) + ".sicherung"));

    const Programmlauf danach = starten({"sichern", "--verzeichnis", ordner(1)});
    EXPECT_EQ(danach.status, 0) << danach.fehler;
    EXPECT_EQ(Sicherung::neuesteDerVersion(ordner(1)).value_or("") + "\n", danach.ausgabe);
}

TEST_F(DatenCliTest, HelpInGermanWithinSeventyNineColumns) {
    const struct {
        std::vector<std::string> argumente;
        std::vector<std::string> teile;
    } faelle[] = {
        {{"--help"},
         {"Aufruf: quasaron-daten [--einstellungen VERZEICHNIS]", "Versionswahl:", "--verzeichnis ",
          "versionen ", "sichern ", "Rückgabewert"}},
        {{"-h"}, {"Aufruf: quasaron-daten "}},
        {{"versionen", "--help"},
         {"Aufruf: quasaron-daten versionen ", "--format FORMAT", "--ausgabe DATEI"}},
        {{"sichern", "--help"},
         {"Aufruf: quasaron-daten sichern ", "--ziel VERZEICHNIS", "--spielversion N", ".sicherung"}},
    };
    for (const auto& f : faelle) {
        const Programmlauf l = starten(f.argumente);
        EXPECT_EQ(l.status, 0) << f.argumente.front();
        EXPECT_TRUE(l.fehler.empty()) << l.fehler;
        EXPECT_TRUE(l.ausgabe.starts_with(f.teile.front())) << l.ausgabe;
        for (const std::string& teil : f.teile)
            EXPECT_NE(l.ausgabe.find(teil), std::string::npos) << teil << "\n" << l.ausgabe;
        InNeunundsiebzigSpalten(l.ausgabe, f.argumente.front());
    }
}

TEST_F(DatenCliTest, FaultyCallsExitWithTwoAndAGermanReason) {
    const std::string fehlt = t.datei("fehlt");
    const struct {
        std::vector<std::string> argumente;
        std::string grund;
    } faelle[] = {
        {{}, "Kein Befehl angegeben."},
        {{"exportieren"}, "Unbekannter Befehl „exportieren“."},
        {{"versionen", "--unsinn"}, "Unbekannte Option --unsinn."},
        {{"versionen", "zuviel"}, "Überzählige Angabe „zuviel“."},
        {{"versionen", "--format", "xml"}, "Das Format „xml“ gibt es nicht; möglich sind text und json."},
        {{"--spielversion", "1", "versionen"}, "--spielversion und --verzeichnis gelten hier nicht."},
        {{"sichern", "--ziel"}, "--ziel braucht einen Wert."},
        {{"sichern", "--spielversion"}, "--spielversion braucht einen Wert."},
        {{"sichern"}, "Es sind mehrere Versionen eingetragen"},
        {{"sichern", "--spielversion", "9"}, "Eine Version 9 gibt es nicht."},
        {{"sichern", "--spielversion", "1", "--verzeichnis", ordner(1)}, "schließen einander aus"},
        {{"sichern", "--verzeichnis", fehlt}, "Das Verzeichnis „" + fehlt + "/“ gibt es nicht."},
        {{"--version", "versionen"}, "--version steht allein"},
        {{"--version=1"}, "--version nimmt keinen Wert"},
    };
    for (const auto& f : faelle) {
        const Programmlauf l = mitEinstellungen(f.argumente);
        EXPECT_EQ(l.status, 2) << f.grund;
        EXPECT_TRUE(l.fehler.starts_with("quasaron-daten: ")) << l.fehler;
        EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << l.fehler;
        EXPECT_TRUE(l.ausgabe.empty()) << l.ausgabe;
    }
    // A missing registry, for both commands.
    for (const std::string befehl : {"versionen", "sichern"}) {
        const Programmlauf l = starten({befehl, "--einstellungen", fehlt});
        EXPECT_EQ(l.status, 2);
        EXPECT_NE(l.fehler.find("Keine Versionsliste: „" + fehlt + "/QuasaronDB.INI“ gibt es nicht."),
                  std::string::npos)
            << l.fehler;
    }
    EXPECT_FALSE(fs::exists(fehlt));
}

TEST_F(DatenCliTest, VersionPrintsTheProgramVersion) {
    const Programmlauf l = starten({"--version"});
    EXPECT_EQ(l.status, 0);
    EXPECT_EQ(l.ausgabe, "1.00.12\n");
    EXPECT_TRUE(l.fehler.empty()) << l.fehler;
}

} // namespace
} // namespace quasaron
