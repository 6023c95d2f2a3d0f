#include "editors/Spielerliste.h"

#include "store/TSonstSatz.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <cstring>

namespace quasaron {
namespace {

class SpielerlisteTest : public ::testing::Test {
protected:
    SpielerlisteTest() {
        version.Verzeichnis.setzen(verzeichnis.mitTrenner());
        zaehler.Spieleranzahl = 4;
    }
    void namen(const std::vector<std::string>& liste) {
        std::vector<std::uint8_t> bytes;
        for (const std::string& n : liste) {
            TSonstSatz s{};
            // Filling the whole record with 0x5A first makes every byte outside the name non-zero,
            // so the listing must not depend on the rest of the record being zero.
            std::memset(static_cast<void*>(&s), 0x5A, sizeof s);
            s.Volksname.setzen(n);
            const auto* p = reinterpret_cast<const std::uint8_t*>(&s);
            bytes.insert(bytes.end(), p, p + sizeof s);
        }
        test::DateiSchreiben(verzeichnis.datei("SONST.REC"), bytes);
    }
    test::TempVerzeichnis verzeichnis;
    TVersionSatz version{};
    TSpieldaten zaehler{};
    Zugriffsschicht daten{version, zaehler};
};

TEST_F(SpielerlisteTest, NumberColonNameAndQuestionMarksForEmptyNames) {
    namen({"Tarnaker", "", "Vrr\xE4n", "  "});
    EXPECT_EQ(SpielerlisteLesen(daten, 4),
              (std::vector<std::string>{"1: Tarnaker", "2: ???", "3: Vrr\xE4n", "4:   "}));
}

TEST_F(SpielerlisteTest, RecordsBehindTheEndCountAsEmpty) {
    // Only one record is written, so players 2 and 3 are read from beyond the end of SONST.REC.
    namen({"Eins"});
    EXPECT_EQ(SpielerlisteLesen(daten, 3), (std::vector<std::string>{"1: Eins", "2: ???", "3: ???"}));
}

TEST_F(SpielerlisteTest, NoPlayersNoItems) {
    EXPECT_TRUE(SpielerlisteLesen(daten, 0).empty());
}

} // namespace
} // namespace quasaron
