/*
 * Checks Versionsregister, the QuasaronDB.INI file of fixed 292-byte TVersionSatz records kept in
 * creation order. Appending writes at the last whole record boundary, and listing and reading skip
 * a torn last record without changing the file. Removal and update go through QuasaronDB.TMP,
 * first deleting unopened any leftover of that name. Records belong to the same version when game,
 * player, people name and directory match, whatever their version fields.
 */
#include "store/Datei.h"
#include "store/Versionsregister.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace quasaron {
namespace {

using test::DateiBytes;
using test::DateiSchreiben;
using test::TempVerzeichnis;

// Every record built here carries version 1.00.12, so only the given fields differ.
TVersionSatz Satz(int spiel, int spieler, const std::string& volk, const std::string& verzeichnis) {
    TVersionSatz s{};
    s.VersionHaupt.setzen("1");
    s.VersionNeben.setzen("00");
    s.VersionStand.setzen("12");
    s.SpielNr = spiel;
    s.SpielerNr = spieler;
    s.Volk.setzen(volk);
    s.Verzeichnis.setzen(verzeichnis);
    return s;
}

// Compares whole records byte for byte, including text bytes behind each length.
bool GleicheBytes(const TVersionSatz& a, const TVersionSatz& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

class VersionsregisterTest : public ::testing::Test {
protected:
    TempVerzeichnis dir;
    // The registry lives in a fresh temporary directory, so each test starts without
    // QuasaronDB.INI.
    Versionsregister reg{dir.mitTrenner()};
    std::string ini() const { return dir.datei("QuasaronDB.INI"); }
};

TEST_F(VersionsregisterTest, RecordLayoutMatchesTheFileFormat) {
    const TVersionSatz s = Satz(17, 5, "Tarnaker", "/spiel/");
    const auto* b = reinterpret_cast<const unsigned char*>(&s);
    // Each version part is a length byte followed by its text: 1 and "1" at byte 0, 2 and "00" at
    // byte 3, 2 at byte 6; bytes 9 to 11 are zero before the 32-bit SpielNr.
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[1], '1');
    EXPECT_EQ(b[3], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 4), 2), "00");
    EXPECT_EQ(b[6], 2);
    EXPECT_EQ(b[12], 17); // SpielNr little-endian at 12
    EXPECT_EQ(b[16], 5);  // SpielerNr at 16
    EXPECT_EQ(b[20], 8);  // Volk length at 20
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 21), 8), "Tarnaker");
    EXPECT_EQ(b[41], 7); // Verzeichnis at 41
    EXPECT_EQ(b[9] | b[10] | b[11], 0);
}

TEST_F(VersionsregisterTest, MissingRegistryListsNothing) {
    EXPECT_FALSE(reg.existiert());
    EXPECT_TRUE(reg.liste().empty());
    // With no file, index 0 is already out of range.
    EXPECT_FALSE(reg.lesen(0).ok());
}

TEST_F(VersionsregisterTest, AppendCreatesTheRegistryAndKeepsCreationOrder) {
    ASSERT_TRUE(reg.anhaengen(Satz(17, 5, "Tarnaker", "/a/")).ok());
    ASSERT_TRUE(reg.anhaengen(Satz(18, 6, "Zor", "/b/")).ok());
    ASSERT_TRUE(reg.anhaengen(Satz(19, 7, "Xan", "/c/")).ok());
    // Three appends give 876 bytes: three bare records with no header.
    EXPECT_EQ(DateiBytes(ini()).size(), 3u * 292u);

    const auto liste = reg.liste();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_EQ(Versionsregister::listenZeile(liste[0]), "Quasaron 17 - Spieler 5 - Tarnaker");
    EXPECT_EQ(Versionsregister::listenZeile(liste[2]), "Quasaron 19 - Spieler 7 - Xan");
    auto zweiter = reg.lesen(1);
    ASSERT_TRUE(zweiter.ok());
    EXPECT_TRUE(GleicheBytes(zweiter.wert(), Satz(18, 6, "Zor", "/b/")));
    // Index 3 equals the count and -1 is negative; both are rejected.
    EXPECT_FALSE(reg.lesen(3).ok()) << "behind the end";
    EXPECT_FALSE(reg.lesen(-1).ok());
}

TEST_F(VersionsregisterTest, ListLineShowsNegativeNumbersAndRawPeopleName) {
    const std::string volk = "M\xFC"
                             "ller"; // Windows-1252 bytes stay bytes
    // Negative game numbers keep their sign, and the people name is copied byte for byte.
    EXPECT_EQ(Versionsregister::listenZeile(Satz(-3, 0, volk, "/x/")), "Quasaron -3 - Spieler 0 - " + volk);
}

