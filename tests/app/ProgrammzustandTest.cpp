/*
 * Checks how Programmzustand derives its directories from the program file path, prepares the
 * SETTINGS folder and clears a leftover temporary registry at start-up. It also checks the version
 * text, when a version counts as ready, and that the data access layer writes under the current
 * version's directory. Each test builds its state in its own temporary directory, so no registry
 * or record file is shared between tests.
 */
#include "app/Programmzustand.h"
#include "store/Datei.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron {
namespace {

TEST(Programmzustand, DirectoriesFollowTheProgramFileAndSettingsIsCreated) {
    test::TempVerzeichnis dir;
    // The program file itself is never created; only the directory part of the path is used.
    const std::string prog = dir.mitTrenner() + "prog";
    Programmzustand z(prog);
    EXPECT_EQ(z.ProgrammVerzeichnis, dir.mitTrenner());
    // The settings directory is the program directory plus SETTINGS, ending in kTrenner just as
    // ProgrammVerzeichnis does.
    EXPECT_EQ(z.EinstellungsVerzeichnis, dir.mitTrenner() + "SETTINGS" + kTrenner);
    EXPECT_TRUE(std::filesystem::is_directory(dir.pfad() / "SETTINGS"));
    // Building a second state over an existing SETTINGS folder gives the same path and does not
    // fail.
    Programmzustand nochmal(prog); // the directory exists: ignored
    EXPECT_EQ(nochmal.EinstellungsVerzeichnis, z.EinstellungsVerzeichnis);
}

TEST(Programmzustand, StartUpRemovesALeftoverTemporaryRegistryUnopened) {
    test::TempVerzeichnis dir;
    const std::string prog = dir.mitTrenner() + "prog";
    const std::filesystem::path settings = dir.pfad() / "SETTINGS";
    std::filesystem::create_directory(settings);
    // A killed removal left QuasaronDB.TMP; the registry itself is untouched.
    test::DateiSchreiben((settings / "QuasaronDB.TMP").string(), std::string(292, 'x'));
    test::DateiSchreiben((settings / "QuasaronDB.INI").string(), std::string(292, 'r'));
    // Tools that only read leave it.
    Programmzustand werkzeug(prog, Programmzustand::Einstellungen::NichtAnlegen);
    EXPECT_TRUE(std::filesystem::exists(settings / "QuasaronDB.TMP"));

    // A default construction deletes QuasaronDB.TMP but leaves the registry QuasaronDB.INI at its
    // 292 bytes, unopened and unchanged.
    Programmzustand z(prog);
    EXPECT_FALSE(std::filesystem::exists(settings / "QuasaronDB.TMP"));
    EXPECT_EQ(test::DateiBytes((settings / "QuasaronDB.INI").string()).size(), 292u);

    // A link under the name goes, its target stays.
    test::DateiSchreiben(dir.datei("opfer"), std::string("bleibt"));
    // The temporary name is now a symbolic link to a file outside SETTINGS, to check that removal
    // deletes the link and does not follow it.
    std::filesystem::create_symlink(dir.datei("opfer"), settings / "QuasaronDB.TMP");
    Programmzustand nochmal(prog);
    EXPECT_FALSE(std::filesystem::is_symlink(settings / "QuasaronDB.TMP"));
    // "bleibt" has 6 bytes, so the link target kept its content.
    EXPECT_EQ(test::DateiBytes(dir.datei("opfer")).size(), 6u);
}

TEST(Programmzustand, UnwritableProgramDirectoryIsIgnored) {
    // No directory can be created under this /proc path, yet the constructor still derives the
    // program directory and does not throw.
    Programmzustand z(std::string("/proc/nicht/da/prog"));
    EXPECT_EQ(z.ProgrammVerzeichnis, "/proc/nicht/da/");
    EXPECT_FALSE(std::filesystem::exists("/proc/nicht/da/SETTINGS"));
}

TEST(Programmzustand, PathWithoutSeparatorStaysWhole) {
    // Without a separator VerzeichnisVon returns its input unchanged; with separators it keeps
    // everything up to and including the last one.
    EXPECT_EQ(VerzeichnisVon("prog"), "prog");
    EXPECT_EQ(VerzeichnisVon(std::string("A") + kTrenner + "B" + kTrenner + "prog.exe"),
              std::string("A") + kTrenner + "B" + kTrenner);
}

TEST(Programmzustand, VersionAndReadiness) {
    test::TempVerzeichnis dir;
    Programmzustand z(dir.mitTrenner() + "prog");
    EXPECT_EQ(z.versionsText(), "Version: 1.00.12");
    // A fresh state has no current version, so it is not ready.
    EXPECT_FALSE(z.versionBereit()) << "no version current";
    z.AktVersion.Verzeichnis.setzen(dir.mitTrenner());
    // Setting only the directory is not enough while the other version fields are empty.
    EXPECT_FALSE(z.versionBereit()) << "version fields empty";
    // Entering the current version makes it ready; changing VersionStand afterwards makes it not
    // ready again.
    z.versionEintragen(z.AktVersion);
    EXPECT_TRUE(z.versionBereit());
    z.AktVersion.VersionStand.setzen("9");
    EXPECT_FALSE(z.versionBereit());
}

TEST(Programmzustand, AccessLayerFollowsTheCurrentVersion) {
    test::TempVerzeichnis dir;
    Programmzustand z(dir.mitTrenner() + "prog");
    z.AktVersion.Verzeichnis.setzen(dir.mitTrenner());
    z.AktSpieldaten.Spieleranzahl = 2;
    z.AktSpieldaten.Konstruktionsanzahl = 3;
    std::array<std::uint8_t, 196> satz{};
    satz[0] = 1;
    // Index{2, 1} with two players and three constructions is written through daten(), which
    // places KONST.REC in the current version's directory.
    ASSERT_TRUE(z.daten().schreiben(Datei::KONST, Index{2, 1}, satz));
    // The file reaches four 196-byte records, so the write filled the fourth slot, a position
    // derived from the index and the counts set above.
    EXPECT_EQ(test::DateiBytes(dir.datei("KONST.REC")).size(), 4u * 196u);
}

} // namespace
} // namespace quasaron
