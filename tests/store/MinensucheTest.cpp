/*
 * Checks MineSuchen, which scans a file of fixed-size mine records for the first one whose x, y
 * and player keys all match. It reports the count of complete records, the zero-based hit index or
 * -1, and the hit record. Each test writes raw record bytes to one temporary file and searches it
 * through the fixture helper.
 */
#include "store/Minensuche.h"

#include "support/Mineneintrag.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace quasaron {
namespace {

using test::DateiSchreiben;
using test::Mineneintrag;
using test::TempVerzeichnis;

// Copies the records' in-memory bytes unchanged, so the file holds exactly sizeof(TMinenSatz)
// bytes per record; memcpy is skipped for an empty vector.
std::vector<std::uint8_t> Bytes(const std::vector<TMinenSatz>& e) {
    std::vector<std::uint8_t> b(e.size() * sizeof(TMinenSatz));
    if (!e.empty()) std::memcpy(b.data(), e.data(), b.size());
    return b;
}

class MinensucheTest : public ::testing::Test {
protected:
    // Uses EXPECT rather than ASSERT, so a failed open or search still returns the result for the
    // caller's own checks.
    Minenfund suchen(const std::vector<std::uint8_t>& bytes, std::int32_t x, std::int32_t y, std::int32_t s) {
        DateiSchreiben(pfad, bytes);
        BinaerDatei f;
        EXPECT_TRUE(f.oeffnen(pfad, BinaerDatei::Art::NurLesen));
        Minenfund fund;
        EXPECT_TRUE(MineSuchen(f, x, y, s, fund));
        return fund;
    }
    TempVerzeichnis verzeichnis;
    std::string pfad = verzeichnis.datei("WR_MINE1.REC");
};

TEST_F(MinensucheTest, FindsTheFirstEntryWithAllThreeKeys) {
    // Entries 1 and 3 both match 5, 6, 2, and entry 2 has x and y swapped, so the hit must be
    // index 1 with amount 20.
    const auto bytes = Bytes({Mineneintrag(5, 6, 10, 1), Mineneintrag(5, 6, 20, 2), Mineneintrag(6, 5, 30, 2),
                              Mineneintrag(5, 6, 40, 2)});
    // Four records in 64 bytes: each TMinenSatz is 16 bytes.
    ASSERT_EQ(bytes.size(), 64u);
    const Minenfund f = suchen(bytes, 5, 6, 2);
    EXPECT_EQ(f.eintraege, 4);
    EXPECT_EQ(f.treffer, 1);
    EXPECT_EQ(f.satz.menge.get(), 20);
    EXPECT_EQ(f.satz.spieler.get(), 2);
}

TEST_F(MinensucheTest, NoMatchGivesZerosAndTheCount) {
    const Minenfund f = suchen(Bytes({Mineneintrag(1, 2, 3, 4), Mineneintrag(4, 3, 2, 1)}), 1, 2, 1);
    EXPECT_EQ(f.eintraege, 2);
    EXPECT_EQ(f.treffer, -1);
    EXPECT_EQ(f.satz.x.get(), 0);
    EXPECT_EQ(f.satz.menge.get(), 0);
    EXPECT_EQ(f.satz.spieler.get(), 0);
}

TEST_F(MinensucheTest, EmptyFileHasNoEntries) {
    const Minenfund f = suchen({}, 1, 1, 1);
    EXPECT_EQ(f.eintraege, 0);
    EXPECT_EQ(f.treffer, -1);
}

TEST_F(MinensucheTest, MatchesAcrossBlockBoundaries) {
    std::vector<TMinenSatz> e;
    // x = 1 + i % 250 and y = 1 + i / 250 give each of the 10000 records its own key pair; i =
    // 4096 gives x 97, y 17.
    for (int i = 0; i < 10000; ++i)
        e.push_back(Mineneintrag(1 + i % 250, 1 + i / 250, i, 1));
    const auto bytes = Bytes(e);
    // Indices on both sides of 4096 and 8192, plus the first and last record.
    for (int i : {0, 4095, 4096, 8191, 8192, 9999}) {
        const Minenfund f = suchen(bytes, 1 + i % 250, 1 + i / 250, 1);
        EXPECT_EQ(f.eintraege, 10000);
        EXPECT_EQ(f.treffer, i);
        EXPECT_EQ(f.satz.menge.get(), i);
    }
}

TEST_F(MinensucheTest, TornTailIsNoEntry) {
    auto bytes = Bytes({Mineneintrag(1, 1, 11, 1), Mineneintrag(2, 2, 22, 2)});
    const auto torn = Bytes({Mineneintrag(3, 3, 33, 3)});
    bytes.insert(bytes.end(), torn.begin(),
                 torn.begin() + 13); // 45 bytes: keys of the third complete but short
    // 2 × 16 + 13 = 45: the partial third record is not counted, so its keys are never matched.
    ASSERT_EQ(bytes.size(), 45u);
    Minenfund f = suchen(bytes, 2, 2, 2);
    EXPECT_EQ(f.eintraege, 2);
    EXPECT_EQ(f.treffer, 1);
    EXPECT_EQ(f.satz.menge.get(), 22);
    f = suchen(bytes, 3, 3, 3);
    EXPECT_EQ(f.eintraege, 2);
    EXPECT_EQ(f.treffer, -1);
}

TEST_F(MinensucheTest, NegativeKeysCompareAsSigned) {
    // -1 must match -1 as a signed value, not as its unsigned bit pattern.
    const Minenfund f = suchen(Bytes({Mineneintrag(-1, 2, 5, 3)}), -1, 2, 3);
    EXPECT_EQ(f.treffer, 0);
    EXPECT_EQ(f.satz.x.get(), -1);
}

} // namespace
} // namespace quasaron
