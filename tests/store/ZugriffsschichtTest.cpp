/*
 * Tests the record access layer Zugriffsschicht against real files in a fresh temporary directory.
 * It checks how an index becomes a record number and a file name, and what reads and writes do to
 * the bytes on disk. The fixture ties one Zugriffsschicht to a version record whose directory is
 * the temporary one and to game counts built by test::Spieldaten. Results are checked by reading
 * the files back with DateiBytes. Calls without a mode reach the file on their own, while the loop
 * modes need oeffnen before and schliessen after, and one opening serves many reads and writes.
 */
#include "store/Datei.h"
#include "store/Zugriffsschicht.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <filesystem>

namespace quasaron {
namespace {

using test::DateiBytes;
using test::DateiSchreiben;
using test::TempVerzeichnis;

// One parameter case: a file, the index handed to satzNummer and the record number the test
// expects for it.
struct NummerFall {
    Datei datei;
    Index idx;
    std::int32_t nummer;
};

class SatzNummerTest : public ::testing::TestWithParam<NummerFall> {};

TEST_P(SatzNummerTest, FollowsTheIndexArguments) {
    // Counts in the order players, galaxies, suns, planets, fleets, satellites, constructions, as
    // Spieldaten assigns them; every case below is checked against these counts.
    const TSpieldaten z = test::Spieldaten(8, 3, 10, 8, 20, 10, 50);
    EXPECT_EQ(Zugriffsschicht::satzNummer(GetParam().datei, z, GetParam().idx), GetParam().nummer);
}

// The cases cover first and last records of several files. For MUELL the first index selects the
// file, so {7, 2, 1} and {1, 250, 250} give records 250 and 62499 of their files. GAMEDATA gives 0
// even for {9, 9, 9}, and KOMET {0} gives -1, one below the first record.
INSTANTIATE_TEST_SUITE_P(
    Dateien, SatzNummerTest,
    ::testing::Values(NummerFall{Datei::PLANET1, {2, 3, 4}, 99}, NummerFall{Datei::PLANET2, {1, 1, 1}, 0},
                      NummerFall{Datei::GSCHIRM, {2, 3, 0}, 17}, NummerFall{Datei::GROSFELD, {1, 2, 0}, 100},
                      NummerFall{Datei::GROSFELD, {100, 100, 0}, 9999}, NummerFall{Datei::MUELL, {7, 2, 1}, 250},
                      NummerFall{Datei::MUELL, {1, 250, 250}, 62499}, NummerFall{Datei::SONNE, {2, 3, 0}, 12},
                      NummerFall{Datei::RAUMER3, {2, 1, 0}, 20}, NummerFall{Datei::SATELLIT, {3, 2, 0}, 21},
                      NummerFall{Datei::KONST2, {2, 1, 0}, 50}, NummerFall{Datei::KONTAKTE, {3, 0, 0}, 2},
                      NummerFall{Datei::TRANS4, {255, 0, 0}, 254}, NummerFall{Datei::GAMEDATA, {9, 9, 9}, 0},
                      NummerFall{Datei::PUNKTE, {0, 0, 0}, 0}, NummerFall{Datei::KOMET, {0, 0, 0}, -1}));

TEST(SatzNummer, WrapsAroundIn32BitsLikeTheOriginalArithmetic) {
    const TSpieldaten z = test::Spieldaten(1, 1, 65536, 65536, 1, 1, 1);
    // 65536 * 65536 * (2 - 1) overflows to 0 in 32-bit arithmetic.
    EXPECT_EQ(Zugriffsschicht::satzNummer(Datei::PLANET1, z, Index{2, 1, 1}), 0);
}

// A file name is the upper-case name, then the decimal file number if there is one, then ".REC",
// and mine files carry the prefix WR_MINE. The record sizes checked here are the ones later tests
// build their buffers from, such as 1111 for KONTAKTE.
TEST(DateiNamen, AreUpperCaseWithDecimalFileNumbers) {
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::MUELL, 1), "MUELL1.REC");
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::MUELL, 12), "MUELL12.REC");
    EXPECT_EQ(Zugriffsschicht::minenDateiName(3), "WR_MINE3.REC");
    EXPECT_EQ(Zugriffsschicht::dateiName(Datei::GAMEDATA), "GAMEDATA.REC");
    EXPECT_EQ(Zugriffsschicht::info(Datei::ARTEFAKT).satzgroesse, 672);
    EXPECT_EQ(Zugriffsschicht::info(Datei::KONTAKTE).satzgroesse, 1111);
    EXPECT_EQ(Zugriffsschicht::info(Datei::PUNKTE).satzgroesse, 4800);
}

