// Runs the built quasaron-zugpruefung and checks its output and exit status.

#include "checker/Zugdateipruefung.h"
#include "checker/Zugjournal.h"
#include "Pruefhilfen.h"
#include "store/Datei.h"
#include "store/Versionsregister.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace quasaron {
namespace {

using test::DateiText;

// One program run: exit status (-1 if the shell could not be started or the program did not exit
// normally), standard output and standard error.
struct Aufruf {
    int status = -1;
    std::string ausgabe;
    std::string fehler;
};

class ZugpruefungCliTest : public ::testing::Test {
protected:
    // Every test starts with one registered version, 1.00.12 with 4 fleets, which the counter
    // makes player 1.
    void SetUp() override { versionEintragen("1", "00", "12", 4); }

    // A version with GAMEDATA.REC of 8 players, 10 galaxies/suns/planets and the given fleets.
    void versionEintragen(const char* haupt, const char* neben, const char* stand, int flotten) {
        // Each version gets its own folder V1, V2, … under programm. The same counter becomes the
        // player number, so the second entry is player 2.
        const std::string verzeichnis = programm.mitTrenner() + "V" + std::to_string(++versionen) + kTrenner;
        VerzeichnisAnlegen(verzeichnis);
        TSpieldaten s = test::Spielwerte();
        s.Flottenanzahl = flotten;
        test::DateiSchreiben(verzeichnis + "GAMEDATA.REC",
                             std::string(reinterpret_cast<const char*>(&s), sizeof s));
        TVersionSatz v{};
        v.VersionHaupt.setzen(haupt);
        v.VersionNeben.setzen(neben);
        v.VersionStand.setzen(stand);
        v.SpielNr = 17;
        v.SpielerNr = versionen;
        v.Volk.setzen("T\xE4naker");
        v.Verzeichnis.setzen(verzeichnis);
        // Versionsregister appends the record in the settings folder, and the program numbers the
        // registered versions from 1 in that order.
        ASSERT_TRUE(Versionsregister(einstellungen.mitTrenner()).anhaengen(v).ok());
    }

    Aufruf starten(const std::string& argumente) {
        const std::string fehlerDatei = ordner.datei("stderr.txt");
        // Standard error goes to a file because popen reads only standard output.
        const std::string befehl = std::string(ZUGPRUEFUNG_PROGRAMM) + " " + argumente + " 2>" + fehlerDatei;
        Aufruf a;
        FILE* rohr = popen(befehl.c_str(), "r");
        if (!rohr) return a;
        char puffer[4096];
        std::size_t n;
        // Reads to the end so that the program never blocks on a full pipe before pclose waits for
        // it.
        while ((n = fread(puffer, 1, sizeof puffer, rohr)) > 0)
            a.ausgabe.append(puffer, n);
        const int s = pclose(rohr);
        a.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
        a.fehler = DateiText(fehlerDatei);
        return a;
    }

    // Points the program at the fixture's register and SYNTAX.DEF.
    std::string mitEinstellungen(const std::string& rest) {
        return "--einstellungen " + einstellungen.mitTrenner() + " " + rest;
    }