TEST_F(VersionsregisterTest, TornLastRecordIsLeftOutWithoutLosingIt) {
    reg.anhaengen(Satz(1, 1, "A", "/a/"));
    reg.anhaengen(Satz(2, 2, "B", "/b/"));
    auto bytes = DateiBytes(ini());
    // 584 - 100 = 484 bytes: one whole record and 192 bytes of the second.
    bytes.resize(bytes.size() - 100); // the second record is torn
    DateiSchreiben(ini(), bytes);

    const auto liste = reg.liste();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].SpielNr.get(), 1);
    EXPECT_FALSE(reg.lesen(1).ok());
    EXPECT_EQ(DateiBytes(ini()), bytes) << "listing and reading change nothing";
}

TEST_F(VersionsregisterTest, AppendAfterATornRecordStartsAtTheRecordBoundary) {
    reg.anhaengen(Satz(1, 1, "A", "/a/"));
    auto bytes = DateiBytes(ini());
    // 302 bytes is one record plus 10 filler bytes; the append must write at byte 292, so the new
    // record lists second.
    bytes.resize(292 + 10, 0xEE);
    DateiSchreiben(ini(), bytes);
    ASSERT_TRUE(reg.anhaengen(Satz(2, 2, "B", "/b/")).ok());
    const auto liste = reg.liste();
    ASSERT_EQ(liste.size(), 2u);
    EXPECT_EQ(liste[1].SpielNr.get(), 2);
}

// One removal case: vorher records numbered 1 to vorher, the zero-based index entfernt, and the
// expected SpielNr of the rest.
struct EntfernenFall {
    int vorher;
    int entfernt;
    std::vector<int> nachher; // SpielNr of the remaining records
};

class EntfernenTest : public VersionsregisterTest, public ::testing::WithParamInterface<EntfernenFall> {};

TEST_P(EntfernenTest, RemovesOneRecordAndKeepsTheOrder) {
    const auto& f = GetParam();
    for (int i = 0; i < f.vorher; ++i) reg.anhaengen(Satz(i + 1, i + 1, "V", "/v/"));
    ASSERT_TRUE(reg.entfernen(f.entfernt).ok());
    std::vector<int> spiele;
    for (const auto& s : reg.liste()) spiele.push_back(s.SpielNr);
    EXPECT_EQ(spiele, f.nachher);
    // The registry file stays even when emptied, and the temporary file never remains.
    EXPECT_TRUE(DateiExistiert(ini()));
    EXPECT_FALSE(DateiExistiert(dir.datei("QuasaronDB.TMP")));
    EXPECT_EQ(DateiBytes(ini()).size(), f.nachher.size() * 292);
}

// Indices -1 and 5 lie outside the registry, yet removal succeeds and keeps both records; removing
// the only record leaves an empty but existing file.
INSTANTIATE_TEST_SUITE_P(Faelle, EntfernenTest,
                         ::testing::Values(EntfernenFall{3, 0, {2, 3}}, EntfernenFall{3, 1, {1, 3}},
                                           EntfernenFall{3, 2, {1, 2}}, EntfernenFall{1, 0, {}},
                                           EntfernenFall{2, -1, {1, 2}}, EntfernenFall{2, 5, {1, 2}}));

TEST_F(VersionsregisterTest, RemovalKeepsTheRegistryWhenTheTemporaryFileCannotBeWritten) {
    reg.anhaengen(Satz(1, 1, "A", "/a/"));
    reg.anhaengen(Satz(2, 2, "B", "/b/"));
    const auto vorher = DateiBytes(ini());
    // A directory in the place of the temporary file makes its creation fail.
    std::filesystem::create_directory(dir.pfad() / "QuasaronDB.TMP");
    // Removal must stop before touching QuasaronDB.INI, report an error with text and leave the
    // registry byte-identical.
    const auto r = reg.entfernen(0);
    ASSERT_FALSE(r.ok());
    EXPECT_FALSE(r.fehler().text.empty());
    EXPECT_EQ(DateiBytes(ini()), vorher);
}

TEST_F(VersionsregisterTest, ALeftoverTemporaryFileIsRemovedUnopenedBeforeARemoval) {
    reg.anhaengen(Satz(1, 1, "A", "/a/"));
    reg.anhaengen(Satz(2, 2, "B", "/b/"));
    // A killed removal left the temporary file, and a link was planted under its name.
    DateiSchreiben(dir.datei("opfer"), std::string("bleibt"));
    std::filesystem::create_symlink(dir.datei("opfer"), dir.datei("QuasaronDB.TMP"));
    // The link is deleted, not followed, so its target keeps "bleibt"; the removal itself then
    // proceeds normally.
    ASSERT_TRUE(reg.entfernen(0).ok());
    const auto liste = reg.liste();
    ASSERT_EQ(liste.size(), 1u);
    EXPECT_EQ(liste[0].SpielNr.get(), 2);
    EXPECT_EQ(DateiBytes(dir.datei("opfer")), std::vector<std::uint8_t>({'b', 'l', 'e', 'i', 'b', 't'}));
    EXPECT_FALSE(std::filesystem::exists(dir.datei("QuasaronDB.TMP")));
    EXPECT_FALSE(std::filesystem::is_symlink(dir.datei("QuasaronDB.TMP")));

    // A plain leftover of any size goes the same way.
    DateiSchreiben(dir.datei("QuasaronDB.TMP"), std::string(1000, 'x'));
    // aktualisieren clears a plain leftover too; the single remaining record is replaced, so the
    // file keeps one record.
    ASSERT_TRUE(reg.aktualisieren(Satz(2, 2, "B", "/b/")).ok());
    EXPECT_EQ(DateiBytes(ini()).size(), sizeof(TVersionSatz));
    EXPECT_FALSE(std::filesystem::exists(dir.datei("QuasaronDB.TMP")));
}

