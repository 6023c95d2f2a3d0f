#pragma once
// A table of values written as it is filled: CSV by RFC 4180 (UTF-8, a header row,
// lines ended by CR LF, a value quoted when it holds the separator, a quote or a line
// break) or JSON (an array of objects, one a line, keyed by the column names; numbers
// as numbers). Rows go out through a fixed buffer.

#include "daten/Ausgabe.h"
#include "daten/Datenergebnis.h"
#include "daten/Feldwert.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quasaron {

enum class Tabellenformat { Csv, Json };

// "csv" or "json"; nothing for any other name.
std::optional<Tabellenformat> TabellenformatLesen(std::string_view name);

// How CSV writes a value at z, which has room for the bytes below, returning the end.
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

class Tabelle {
public:
    // Writes the header row (CSV) or the opening of the array (JSON).
    Tabelle(Ausgabe& ausgabe, Tabellenformat format, char trennzeichen, std::vector<std::string> spalten);
    ~Tabelle();
    Tabelle(const Tabelle&) = delete;
    Tabelle& operator=(const Tabelle&) = delete;

    Tabellenformat format() const { return m_format; }

    // Any format: the values of a row, one per column in order, then zeileEnde.
    void zahl(std::int64_t wert);
    void wert(const Feldwert& wert);
    void zeileEnde();

    // CSV rows written straight into the buffer by the caller with csv(): room for a row
    // of at most hoechstens bytes, then the end of what was written, line end included.
    const Csvwerte& csv() const { return m_csv; }
    char* csvZeile(std::size_t hoechstens) {
        return m_laenge + hoechstens <= m_puffer.size() ? m_puffer.data() + m_laenge
                                                        : platzSchaffen(hoechstens);
    }
    void csvZeileEnde(const char* ende) { m_laenge = static_cast<std::size_t>(ende - m_puffer.data()); }

    // False once a write failed: the caller may stop early.
    bool ok() const { return m_ok; }
    // Writes the rest and closes the output.
    Datenergebnis<void> abschliessen();

private:
    struct Json;
    char* platzSchaffen(std::size_t n);
    void anfuegen(std::string_view text);
    void leeren();

    Ausgabe& m_ausgabe;
    Tabellenformat m_format;
    Csvwerte m_csv;
    std::vector<std::string> m_spalten;
    std::vector<char> m_puffer;
    std::size_t m_laenge = 0; // bytes in the buffer
    std::size_t m_spalte = 0;
    bool m_ersteZeile = true;
    bool m_ok = true;
    std::unique_ptr<Json> m_json; // the row being built
};

} // namespace quasaron