// Fixture with two players, one galaxy, ten suns, eight planets, three fleets, two satellites and
// four constructions, whose version directory is the temporary one.
class ZugriffTest : public ::testing::Test {
protected:
    ZugriffTest() {
        version.Verzeichnis.setzen(dir.mitTrenner());
        zaehler = test::Spieldaten(2, 1, 10, 8, 3, 2, 4);
    }
    TempVerzeichnis dir;
    TVersionSatz version{};
    TSpieldaten zaehler{};
    // Declared last, so it is constructed after dir, version and zaehler, which it is given. The
    // constructor body sets the directory and counts only after all members exist.
    Zugriffsschicht daten{version, zaehler};
};

TEST_F(ZugriffTest, SingleWriteCreatesTheFileAndExtendsWithZeros) {
    // Only the first three bytes are set; the other 25 of the 28 are zero.
    const std::array<std::uint8_t, 28> satz{1, 2, 3};
    // Index{3} is record 2, so it fills bytes 56 to 83. The two records before it are filled with
    // zeros, which gives a file of 3 * 28 = 84 bytes.
    ASSERT_TRUE(daten.schreiben(Datei::KOMET, Index{3}, satz));
    const auto bytes = DateiBytes(dir.datei("KOMET.REC"));
    ASSERT_EQ(bytes.size(), 3u * 28u);
    for (std::size_t i = 0; i < 56; ++i) EXPECT_EQ(bytes[i], 0) << i;
    EXPECT_EQ(bytes[56], 1);
    EXPECT_EQ(bytes[58], 3);
}

TEST_F(ZugriffTest, ReadBehindTheEndLeavesTheBufferUnchanged) {
    std::array<std::uint8_t, 28> satz{};
    satz.fill(0xAB);
    // Writing record 1000 makes the file 1000 * 28 = 28000 bytes long, so record 1001 starts
    // exactly at the end.
    daten.schreiben(Datei::KOMET, Index{1000}, std::array<std::uint8_t, 28>{});
    // A read that finds no byte still succeeds, reporting dateiende with zero bytes, and the
    // buffer keeps its 0xAB.
    const auto dahinter = daten.lesen(Datei::KOMET, Index{1001}, satz);
    ASSERT_TRUE(dahinter);
    EXPECT_TRUE(dahinter.wert().dateiende);
    EXPECT_EQ(dahinter.wert().bytes, 0u);
    for (auto b : satz) EXPECT_EQ(b, 0xAB);
    // Record 1000 exists as zeros, so the same buffer is now overwritten in full.
    const auto ganz = daten.lesen(Datei::KOMET, Index{1000}, satz);
    ASSERT_TRUE(ganz);
    EXPECT_TRUE(ganz.wert().ganz());
    EXPECT_EQ(satz[0], 0);
}

// A record the end of the file cuts: its bytes that exist, the rest of the buffer as it was.
TEST_F(ZugriffTest, ARecordCutByTheEndGivesTheBytesThatExist) {
    // 42 bytes: one whole SONNE record and 14 bytes of the next, each byte holding its position
    // plus one.
    std::vector<std::uint8_t> datei(28 + 14);
    for (std::size_t i = 0; i < datei.size(); ++i) datei[i] = static_cast<std::uint8_t>(i + 1);
    DateiSchreiben(dir.datei("SONNE.REC"), datei);
    zaehler.Sonnenanzahl = 5;
    std::array<std::uint8_t, 28> satz{};
    // Index{1, 2} reads the record at byte 28, of which only 14 bytes exist.
    const auto e = daten.lesen(Datei::SONNE, Index{1, 2}, satz);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e.wert().dateiende);
    EXPECT_EQ(e.wert().bytes, 14u);
    // File bytes 28 to 41 hold the values 29 to 42; the last 14 bytes of the buffer keep the zeros
    // they had.
    for (std::size_t i = 0; i < 28; ++i) EXPECT_EQ(satz[i], i < 14 ? 29 + i : 0) << i;
    // A cut read must neither extend nor change the file.
    EXPECT_EQ(DateiBytes(dir.datei("SONNE.REC")), datei);
}

