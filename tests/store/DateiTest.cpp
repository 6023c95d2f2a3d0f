// Replacing a file's content safely, and what opens for reading.

#include "store/Datei.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace quasaron {
namespace {

namespace fs = std::filesystem;
using test::AlsAndererNutzer;
using test::Dateinamen;
using test::DateiSchreiben;
using test::DateiText;
using test::ImKindprozess;
using test::TempVerzeichnis;
using test::VolleFestplatte;

// A folder that another user can reach, with the given permissions.
std::string Ordner(const TempVerzeichnis& t, const char* name, fs::perms rechte) {
    // The parent folder gets execute rights for group and others, so another user can pass through
    // it to the new folder. Rights are set after creation so the process umask has no say.
    fs::permissions(t.pfad(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    const std::string ordner = t.datei(name);
    fs::create_directory(ordner);
    fs::permissions(ordner, rechte);
    return ordner;
}

// The file is read-only for everyone, inside a folder anyone may write. Another user's replace
// must fail with the EACCES text and the file's name, and must leave the content, the mode and the
// folder's listing as they were, with no temporary file left behind.
TEST(InhaltErsetzen, AReadOnlyFileStaysAsItWasAndGivesTheSystemsError) {
    TempVerzeichnis t;
    // The folder takes new files from anyone, so only the file's own mode can refuse.
    const std::string ordner = Ordner(t, "alle", fs::perms::all);
    const std::string zug = ordner + "/zug.txt";
    DateiSchreiben(zug, std::string("alt\r\n"));
    fs::permissions(zug, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    // The child's exit code tells which check failed: 1 means the replace succeeded, 2 means the
    // wrong text, 3 means the wrong file name.
    const int ergebnis = ImKindprozess(AlsAndererNutzer(), [&] {
        const Ergebnis<void> e = InhaltErsetzen(zug, "NEU\r\n");
        if (e.ok()) return 1;
        if (e.fehler().text != SystemFehlerText(EACCES)) return 2;
        if (e.fehler().datei != zug) return 3;
        return 0;
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(DateiText(zug), "alt\r\n");
    EXPECT_EQ(fs::status(zug).permissions(),
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(Dateinamen(ordner), std::vector<std::string>{"zug.txt"});
}

// The inode is unchanged and the link count is still 2, so the file itself was rewritten rather
// than a new file put in its place. That is why both names see the new content, whether it is
// shorter or longer than the old.
TEST(InhaltErsetzen, AHardLinkKeepsSharingTheNewContent) {
    TempVerzeichnis t;
    DateiSchreiben(t.datei("zug.txt"), std::string("alter langer Inhalt\r\n"));
    fs::create_hard_link(t.datei("zug.txt"), t.datei("kopie.txt"));
    struct stat vorher {};
    ASSERT_EQ(stat(t.datei("zug.txt").c_str(), &vorher), 0);

    ASSERT_TRUE(InhaltErsetzen(t.datei("zug.txt"), "KURZ\r\n").ok());
    EXPECT_EQ(DateiText(t.datei("zug.txt")), "KURZ\r\n");
    EXPECT_EQ(DateiText(t.datei("kopie.txt")), "KURZ\r\n");
    ASSERT_TRUE(InhaltErsetzen(t.datei("kopie.txt"), "LAENGER ALS VORHER\r\nZWEI\r\n").ok());
    EXPECT_EQ(DateiText(t.datei("zug.txt")), "LAENGER ALS VORHER\r\nZWEI\r\n");

    struct stat nachher {};
    ASSERT_EQ(stat(t.datei("zug.txt").c_str(), &nachher), 0);
    EXPECT_EQ(nachher.st_ino, vorher.st_ino);
    EXPECT_EQ(nachher.st_nlink, 2u);
    // Only the two links remain, with no temporary file in the folder.
    EXPECT_EQ(Dateinamen(t.pfad()), (std::vector<std::string>{"kopie.txt", "zug.txt"}));
}

// The other user may write the file, whose mode is everything but execute, but cannot create files
// in its folder. The replace must still succeed by rewriting the file in place, and must leave
// nothing else in the folder.
TEST(InhaltErsetzen, AReadOnlyFolderGetsTheFileRewrittenInPlace) {
    TempVerzeichnis t;
    const std::string ordner = Ordner(t, "nurlesen", fs::perms::all);
    const std::string zug = ordner + "/zug.txt";
    DateiSchreiben(zug, std::string("alt\r\n"));
    fs::permissions(zug, fs::perms::all &
                             ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    // Read and search for everyone, writable for no one but root.
    fs::permissions(ordner, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);

    const int ergebnis = ImKindprozess(AlsAndererNutzer(), [&] {
        // The folder really refuses new files to this user.
        if (::access(ordner.c_str(), W_OK) == 0) return 1;
        const Ergebnis<void> e = InhaltErsetzen(zug, "NEU UND LAENGER\r\n");
        return e.ok() ? 0 : 2;
    });
    EXPECT_EQ(ergebnis, 0);
    EXPECT_EQ(DateiText(zug), "NEU UND LAENGER\r\n");
    EXPECT_EQ(Dateinamen(ordner), std::vector<std::string>{"zug.txt"});
    // Without write permission on the folder, its file could not be removed afterwards.
    fs::permissions(ordner, fs::perms::owner_all);
}

// The leftover temporary name is a symbolic link to another file. The replace must remove the link
// rather than write through it, so opfer.txt keeps "bleibt" and only the two real files remain.
TEST(InhaltErsetzen, ALeftoverTemporaryFileIsRemovedUnopened) {
    TempVerzeichnis t;
    const std::string zug = t.datei("zug.txt");
    DateiSchreiben(zug, std::string("alt\r\n"));
    // A killed run left its temporary file; someone planted a link under the name.
    DateiSchreiben(t.datei("opfer.txt"), std::string("bleibt"));
    fs::create_symlink(t.datei("opfer.txt"), TempName(zug));
    ASSERT_TRUE(InhaltErsetzen(zug, "NEU\r\n").ok());
    EXPECT_EQ(DateiText(zug), "NEU\r\n");
    EXPECT_EQ(DateiText(t.datei("opfer.txt")), "bleibt");
    EXPECT_EQ(Dateinamen(t.pfad()), (std::vector<std::string>{"opfer.txt", "zug.txt"}));

    // A large leftover file goes the same way; every run uses the one name.
    DateiSchreiben(TempName(zug), std::string(100000, 'x'));
    ASSERT_TRUE(InhaltErsetzen(zug, "WIEDER\r\n").ok());
    ASSERT_TRUE(InhaltErsetzen(zug, "UND WIEDER\r\n").ok());
    EXPECT_EQ(DateiText(zug), "UND WIEDER\r\n");
    EXPECT_EQ(Dateinamen(t.pfad()), (std::vector<std::string>{"opfer.txt", "zug.txt"}));
    EXPECT_EQ(TempName(zug), zug + ".tmp");
}

TEST(InhaltErsetzen, AFullDiskLeavesTheFileAsItWas) {
    TempVerzeichnis t;
    const std::string zug = t.datei("zug.txt");
    const std::string alt(1000, 'a');
    DateiSchreiben(zug, alt);
    const std::string neu(20000, 'N');
    // Writes beyond 8000 bytes fail as on a full disk: through the temporary file,
    // and in place for a file with two links.
    const int ersetzen = ImKindprozess(VolleFestplatte(8000), [&] {
        const Ergebnis<void> e = InhaltErsetzen(zug, neu);
        return e.ok() ? 1 : 0;
    });
    EXPECT_EQ(ersetzen, 0);
    EXPECT_EQ(DateiText(zug), alt);
    // The failed replace through the temporary file leaves no temporary file behind.
    EXPECT_EQ(Dateinamen(t.pfad()), std::vector<std::string>{"zug.txt"});

    fs::create_hard_link(zug, t.datei("kopie.txt"));
    const int anOrt = ImKindprozess(VolleFestplatte(8000), [&] {
        const Ergebnis<void> e = InhaltErsetzen(zug, neu);
        return e.ok() ? 1 : 0;
    });
    EXPECT_EQ(anOrt, 0);
    EXPECT_EQ(DateiText(zug), alt);
    EXPECT_EQ(DateiText(t.datei("kopie.txt")), alt);
}

// The replaced file keeps its owner read-write, others read mode rather than the default of a
// newly created file.
TEST(InhaltErsetzen, KeepsTheModeOfTheReplacedFile) {
    TempVerzeichnis t;
    const std::string zug = t.datei("zug.txt");
    DateiSchreiben(zug, std::string("alt\n"));
    const auto rechte = fs::perms::owner_read | fs::perms::owner_write | fs::perms::others_read;
    fs::permissions(zug, rechte);
    ASSERT_TRUE(InhaltErsetzen(zug, "NEU\r\n").ok());
    EXPECT_EQ(fs::status(zug).permissions(), rechte);
}

// A named pipe, a directory and /dev/zero are all refused for reading, and a failed open leaves a
// non-empty error text. A regular file opens.
TEST(BinaerDatei, ReadingOpensOnlyRegularFiles) {
    TempVerzeichnis t;
    const std::string rohr = t.datei("rohr");
    ASSERT_EQ(mkfifo(rohr.c_str(), 0600), 0);
    BinaerDatei datei;
    // Would block until a writer came if it opened the pipe.
    EXPECT_FALSE(datei.oeffnen(rohr, BinaerDatei::Art::NurLesen));
    EXPECT_FALSE(datei.fehler().text.empty());
    EXPECT_FALSE(datei.oeffnen(t.mitTrenner(), BinaerDatei::Art::NurLesen));
    if (fs::exists("/dev/zero")) {
        EXPECT_FALSE(datei.oeffnen("/dev/zero", BinaerDatei::Art::NurLesen));
    }
    DateiSchreiben(t.datei("da"), std::string("x"));
    EXPECT_TRUE(datei.oeffnen(t.datei("da"), BinaerDatei::Art::NurLesen));
}

// Exclusive creation refuses both an existing file and a symbolic link pointing at one, without
// touching the target. RestEntfernen removes the link only, and a missing name counts as success.
// After that, the freed name can be created.
TEST(BinaerDatei, ExclusiveCreationRefusesAnExistingNameAndALink) {
    TempVerzeichnis t;
    DateiSchreiben(t.datei("ziel"), std::string("bleibt"));
    fs::create_symlink(t.datei("ziel"), t.datei("link"));
    BinaerDatei datei;
    EXPECT_FALSE(datei.oeffnen(t.datei("ziel"), BinaerDatei::Art::Exklusiv));
    EXPECT_FALSE(datei.oeffnen(t.datei("link"), BinaerDatei::Art::Exklusiv));
    EXPECT_EQ(DateiText(t.datei("ziel")), "bleibt");
    EXPECT_TRUE(RestEntfernen(t.datei("link")));
    EXPECT_EQ(DateiText(t.datei("ziel")), "bleibt");
    EXPECT_TRUE(RestEntfernen(t.datei("fehlt"))); // nothing there is fine
    EXPECT_TRUE(datei.oeffnen(t.datei("link"), BinaerDatei::Art::Exklusiv));
}

// The system's errors in German, whatever the machine's language; the rest as the system says.
TEST(SystemFehlerText, CommonCausesAreGerman) {
    struct Fall {
        int nummer;
        const char* text;
    };
    // EACCES and EPERM share one text, as do EMFILE and ENFILE.
    const Fall faelle[] = {
        {ENOENT, "Die Datei oder das Verzeichnis gibt es nicht."},
        {EACCES, "Keine Berechtigung."},
        {EPERM, "Keine Berechtigung."},
        {ENOSPC, "Auf dem Datenträger ist kein Platz mehr."},
        {EROFS, "Das Dateisystem ist schreibgeschützt."},
        {EISDIR, "Das ist ein Verzeichnis."},
        {ENOTDIR, "Ein Teil des Pfades ist kein Verzeichnis."},
        {EMFILE, "Zu viele geöffnete Dateien."},
        {ENFILE, "Zu viele geöffnete Dateien."},
        {EIO, "Ein-/Ausgabefehler des Datenträgers."},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SystemFehlerText(f.nummer), f.text) << f.nummer;
        EXPECT_EQ(SystemFehler("x", f.nummer).text, f.text) << f.nummer;
        // The error_code overload gives the same German text as the plain number.
        EXPECT_EQ(SystemFehlerText(std::make_error_code(static_cast<std::errc>(f.nummer))), f.text);
    }
    // A number outside the table falls back to the system's own message.
    EXPECT_EQ(SystemFehlerText(EXDEV), std::system_category().message(EXDEV));
}

// What a failed open reports, from the file system itself.
TEST(SystemFehlerText, FailedOpensReportTheGermanCause) {
    // Each failed open reports its own cause: a missing folder gives ENOENT, opening a directory
    // gives EISDIR, and a regular file used as a folder gives ENOTDIR.
    TempVerzeichnis t;
    BinaerDatei datei;
    EXPECT_FALSE(datei.oeffnen(t.datei("fehlt") + "/KOMET.REC", BinaerDatei::Art::LesenSchreiben));
    EXPECT_EQ(datei.fehler().text, "Die Datei oder das Verzeichnis gibt es nicht.");
    EXPECT_FALSE(datei.oeffnen(t.mitTrenner(), BinaerDatei::Art::LesenSchreiben));
    EXPECT_EQ(datei.fehler().text, "Das ist ein Verzeichnis.");
    DateiSchreiben(t.datei("datei"), std::string("x"));
    EXPECT_FALSE(datei.oeffnen(t.datei("datei") + "/KOMET.REC", BinaerDatei::Art::LesenSchreiben));
    EXPECT_EQ(datei.fehler().text, "Ein Teil des Pfades ist kein Verzeichnis.");
}

TEST(BinaerDatei, AFailedReadUpToTheEndIsReportedAsARead) {
    // The process's own memory at address 0 opens as a file but cannot be read.
    BinaerDatei datei;
    ASSERT_TRUE(datei.oeffnen("/proc/self/mem", BinaerDatei::Art::NurLesen));
    char puffer[16];
    // The failed read returns no value and records Lesen as the operation. The message sentence
    // names the path in German quotation marks.
    EXPECT_FALSE(datei.lesenBis(0, puffer, sizeof puffer).has_value());
    EXPECT_EQ(datei.fehler().vorgang, EaFehler::Vorgang::Lesen);
    EXPECT_EQ(datei.fehler().satz(), "Die Datei „/proc/self/mem“ konnte nicht gelesen werden.");
}

} // namespace
} // namespace quasaron
