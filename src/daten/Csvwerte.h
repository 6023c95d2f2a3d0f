#pragma once
// Values as CSV writes them by RFC 4180: digits, or a text quoted when it holds the
// separator, a quote or a line break (each quote doubled), UTF-8, record text decoded
// from Windows-1252 on the way. Each writes at z, which has room for the bytes named
// below, and returns the end: the export writes its rows straight into its buffer.

#include "daten/Feldwert.h"

#include <array>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace quasaron {

class Csvwerte {
public:
    static constexpr std::size_t kZahlBytes = 20;
    // A real's text: at most 309 digits, a sign, the point and four decimals.
    static constexpr std::size_t kRealBytes = 320;
    // Three bytes a character, each quote doubled, two quotes around.
    static constexpr std::size_t textBytes(std::size_t n) { return 6 * n + 2; }

    explicit Csvwerte(char trennzeichen);
    char trenner() const { return m_trenner; }

    static char* zahl(char* z, std::int64_t wert) {
        if (wert >= 0 && wert < 10) {
            *z = static_cast<char>('0' + wert);
            return z + 1;
        }
        if (wert < 0 && wert > -(std::int64_t{1} << 32)) {
            *z++ = '-';
            return dezimal(z, static_cast<std::uint32_t>(-wert));
        }
        if (wert > 0 && wert < (std::int64_t{1} << 32)) return dezimal(z, static_cast<std::uint32_t>(wert));
        return std::to_chars(z, z + kZahlBytes, wert).ptr;
    }
    // Text (UTF-8, or Windows-1252 bytes decoded on the way), quoted where it must be.
    char* text(char* z, std::string_view text, bool windows1252) const;
    char* wert(char* z, const Feldwert& w) const;
    static std::size_t wertBytes(const Feldwert& w);

private:
    // Decimal digits of a 32-bit number, two at a time, without a loop: the fields of
    // the records are at most four bytes wide.
    static char* dezimal(char* z, std::uint32_t n) {
        if (n < 100) return zweiStellen(z, n);
        if (n < 10000) return paar(zweiStellen(z, n / 100), n % 100);
        if (n < 100000000) return vier(bisVierStellen(z, n / 10000), n % 10000);
        return vier(vier(zweiStellen(z, n / 100000000), n / 10000 % 10000), n % 10000);
    }
    // n < 100 in one or two digits.
    static char* zweiStellen(char* z, std::uint32_t n) {
        if (n >= 10) return paar(z, n);
        *z = static_cast<char>('0' + n);
        return z + 1;
    }
    // n < 10000 in one to four digits.
    static char* bisVierStellen(char* z, std::uint32_t n) {
        return n < 100 ? zweiStellen(z, n) : paar(zweiStellen(z, n / 100), n % 100);
    }
    // n < 100 in exactly two digits, n < 10000 in exactly four.
    static char* paar(char* z, std::uint32_t n) {
        z[0] = kPaare[2 * n];
        z[1] = kPaare[2 * n + 1];
        return z + 2;
    }
    static char* vier(char* z, std::uint32_t n) { return paar(paar(z, n / 100), n % 100); }
    static constexpr char kPaare[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";

    char m_trenner;
    std::array<bool, 256> m_sonder{}; // the bytes that make a value quoted
};

} // namespace quasaron
