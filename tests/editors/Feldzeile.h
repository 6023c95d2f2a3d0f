#pragma once
// One field of an editor as the game's documents give it, written out by the tests
// (independent of the record types and the descriptions): the caption of its control
// (n-th control of that caption), the file and record it lands in, its offset, width
// and sign, and how the control shows it. The few lines that read and write its bytes
// are the test's own.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

namespace quasaron::test {

enum class Feldtyp { Zahl, Real, Text, Bit, Kasten, Liste };

struct Feldzeile {
    const char* label; // UTF-8
    int n = 0;         // n-th control with this caption
    std::string datei; // file name in the version directory
    std::size_t satz = 0; // record number in the fixture, counting from 0
    std::size_t offset = 0;
    int breite = 1; // bytes of a number or code; characters of a short string
    bool vorzeichen = false;
    Feldtyp typ = Feldtyp::Zahl;
    int bit = 0;     // Bit: bit number from 1
    int versatz = 0; // Liste: code of the first item
    int ein = 1;     // Kasten: code stored when ticked
    int aus = 0;     // Kasten: code stored when not ticked
    std::size_t satzgroesse = 0; // record size of the file (0: the case names it)
    bool ganzerSatz = false;     // the save builds the record from this control alone

    // Bytes the field occupies.
    std::size_t bytes() const {
        return typ == Feldtyp::Text ? static_cast<std::size_t>(breite) + 1
               : typ == Feldtyp::Real ? 8
                                      : static_cast<std::size_t>(breite);
    }
};

// The rows with their file and record filled in.
inline std::vector<Feldzeile> ImSatz(std::vector<Feldzeile> zeilen, const std::string& datei, std::size_t satz,
                                     std::size_t satzgroesse = 0) {
    for (Feldzeile& z : zeilen) {
        z.datei = datei;
        z.satz = satz;
        if (satzgroesse) z.satzgroesse = satzgroesse;
    }
    return zeilen;
}

// Integer of the width and sign at p, little-endian.
inline std::int64_t TestZahl(const std::uint8_t* p, int breite, bool vorzeichen) {
    std::uint64_t r = 0;
    for (int i = 0; i < breite; ++i) r |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    if (vorzeichen && breite < 8 && (r >> (8 * breite - 1)) & 1u) r |= ~std::uint64_t{0} << (8 * breite);
    return static_cast<std::int64_t>(r);
}

// Puts the low-order bytes of wert at p.
inline void TestZahlSetzen(std::uint8_t* p, int breite, std::int64_t wert) {
    for (int i = 0; i < breite; ++i) p[i] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(wert) >> (8 * i));
}

// A little-endian double at p, and its text with four decimals and '.'.
inline double TestReal(const std::uint8_t* p) {
    return std::bit_cast<double>(static_cast<std::uint64_t>(TestZahl(p, 8, false)));
}
inline std::string TestRealText(double wert) {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << std::fixed << std::setprecision(4) << wert;
    return s.str();
}

} // namespace quasaron::test
