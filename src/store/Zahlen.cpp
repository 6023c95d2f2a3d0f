/*
 * Parses integers and reals from form-field text and turns numbers back into text. ZahlLesen does
 * the integer work, and FeldZahl trims the text before calling it. RealLesen reads reals with
 * std::from_chars. The text functions use std::to_string and std::to_chars, so no locale takes
 * part in either direction.
 */
#include "store/Zahlen.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace quasaron {

namespace {

// Gives the value of one hexadecimal digit in either case, or -1 for any other character, which
// ends the digit loop.
int HexZiffer(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

Zahl ZahlLesen(std::string_view text, Hexpraefix praefix) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;

    int basis = 10;
    bool negativ = false;
    const bool xErlaubt = praefix == Hexpraefix::Alle;
    // With Hexpraefix::DollarOder0x a leading "x" takes no branch, so it fails as the first digit
    // and gives value 0, not gueltig. A sign is read only when there is no hex prefix, so "-$10"
    // and "$-10" are both invalid.
    if (i < text.size() && (text[i] == '$' || (xErlaubt && (text[i] == 'x' || text[i] == 'X')))) {
        basis = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        basis = 16;
        i += 2;
    } else if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negativ = text[i] == '-';
        ++i;
    }

    // The negative side may reach 2147483648 so that "-2147483648" is valid. "2147483648" stops at
    // its last digit and gives the invalid value 214748364.
    const std::int64_t grenze = negativ ? 2147483648LL : 2147483647LL;
    std::int64_t wert = 0;
    std::size_t ziffern = 0;
    for (; i < text.size(); ++i) {
        const int z =
            basis == 16 ? HexZiffer(text[i]) : (text[i] >= '0' && text[i] <= '9' ? text[i] - '0' : -1);
        if (z < 0) break;
        const std::int64_t neu = wert * basis + z;
        if (neu > grenze) break; // this digit breaks the 32-bit rule
        wert = neu;
        ++ziffern;
    }

    Zahl z;
    // Blanks are skipped only in front. A trailing blank stops the loop before the end and makes
    // the text invalid.
    z.gueltig = ziffern > 0 && i == text.size();
    if (z.gueltig) {
        z.wert = static_cast<std::int32_t>(negativ ? -wert : wert);
    } else {
        // The digits read so far, without the sign; the largest negative bound
        // is not representable as a positive 32-bit value.
        z.wert = static_cast<std::int32_t>(wert > 2147483647LL ? 2147483647LL : wert);
    }
    return z;
}

std::string_view Getrimmt(std::string_view text) {
    const auto a = text.find_first_not_of(' ');
    // An empty or all-blank text gives an empty view.
    if (a == std::string_view::npos) return {};
    const auto e = text.find_last_not_of(' ');
    return text.substr(a, e - a + 1);
}

std::int32_t FeldZahl(std::string_view text, Hexpraefix praefix) {
    return ZahlLesen(Getrimmt(text), praefix).wert;
}

Kommazahl RealLesen(std::string_view text) {
    std::string t(Getrimmt(text));
    Kommazahl k;
    if (t.empty()) return k;
    // A decimal comma where the text has no point.
    if (t.find('.') == std::string::npos) std::replace(t.begin(), t.end(), ',', '.');
    std::string_view rest = t;
    // std::from_chars accepts a leading '-' but not a '+'.
    if (rest.front() == '+') rest.remove_prefix(1);
    double wert = 0.0;
    const auto [ende, fehler] =
        std::from_chars(rest.data(), rest.data() + rest.size(), wert, std::chars_format::general);
    // Unparsable text, out-of-range values and non-finite results such as "inf" all give 0, not
    // gueltig.
    if (fehler != std::errc{} || !std::isfinite(wert)) return k;
    k.wert = wert;
    k.gueltig = ende == rest.data() + rest.size();
    return k;
}

double FeldReal(std::string_view text) {
    return RealLesen(text).wert;
}

std::string ZahlText(std::int64_t wert) {
    return std::to_string(wert);
}

std::string TausenderText(std::uint64_t wert) {
    const std::string ziffern = std::to_string(wert);
    std::string text;
    for (std::size_t i = 0; i < ziffern.size(); ++i) {
        // "3990000" has seven digits, so a dot goes before index 1 and index 4, where 6 and 3
        // digits remain: "3.990.000".
        if (i > 0 && (ziffern.size() - i) % 3 == 0) text += '.';
        text += ziffern[i];
    }
    return text;
}

std::string RealText(double wert) {
    // to_chars ignores the C locale, which the UI sets to German.
    char puffer[400];
    auto [ende, fehler] = std::to_chars(puffer, puffer + sizeof puffer, wert, std::chars_format::fixed, 4);
    if (fehler != std::errc{}) return "0.0000";
    return std::string(puffer, ende);
}

} // namespace quasaron
