#include "editors/Spielerliste.h"

#include "store/TSonstSatz.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <chrono>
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
    namen({"Eins"});
    EXPECT_EQ(SpielerlisteLesen(daten, 3), (std::vector<std::string>{"1: Eins", "2: ???", "3: ???"}));
}

// A damaged count of players makes no list larger than SONST.REC holds, or than the
// status arrays have room for behind its end.
TEST_F(SpielerlisteTest, ADamagedCountMakesNoListLargerThanTheFile) {
    namen({"Eins", "Zwei", "Drei"});
    const auto start = std::chrono::steady_clock::now();
    for (std::int32_t anzahl : {1000000000, 2147483647}) {
        const auto liste = SpielerlisteLesen(daten, anzahl);
        ASSERT_EQ(liste.size(), 200u) << anzahl;
        EXPECT_EQ(liste[2], "3: Drei");
        EXPECT_EQ(liste[199], "200: ???");
        EXPECT_EQ(BesitzerlisteLesen(daten, anzahl).size(), 202u);
    }
    namen(std::vector<std::string>(300, "Viele"));
    EXPECT_EQ(SpielerlisteLesen(daten, 10000000).size(), 300u);
    EXPECT_EQ(SpielerlisteLesen(daten, 250).size(), 250u);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(SpielerlisteTest, NoPlayersNoItems) {
    EXPECT_TRUE(SpielerlisteLesen(daten, 0).empty());
}

} // namespace
} // namespace quasaron