// A file that may only be read serves reads; a write fails with the reason, before the
// file is touched.
TEST_F(ZugriffTest, AReadOnlyFileIsReadAndRefusesWrites) {
    namespace fs = std::filesystem;
    // Another user (the child runs as "nobody" when the tests run as root) reaches the folder.
    fs::permissions(dir.pfad(), fs::perms::all);
    const std::vector<std::uint8_t> inhalt(28, 0x33);
    DateiSchreiben(dir.datei("KOMET.REC"), inhalt);
    // Read-only for owner, group and others, so opening for writing fails whether the child runs
    // as the owner or as "nobody".
    fs::permissions(dir.pfad() / "KOMET.REC", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // Each failing step returns its own code, so a nonzero result names the step: 1 for the read,
    // 2 for the write, 3 for schreibbar.
    const int ergebnis = test::ImKindprozess(test::AlsAndererNutzer(), [&] {
        std::array<std::uint8_t, 28> satz{};
        const auto gelesen = daten.lesen(Datei::KOMET, Index{1}, satz);
        if (!gelesen || !gelesen.wert().ganz() || satz[0] != 0x33) return 1;
        satz.fill(1);
        const auto e = daten.schreiben(Datei::KOMET, Index{1}, satz);
        // The write has to fail while opening the file, not at a later step.
        if (e || e.fehler().vorgang != EaFehler::Vorgang::Oeffnen) return 2;
        if (daten.schreibbar(Datei::KOMET, Index{1})) return 3;
        return 0;
    });
    EXPECT_EQ(ergebnis, 0);
    // The file still holds its 28 bytes of 0x33, so the refused write changed nothing.
    EXPECT_EQ(DateiBytes(dir.datei("KOMET.REC")), inhalt);
}

TEST_F(ZugriffTest, ReadOfAMissingFileCreatesItEmptyAndFindsNothing) {
    std::array<std::uint8_t, 48> satz{};
    satz.fill(7);
    // TERROR records are 48 bytes, the size of the buffer.
    const auto e = daten.lesen(Datei::TERROR, Index{1}, satz);
    ASSERT_TRUE(e);
    EXPECT_TRUE(e.wert().dateiende);
    EXPECT_EQ(satz[0], 7);
    // DateiBytes also gives an empty vector for a missing file, so existence is checked separately
    // before emptiness.
    EXPECT_TRUE(DateiExistiert(dir.datei("TERROR.REC")));
    EXPECT_TRUE(DateiBytes(dir.datei("TERROR.REC")).empty());
}

TEST_F(ZugriffTest, OpeningDoesNotTruncateAnExistingFile) {
    DateiSchreiben(dir.datei("SONNE.REC"), std::vector<std::uint8_t>(28 * 5, 0x11));
    std::array<std::uint8_t, 28> satz{};
    // oeffnen keeps the five existing records instead of truncating the file.
    ASSERT_TRUE(daten.oeffnen(Datei::SONNE));
    satz.fill(0x22);
    // Index{1, 2} is record 1, so only bytes 28 to 55 change; byte 56 shows that record 2 is kept.
    ASSERT_TRUE(daten.schreiben(Datei::SONNE, Index{1, 2}, satz, Modus::Schreiben));
    ASSERT_TRUE(daten.schliessen(Datei::SONNE));
    const auto bytes = DateiBytes(dir.datei("SONNE.REC"));
    ASSERT_EQ(bytes.size(), 28u * 5u);
    EXPECT_EQ(bytes[0], 0x11);
    EXPECT_EQ(bytes[28], 0x22);
    EXPECT_EQ(bytes[56], 0x11);
}

TEST_F(ZugriffTest, LoopWritesOutOfRecordOrderStillGiveACompleteFile) {
    ASSERT_TRUE(daten.oeffnen(Datei::GSCHIRM));
    for (int p = 1; p <= 2; ++p)
        for (int g = 1; g <= 1; ++g) {
            std::array<std::uint8_t, 4> satz{static_cast<std::uint8_t>(p), 0, 0, static_cast<std::uint8_t>(g)};
            ASSERT_TRUE(daten.schreiben(Datei::GSCHIRM, Index{p, g}, satz, Modus::Schreiben));
        }
    ASSERT_TRUE(daten.schliessen(Datei::GSCHIRM));
    const auto bytes = DateiBytes(dir.datei("GSCHIRM.REC"));
    // Two records of four bytes each, with p in the first byte and g in the last, and nothing
    // between or after them.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{1, 0, 0, 1, 2, 0, 0, 1}));
}

TEST_F(ZugriffTest, ReadAndWriteAlternateWithinOneOpening) {
    ASSERT_TRUE(daten.oeffnen(Datei::KONTAKTE));
    // KONTAKTE records are 1111 bytes, the size reported by info.
    std::array<std::uint8_t, 1111> a{}, b{};
    a.fill(1);
    ASSERT_TRUE(daten.schreiben(Datei::KONTAKTE, Index{1}, a, Modus::Schreiben));
    // A read right after a write within the same opening sees the bytes just written.
    ASSERT_TRUE(daten.lesen(Datei::KONTAKTE, Index{1}, b, Modus::Lesen));
    EXPECT_EQ(a, b);
    a.fill(2);
    ASSERT_TRUE(daten.schreiben(Datei::KONTAKTE, Index{2}, a, Modus::Schreiben));
    ASSERT_TRUE(daten.lesen(Datei::KONTAKTE, Index{2}, b, Modus::Lesen));
    EXPECT_EQ(b[0], 2);
    ASSERT_TRUE(daten.schliessen(Datei::KONTAKTE));
    // Two records of 1111 bytes each.
    EXPECT_EQ(DateiBytes(dir.datei("KONTAKTE.REC")).size(), 2222u);
}

TEST_F(ZugriffTest, OneByteFilesShareOneSlot) {
    ASSERT_TRUE(daten.oeffnen(Datei::GGXAN));
    ASSERT_TRUE(daten.oeffnen(Datei::GGYAN)); // takes the slot over
    std::uint8_t wert = 9;
    // The write names GGXAN but lands in GGYAN.REC, the file that holds the shared slot; GGXAN.REC
    // stays empty.
    ASSERT_TRUE(daten.schreiben(Datei::GGXAN, Index{1}, wert, Modus::Schreiben));
    ASSERT_TRUE(daten.schliessen(Datei::GGYAN));
    EXPECT_EQ(DateiBytes(dir.datei("GGYAN.REC")), std::vector<std::uint8_t>{9});
    EXPECT_TRUE(DateiBytes(dir.datei("GGXAN.REC")).empty());
}

TEST_F(ZugriffTest, ReadOrWriteWithoutOpenFileFails) {
    std::array<std::uint8_t, 20> satz{};
    // GALAXY was never opened with oeffnen, so both loop-mode calls fail and no file is created.
    EXPECT_FALSE(daten.lesen(Datei::GALAXY, Index{1}, satz, Modus::Lesen));
    EXPECT_FALSE(daten.schreiben(Datei::GALAXY, Index{1}, satz, Modus::Schreiben));
    EXPECT_FALSE(DateiExistiert(dir.datei("GALAXY.REC")));
}

TEST_F(ZugriffTest, WrongBufferSizeIsRefused) {
    std::array<std::uint8_t, 27> kurz{};
    // The buffer is one byte short of a KOMET record, so the call is refused before the file is
    // created.
    EXPECT_FALSE(daten.zugriff(Datei::KOMET, Modus::EinzelSchreiben, Index{1}, kurz));
    EXPECT_FALSE(DateiExistiert(dir.datei("KOMET.REC")));
}

TEST_F(ZugriffTest, MissingVersionDirectoryMakesEverythingFailQuietly) {
    // The directory now names a subfolder that does not exist.
    version.Verzeichnis.setzen(dir.mitTrenner() + "fehlt" + kTrenner);
    std::array<std::uint8_t, 28> satz{};
    satz.fill(5);
    EXPECT_FALSE(daten.schreiben(Datei::KOMET, Index{1}, satz));
    const auto gelesen = daten.lesen(Datei::KOMET, Index{1}, satz);
    // The read fails and leaves the buffer at 5, and its error carries both a message and the path
    // of KOMET.REC.
    ASSERT_FALSE(gelesen);
    EXPECT_EQ(satz[0], 5);
    EXPECT_FALSE(gelesen.fehler().text.empty());
    EXPECT_NE(gelesen.fehler().datei.find("KOMET.REC"), std::string::npos);
    EXPECT_FALSE(daten.oeffnen(Datei::KOMET));
    EXPECT_FALSE(daten.lesen(Datei::KOMET, Index{1}, satz, Modus::Lesen));
    // Closing a file that never opened still reports success.
    EXPECT_TRUE(daten.schliessen(Datei::KOMET));
}

TEST_F(ZugriffTest, DirectoryChangeTakesEffectAtTheNextOpening) {
    TempVerzeichnis zweites;
    std::uint8_t wert = 1;
    ASSERT_TRUE(daten.schreiben(Datei::SPIOWERT, Index{1}, wert));
    version.Verzeichnis.setzen(zweites.mitTrenner());
    wert = 2;
    // Each write without a mode opens the file anew, so the changed directory applies to this
    // second write while the first file keeps its byte.
    ASSERT_TRUE(daten.schreiben(Datei::SPIOWERT, Index{1}, wert));
    EXPECT_EQ(DateiBytes(dir.datei("SPIOWERT.REC")), std::vector<std::uint8_t>{1});
    EXPECT_EQ(DateiBytes(zweites.datei("SPIOWERT.REC")), std::vector<std::uint8_t>{2});
}

TEST_F(ZugriffTest, SpaceJunkFileNumberSelectsTheFile) {
    std::array<std::uint8_t, 8> satz{4};
    // File number 12 selects MUELL12.REC. As in the case {7, 2, 1}, the indices 2 and 1 give
    // record 250, so the file holds 251 records of 8 bytes.
    ASSERT_TRUE(daten.schreiben(Datei::MUELL, Index{12, 2, 1}, satz));
    EXPECT_EQ(DateiBytes(dir.datei("MUELL12.REC")).size(), 251u * 8u);
}

TEST_F(ZugriffTest, ByteOffsetsBeyondFourGigabytesAreAddressed) {
    // Record 200,000,000 of 28 bytes lies at 5.6 GB (a sparse file).
    std::array<std::uint8_t, 28> satz{};
    satz.fill(0x5A);
    // Index 200000001 is record 200000000, at byte offset 5600000000, which is above 2^32 =
    // 4294967296.
    ASSERT_TRUE(daten.schreiben(Datei::KOMET, Index{200000001}, satz));
    std::array<std::uint8_t, 28> gelesen{};
    ASSERT_TRUE(daten.lesen(Datei::KOMET, Index{200000001}, gelesen));
    EXPECT_EQ(gelesen, satz);
    // The file ends right after that record: 200000001 * 28 = 5600000028 bytes.
    EXPECT_EQ(std::filesystem::file_size(dir.pfad() / "KOMET.REC"), 200000001ull * 28ull);
}

TEST_F(ZugriffTest, NegativeRecordNumbersFailWithoutWriting) {
    std::array<std::uint8_t, 28> satz{};
    // Index{0} gives record -1, as in the KOMET case of SatzNummerTest, and the write is refused.
    EXPECT_FALSE(daten.schreiben(Datei::KOMET, Index{0}, satz));
    // DateiBytes gives an empty vector for a missing file as well, so this holds whether or not
    // KOMET.REC was created.
    EXPECT_TRUE(DateiBytes(dir.datei("KOMET.REC")).empty());
}

// Fixture for mine file number 3. Its entries are 16 bytes, with x, y, amount and player at bytes
// 0, 4, 8 and 12.
class MinenTest : public ZugriffTest {
protected:
    std::vector<std::uint8_t> datei() { return DateiBytes(dir.datei("WR_MINE3.REC")); }
};

TEST_F(MinenTest, ReadingAnUnknownMineGivesFourZeros) {
    TMinenSatz satz{};
    satz.x = 9;
    satz.menge = 9;
    // After the mode come the file number, x, y, player and amount. A miss sets all four values of
    // the record to zero and writes no content.
    ASSERT_TRUE(daten.mine(Modus::EinzelLesen, 3, 1, 2, 4, 0, satz));
    EXPECT_EQ(satz.x.get(), 0);
    EXPECT_EQ(satz.menge.get(), 0);
    EXPECT_TRUE(datei().empty());
}

TEST_F(MinenTest, WritingAppendsThenReplacesTheAmountInPlace) {
    TMinenSatz satz{};
    ASSERT_TRUE(daten.mine(Modus::EinzelSchreiben, 3, 10, 20, 4, 500, satz));
    ASSERT_TRUE(daten.mine(Modus::EinzelSchreiben, 3, 11, 20, 4, 7, satz));
    // Two different positions give two entries of 16 bytes each.
    EXPECT_EQ(datei().size(), 32u);
    // Same position and player as the first entry, so its amount is replaced in place rather than
    // appended.
    ASSERT_TRUE(daten.mine(Modus::EinzelSchreiben, 3, 10, 20, 4, 650, satz));
    const auto bytes = datei();
    ASSERT_EQ(bytes.size(), 32u) << "replacing keeps the length";
    // record 0: x=10, y=20, amount=650, player=4
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[4], 20);
    // The amount is read back little-endian from its two low bytes.
    EXPECT_EQ(bytes[8] | bytes[9] << 8, 650);
    EXPECT_EQ(bytes[12], 4);

    TMinenSatz gelesen{};
    ASSERT_TRUE(daten.mine(Modus::EinzelLesen, 3, 10, 20, 4, 0, gelesen));
    EXPECT_EQ(gelesen.menge.get(), 650);
    ASSERT_TRUE(daten.mine(Modus::EinzelLesen, 3, 10, 20, 5, 0, gelesen)); // another player
    EXPECT_EQ(gelesen.menge.get(), 0);
}

