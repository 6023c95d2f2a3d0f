/*
 * Checks the lenient number readers and writers used for text fields. ZahlLesen and RealLesen read
 * as much of a number as they can and mark it gueltig only when the whole text after leading
 * blanks was consumed. FeldZahl and FeldReal trim both ends and return only the value. The
 * formatting helpers give plain integers, four decimal places and dot-separated thousands.
 */
#include "store/Zahlen.h"

#include <gtest/gtest.h>

namespace quasaron {
namespace {

struct ZahlFall {
    const char* text;
    std::int32_t wert;
    bool gueltig;
};

class ZahlLesenTest : public ::testing::TestWithParam<ZahlFall> {};

TEST_P(ZahlLesenTest, ReadsLeniently) {
    const Zahl z = ZahlLesen(GetParam().text);
    EXPECT_EQ(z.wert, GetParam().wert) << GetParam().text;
    EXPECT_EQ(z.gueltig, GetParam().gueltig) << GetParam().text;
}

// Leading blanks are skipped, but trailing ones make the text invalid. $, 0x and a lone x mark
// hex, so "x12" is 18. On overflow, reading stops before the digit that would overflow:
// "2147483648" gives 214748364 and "$80000000" gives 0x8000000, both invalid.
INSTANTIATE_TEST_SUITE_P(
    Faelle, ZahlLesenTest,
    ::testing::Values(ZahlFall{"12", 12, true}, ZahlFall{"-12", -12, true}, ZahlFall{"+7", 7, true},
                      ZahlFall{"  42", 42, true}, ZahlFall{"42 ", 42, false}, ZahlFall{"12abc", 12, false},
                      ZahlFall{"12x", 12, false}, ZahlFall{"x12", 18, true}, ZahlFall{"abc", 0, false},
                      ZahlFall{"", 0, false}, ZahlFall{"-", 0, false}, ZahlFall{"-12a", 12, false},
                      ZahlFall{"$1F", 31, true}, ZahlFall{"0x10", 16, true}, ZahlFall{"0X1g", 1, false},
                      ZahlFall{"X", 0, false}, ZahlFall{"0x", 0, false}, ZahlFall{"007", 7, true},
                      ZahlFall{"2147483647", 2147483647, true}, ZahlFall{"-2147483648", -2147483648, true},
                      ZahlFall{"2147483648", 214748364, false}, ZahlFall{"$80000000", 0x8000000, false},
                      ZahlFall{"1 2", 1, false}, ZahlFall{"+-1", 0, false}));

TEST(FeldZahl, StripsBlanksAtBothEnds) {
    EXPECT_EQ(FeldZahl("  300  "), 300);
    EXPECT_EQ(FeldZahl(""), 0);
    EXPECT_EQ(FeldZahl("   "), 0);
    EXPECT_EQ(FeldZahl(" -1 "), -1);
}

TEST(FeldZahl, VersionCreationTakesOnlyDollarAnd0xAsHexPrefixes) {
    // With DollarOder0x a leading x is no hex prefix, so "x12" gives 0; the default still reads it
    // as 18.
    EXPECT_EQ(FeldZahl("x12", Hexpraefix::DollarOder0x), 0);
    EXPECT_EQ(FeldZahl("X1F", Hexpraefix::DollarOder0x), 0);
    // Trailing junk is dropped and the value of the prefix returned.
    EXPECT_EQ(FeldZahl("12x", Hexpraefix::DollarOder0x), 12);
    EXPECT_EQ(FeldZahl("$10", Hexpraefix::DollarOder0x), 16);
    EXPECT_EQ(FeldZahl("0x10", Hexpraefix::DollarOder0x), 16);
    EXPECT_EQ(FeldZahl("x12"), 18);
}

// '.' is the decimal point; a text without '.' may use ','. What is read whole is gueltig.
TEST(RealLesen, ReadsDecimalPointOrCommaAndExponent) {
    struct Fall {
        const char* text;
        double wert;
        bool gueltig;
    };
    // "1.500,5" reads only 1.5, because a text with a dot never takes a comma; "1e999" is out of
    // range and gives 0.
    const Fall faelle[] = {
        {"1234.5", 1234.5, true}, {" -2.5e2 ", -250.0, true}, {"+3", 3.0, true},   {"", 0.0, false},
        {"abc", 0.0, false},      {"1,5", 1.5, true},         {" 7,25 ", 7.25, true}, {"1.500", 1.5, true},
        {"1.500,5", 1.5, false},  {"2x", 2.0, false},         {"1e999", 0.0, false},
    };
    for (const Fall& f : faelle) {
        const Kommazahl k = RealLesen(f.text);
        EXPECT_DOUBLE_EQ(k.wert, f.wert) << f.text;
        EXPECT_EQ(k.gueltig, f.gueltig) << f.text;
        EXPECT_DOUBLE_EQ(FeldReal(f.text), f.wert) << f.text;
    }
}

TEST(ZahlText, PlainDecimal) {
    EXPECT_EQ(ZahlText(0), "0");
    EXPECT_EQ(ZahlText(-17), "-17");
    // RealText always writes four decimal places, zero included.
    EXPECT_EQ(RealText(1234.5), "1234.5000");
    EXPECT_EQ(RealText(-0.125), "-0.1250");
    EXPECT_EQ(RealText(0), "0.0000");
}

TEST(TausenderText, GroupsOfThreeDigits) {
    const struct {
        std::uint64_t wert;
        const char* text;
    } faelle[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1.000"},
        {3990000, "3.990.000"},
        {123456789, "123.456.789"},
        {18446744073709551615u, "18.446.744.073.709.551.615"},
    };
    // Dots separate every group of three digits, up to the largest uint64_t value.
    for (const auto& f : faelle)
        EXPECT_EQ(TausenderText(f.wert), f.text) << f.wert;
}

TEST(Getrimmt, OnlySpaces) {
    // Only blanks at both ends are removed; inner ones stay.
    EXPECT_EQ(Getrimmt("  a b  "), "a b");
    EXPECT_EQ(Getrimmt("    "), "");
}

} // namespace
} // namespace quasaron
