#pragma once
// A table of values written as it is filled: CSV by RFC 4180 (UTF-8, a header row,
// lines ended by CR LF, a value quoted when it holds the separator, a quote or a line
// break) or JSON (an array of objects, one a line, keyed by the column names; numbers
// as numbers). Rows go out through a fixed buffer.

#include "daten/Ausgabe.h"
#include "daten/Datenergebnis.h"
#include "daten/Feldwert.h"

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

class Tabelle {
public:
    // Writes the header row (CSV) or the opening of the array (JSON).
    Tabelle(Ausgabe& ausgabe, Tabellenformat format, char trennzeichen, std::vector<std::string> spalten);
    ~Tabelle();
    Tabelle(const Tabelle&) = delete;
    Tabelle& operator=(const Tabelle&) = delete;

    // The values of a row, one per column in order, then zeileEnde.
    void zahl(std::int64_t wert);
    void wert(const Feldwert& wert);
    void zeileEnde();

    // False once a write failed: the caller may stop early.
    bool ok() const { return m_ok; }
    // Writes the rest and closes the output.
    Datenergebnis<void> abschliessen();

private:
    struct Json;
    void csvText(std::string_view text, bool windows1252);
    void spaltenEnde();
    void leeren(bool immer);

    Ausgabe& m_ausgabe;
    Tabellenformat m_format;
    char m_trenner;
    std::string m_sonderzeichen; // what makes a CSV value quoted
    std::vector<std::string> m_spalten;
    std::string m_puffer;
    std::size_t m_spalte = 0;
    bool m_ersteZeile = true;
    bool m_ok = true;
    std::unique_ptr<Json> m_json; // the row being built
};

} // namespace quasaron
