#pragma once
// The line syntax of a turn file: three-character command code, one separator,
// comma-separated parameters. Lines are raw bytes (Windows-1252, command codes with
// an umlaut in code page 850).

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quasaron {

// The line buffer of the checks: they look at the first 250 characters of a line.
inline constexpr std::size_t kZeilenpuffer = 250;

// The first 250 characters of a line.
inline std::string_view Pruefzeile(std::string_view zeile) {
    return zeile.substr(0, kZeilenpuffer);
}

// The first three characters (fewer on a shorter line).
inline std::string_view Befehlscode(std::string_view zeile) {
    return zeile.substr(0, 3);
}

// Field k (from 1) of the parameters: the first four characters are dropped and one
// comma appended; field k lies between the (k-1)-th and the k-th comma. Only the first
// 250 characters are scanned for commas; a field that does not exist is empty.
std::string_view ParameterFeld(std::string_view zeile, int k);

// Cuts the parameter text of a line into its fields once, for callers that walk many
// fields of one line; feld(k) equals ParameterFeld(zeile, k). Keeps its own copy of
// the line.
class Parameterfelder {
public:
    explicit Parameterfelder(std::string zeile);
    std::string_view feld(int k) const;
    int anzahl() const { return static_cast<int>(m_felder.size()); }

private:
    struct Bereich {
        std::size_t anfang, laenge;
    };
    std::string m_zeile;
    std::vector<Bereich> m_felder;
};

// The numeric value of a field: whether it is a valid 32-bit integer, and the value
// to use either way.
struct Zahlwert {
    bool gueltig = false;
    int wert = 0;
};
Zahlwert NumerischerWert(std::string_view feld);

// Cuts file content into lines. CR LF, LF and CR alone end a line; text after the last
// line break is a line of its own. Empty content has no lines.
std::vector<std::string> ZeilenTeilen(std::string_view inhalt);

// Writes every line with CR LF. No lines give one empty line.
std::string ZeilenVerbinden(const std::vector<std::string>& zeilen);

} // namespace quasaron