TEST_F(MinenTest, TornFileKeepsItsWholeEntriesAndAppendsAtTheEntryBoundary) {
    std::vector<std::uint8_t> bytes(45, 0); // two whole entries and 13 bytes of a third
    bytes[0] = 1, bytes[4] = 1, bytes[8] = 11, bytes[12] = 1;
    bytes[16] = 2, bytes[20] = 2, bytes[24] = 22, bytes[28] = 2;
    bytes[32] = 3, bytes[36] = 3, bytes[40] = 33, bytes[44] = 3;
    DateiSchreiben(dir.datei("WR_MINE3.REC"), bytes);
    TMinenSatz satz{};
    // Entry 2 lies whole in bytes 16 to 31 and is found.
    ASSERT_TRUE(daten.mine(Modus::EinzelLesen, 3, 2, 2, 2, 0, satz));
    EXPECT_EQ(satz.menge.get(), 22);
    ASSERT_TRUE(daten.mine(Modus::EinzelLesen, 3, 3, 3, 3, 0, satz)); // the torn tail is no entry
    EXPECT_EQ(satz.menge.get(), 0);
    ASSERT_TRUE(daten.mine(Modus::EinzelSchreiben, 3, 2, 2, 2, 5, satz)); // in place: the tail stays
    bytes[24] = 5;
    EXPECT_EQ(datei(), bytes);
    ASSERT_TRUE(daten.mine(Modus::EinzelSchreiben, 3, 3, 3, 3, 7, satz)); // appended over the tail
    // Expected bytes: x and y of the old tail stay as they were, the amount becomes 7, and player
    // 3 plus three zero bytes complete the 16-byte entry.
    bytes.resize(48);
    bytes[40] = 7;
    bytes[44] = 3, bytes[45] = 0, bytes[46] = 0, bytes[47] = 0;
    EXPECT_EQ(datei(), bytes);
}

TEST_F(MinenTest, LoopModesSearchWithinOneOpening) {
    TMinenSatz satz{};
    // One opening serves the two writes and the read that follow, up to Modus::Schliessen.
    ASSERT_TRUE(daten.mine(Modus::Oeffnen, 3, 0, 0, 0, 0, satz));
    ASSERT_TRUE(daten.mine(Modus::Schreiben, 3, 1, 1, 1, 11, satz));
    ASSERT_TRUE(daten.mine(Modus::Schreiben, 3, 2, 2, 2, 22, satz));
    ASSERT_TRUE(daten.mine(Modus::Lesen, 3, 1, 1, 1, 0, satz));
    EXPECT_EQ(satz.menge.get(), 11);
    ASSERT_TRUE(daten.mine(Modus::Schliessen, 3, 0, 0, 0, 0, satz));
    // Two entries of 16 bytes each.
    EXPECT_EQ(datei().size(), 32u);
}

} // namespace
} // namespace quasaron
