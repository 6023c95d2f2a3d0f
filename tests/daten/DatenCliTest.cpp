// Runs the built quasaron-daten as a user runs it and checks what it prints, what it
// writes and its exit status.

#include "daten/Sicherung.h"
#include "Datenhilfen.h"
#include "support/Programmlauf.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <csignal>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace quasaron {
namespace {

namespace fs = std::filesystem;
using test::Baum;
using test::Dateinamen;
using test::Programmlauf;

// Fixture with three registered versions in folders of t and the registry in its own folder,
// einstellungen, so commands can pick a version by its number.
class DatenCliTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Three versions; the second has people name with an umlaut, the third was
        // written by an older program version.
        test::VersionsordnerAnlegen(ordner(1), 3);
        // Only the argument differs from the first folder; the registry entries below tie each
        // folder to its numbers and people name.
        test::VersionsordnerAnlegen(ordner(2), 4);
        test::VersionsordnerAnlegen(ordner(3), 5);
        // Each entry names its folder with a trailing slash, the form that versionen prints back.
        test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(17, 5, "Tarnaker", ordner(1) + "/"));
        // The people name is stored as Windows-1252 bytes, and versionen must print it as UTF-8
        // "Tänaker".
        test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(17, 6, "T\xE4naker", ordner(2) + "/"));
        // Only this entry passes a program version, "11", which is listed as 1.00.11. The JSON
        // shows 1.00.12 for the second entry, the value that --version prints.
        test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(23, 1, "Xor", ordner(3) + "/", "11"));
    }

    // The path has no trailing slash; callers add "/" where a folder path is compared.
    std::string ordner(int i) const { return t.datei("spiel" + std::to_string(i)); }

    // vorgaben and vorher go unchanged to ProgrammStarten. The kill test uses vorher to restore
    // the default action of SIGXFSZ.
    Programmlauf starten(std::vector<std::string> argumente, const test::Kindvorgaben& vorgaben = {},
                         const std::function<void()>& vorher = {}) {
        return test::ProgrammStarten(DATEN_PROGRAMM, argumente, vorgaben, vorher);
    }
    // The arguments behind "--einstellungen <settings>".
    Programmlauf mitEinstellungen(std::vector<std::string> argumente) {
        // Inserted at the front, so the options stand before the command; the versionen test also
        // places them after it and expects the same output.
        argumente.insert(argumente.begin(), {"--einstellungen", einstellungen.mitTrenner()});
        return starten(argumente);
    }

    // t holds the version folders and anything the commands write; einstellungen holds only
    // QuasaronDB.INI.
    test::TempVerzeichnis t, einstellungen;
};

// At most 79 characters a line, every line ended.
void InNeunundsiebzigSpalten(const std::string& text, const std::string& wo) {
    // spalten counts the characters of the current line; zeile is the 1-based line number used in
    // messages.
    std::size_t spalten = 0, zeile = 1;
    for (const char c : text) {
        if (c == '\n') {
            EXPECT_LE(spalten, 79u) << wo << ", Zeile " << zeile;
            spalten = 0;
            ++zeile;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "ü"
            // takes one column, not two.
            ++spalten;
        }
    }
    // A nonzero count here means the text ended without a final newline. An empty text passes.
    EXPECT_EQ(spalten, 0u) << wo << " endet mit einem Zeilenumbruch";
}

