/*
 * Checks Programmzustand, which takes the program directory from the program path and picks a
 * settings directory. That is SETTINGS beside the program or, when that directory cannot be
 * written, a user data folder. In Anlegen mode the constructor creates that directory and clears a
 * leftover QuasaronDB.TMP; NichtAnlegen mode computes the same paths but touches nothing. The
 * tests also cover the user folder taken from XDG_DATA_HOME and HOME, the version text, the
 * readiness of the current version and record access through AktVersion.
 */
#include "store/Programmzustand.h"
#include "store/Datei.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace quasaron {
namespace {

TEST(Programmzustand, DirectoriesFollowTheProgramFileAndSettingsIsCreated) {
    test::TempVerzeichnis dir;
    const std::string prog = dir.mitTrenner() + "prog";
    Programmzustand z(prog);
    EXPECT_EQ(z.ProgrammVerzeichnis, dir.mitTrenner());
    EXPECT_EQ(z.EinstellungsVerzeichnis, dir.mitTrenner() + "SETTINGS" + kTrenner);
    EXPECT_TRUE(std::filesystem::is_directory(dir.pfad() / "SETTINGS"));
    // A second start against the existing SETTINGS directory yields the same path without failing.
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

    // Anlegen removes the temporary file, while the 292-byte registry keeps its size.
    Programmzustand z(prog);
    EXPECT_FALSE(std::filesystem::exists(settings / "QuasaronDB.TMP"));
    EXPECT_EQ(test::DateiBytes((settings / "QuasaronDB.INI").string()).size(), 292u);

    // A link under the name goes, its target stays.
    test::DateiSchreiben(dir.datei("opfer"), std::string("bleibt"));
    // The leftover name is now a symbolic link to a file outside SETTINGS; startup must delete the
    // link itself, and the target must keep its 6 bytes.
    std::filesystem::create_symlink(dir.datei("opfer"), settings / "QuasaronDB.TMP");
    Programmzustand nochmal(prog);
    EXPECT_FALSE(std::filesystem::is_symlink(settings / "QuasaronDB.TMP"));
    EXPECT_EQ(test::DateiBytes(dir.datei("opfer")).size(), 6u);
}

TEST(Programmzustand, UnwritableProgramDirectoryIsIgnored) {
    // No directory can be made under /proc; construction still succeeds and keeps the program
    // directory.
    Programmzustand z(std::string("/proc/nicht/da/prog"));
    EXPECT_EQ(z.ProgrammVerzeichnis, "/proc/nicht/da/");
    EXPECT_FALSE(std::filesystem::exists("/proc/nicht/da/SETTINGS"));
}

// Sets an environment variable for the lifetime of the object.
class Umgebung {
public:
    // Saves the prior value, if any, so the destructor can restore it or unset the variable.
    // m_name keeps only the pointer, so the name must outlive the object, as string literals do.
    Umgebung(const char* name, const char* wert) : m_name(name) {
        if (const char* alt = std::getenv(name)) m_alt = alt;
        setenv(name, wert, 1);
    }
    ~Umgebung() {
        if (m_alt)
            setenv(m_name, m_alt->c_str(), 1);
        else
            unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_alt;
};

TEST(Programmzustand, SettingsBesideAWritableProgramEvenWithAUserFolder) {
    test::TempVerzeichnis dir, benutzer;
    // The third argument is the user data folder, used only as a fallback. The program directory
    // is writable here, so SETTINGS goes beside it and the user folder is never created.
    Programmzustand z(dir.mitTrenner() + "prog", Programmzustand::Einstellungen::Anlegen,
                      benutzer.mitTrenner() + "quasaron");
    EXPECT_EQ(z.EinstellungsVerzeichnis, dir.mitTrenner() + "SETTINGS" + kTrenner);
    EXPECT_TRUE(std::filesystem::is_directory(dir.pfad() / "SETTINGS"));
    EXPECT_FALSE(std::filesystem::exists(benutzer.pfad() / "quasaron"));
    // The probe leaves nothing behind.
    std::size_t eintraege = 0;
    // Only SETTINGS may remain in the program directory, so the writability probe must remove
    // whatever it created.
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(dir.pfad()))
        ++eintraege;
    EXPECT_EQ(eintraege, 1u);
}

TEST(Programmzustand, SettingsInTheUserFolderWhenTheProgramFolderCannotBeWritten) {
    // Nobody, not even root, can create a file in /proc.
    ASSERT_FALSE(Programmzustand::beschreibbar("/proc/"));
    test::TempVerzeichnis benutzer;
    EXPECT_TRUE(Programmzustand::beschreibbar(benutzer.mitTrenner()));
    const std::string daten = benutzer.mitTrenner() + "share" + kTrenner + "quasaron";

    // The folder is given without a trailing separator and gets one appended; NichtAnlegen
    // computes the path without creating it.
    Programmzustand lesend("/proc/prog", Programmzustand::Einstellungen::NichtAnlegen, daten);
    EXPECT_EQ(lesend.EinstellungsVerzeichnis, daten + kTrenner);
    EXPECT_FALSE(std::filesystem::exists(daten)) << "a tool that only reads creates nothing";

    // Passing the separator already present gives the same result, and Anlegen creates share and
    // quasaron together.
    Programmzustand z("/proc/prog", Programmzustand::Einstellungen::Anlegen, daten + kTrenner);
    EXPECT_EQ(z.ProgrammVerzeichnis, "/proc/");
    EXPECT_EQ(z.EinstellungsVerzeichnis, daten + kTrenner);
    EXPECT_TRUE(std::filesystem::is_directory(daten)) << "created with its parent";
    EXPECT_EQ(z.versionsregister().pfad(), daten + kTrenner + "QuasaronDB.INI");
}

TEST(Programmzustand, UserFolderFollowsTheDesktopRules) {
    {
        Umgebung xdg("XDG_DATA_HOME", "/daten/xdg/");
        // An absolute XDG_DATA_HOME with a trailing slash gets quasaron/ appended without a
        // doubled slash.
        EXPECT_EQ(Programmzustand::standardBenutzerDaten(), "/daten/xdg/quasaron/");
    }
    Umgebung heim("HOME", "/home/spieler");
    // An empty and a relative XDG_DATA_HOME are both ignored in favour of HOME/.local/share.
    for (const char* xdg : {"", "relativ/pfad"}) {
        Umgebung x("XDG_DATA_HOME", xdg);
        EXPECT_EQ(Programmzustand::standardBenutzerDaten(), "/home/spieler/.local/share/quasaron/") << xdg;
    }
}

TEST(Programmzustand, ProgramVersionFromItsComponents) {
    EXPECT_EQ(Programmzustand::programmVersion(), "1.00.12");
    test::TempVerzeichnis dir;
    Programmzustand z(dir.mitTrenner() + "prog");
    EXPECT_EQ(z.versionsText(), "Version: " + Programmzustand::programmVersion());
}

TEST(Programmzustand, PathWithoutSeparatorStaysWhole) {
    // Without a separator the whole input comes back, not an empty string; with separators,
    // everything through the last one is kept.
    EXPECT_EQ(VerzeichnisVon("prog"), "prog");
    EXPECT_EQ(VerzeichnisVon(std::string("A") + kTrenner + "B" + kTrenner + "prog.exe"),
              std::string("A") + kTrenner + "B" + kTrenner);
}

TEST(Programmzustand, VersionAndReadiness) {
    test::TempVerzeichnis dir;
    Programmzustand z(dir.mitTrenner() + "prog");
    EXPECT_EQ(z.versionsText(), "Version: 1.00.12");
    // A fresh state has no current version registered.
    EXPECT_FALSE(z.versionBereit()) << "no version current";
    z.AktVersion.Verzeichnis.setzen(dir.mitTrenner());
    EXPECT_FALSE(z.versionBereit()) << "version fields empty";
    // Registering the current version makes it ready; changing only VersionStand afterwards makes
    // it not ready again, so readiness also depends on the version fields.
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
    // With two players and three constructions set, the write grows KONST.REC in the current
    // version's directory to four 196-byte records.
    ASSERT_TRUE(z.daten().schreiben(Datei::KONST, Index{2, 1}, satz));
    EXPECT_EQ(test::DateiBytes(dir.datei("KONST.REC")).size(), 4u * 196u);
}

} // namespace
} // namespace quasaron
