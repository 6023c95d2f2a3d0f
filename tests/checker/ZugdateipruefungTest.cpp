/*
 * Tests turn-file handling. ZugdateiErsetzen replaces a file, keeps its mode, writes through a
 * symlink and leaves the target untouched when it fails. ZugdateiLesen refuses files above
 * kZugdateiHoechstens before reading them, and DateiInhalt yields nothing for missing paths and
 * directories. The fixture ZugdateiPruefenTest writes SYNTAX.DEF into a settings folder and, on
 * request, KONST.REC into the version folder. It then runs ZugdateiPruefen over a turn file and
 * inspects the findings, the rewritten file and the folder contents. Dateinamen lists a folder, so
 * comparing it with the expected names shows whether a stray file was left.
 */
#include "checker/Zugdateipruefung.h"

#include "Pruefhilfen.h"
#include "store/Datei.h"
#include "store/TKonstSatz.h"
#include "store/Windows1252.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace quasaron {
namespace {

namespace fs = std::filesystem;
using test::Dateinamen;
using test::DateiSchreiben;
using test::DateiText;
using test::TempVerzeichnis;

TEST(ZugdateiErsetzen, ReplacesTheFileAndLeavesNoTemporaryFile) {
    TempVerzeichnis t;
    const std::string pfad = t.datei("zug.txt");
    DateiSchreiben(pfad, std::string("alt\n"));
    // The mode is set to an uncommon combination so that the final comparison can tell whether the
    // replacement carried it over.
    fs::permissions(pfad, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(ZugdateiErsetzen(pfad, "AFA 5\r\n", t.mitTrenner()).ok());
    EXPECT_EQ(DateiText(pfad), "AFA 5\r\n");
    // The same folder is passed as the settings folder, so this single name shows that neither a
    // temporary file nor anything else was left there.
    EXPECT_EQ(Dateinamen(t.pfad()), std::vector<std::string>{"zug.txt"});
    EXPECT_EQ(fs::status(pfad).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST(ZugdateiErsetzen, ALinkKeepsPointingToTheReplacedFile) {
    TempVerzeichnis t;
    DateiSchreiben(t.datei("echt.txt"), std::string("alt\n"));
    fs::create_symlink(t.datei("echt.txt"), t.datei("link.txt"));
    // The write goes through the link: the link stays a symlink and the real file receives the new
    // content.
    ASSERT_TRUE(ZugdateiErsetzen(t.datei("link.txt"), "NEU\r\n", t.mitTrenner()).ok());
    EXPECT_TRUE(fs::is_symlink(t.datei("link.txt")));
    EXPECT_EQ(DateiText(t.datei("echt.txt")), "NEU\r\n");
}

TEST(ZugdateiErsetzen, FailureLeavesTheTargetAsItWasAndCleansUp) {
    TempVerzeichnis t;
    // A directory in the place of the turn file cannot be replaced by a file.
    fs::create_directory(t.datei("zug.txt"));
    // A file inside the directory lets the test see that the failed replacement neither removed
    // nor emptied it.
    DateiSchreiben(t.datei("zug.txt/inhalt"), std::string("bleibt"));
    const Ergebnis<void> e = ZugdateiErsetzen(t.datei("zug.txt"), "AFA 5\r\n", t.mitTrenner());
    ASSERT_FALSE(e.ok());
    EXPECT_FALSE(e.fehler().text.empty());
    EXPECT_EQ(DateiText(t.datei("zug.txt/inhalt")), "bleibt");
    // No temporary file beside the directory survives the failure.
    EXPECT_EQ(Dateinamen(t.pfad()), std::vector<std::string>{"zug.txt"});

    // A directory that does not exist: nothing can be created.
    EXPECT_FALSE(ZugdateiErsetzen(t.datei("fehlt/zug.txt"), "AFA 5\r\n", t.mitTrenner()).ok());
}

TEST(ZugdateiLesen, ATurnFileAboveTheLimitIsRefusedBeforeItIsRead) {
    TempVerzeichnis t;
    const std::string zug = t.datei("zug.txt");
    DateiSchreiben(zug, std::string());
    // Sparse files: the size is there, the disk space is not needed.
    std::filesystem::resize_file(zug, kZugdateiHoechstens);
    // The limit itself is still accepted: the file read is exactly 4194304 zero bytes.
    const auto genau = ZugdateiLesen(zug);
    ASSERT_TRUE(genau.ok());
    ASSERT_TRUE(genau.wert());
    EXPECT_EQ(genau.wert()->size(), static_cast<std::size_t>(kZugdateiHoechstens));

    // One byte over, 4194305, is refused, and the error names the file and both sizes.
    std::filesystem::resize_file(zug, kZugdateiHoechstens + 1);
    const auto zuGross = ZugdateiLesen(zug);
    ASSERT_FALSE(zuGross.ok());
    EXPECT_EQ(zuGross.fehler().datei, zug);
    EXPECT_EQ(zuGross.fehler().text, "Die Zugdatei ist zu gro\xC3\x9F: 4194305 Bytes. Gepr\xC3\xBC"
                                     "ft werden Zugdateien bis 4 MB (4194304 Bytes).");
    // A missing file yields no content instead of a size error.
    EXPECT_FALSE(ZugdateiLesen(t.datei("fehlt")).wert());
}

TEST(DateiInhalt, NothingForMissingFilesAndDirectories) {
    TempVerzeichnis t;
    EXPECT_FALSE(DateiInhalt(t.datei("fehlt")));
    // A path ending in the separator names the directory itself, which also yields nothing.
    EXPECT_FALSE(DateiInhalt(t.mitTrenner()));
    DateiSchreiben(t.datei("leer"), std::string());
    // An existing empty file yields an empty string, which is distinct from nothing.
    EXPECT_EQ(DateiInhalt(t.datei("leer")), std::string());
}

class ZugdateiPruefenTest : public ::testing::Test {
protected:
    // The version folder is where KONST.REC is looked for. SpielerNr 2 selects the second player's
    // block of construction records, and SYNTAX.DEF declares RFK, RSW and AFA.
    void SetUp() override {
        version.Verzeichnis.setzen(verzeichnis.mitTrenner());
        version.SpielerNr = 2;
        spieldaten = test::Spielwerte(); // 3 constructions per player
        DateiSchreiben(einstellungen.datei("SYNTAX.DEF"), test::SyntaxDef({"RFK", "RSW", "AFA"}));
    }

    void KonstruktionenSchreiben() {
        // Player 1: constructions 1 to 3, player 2: 4 to 6. Names hold five characters.
        const char* namen[] = {"FREMD", "FREMD2", "FREMD3", "ALPHA", "KREUZ", "ZETA"};
        std::string bytes;
        for (const char* n : namen) {
            TKonstSatz s{};
            s.Name.setzen(n);
            // The record struct's raw bytes are the file format, so each record is
            // sizeof(TKonstSatz) long and player 2's records start at byte 3 * sizeof(TKonstSatz).
            bytes.append(reinterpret_cast<const char*>(&s), sizeof s);
        }
        DateiSchreiben(verzeichnis.datei("KONST.REC"), bytes);
    }

    Laufergebnis pruefen(const std::string& zugdatei) {
        return ZugdateiPruefen(zugdatei, einstellungen.mitTrenner(), daten, version, spieldaten);
    }

    // Keeps only findings of kind FehlerZeile, which are the lines reported as faulty.
    std::vector<std::string> fehlerzeilen(const Laufergebnis& e) {
        std::vector<std::string> z;
        for (const Befund& b : e.befunde)
            if (b.art == Befund::Art::FehlerZeile) z.push_back(b.zeile);
        return z;
    }

    TempVerzeichnis verzeichnis, einstellungen, zugordner;
    TVersionSatz version{};
    TSpieldaten spieldaten{};
    // daten is built from version and spieldaten, so it must stay declared after them, because
    // members are initialised in declaration order.
    Zugriffsschicht daten{version, spieldaten};
};

TEST_F(ZugdateiPruefenTest, ChecksConstructionsOfTheCurrentPlayerAndRewritesTheFile) {
    KonstruktionenSchreiben();
    const std::string zug = zugordner.datei("ZUG.TXT");
    DateiSchreiben(
        zug, std::string("rfk 1,1,1,1,KREUZ,A\nRFK 1,1,1,1,FREMD,A\nRSW 1,1,ZETA,5,5\nRSW 1,1,ALPHA,5,5"));
    const Laufergebnis e = pruefen(zug);
    EXPECT_FALSE(e.fehler);
    EXPECT_EQ(fehlerzeilen(e), std::vector<std::string>{"RFK 1,1,1,1,FREMD,A"});
    // The rewrite upper-cases the lines and ends every one with CRLF, including the last.
    EXPECT_EQ(DateiText(zug),
              "RFK 1,1,1,1,KREUZ,A\r\nRFK 1,1,1,1,FREMD,A\r\nRSW 1,1,ZETA,5,5\r\nRSW 1,1,ALPHA,5,5\r\n");
    EXPECT_EQ(Dateinamen(zugordner.pfad()), std::vector<std::string>{"ZUG.TXT"});
    EXPECT_EQ(MemoZeile(e.befunde[2]), "Pr\xFC"
                                       "fung auf Kleinschreibung"); // SYNTAX.DEF was found
}

TEST_F(ZugdateiPruefenTest, MissingConstructionFileIsNotCreated) {
    const std::string zug = zugordner.datei("ZUG.TXT");
    DateiSchreiben(zug, std::string("AFA 5\r\n"));
    // The run reads KONST.REC only if it is present and must not create it as a side effect.
    pruefen(zug);
    EXPECT_FALSE(DateiExistiert(verzeichnis.datei("KONST.REC")));

    // Without the file every read leaves the empty record: only the empty name matches.
    DateiSchreiben(zug, std::string("RSW 1,1,JAEGER,5,5\r\nRSW 1,1,,5,5\r\n"));
    const Laufergebnis e = pruefen(zug);
    // JAEGER matches no record and is reported. The empty name matches the zeroed record and
    // passes.
    EXPECT_EQ(fehlerzeilen(e), std::vector<std::string>{"RSW 1,1,JAEGER,5,5"});
    EXPECT_FALSE(DateiExistiert(verzeichnis.datei("KONST.REC")));
}

TEST_F(ZugdateiPruefenTest, AHugeTurnFileEndsTheRunBeforeAnyPass) {
    const std::string zug = zugordner.datei("ZUG.TXT");
    DateiSchreiben(zug, std::string("afa 5\r\n"));
    // 100 << 20 is 104857600 bytes, far above the 4194304-byte limit. The file is sparse, so only
    // its first seven bytes hold data.
    std::filesystem::resize_file(zug, std::uintmax_t{100} << 20);
    const Laufergebnis e = pruefen(zug);
    ASSERT_TRUE(e.fehler);
    EXPECT_EQ(e.fehler->text.rfind("Die Zugdatei ist zu gro\xC3\x9F", 0), 0u);
    // The size check comes before every pass, so there are no findings and no turn-file content.
    EXPECT_TRUE(e.befunde.empty());
    EXPECT_FALSE(e.zugdatei);
    // Size and lower-case start are unchanged: nothing was rewritten.
    EXPECT_EQ(std::filesystem::file_size(zug), std::uintmax_t{100} << 20);
    EXPECT_EQ(DateiText(zug).substr(0, 7), "afa 5\r\n");
}

TEST_F(ZugdateiPruefenTest, AReadOnlyTurnFileEndsTheRunWithTheSystemsErrorAndStays) {
    // The folder takes new files from anyone: only the file's mode can refuse.
    fs::permissions(zugordner.pfad(), fs::perms::all);
    fs::permissions(einstellungen.pfad(), fs::perms::all);
    const std::string zug = zugordner.datei("ZUG.TXT");
    DateiSchreiben(zug, std::string("afa 5\r\n"));
    fs::permissions(zug, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // The check runs in a child process as another user, so the file's mode applies to it. The
    // return code says which expectation failed, and 0 means all of them held.
    const int kind = test::ImKindprozess(test::AlsAndererNutzer(), [&] {
        const Laufergebnis e = pruefen(zug);
        if (!e.fehler) return 1;
        if (e.fehler->text != SystemFehlerText(EACCES)) return 2;
        // The run stopped at the replacement of the turn file, before its closing line.
        if (e.befunde.empty() || e.befunde.back().art == Befund::Art::Ende) return 3;
        return 0;
    });
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(DateiText(zug), "afa 5\r\n");
    EXPECT_EQ(Dateinamen(zugordner.pfad()), std::vector<std::string>{"ZUG.TXT"});
}

TEST_F(ZugdateiPruefenTest, UnreadableTurnFileIsNotCreated) {
    const std::string zug = zugordner.datei("FEHLT.TXT");
    const Laufergebnis e = pruefen(zug);
    EXPECT_FALSE(e.fehler);
    EXPECT_FALSE(e.zugdatei);
    EXPECT_FALSE(DateiExistiert(zug));
    EXPECT_EQ(MemoZeile(e.befunde.back()), "Pr\xFC"
                                           "fung erfolgreich beendet");
}

TEST_F(ZugdateiPruefenTest, ShortConstructionFileKeepsTheLastRecordRead) {
    // Only player 1's records and the first of player 2 exist.
    KonstruktionenSchreiben();
    // Cut to four records, so ALPHA, player 2's first record, is the last one in the file.
    fs::resize_file(verzeichnis.datei("KONST.REC"), 4 * sizeof(TKonstSatz));
    const std::string zug = zugordner.datei("ZUG.TXT");
    DateiSchreiben(zug, std::string("RSW 1,1,ALPHA,5,5\r\nRSW 1,1,KREUZ,5,5\r\nRSW 1,1,,5,5\r\n"));
    const Laufergebnis e = pruefen(zug);
    // KREUZ lies beyond the end and is compared with the last record read, ALPHA, so it fails. The
    // empty name fails for the same reason.
    EXPECT_EQ(fehlerzeilen(e), (std::vector<std::string>{"RSW 1,1,KREUZ,5,5", "RSW 1,1,,5,5"}));
}

} // namespace
} // namespace quasaron
