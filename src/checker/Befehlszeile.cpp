/*
 * Splits turn-file lines into their parameter fields, and file content into lines and back. Both
 * field splitters follow one rule from Parameter: the text after the first four characters, plus a
 * comma appended behind it, scanned only within the 250-character line buffer. ParameterFeld walks
 * that text to find one field. Parameterfelder records the offset and length of every field once
 * and then answers each feld(k) by taking a substring of its own copy of the line.
 */
#include "checker/Befehlszeile.h"

#include "store/Zahlen.h"

#include <algorithm>

namespace quasaron {

namespace {

// The parameter text after the separator and the number of its characters that are
// scanned for commas. The comma appended behind the text lies at index text.size().
struct Parametertext {
    std::string_view text;
    std::size_t grenze;
};

Parametertext Parameter(std::string_view zeile) {
    // A line of four characters or fewer has no parameter text; its only field, closed by the
    // appended comma, is empty.
    const std::string_view text = zeile.size() > 4 ? zeile.substr(4) : std::string_view{};
    // text + ',' has text.size() + 1 characters; the first 250 of them are scanned.
    const std::size_t laenge = text.size() + 1;
    // For a 300-character line, text has 296 characters and laenge is 297, so grenze is 250; the
    // appended comma is then never reached, and text after the last comma seen belongs to no
    // field.
    return {text, laenge < kZeilenpuffer ? laenge : kZeilenpuffer};
}

} // namespace

std::string_view ParameterFeld(std::string_view zeile, int k) {
    if (k < 1) return {};
    const Parametertext p = Parameter(zeile);
    std::size_t anfang = 0;
    int nummer = 1;
    for (std::size_t i = 0; i < p.grenze; ++i) {
        // i == text.size() stands for the appended comma, so the last field is closed without
        // copying the line.
        const bool komma = i == p.text.size() || p.text[i] == ',';
        if (!komma) continue;
        if (nummer == k) return p.text.substr(anfang, i - anfang);
        ++nummer;
        anfang = i + 1;
    }
    return {};
}

Parameterfelder::Parameterfelder(std::string zeile) : m_zeile(std::move(zeile)) {
    const Parametertext p = Parameter(m_zeile);
    m_felder.reserve(8); // most commands have fewer fields
    std::size_t anfang = 0;
    for (std::size_t i = 0; i < p.grenze; ++i) {
        if (i == p.text.size() || p.text[i] == ',') {
            m_felder.push_back({anfang, i - anfang});
            anfang = i + 1;
        }
    }
}

std::string_view Parameterfelder::feld(int k) const {
    if (k < 1 || k > anzahl()) return {};
    const Bereich& b = m_felder[static_cast<std::size_t>(k - 1)];
    // An empty field gives a default view, which has the same content as the empty substring
    // ParameterFeld returns.
    if (b.laenge == 0) return {};
    // anfang counts from the parameter text, so 4 is added to index into the whole line.
    return std::string_view(m_zeile).substr(4 + b.anfang, b.laenge);
}

Zahlwert NumerischerWert(std::string_view feld) {
    const Zahl z = ZahlLesen(feld);
    return {z.gueltig, z.wert};
}

std::vector<std::string> ZeilenTeilen(std::string_view inhalt) {
    std::vector<std::string> zeilen;
    zeilen.reserve(static_cast<std::size_t>(std::count(inhalt.begin(), inhalt.end(), '\n')) + 1);
    std::size_t anfang = 0;
    std::size_t i = 0;
    while (i < inhalt.size()) {
        const char c = inhalt[i];
        if (c == '\r' || c == '\n') {
            zeilen.emplace_back(inhalt.substr(anfang, i - anfang));
            // CR LF counts as one break and a lone CR or LF as one each, so "a\r\rb" gives "a",
            // "", "b".
            i += (c == '\r' && i + 1 < inhalt.size() && inhalt[i + 1] == '\n') ? 2 : 1;
            anfang = i;
        } else {
            ++i;
        }
    }
    // A break at the very end adds no empty last line: "a\r\n" gives the single line "a".
    if (anfang < inhalt.size()) zeilen.emplace_back(inhalt.substr(anfang));
    return zeilen;
}

std::string ZeilenVerbinden(const std::vector<std::string>& zeilen) {
    if (zeilen.empty()) return "\r\n";
    std::size_t groesse = 0;
    for (const auto& z : zeilen)
        groesse += z.size() + 2;
    std::string inhalt;
    inhalt.reserve(groesse);
    for (const auto& z : zeilen) {
        inhalt += z;
        inhalt += "\r\n";
    }
    return inhalt;
}

} // namespace quasaron
