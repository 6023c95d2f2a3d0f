// The output of a data command: standard output, or a file replaced in one step.

#include "daten/Ausgabe.h"
#include "support/Kindprozess.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace quasaron {
namespace {

namespace fs = std::filesystem;
using test::Dateinamen;
using test::DateiText;
using test::TempVerzeichnis;

TEST(Ausgabe, AFileHoldsTheOldContentUntilTheNewOneIsWhole) {
    TempVerzeichnis t;
    const std::string datei = t.datei("versionen.txt");
    test::DateiSchreiben(datei, std::string("alt\n"));
    {
        auto a = Ausgabe::oeffnen(datei);
        ASSERT_TRUE(a.ok()) << a.grund();
        EXPECT_TRUE(a.wert()->schreiben("neu, "));
        // Bytes passed to schreiben do not reach the target before abschliessen, so a reader in
        // the meantime still sees "alt\n".
        EXPECT_EQ(DateiText(datei), "alt\n"); // still the old one while writing
        // Ends without abschliessen, as a command that fails halfway.
    }
    // Dropping the Ausgabe unfinished must keep the old content and leave no temporary file beside
    // it, so the listing holds versionen.txt alone.
    EXPECT_EQ(DateiText(datei), "alt\n");
    EXPECT_EQ(Dateinamen(t.pfad()), std::vector<std::string>{"versionen.txt"});

    auto a = Ausgabe::oeffnen(datei);
    ASSERT_TRUE(a.ok()) << a.grund();
    EXPECT_TRUE(a.wert()->schreiben("neu, "));
    EXPECT_TRUE(a.wert()->schreiben("ganz\n"));
    // Only after abschliessen does the target hold both writes, "neu, ganz\n", and it is again the
    // folder's only file.
    EXPECT_TRUE(a.wert()->abschliessen().ok());
    EXPECT_EQ(DateiText(datei), "neu, ganz\n");
    EXPECT_EQ(Dateinamen(t.pfad()), std::vector<std::string>{"versionen.txt"});
}

TEST(Ausgabe, AFullDiskLeavesTheFileAsItWas) {
    TempVerzeichnis t;
    const std::string datei = t.datei("export.csv");
    test::DateiSchreiben(datei, std::string("alt\n"));
    // The body runs in a child process under VolleFestplatte(1000). It returns 0 only when
    // abschliessen fails and its reason names the file; 1, 2 and 3 mark which step went wrong.
    const int kind = test::ImKindprozess(test::VolleFestplatte(1000), [&] {
        auto a = Ausgabe::oeffnen(datei);
        if (!a.ok()) return 1;
        // 100 writes of 100 bytes make 10,000 bytes, well past the 1000 given. The results of
        // schreiben are ignored here because the failure has to show at abschliessen.
        for (int i = 0; i < 100; ++i)
            a.wert()->schreiben(std::string(100, 'x'));
        const auto r = a.wert()->abschliessen();
        if (r.ok()) return 2;
        return r.grund().find("„" + datei + "“ konnte nicht geschrieben werden") == std::string::npos ? 3 : 0;
    });
    EXPECT_EQ(kind, 0);
    // Back in the parent: the failed child must have left the old content and no leftover file.
    EXPECT_EQ(DateiText(datei), "alt\n");
    EXPECT_EQ(Dateinamen(t.pfad()), std::vector<std::string>{"export.csv"});
}

TEST(Ausgabe, APlaceThatTakesNoFileIsNamed) {
    TempVerzeichnis t;
    // Both cases must fail in oeffnen, each with its own reason: a folder as the target, and a
    // target inside a folder that does not exist.
    fs::create_directory(t.datei("ordner"));
    const struct {
        std::string pfad, grund;
    } faelle[] = {
        {t.datei("ordner"), "„" + t.datei("ordner") + "“ ist ein Verzeichnis"},
        {t.datei("fehlt/aus.txt"), "„" + t.datei("fehlt/aus.txt") + "“ konnte nicht angelegt werden"},
    };
    for (const auto& f : faelle) {
        const auto a = Ausgabe::oeffnen(f.pfad);
        ASSERT_FALSE(a.ok()) << f.pfad;
        EXPECT_NE(a.grund().find(f.grund), std::string::npos) << a.grund();
    }
    // Failed opens create nothing, neither in t nor inside ordner.
    EXPECT_EQ(Dateinamen(t.pfad()), std::vector<std::string>{"ordner"});
    EXPECT_TRUE(Dateinamen(t.datei("ordner")).empty());
}

TEST(Ausgabe, ALeftoverTemporaryFileIsRemovedUnopened) {
    TempVerzeichnis t;
    const std::string datei = t.datei("aus.txt");
    test::DateiSchreiben(t.datei("opfer.txt"), std::string("bleibt"));
    // A symlink at the temporary name of aus.txt points to opfer.txt, like one left behind by an
    // earlier run.
    fs::create_symlink(t.datei("opfer.txt"), TempName(datei));
    auto a = Ausgabe::oeffnen(datei);
    ASSERT_TRUE(a.ok()) << a.grund();
    a.wert()->schreiben("neu");
    ASSERT_TRUE(a.wert()->abschliessen().ok());
    EXPECT_EQ(DateiText(datei), "neu");
    // opfer.txt still reads "bleibt" and aus.txt is no symlink. So the leftover link was removed,
    // not written through and not renamed into place.
    EXPECT_EQ(DateiText(t.datei("opfer.txt")), "bleibt");
    EXPECT_FALSE(fs::is_symlink(datei));
}

} // namespace
} // namespace quasaron
