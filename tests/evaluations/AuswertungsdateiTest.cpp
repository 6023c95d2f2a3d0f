// An evaluation file is read whole only up to its size limit.

#include "evaluations/Auswertungsdatei.h"

#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace quasaron {
namespace {

TEST(AuswertungLesen, AFileAboveTheLimitIsRefusedBeforeItIsRead) {
    test::TempVerzeichnis t;
    const std::string datei = t.datei("RIESIG.TXT");
    test::DateiSchreiben(datei, std::string("Runde 17\r\n"));
    // Sparse: the size is there, neither the disk space nor the memory is needed.
    std::filesystem::resize_file(datei, std::uintmax_t{16} << 30);
    const auto start = std::chrono::steady_clock::now();
    const auto gelesen = AuswertungLesen(datei);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_TRUE(gelesen);
    ASSERT_FALSE(gelesen->ok());
    EXPECT_EQ(gelesen->fehler().datei, datei);
    EXPECT_EQ(gelesen->fehler().vorgang, EaFehler::Vorgang::Lesen);
    EXPECT_EQ(gelesen->fehler().text, "Die Auswertung ist zu groß: 17.179.869.184 Bytes. Angezeigt werden "
                                      "Auswertungen bis 256 MB (268.435.456 Bytes).");
    std::filesystem::resize_file(datei, kAuswertungHoechstens + 1);
    EXPECT_FALSE(AuswertungLesen(datei)->ok());
}

TEST(AuswertungLesen, UpToTheLimitTheFileIsReadWhole) {
    test::TempVerzeichnis t;
    const std::string datei = t.datei("A.TXT");
    const std::string inhalt(3 << 20, 'x');
    test::DateiSchreiben(datei, inhalt);
    const auto genau = AuswertungLesen(datei, 3 << 20);
    ASSERT_TRUE(genau && genau->ok());
    EXPECT_EQ(genau->wert(), inhalt);
    const auto darueber = AuswertungLesen(datei, (3 << 20) - 1);
    ASSERT_TRUE(darueber);
    ASSERT_FALSE(darueber->ok());
    EXPECT_EQ(darueber->fehler().text, "Die Auswertung ist zu groß: 3.145.728 Bytes. Angezeigt werden "
                                       "Auswertungen bis 2 MB (3.145.727 Bytes).");
    EXPECT_FALSE(AuswertungLesen(t.datei("FEHLT.TXT")));
}

} // namespace
} // namespace quasaron
