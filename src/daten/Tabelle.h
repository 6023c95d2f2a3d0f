#pragma once
// A table of values written as it is filled: CSV by RFC 4180 (UTF-8, a header row,
// lines ended by CR LF, a value quoted when it holds the separator, a quote or a line
// break) or JSON (an array of objects, one a line, keyed by the column names; numbers
// as numbers). Rows go out through a fixed buffer.

#include "daten/Ausgabe.h"
#include "daten/Csvwerte.h"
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
