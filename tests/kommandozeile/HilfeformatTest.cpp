// The German help of the command-line programs: wrapping within 79 columns.

#include "kommandozeile/Hilfeformat.h"
#include "kommandozeile/Aufruf.h"

#include <gtest/gtest.h>

namespace quasaron {
namespace {

// Width is counted in characters: "über öde" is 8 columns but 11 bytes in UTF-8. A word wider than
// the width stays whole on its own line. Blanks at the start of a paragraph line become the indent
// of its continuation lines, so "  eingerückt weiter" at width 12 wraps to "  weiter".
TEST(Hilfeformat, WrapsAtBlanksAndCountsCharactersNotBytes) {
    const struct {
        std::string text;
        std::size_t breite, einzug;
        std::string umbrochen;
    } faelle[] = {
        {"eins zwei drei", 9, 0, "eins zwei\ndrei"},
        {"eins zwei drei", 8, 2, "eins\n  zwei\n  drei"},
        {"über öde äste", 8, 0, "über öde\näste"}, // 8 characters, 11 bytes
        {"Absatz\n\n  eingerückt weiter", 12, 0, "Absatz\n\n  eingerückt\n  weiter"},
        {"einwortlängeralsdiebreite x", 5, 0, "einwortlängeralsdiebreite\nx"},
        {"", 10, 0, ""},
    };
    for (const auto& f : faelle)
        EXPECT_EQ(Hilfeformat::umbrechen(f.text, f.breite, f.einzug), f.umbrochen) << f.text;
    // "Rückgabewert" takes 12 columns although it is 13 bytes.
    EXPECT_EQ(Hilfeformat::spalten("Rückgabewert"), 12u);
}

// The call line breaks only between whole options. Continuation lines align under the first
// option: 34 blanks, that is "Aufruf: " (8) plus the 25-character name plus one blank. The version
// and help line is indented 8.
TEST(Hilfeformat, TheCallLineWrapsAfterWholeOptions) {
    Aufruf aufruf("programm-mit-langem-namen", "Beschreibung.", "Schluss.");
    std::optional<std::string> a, b, c;
    std::vector<std::string> dateien;
    aufruf.wert(aufruf.app(), "--erste-option", a, "VERZEICHNIS", "die erste");
    aufruf.wert(aufruf.app(), "--zweite-option", b, "VERZEICHNIS", "die zweite");
    aufruf.wert(aufruf.app(), "--dritte", c, "N", "die dritte");
    aufruf.argumente(aufruf.app(), "DATEI", dateien, "eine Datei", "Keine Datei.");
    aufruf.versionSchalter();
    const char* argv[] = {"programm-mit-langem-namen", "--help"};
    ::testing::internal::CaptureStdout();
    // --help writes the help to stdout and returns kErledigt instead of going on.
    EXPECT_EQ(aufruf.auswerten(2, argv), kErledigt);
    const std::string hilfe = ::testing::internal::GetCapturedStdout();
    EXPECT_TRUE(
        hilfe.starts_with("Aufruf: programm-mit-langem-namen [--erste-option VERZEICHNIS]\n"
                          "                                  [--zweite-option VERZEICHNIS] [--dritte N]\n"
                          "                                  DATEI\n"
                          "        programm-mit-langem-namen --version | --help\n\n"
                          "Beschreibung.\n\nArgumente:\n  DATEI            eine Datei\n"))
        << hilfe;
}

} // namespace
} // namespace quasaron
