/*
 * Checks the line helpers of the checker. They cut one parameter field out of a command line, both
 * through the free function and through a Parameterfelder object. They read an integer together
 * with its validity, and they split and join turn-file text at its line ends.
 */
#include "checker/Befehlszeile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quasaron {
namespace {

struct FeldFall {
    std::string zeile;
    int k;
    std::string feld;
};

TEST(ParameterFeld, CutsFieldsBehindTheSeparator) {
    // 244 ones plus ",22,33" make exactly 250 parameter characters after the four-character
    // prefix, so fields 2 and 3 sit at the edge of the scanned range.
    const std::string lang = "AFA " + std::string(244, '1') + ",22,33";
    const FeldFall faelle[] = {
        {"AFA 7", 1, "7"},    {"AFA 7,#", 2, "#"},
        {"AFA,#", 1, "#"}, // the code alone followed by ",#"
        {"AFA", 1, ""},       {"AFA 1,2,3", 3, "3"},
        {"AFA 1,2,3", 4, ""}, // behind the last field
        {"AFA 1,,3", 2, ""},  {"AFA 1,2", 0, ""},
        {"AFAX1,2", 1, "1"}, // the fourth character is skipped whatever it is
        {"AB", 1, ""},        {"GPN 1,2,3, Mein Name", 4, " Mein Name"},
        {lang, 2, "22"}, // its comma lies at index 247 of the parameters
        {lang, 3, ""},   // its comma would lie behind the 250 scanned characters
    };
    // Each case goes through both ParameterFeld and a Parameterfelder built from the same line, so
    // the two must agree field by field.
    for (const FeldFall& f : faelle) {
        EXPECT_EQ(ParameterFeld(f.zeile, f.k), f.feld) << f.zeile << " Feld " << f.k;
        const Parameterfelder felder(f.zeile);
        EXPECT_EQ(felder.feld(f.k), f.feld) << f.zeile << " Feld " << f.k;
    }
}

struct ZahlFall {
    std::string feld;
    bool gueltig;
    int wert;
};

// A leading $, 0x, 0X, x or X marks hexadecimal. An invalid field still reports the digits read
// before it stopped: "2147483648" overflows on its last digit and keeps 214748364, and "-12X"
// keeps 12 without its sign.
TEST(NumerischerWert, ValidIntegersAndTheValueOfInvalidOnes) {
    const ZahlFall faelle[] = {
        {"100", true, 100},
        {"$64", true, 100},
        {"0x64", true, 100},
        {"0X64", true, 100},
        {"x64", true, 100},
        {"X1f", true, 31},
        {"-5", true, -5},
        {"+7", true, 7},
        {"  42", true, 42},
        {"42 ", false, 42},
        {"12X", false, 12},
        {"-12X", false, 12},
        {"", false, 0},
        {"#", false, 0},
        {"$", false, 0},
        {"-", false, 0},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483647 - 1},
        {"2147483648", false, 214748364},
        {"A", false, 0},
        {"05", true, 5},
    };
    for (const ZahlFall& f : faelle) {
        const Zahlwert z = NumerischerWert(f.feld);
        EXPECT_EQ(z.gueltig, f.gueltig) << '"' << f.feld << '"';
        EXPECT_EQ(z.wert, f.wert) << '"' << f.feld << '"';
    }
}

// CR LF, LF and CR each end a line, so "\n\r" counts as two ends. A final break adds no empty
// line, and a NUL byte stays inside its line.
TEST(ZeilenTeilen, EveryLineEndAndNoFinalBreak) {
    using V = std::vector<std::string>;
    EXPECT_EQ(ZeilenTeilen("A\r\nB\nC\rD"), (V{"A", "B", "C", "D"}));
    EXPECT_EQ(ZeilenTeilen(""), V{});
    EXPECT_EQ(ZeilenTeilen("A\r\n"), V{"A"});
    EXPECT_EQ(ZeilenTeilen("\r\n"), V{""});
    EXPECT_EQ(ZeilenTeilen("A\n\r"), (V{"A", ""}));
    EXPECT_EQ(ZeilenTeilen("A\r\n\r\nB"), (V{"A", "", "B"}));
    EXPECT_EQ(ZeilenTeilen(std::string("A\0B\r\n", 5)), V{std::string("A\0B", 3)});
}

// Each line is followed by CR LF, and an empty list still yields one empty line.
TEST(ZeilenVerbinden, WritesCrLfAndOneEmptyLineForNone) {
    EXPECT_EQ(ZeilenVerbinden({"A", "", "B"}), "A\r\n\r\nB\r\n");
    EXPECT_EQ(ZeilenVerbinden({}), "\r\n");
}

} // namespace
} // namespace quasaron
