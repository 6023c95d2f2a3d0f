// CSV values: digits as the standard library writes them, at every change of length and
// at the ends of each field width; texts quoted by RFC 4180 and decoded from Windows-1252.

#include "daten/Csvwerte.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace quasaron {
namespace {

// Formats through Csvwerte::zahl into a stack buffer of kZahlBytes and uses the returned end
// pointer as the length.
std::string Zahl(std::int64_t wert) {
    char text[Csvwerte::kZahlBytes];
    return std::string(text, Csvwerte::zahl(text, wert));
}

TEST(Csvwerte, DigitsAsTheStandardLibraryWritesThem) {
    // The limits of each integer width from 8 to 64 bits, plus the values just beyond the 32-bit
    // limits, where the digit count or the sign handling could change.
    std::vector<std::int64_t> werte = {0,
                                       std::numeric_limits<std::int8_t>::min(),
                                       std::numeric_limits<std::uint8_t>::max(),
                                       std::numeric_limits<std::int16_t>::min(),
                                       std::numeric_limits<std::uint16_t>::max(),
                                       std::numeric_limits<std::int32_t>::min(),
                                       std::numeric_limits<std::int32_t>::max(),
                                       std::numeric_limits<std::uint32_t>::max(),
                                       std::int64_t{std::numeric_limits<std::uint32_t>::max()} + 1,
                                       -std::int64_t{std::numeric_limits<std::uint32_t>::max()},
                                       -std::int64_t{std::numeric_limits<std::uint32_t>::max()} - 1,
                                       std::numeric_limits<std::int64_t>::min(),
                                       std::numeric_limits<std::int64_t>::max()};
    // Each power of ten and its neighbours, both signs.
    for (std::int64_t p = 1; p <= 1'000'000'000'000LL; p *= 10)
        for (const std::int64_t w : {p - 1, p, p + 1})
            werte.insert(werte.end(), {w, -w});
    // Besides the limits, werte holds p−1, p and p+1 in both signs for each p from 1 to 10^12, so
    // every step from n to n+1 digits is crossed. For p = 1 that adds 0, 1, 2 and their negatives.
    for (const std::int64_t w : werte) {
        // 24 bytes hold the longest int64, "-9223372036854775808", which has 20 characters.
        char erwartet[24];
        // std::to_chars is the reference, and its end pointer bounds the expected text.
        const auto ende = std::to_chars(erwartet, erwartet + sizeof erwartet, w).ptr;
        EXPECT_EQ(Zahl(w), std::string(erwartet, ende)) << w;
    }
}

TEST(Csvwerte, TextsQuotedWhereTheyMustBe) {
    const struct {
        std::string_view text;
        // Whether text decodes its input from Windows-1252. With false the bytes pass unchanged,
        // as the UTF-8 "Tänaker" in the last case shows.
        bool windows1252;
        // Of the two separator characters, only the chosen one forces quoting: "a,b" stays bare
        // with ';' while "a;b" is quoted. CR, LF and double quotes force quoting too, and inner
        // quotes are doubled.
        char trenner;
        std::string erwartet;
    } faelle[] = {
        {"Terra", false, ',', "Terra"},
        {"", false, ',', ""},
        {"a,b", false, ',', "\"a,b\""},
        {"a,b", false, ';', "a,b"},
        {"a;b", false, ';', "\"a;b\""},
        {"sagt \"ja\"", false, ',', "\"sagt \"\"ja\"\"\""},
        {"zwei\r\nZeilen", false, ',', "\"zwei\r\nZeilen\""},
        {"eine\nZeile", false, ',', "\"eine\nZeile\""},
        {"T\xE4naker \x80", true, ',', "Tänaker €"},
        {"\x84Gro\xDF\x93", true, ';', "„Groß“"},
        {"\xE4\"", true, ',', "\"ä\"\"\""},
        {"Tänaker", false, ',', "Tänaker"}, // item texts are UTF-8 already
    };
    for (const auto& f : faelle) {
        // Each case builds its own Csvwerte with its own separator.
        const Csvwerte csv(f.trenner);
        // text writes through a bare pointer and returns the end. The buffer is therefore sized by
        // textBytes for the input length, which has to cover both decoding and quote doubling.
        std::string puffer(Csvwerte::textBytes(f.text.size()), '\0');
        char* ende = csv.text(puffer.data(), f.text, f.windows1252);
        EXPECT_EQ(std::string(puffer.data(), ende), f.erwartet) << f.erwartet;
    }
}

} // namespace
} // namespace quasaron