TEST_F(DatenCliTest, VersionenListsTheRegisteredVersionsNumberedAsInTheSelection) {
    // Numbers start at 1 in registry order, the same numbers --spielversion takes.
    const std::string zeilen = "1: Quasaron 17 - Spieler 5 - Tarnaker in " + ordner(1) + "/\n" +
                               "2: Quasaron 17 - Spieler 6 - Tänaker in " + ordner(2) + "/\n" +
                               "3: Quasaron 23 - Spieler 1 - Xor in " + ordner(3) +
                               "/ (Programmversion 1.00.11)\n";
    // Without --format the output must match --format text exactly.
    for (const auto& argumente : {std::vector<std::string>{"versionen"}, {"versionen", "--format", "text"}}) {
        const Programmlauf l = mitEinstellungen(argumente);
        EXPECT_EQ(l.status, 0) << l.fehler;
        EXPECT_EQ(l.ausgabe, zeilen);
        // A successful listing writes nothing to standard error.
        EXPECT_TRUE(l.fehler.empty()) << l.fehler;
    }
    // Options after the command, too.
    EXPECT_EQ(starten({"versionen", "--einstellungen", einstellungen.mitTrenner()}).ausgabe, zeilen);

    const Programmlauf json = mitEinstellungen({"versionen", "--format", "json"});
    EXPECT_EQ(json.status, 0) << json.fehler;
    const auto liste = nlohmann::json::parse(json.ausgabe);
    ASSERT_EQ(liste.size(), 3u);
    // The JSON fields repeat the text line: the people name is decoded, and programmversion is
    // present even where the text line omits it.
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
    // With --ausgabe nothing goes to standard output, and the file must hold exactly what a run
    // without it prints.
    const Programmlauf l = mitEinstellungen({"versionen", "--format", "json", "--ausgabe", datei});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(l.ausgabe.empty());
    EXPECT_EQ(test::DateiText(datei), mitEinstellungen({"versionen", "--format", "json"}).ausgabe);

    // An empty registry lists nothing and is no fault.
    test::TempVerzeichnis leer;
    // An empty QuasaronDB.INI is a registry with no entries: exit 0 and no output at all.
    test::DateiSchreiben(leer.datei("QuasaronDB.INI"), std::string());
    const Programmlauf nichts = starten({"versionen", "--einstellungen", leer.mitTrenner()});
    EXPECT_EQ(nichts.status, 0) << nichts.fehler;
    EXPECT_TRUE(nichts.ausgabe.empty());
}