TEST_F(VersionsregisterTest, RemovalFromAMissingRegistryFails) { EXPECT_FALSE(reg.entfernen(0).ok()); }

TEST_F(VersionsregisterTest, UpdateReplacesEveryRecordOfTheVersionOnly) {
    TVersionSatz alt = Satz(17, 5, "Tarnaker", "/a/");
    alt.VersionStand.setzen("02");
    reg.anhaengen(alt);
    // Same game, player and people name but a different directory counts as another version and
    // must be kept.
    reg.anhaengen(Satz(17, 5, "Tarnaker", "/b/")); // another directory: another version
    reg.anhaengen(alt);
    TVersionSatz neu = alt;
    neu.VersionStand.setzen("12");
    auto r = reg.aktualisieren(neu);
    ASSERT_TRUE(r.ok());
    // The result is the count of replaced records: entries 0 and 2.
    EXPECT_EQ(r.wert(), 2);
    const auto liste = reg.liste();
    ASSERT_EQ(liste.size(), 3u);
    EXPECT_TRUE(GleicheBytes(liste[0], neu));
    EXPECT_EQ(liste[1].Verzeichnis.text(), "/b/");
    EXPECT_TRUE(GleicheBytes(liste[2], neu));
    EXPECT_FALSE(DateiExistiert(dir.datei("QuasaronDB.TMP")));
}

TEST(VersionsregisterZuordnung, ComparesGamePlayerPeopleAndDirectoryButNotTheVersion) {
    const TVersionSatz a = Satz(17, 5, "Tarnaker", "/a/");
    TVersionSatz b = a;
    b.VersionStand.setzen("02");
    EXPECT_TRUE(Versionsregister::gehoertZu(a, b));
    // Each lambda changes one key. The people name compares case-sensitively, and a directory
    // without its trailing separator no longer matches.
    for (auto aendern : std::vector<void (*)(TVersionSatz&)>{
             [](TVersionSatz& s) { s.SpielNr = 18; }, [](TVersionSatz& s) { s.SpielerNr = 6; },
             [](TVersionSatz& s) { s.Volk.setzen("tarnaker"); }, [](TVersionSatz& s) { s.Verzeichnis.setzen("/a"); }}) {
        TVersionSatz c = a;
        aendern(c);
        EXPECT_FALSE(Versionsregister::gehoertZu(a, c));
    }
}

TEST(ShortStringTest, TwentyCharacterPeopleNameIsStoredWholeAndLongerIsCut) {
    TVersionSatz s{};
    s.Volk.setzen(std::string(20, 'V'));
    EXPECT_EQ(s.Volk.text(), std::string(20, 'V'));
    // Volk holds 20 characters; a 25-character text keeps its first 20, so "Volk: " plus the name
    // is at most 26 characters.
    s.Volk.setzen(std::string(25, 'W'));
    EXPECT_EQ(s.Volk.text(), std::string(20, 'W'));
    EXPECT_EQ(("Volk: " + s.Volk.text()).size(), 26u);
}

TEST(ShortStringTest, ACorruptLengthByteIsClampedToTheFieldSize) {
    TVersionSatz s{};
    // Byte 20 is Volk's length byte; 200 exceeds the 20-byte area and is read as 20.
    reinterpret_cast<unsigned char*>(&s)[20] = 200; // Volk length byte
    EXPECT_EQ(s.Volk.text().size(), 20u);
}

TEST(ShortStringTest, AssigningAShorterTextKeepsTheBytesBehindIt) {
    ShortString<5> n;
    n.setzen("ABCDE");
    // setzen writes only the length and the new text, so "CDE" from the longer value remains
    // behind, while text() returns just the two counted characters.
    n.setzen("XY");
    const auto* b = reinterpret_cast<const unsigned char*>(&n);
    EXPECT_EQ(b[0], 2);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 1), 5), "XYCDE");
    EXPECT_EQ(n.text(), "XY");
}

} // namespace
} // namespace quasaron