    test::TempVerzeichnis programm, einstellungen, ordner;
    int versionen = 0;
};

TEST_F(ZugpruefungCliTest, CleanFileExitsWithZeroAndPrintsTheMemoInUtf8) {
    test::DateiSchreiben(einstellungen.datei("SYNTAX.DEF"), test::SyntaxDef({"AFA"}));
    const std::string zug = ordner.datei("zug.txt");
    test::DateiSchreiben(zug, std::string("afa 5\n"));
    const Aufruf a = starten(mitEinstellungen(zug));
    EXPECT_EQ(a.status, 0) << a.fehler;
    // The memo starts with the header and the lowercase check, which counts the three letters of
    // afa.
    const std::string anfang = "KRV - Quasaron, Befehlsprüfung ...\n\nPrüfung auf Kleinschreibung\nEs wurden "
                               "3 Kleinbuchstaben gefunden\n\n";
    EXPECT_EQ(a.ausgabe.substr(0, anfang.size()), anfang);
    EXPECT_NE(a.ausgabe.find("\nAltes Bündnissystem\n"), std::string::npos);
    EXPECT_TRUE(a.ausgabe.ends_with("\n\nAnzahl der Befehle { 1 } !!\nPrüfung erfolgreich beendet\n"));
    // The file is rewritten upper-case with CRLF.
    EXPECT_EQ(DateiText(zug), "AFA 5\r\n");
    EXPECT_TRUE(a.fehler.empty());
}

TEST_F(ZugpruefungCliTest, FindingsExitWithOne) {
    test::DateiSchreiben(einstellungen.datei("SYNTAX.DEF"), test::SyntaxDef({"AFA", "BLA"}));
    const std::string zug = ordner.datei("zug.txt");
    struct Fall {
        std::string inhalt, fund;
    };
    const Fall faelle[] = {
        {"XYZ 1\r\n", "\nXYZ 1\n"},     // unknown command
        {"BLA 4,4\r\n", "\nBLA 4,4\n"}, // faulty line (4 fleets)
        {"BLA 5,6\r\n", "\nBLA 5,6\n"}, // fleet 5 does not exist
        {"UCS 30000,3\r\n", "\nUCS-Fehler!! UCS 30000,3!! Pro Runde max. 25000 Credits\n"},
    };
    // Each case overwrites the same file, and any finding gives exit status 1.
    for (const Fall& f : faelle) {
        test::DateiSchreiben(zug, f.inhalt);
        const Aufruf a = starten(mitEinstellungen(zug));
        EXPECT_EQ(a.status, 1) << f.inhalt;
        EXPECT_NE(a.ausgabe.find(f.fund), std::string::npos) << a.ausgabe;
    }
}

TEST_F(ZugpruefungCliTest, ChoosesTheVersionByItsLine) {
    // A second 1.00.12 entry with 6 fleets becomes player 2. With two versions and none chosen,
    // the program refuses with exit 2 and lists both on standard error.
    versionEintragen("1", "00", "12", 6);
    const std::string zug = ordner.datei("zug.txt");
    test::DateiSchreiben(zug, std::string("BLA 5,6\r\n"));

    Aufruf a = starten(mitEinstellungen(zug));
    EXPECT_EQ(a.status, 2);
    EXPECT_TRUE(a.ausgabe.empty());
    EXPECT_NE(a.fehler.find("1: Quasaron 17 - Spieler 1 - Tänaker"), std::string::npos) << a.fehler;
    EXPECT_NE(a.fehler.find("2: Quasaron 17 - Spieler 2 - Tänaker"), std::string::npos) << a.fehler;

    // SYNTAX.DEF is never written in this test, so both runs differ only in the fleet count: fleet
    // 5 exists among 6 fleets but not among 4.
    a = starten(mitEinstellungen("--spielversion 2 " + zug));
    EXPECT_EQ(a.status, 1); // SYNTAX.DEF is missing: every line is unknown
    EXPECT_EQ(a.ausgabe.find("\nBLA 5,6\n", a.ausgabe.find("Syntax auf logische Fehler")),
              std::string::npos); // 6 fleets
    // The option is accepted with = as well as with a separate argument.
    a = starten(mitEinstellungen("--spielversion=1 " + zug));
    EXPECT_NE(a.ausgabe.find("\nBLA 5,6\n", a.ausgabe.find("Syntax auf logische Fehler")),
              std::string::npos); // 4 fleets

    // An index past the two registered versions is refused, and the message names it.
    a = starten(mitEinstellungen("--spielversion 3 " + zug));
    EXPECT_EQ(a.status, 2);
    EXPECT_NE(a.fehler.find("Version 3"), std::string::npos);
}

TEST_F(ZugpruefungCliTest, CannotRun) {
    // This adds version 2 as 1.00.11. Choosing it must fail with a message that names that number.
    versionEintragen("1", "00", "11", 4);
    const std::string zug = ordner.datei("zug.txt");
    test::DateiSchreiben(zug, std::string("afa 5\r\n"));
    const struct {
        std::string argumente;
        std::string grund;
    } faelle[] = {
        {"", "Keine Zugdatei"},
        {"--unsinn " + zug, "Unbekannte Option"},
        {mitEinstellungen("--spielversion 1 " + ordner.datei("fehlt.txt")), "fehlt.txt"},
        {mitEinstellungen("--spielversion 2 " + zug), "1.00.11"},
        {"--einstellungen " + ordner.datei("leer") + " " + zug, "Keine Version"},
        {mitEinstellungen("--spielversion"), "braucht einen Wert"},
        // The old "--version N" is no check: it fails and says what to use.
        {mitEinstellungen("--version 1 " + zug), "--spielversion N"},
        {mitEinstellungen("--version=1 " + zug), "--spielversion N"},
    };
    // Every case must end with exit 2, a reason on standard error and nothing on standard output.
    for (const auto& f : faelle) {
        const Aufruf a = starten(f.argumente);
        EXPECT_EQ(a.status, 2) << f.argumente;
        EXPECT_NE(a.fehler.find(f.grund), std::string::npos) << a.fehler;
        EXPECT_TRUE(a.ausgabe.empty()) << a.ausgabe;
    }
    EXPECT_EQ(DateiText(zug), "afa 5\r\n"); // nothing was converted or rewritten
}

TEST_F(ZugpruefungCliTest, AHugeTurnFileIsRefusedWithExitTwo) {
    const std::string zug = ordner.datei("riesig.txt");
    test::DateiSchreiben(zug, std::string("afa 5\r\n"));
    std::filesystem::resize_file(zug, std::uintmax_t{100} << 20); // sparse: no disk space needed
    const Aufruf a = starten(mitEinstellungen(zug));
    EXPECT_EQ(a.status, 2);
    // 104857600 is 100 << 20, reported on standard error before any pass.
    EXPECT_NE(a.fehler.find("Die Zugdatei ist zu gro\xC3\x9F: 104857600 Bytes."), std::string::npos)
        << a.fehler;
    EXPECT_TRUE(a.ausgabe.empty()) << a.ausgabe;
    EXPECT_EQ(std::filesystem::file_size(zug), std::uintmax_t{100} << 20);
}

// The repeat marker would make the file too large: the run stops with exit 2 after the
// first passes, and the turn file is exactly as it was.
TEST_F(ZugpruefungCliTest, AnOversizedRepeatExitsWithTwoAndLeavesTheFileAsItWas) {
    test::DateiSchreiben(einstellungen.datei("SYNTAX.DEF"), test::SyntaxDef({"AFA"}));
    const std::string zug = ordner.datei("zug.txt");
    // The double space and the LF-only first line would be changed by any rewrite, so an identical
    // file after the run proves nothing was written.
    const std::string inhalt = "afa  1\nafa 5,*2000000000\r\n";
    test::DateiSchreiben(zug, inhalt);
    const Aufruf a = starten(mitEinstellungen(zug));
    EXPECT_EQ(a.status, 2);
    EXPECT_NE(a.fehler.find("Mehrfachbefehle ergeben eine zu große Zugdatei"), std::string::npos) << a.fehler;
    // Standard output ends with the repeat heading followed by the upper-cased offending line.
    EXPECT_TRUE(a.ausgabe.ends_with("Prüfung auf Mehrfachbefehle!!\nAFA 5,*2000000000\n")) << a.ausgabe;
    EXPECT_EQ(DateiText(zug), inhalt);
}

// A check killed while it rewrote a turn file in place left its journal: the next check
// puts the file back first and says so on standard error.
TEST_F(ZugpruefungCliTest, AJournalOfAKilledCheckIsPutBackFirst) {
    test::DateiSchreiben(einstellungen.datei("SYNTAX.DEF"), test::SyntaxDef({"AFA"}));
    const std::string zug = ordner.datei("zug.txt");
    std::string alt;
    for (int i = 0; i < 200; ++i)
        alt += "afa " + std::to_string(i % 100 + 1) + "\r\n";
    test::DateiSchreiben(zug, alt);
    // The hard link forces a rewrite in place. The child is killed at its step 1, leaving a
    // changed file and the journal behind.
    std::filesystem::create_hard_link(zug, ordner.datei("link.txt"));
    ASSERT_EQ(test::ImKindprozess({},
                                  [&] {
                                      AnOrtHaltepunktSetzen([](int schritt) {
                                          if (schritt == 1) _exit(42);
                                      });
                                      ZugdateiErsetzen(zug, "AFA 1\r\n", einstellungen.mitTrenner());
                                      return 0;
                                  }),
              42);
    ASSERT_NE(DateiText(zug), alt);

    // The program first restores the file from the journal and then checks the original 200 lines.
    // Exit 0 shows that the restore notice on standard error is not a failure.
    const Aufruf a = starten(mitEinstellungen(zug));
    EXPECT_EQ(a.status, 0) << a.fehler;
    EXPECT_NE(a.fehler.find("Eine Prüfung wurde unterbrochen, während sie die Zugdatei „" + zug +
                            "“ neu schrieb.\n"
                            "Der ursprüngliche Inhalt der Zugdatei wurde wiederhergestellt."),
              std::string::npos)
        << a.fehler;
    EXPECT_NE(a.ausgabe.find("Anzahl der Befehle { 200 } !!"), std::string::npos) << a.ausgabe;
    std::string neu;
    for (int i = 0; i < 200; ++i)
        neu += "AFA " + std::to_string(i % 100 + 1) + "\r\n";
    // The link sees the upper-cased content, so restore and rewrite kept one file with two names.
    EXPECT_EQ(DateiText(ordner.datei("link.txt")), neu);
    EXPECT_FALSE(DateiExistiert(einstellungen.datei(kZugjournal)));
}

TEST_F(ZugpruefungCliTest, HelpInGermanWithinSeventyNineColumns) {
    const Aufruf a = starten("--help");
    EXPECT_EQ(a.status, 0);
    EXPECT_TRUE(a.fehler.empty());
    EXPECT_TRUE(a.ausgabe.starts_with("Aufruf: quasaron-zugpruefung [--einstellungen VERZEICHNIS] "
                                      "[--spielversion N]\n"))
        << a.ausgabe;
    // The help mentions the current option, the old --version, --help and the exit codes.
    for (const char* teil : {"--spielversion N", "--version ", "--help ", "Rückgabewert"})
        EXPECT_NE(a.ausgabe.find(teil), std::string::npos) << teil;
    // Columns are characters, not bytes: "ü" takes one.
    std::size_t spalten = 0, zeilen = 0;
    for (std::size_t i = 0; i < a.ausgabe.size(); ++i) {
        const auto b = static_cast<unsigned char>(a.ausgabe[i]);
        if (b == '\n') {
            EXPECT_LE(spalten, 79u) << "Zeile " << zeilen + 1;
            spalten = 0;
            ++zeilen;
        } else if ((b & 0xC0) != 0x80) {
            ++spalten;
        }
    }
    // More than ten lines are expected, and a count left after the last newline would mean the
    // output does not end with a line break.
    EXPECT_GT(zeilen, 10u);
    EXPECT_EQ(spalten, 0u) << "ends with a line break";
}

TEST_F(ZugpruefungCliTest, VersionPrintsTheProgramVersion) {
    // --version with nothing after it prints the program version; only with an argument is it the
    // refused old option.
    const Aufruf a = starten("--version");
    EXPECT_EQ(a.status, 0);
    EXPECT_EQ(a.ausgabe, "1.00.12\n");
    EXPECT_TRUE(a.fehler.empty()) << a.fehler;
}

} // namespace
} // namespace quasaron