TEST_F(DatenCliTest, SichernCopiesTheVersionByteForByteAndPrintsThePath) {
    // Version 2 is chosen by its registry number.
    const Programmlauf l = mitEinstellungen({"sichern", "--spielversion", "2"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(l.fehler.empty()) << l.fehler;
    // The only output is the backup path, with a trailing slash and a newline.
    ASSERT_TRUE(l.ausgabe.ends_with("/\n")) << l.ausgabe;
    // Drops only the newline and keeps the slash.
    const std::string pfad = l.ausgabe.substr(0, l.ausgabe.size() - 1);
    const std::string beiseite = ordner(2) + ".sicherung/";
    // Backups of a version go into a sibling folder named after it with ".sicherung" appended.
    ASSERT_EQ(pfad.substr(0, beiseite.size()), beiseite);
    // The backup's own folder name, between that prefix and the trailing slash, must parse as a
    // Sicherung stamp.
    EXPECT_TRUE(
        Sicherung::stempel(pfad.substr(beiseite.size(), pfad.size() - beiseite.size() - 1)).has_value());
    // The copy and its source must give the same Baum.
    EXPECT_EQ(Baum(pfad), Baum(ordner(2)));
    // neuesteDerVersion finds exactly this backup, the one vergleich takes when no ALT is given.
    EXPECT_EQ(Sicherung::neuesteDerVersion(ordner(2)), pfad);
    // Backing up version 2 creates no backup folder for any other version.
    EXPECT_FALSE(fs::exists(ordner(1) + ".sicherung"));

    // A folder given directly, into a folder of the user's choice.
    const std::string ziel = t.datei("meine sicherungen");
    // --verzeichnis picks a folder without the registry, and --ziel takes the place of the
    // .sicherung sibling as the parent.
    const Programmlauf direkt = starten({"sichern", "--verzeichnis", ordner(3), "--ziel", ziel});
    EXPECT_EQ(direkt.status, 0) << direkt.fehler;
    // The target folder holds only the new backup, and its path is what gets printed.
    ASSERT_EQ(Dateinamen(ziel).size(), 1u);
    EXPECT_EQ(direkt.ausgabe, ziel + "/" + Dateinamen(ziel).front() + "/\n");
    EXPECT_EQ(Baum(ziel + "/" + Dateinamen(ziel).front()), Baum(ordner(3)));
}

TEST_F(DatenCliTest, SichernRefusesABackupFolderThatCannotBeWritten) {
    // A file where the folder should be.
    const std::string datei = t.datei("datei");
    // A regular file where --ziel expects a folder: refused with exit 2, and the file stays
    // untouched.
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
    // The backup folder already exists and belongs to this user, so the other user fails on
    // writing into it, not on creating it.
    fs::create_directory(ordner1);
    // Snapshot of t's whole tree; the refused run must leave it equal.
    const auto vorher = Baum(t.pfad().string());
    // The same kind of run, but as another user, who can read the registry and the version yet
    // cannot write the backup folder.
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
    // The child runs under VolleFestplatte(50000), and vorher puts SIGXFSZ back to its default
    // action, so passing the limit kills the process. The test expects -1 for that.
    EXPECT_EQ(getoetet.status, -1);
    const std::string beiseite = ordner(1) + ".sicherung";
    ASSERT_EQ(Dateinamen(beiseite).size(), 1u);
    // The killed copy left a single entry, ending in .tmp, in the .sicherung folder.
    EXPECT_TRUE(Dateinamen(beiseite).front().ends_with(".tmp"));
    // A .tmp entry does not count as a backup, so neuesteDerVersion finds none.
    EXPECT_EQ(Sicherung::neuesteDerVersion(ordner(1)), std::nullopt);

    // With the limit and the signal ignored the write fails: exit 2, nothing left.
    const Programmlauf voll = starten({"sichern", "--verzeichnis", ordner(2)}, test::VolleFestplatte(50000));
    EXPECT_EQ(voll.status, 2);
    // The message names the file whose write failed.
    EXPECT_NE(voll.fehler.find("MUELL1.REC“ konnte nicht geschrieben werden"), std::string::npos)
        << voll.fehler;
    // After a failed write nothing remains, not even the .sicherung folder.
    EXPECT_FALSE(fs::exists(ordner(2) + ".sicherung"));

    // A later normal run succeeds despite the leftover .tmp entry.
    const Programmlauf danach = starten({"sichern", "--verzeichnis", ordner(1)});
    EXPECT_EQ(danach.status, 0) << danach.fehler;
    // It prints the backup that neuesteDerVersion now finds; value_or("") makes a missing one fail
    // the comparison instead of throwing.
    EXPECT_EQ(Sicherung::neuesteDerVersion(ordner(1)).value_or("") + "\n", danach.ausgabe);
}

TEST_F(DatenCliTest, HelpInGermanWithinSeventyNineColumns) {
    // Each case lists fragments the help text must contain; the first fragment must also begin it.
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
        {{"export", "--help"},
         {"Aufruf: quasaron-daten export ", "DATEI", "--format FORMAT", "--trennzeichen ZEICHEN", "--roh",
          "--ausgabe DATEI", "--verzeichnis VERZEICHNIS"}},
        {{"zeigen", "--help"}, {"Aufruf: quasaron-daten zeigen ", "SCHLÜSSEL", "--roh", "PLANET1.REC 1 2 3"}},
        {{"pruefen", "--help"}, {"Aufruf: quasaron-daten pruefen ", "--spielversion N", "16 Bytes"}},
        {{"vergleich", "--help"},
         {"Aufruf: quasaron-daten vergleich ", "ALT", "--format FORMAT", "neueste Sicherung"}},
    };
    for (const auto& f : faelle) {
        const Programmlauf l = starten(f.argumente);
        EXPECT_EQ(l.status, 0) << f.argumente.front();
        // Help goes to standard output with exit 0, with nothing on standard error.
        EXPECT_TRUE(l.fehler.empty()) << l.fehler;
        EXPECT_TRUE(l.ausgabe.starts_with(f.teile.front())) << l.ausgabe;
        for (const std::string& teil : f.teile)
            EXPECT_NE(l.ausgabe.find(teil), std::string::npos) << teil << "\n" << l.ausgabe;
        // The case's first argument labels any line that is too long or unterminated.
        InNeunundsiebzigSpalten(l.ausgabe, f.argumente.front());
    }
}

TEST_F(DatenCliTest, FaultyCallsExitWithTwoAndAGermanReason) {
    // A path that never exists; the check at the end confirms that no call created it.
    const std::string fehlt = t.datei("fehlt");
    const struct {
        std::vector<std::string> argumente;
        // Only a fragment of the reason, searched for anywhere in standard error.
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
        {{"export"}, "Keine Datei angegeben."},
        {{"export", "PLANET1.REC", "SONNE.REC"}, "Überzählige Angabe „SONNE.REC“."},
        {{"export", "FOO.REC"}, "„FOO.REC“ ist keine beschriebene Satzdatei. Beschrieben sind"},
        {{"export", "raumer.rec"}, "Zu RAUMER.REC gibt es keine Beschreibung der Felder"},
        {{"export", "PLANET1.REC", "--format", "xml"},
         "Das Format „xml“ gibt es nicht; möglich sind csv und json."},
        {{"export", "PLANET1.REC", "--trennzeichen", ";;"}, "Das Trennzeichen „;;“ passt nicht"},
        {{"export", "PLANET1.REC", "--trennzeichen", "\""}, "Das Trennzeichen „\"“ passt nicht"},
        {{"export", "PLANET1.REC", "--format", "json", "--trennzeichen", ";"},
         "--trennzeichen gilt nur für --format csv."},
        {{"export", "PLANET1.REC", "--spielversion", "1", "--roh=1"}, "--roh nimmt keinen Wert."},
        {{"zeigen"}, "Keine Datei angegeben."},
        {{"zeigen", "PLANET1.REC", "1", "1", "99", "--spielversion", "1"},
         "Der Schlüssel „Planet“ von PLANET1.REC reicht von 1 bis 4; angegeben ist 99."},
        {{"zeigen", "PLANET9.REC", "1"}, "„PLANET9.REC“ ist keine beschriebene Satzdatei."},
        {{"export", "MUELL1.REC", "--spielversion", "1"},
         "Die Datei „" + ordner(1) +
             "/MUELL1.REC“ ist zu kurz: Sie hat 70.000 Bytes, nach den Spieldaten müssten es "
             "500.000 sein."},
        {{"export", "MUELL3.REC", "--spielversion", "1"},
         "MUELL3.REC gehört zu keiner Galaxie dieser Version: Sie hat die Galaxien 1 bis 2."},
        {{"vergleich", "--spielversion", "1"},
         "Keine Sicherung der Version in „" + ordner(1) +
             ".sicherung/“; geben Sie das Verzeichnis der alten Version"},
        {{"vergleich", fehlt, "--spielversion", "1"}, "Das Verzeichnis „" + fehlt + "/“ gibt es nicht."},
        {{"vergleich", "--spielversion", "1", "--format", "csv"}, "Das Format „csv“ gibt es nicht"},
        {{"pruefen", "--verzeichnis", fehlt}, "Das Verzeichnis „" + fehlt + "/“ gibt es nicht."},
    };
    for (const auto& f : faelle) {
        // Every case runs with the fixture's registry in front, so selection errors are judged
        // against its three versions.
        const Programmlauf l = mitEinstellungen(f.argumente);
        // A faulty call exits with 2, prefixes its reason with the program name, and prints
        // nothing to standard output.
        EXPECT_EQ(l.status, 2) << f.grund;
        EXPECT_TRUE(l.fehler.starts_with("quasaron-daten: ")) << l.fehler;
        EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << l.fehler;
        EXPECT_TRUE(l.ausgabe.empty()) << l.ausgabe;
    }
    // A missing registry, for both commands.
    for (const std::string befehl : {"versionen", "sichern"}) {
        // With no QuasaronDB.INI in the given folder, both commands that read the registry fail
        // the same way, naming the missing file.
        const Programmlauf l = starten({befehl, "--einstellungen", fehlt});
        EXPECT_EQ(l.status, 2);
        EXPECT_NE(l.fehler.find("Keine Versionsliste: „" + fehlt + "/QuasaronDB.INI“ gibt es nicht."),
                  std::string::npos)
            << l.fehler;
    }
    // None of the faulty calls created the missing path.
    EXPECT_FALSE(fs::exists(fehlt));
}

// A complete version of 3 players, 2 galaxies, 2 suns and 3 planets, registered alone.
class DatenVersionTest : public ::testing::Test {
protected:
    // A fresh version whose sixth PLANET1.REC record carries the pattern kept in planet,
    // registered as the only entry.
    void SetUp() override {
        test::VersionsdateienSchreiben(version(), zaehler);
        // planet is kept in the fixture so tests can compute expected fields from the same bytes.
        planet = test::Satzmuster(224, 2);
        planet[40] = 3;                                                   // Methan
        // Offset 5 × 224 = 1,120 starts the sixth record. With 2 suns and 3 planets per galaxy,
        // ((1−1)×2 + (2−1))×3 + (3−1) = 5.
        test::BytesSchreiben(version() + "PLANET1.REC", 5 * 224, planet); // galaxy 1, sun 2, planet 3
        // As the only entry, the version is picked without --spielversion.
        test::Eintragen(einstellungen.mitTrenner(), test::Versionssatz(17, 2, "Xor", version()));
    }
    std::string version() const { return t.datei("spiel17") + "/"; }
    Programmlauf starten(std::vector<std::string> argumente, const test::Kindvorgaben& vorgaben = {}) {
        // The settings go after the arguments, so every test here also covers options placed
        // behind the command.
        argumente.insert(argumente.end(), {"--einstellungen", einstellungen.mitTrenner()});
        return test::ProgrammStarten(DATEN_PROGRAMM, argumente, vorgaben);
    }

    test::TempVerzeichnis t, einstellungen;
    TSpieldaten zaehler = test::Spieldaten(3, 2, 2, 3, 1, 1, 2);
    std::vector<std::uint8_t> planet;
};

TEST_F(DatenVersionTest, ExportToStandardOutputOrAFile) {
    // The lowercase file name is accepted, and ';' replaces the default comma.
    const Programmlauf l = starten({"export", "planet1.rec", "--trennzeichen", ";"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    EXPECT_TRUE(l.fehler.empty()) << l.fehler;
    const auto tabelle = test::CsvLesen(l.ausgabe, ';');
    // 13 rows: a header plus 12 records.
    ASSERT_EQ(tabelle.size(), 13u);
    auto z = test::CsvZeile(tabelle, 5);
    EXPECT_EQ(z["Sonne"], "2");
    // The expected Volksmenge is computed by LeText from four bytes at offset 16 of planet.
    EXPECT_EQ(z["Volksmenge"], test::LeText(planet, 16, 4, true));
    EXPECT_EQ(z["Atmosphäre"], "Methan");
    // --roh shows the stored 3 instead of its name.
    EXPECT_EQ(
        test::CsvZeile(test::CsvLesen(starten({"export", "PLANET1.REC", "--roh"}).ausgabe), 5)["Atmosphäre"],
        "3");

    const std::string datei = t.datei("planeten.json");
    const Programmlauf j = starten({"export", "PLANET1.REC", "--format", "json", "--ausgabe", datei});
    EXPECT_EQ(j.status, 0) << j.fehler;
    EXPECT_TRUE(j.ausgabe.empty());
    const auto json = nlohmann::json::parse(test::DateiText(datei));
    // JSON has one object per record, 12, with no header row.
    ASSERT_EQ(json.size(), 12u);
    EXPECT_EQ(json[5]["Volksmenge"], test::Le(planet, 16, 4, true));
    // Writing the file left no temporary file next to it.
    EXPECT_FALSE(fs::exists(datei + ".tmp"));
}

// A record file unfit for reading: a German reason naming it, exit 2, nothing on
// standard output, and a file named with --ausgabe as it was.
TEST_F(DatenVersionTest, BadFilesStopTheCommandsWithoutWritingAnything) {
    // Refilled with "vorher" before every run; a failed export must not touch it.
    const std::string datei = t.datei("alt.csv");
    const struct {
        const char* was;
        std::function<void(const std::string&)> machen;
        std::vector<std::string> argumente;
        std::string grund;
    } faelle[] = {
        {"angerissen",
         [](const std::string& v) {
             // 3 bytes after three whole records of 788 make the last record torn.
             test::BytesSchreiben(v + "SONST.REC", 3 * 788, {1, 2, 3});
         },
         {"export", "SONST.REC"},
         "SONST.REC“ endet mit einem angerissenen Datensatz: 3 Bytes hinter dem letzten"},
        {"zu kurz",
         [](const std::string& v) { fs::resize_file(v + "PLANET1.REC", 224); },
         {"zeigen", "PLANET1.REC", "1", "1", "1"},
         "PLANET1.REC“ ist zu kurz: Sie hat 224 Bytes, nach den Spieldaten müssten es 2.688 sein."},
        {"fehlt",
         [](const std::string& v) { fs::remove(v + "KOMET.REC"); },
         {"export", "KOMET.REC"},
         "KOMET.REC“ konnte nicht geöffnet werden.\nDie Datei oder das Verzeichnis gibt es nicht."},
        {"Verzeichnis",
         [](const std::string& v) {
             fs::remove(v + "TERROR.REC");
             fs::create_directory(v + "TERROR.REC");
         },
         {"export", "TERROR.REC"},
         "TERROR.REC“ ist keine gewöhnliche Datei, sondern ein Verzeichnis."},
        {"Pipe",
         [](const std::string& v) {
             fs::remove(v + "SONNE.REC");
             // ASSERT in the lambda leaves only the lambda; the run below would then report a
             // missing pipe.
             ASSERT_EQ(::mkfifo((v + "SONNE.REC").c_str(), 0600), 0);
         },
         {"export", "SONNE.REC"},
         "SONNE.REC“ ist keine gewöhnliche Datei, sondern eine Pipe."},
        {"eine Milliarde Galaxien",
         [](const std::string& v) {
             test::SpieldatenSchreiben(v, test::Spieldaten(3, 1000000000, 2, 3, 1, 1, 2));
         },
         {"export", "GALAXY.REC"},
         "Die Spieldaten der Version sind beschädigt: Mit der Spieleranzahl 3 und der Galaxieanzahl "
         "1.000.000.000 "
         "hätte GSCHIRM.REC 3.000.000.000 Datensätze"},
    };
    for (const auto& f : faelle) {
        // Each case rebuilds the version and the registry from scratch, so earlier damage does not
        // carry over.
        fs::remove_all(version());
        fs::remove(einstellungen.datei("QuasaronDB.INI"));
        SetUp();
        f.machen(version());
        // Each case runs once plainly and once with --ausgabe, which only export takes; zeigen
        // simply runs twice.
        for (const bool mitDatei : {false, true}) {
            test::DateiSchreiben(datei, std::string("vorher"));
            std::vector<std::string> argumente = f.argumente;
            if (mitDatei && argumente.front() == "export")
                argumente.insert(argumente.end(), {"--ausgabe", datei});
            const Programmlauf l = starten(argumente);
            EXPECT_EQ(l.status, 2) << f.was;
            EXPECT_TRUE(l.fehler.starts_with("quasaron-daten: ")) << l.fehler;
            EXPECT_NE(l.fehler.find(f.grund), std::string::npos) << f.was << "\n" << l.fehler;
            EXPECT_TRUE(l.ausgabe.empty()) << f.was;
            EXPECT_EQ(test::DateiText(datei), "vorher") << f.was;
            // Neither the target nor a temporary file beside it may be left changed or created.
            EXPECT_FALSE(fs::exists(datei + ".tmp")) << f.was;
        }
    }
}

// Absurd counts stop every file but the game data, which shows them.
TEST_F(DatenVersionTest, TheGameDataShowsAbsurdCounts) {
    // Counts that stop every other file must still let the game data themselves be shown.
    test::SpieldatenSchreiben(version(), test::Spieldaten(3, 1000000000, 2, 3, 1, 1, 2));
    const Programmlauf l = starten({"zeigen", "GAMEDATA.REC"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    // zeigen prints one line per count, in the order of the CSV columns below.
    EXPECT_EQ(l.ausgabe, "Spieleranzahl: 3\nGalaxieanzahl: 1000000000\nSonnenanzahl: 2\nPlanetenanzahl: 3\n"
                         "Flottenanzahl: 1\nSatellitenanzahl: 1\nKonstruktionsanzahl: 2\n");
    // The CSV ends each line with CRLF and uses the default comma.
    EXPECT_EQ(starten({"export", "GAMEDATA.REC"}).ausgabe,
              "Spieleranzahl,Galaxieanzahl,Sonnenanzahl,Planetenanzahl,Flottenanzahl,Satellitenanzahl,"
              "Konstruktionsanzahl\r\n3,1000000000,2,3,1,1,2\r\n");
    // Any other file is still refused under these counts.
    EXPECT_EQ(starten({"zeigen", "SONST.REC", "1"}).status, 2);
}

TEST_F(DatenVersionTest, PruefenExitsWithOneForEachProblemFound) {
    Programmlauf l = starten({"pruefen"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    // A clean version exits with 0 and says so on standard output.
    EXPECT_EQ(l.ausgabe, "Keine Probleme gefunden in " + version() + ".\n");

    // 2 bytes at offset 528 make PLANET2.REC 530 bytes, one torn record beyond twelve of 44.
    test::BytesSchreiben(version() + "PLANET2.REC", 12 * 44, {1, 2});
    test::DateiSchreiben(version() + "SONST.REC.tmp", std::string(4, 'x'));
    // The missing HST.REC should hold 600 bytes, as the finding below states.
    fs::remove(version() + "HST.REC");
    l = starten({"pruefen"});
    // Findings mean exit 1 with the lines on standard output; standard error stays empty because
    // the check itself worked.
    EXPECT_EQ(l.status, 1) << l.fehler;
    EXPECT_TRUE(l.fehler.empty()) << l.fehler;
    // Size findings come first, then missing files, with the leftover .tmp file last.
    EXPECT_EQ(
        l.ausgabe,
        "PLANET2.REC ist zu lang: 530 Bytes, erwartet 528 Bytes.\n"
        "PLANET2.REC endet mit einem angerissenen Datensatz: 2 Bytes hinter dem letzten ganzen Datensatz "
        "zu 44 Bytes (530 Bytes, erwartet 528 Bytes).\n"
        "HST.REC fehlt: erwartet 600 Bytes.\n"
        "SONST.REC.tmp ist eine vorläufige Datei, die eine abgebrochene Ersetzung zurückgelassen hat "
        "(4 Bytes).\n");
    // Game data that cannot be read is a finding, too.
    fs::remove(version() + "GAMEDATA.REC");
    l = starten({"pruefen"});
    // Unreadable game data still exit with 1, as a finding, not with 2.
    EXPECT_EQ(l.status, 1);
    EXPECT_EQ(
        l.ausgabe,
        "Die Spieldaten „" + version() +
            "GAMEDATA.REC“ können nicht gelesen werden. Die Datei oder das Verzeichnis gibt es nicht.\n");
}

// vergleich against the newest backup, as a user runs it after reading an evaluation.
TEST_F(DatenVersionTest, VergleichWithTheNewestBackup) {
    // The backup made here is the one vergleich takes by default.
    ASSERT_EQ(starten({"sichern"}).status, 0);
    Programmlauf l = starten({"vergleich"});
    EXPECT_EQ(l.status, 0) << l.fehler;
    const std::string sicherung = *Sicherung::neuesteDerVersion(version());
    // No differences: exit 0, with both folders named before the result.
    EXPECT_EQ(l.ausgabe, "Alt: " + sicherung + "\nNeu: " + version() + "\nKeine Unterschiede.\n");

    // Byte 40 of the sixth record, the atmosphere that was 3, becomes 10.
    test::BytesSchreiben(version() + "PLANET1.REC", 5 * 224 + 40, {10}); // Argon
    // Differences exit with 1, and each one is named by file, record key, field, and old and new
    // value.
    l = starten({"vergleich"});
    EXPECT_EQ(l.status, 1) << l.fehler;
    EXPECT_EQ(l.ausgabe, "Alt: " + sicherung + "\nNeu: " + version() +
                             "\nPLANET1.REC Galaxie 1, Sonne 2, Planet 3: Atmosphäre: Methan → Argon\n");
    // The other way round, a folder given as ALT, as JSON.
    l = starten({"vergleich", version(), "--verzeichnis", sicherung, "--format", "json"});
    EXPECT_EQ(l.status, 1) << l.fehler;
    const auto j = nlohmann::json::parse(l.ausgabe);
    ASSERT_EQ(j["aenderungen"].size(), 1u);
    EXPECT_EQ(j["aenderungen"][0]["alt"], "Argon");
    EXPECT_EQ(j["aenderungen"][0]["neu"], "Methan");
}

TEST_F(DatenCliTest, VersionPrintsTheProgramVersion) {
    const Programmlauf l = starten({"--version"});
    EXPECT_EQ(l.status, 0);
    // The same 1.00.12 that versionen reports for entries registered without a program version.
    EXPECT_EQ(l.ausgabe, "1.00.12\n");
    EXPECT_TRUE(l.fehler.empty()) << l.fehler;
}

} // namespace
} // namespace quasaron
