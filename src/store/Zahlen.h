#pragma once
// Lenient number reading shared by every form and the turn-file checker.

#include <cstdint>
#include <string>
#include <string_view>

namespace quasaron {

struct Zahl {
    std::int32_t wert = 0; // the value to use, whether or not the text was valid
    bool gueltig = false;  // the whole text was one integer that fits 32 bits
};

// Which texts start a hexadecimal number.
enum class Hexpraefix {
    Alle,        // "$", "x", "X", "0x", "0X"
    DollarOder0x // "$", "0x", "0X": a leading "x" is no number (version creation)
};

// Reads an integer: optional leading blanks, then an optional '+' or '-' and decimal
// digits, or a hexadecimal prefix and hex digits, and nothing else. A valid text gives
// its value; otherwise the value of the digits read before the first character that
// broke the rule (without sign, 0 if there were none).
Zahl ZahlLesen(std::string_view text, Hexpraefix praefix = Hexpraefix::Alle);

// The reading of a form field: blanks stripped at both ends, then ZahlLesen;
// empty or malformed text never complains.
std::int32_t FeldZahl(std::string_view text, Hexpraefix praefix = Hexpraefix::Alle);

// Real number of a form field: blanks stripped, '.' (or, in a text without '.', ',') as
// decimal point, optional exponent; empty gives 0; malformed text gives the value of its
// longest valid start and is not gueltig.
struct Kommazahl {
    double wert = 0.0;
    bool gueltig = false; // the whole text was one finite real number
};
Kommazahl RealLesen(std::string_view text);
double FeldReal(std::string_view text);

// Decimal text of an integer: no leading zeros or blanks, '-' for negatives.
std::string ZahlText(std::int64_t wert);
// The same with "." between groups of three digits, as German texts write large numbers
// ("3.990.000"). Unsigned, so that file sizes and saturated counts fit.
std::string TausenderText(std::uint64_t wert);

// A real with exactly four decimals and '.' as decimal point (1234.5 -> "1234.5000").
std::string RealText(double wert);

// Leading and trailing blanks (spaces) removed.
std::string_view Getrimmt(std::string_view text);

} // namespace quasaron
