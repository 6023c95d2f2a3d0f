/*
 * Writes a table row by row into a byte buffer that goes to the Ausgabe whenever a row would not
 * fit, and at the end. CSV values are formatted by Csvwerte straight into the buffer. JSON values
 * gather in an ordered object keyed by column name, which zeileEnde dumps as one line. The
 * constructor writes the header or '[', and abschliessen closes the array and flushes. After a
 * failed write m_ok stays false and later buffer contents are dropped.
 */
#include "daten/Tabelle.h"

#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <nlohmann/json.hpp>

#include <cstring>

namespace quasaron {

namespace {

constexpr std::size_t kPuffer = std::size_t{1} << 20;

} // namespace

struct Tabelle::Json {
    // ordered_json keeps the keys in insertion order, so the keys of each object follow the column
    // order.
    nlohmann::ordered_json zeile = nlohmann::ordered_json::object();
};

std::optional<Tabellenformat> TabellenformatLesen(std::string_view name) {
    if (name == "csv") return Tabellenformat::Csv;
    if (name == "json") return Tabellenformat::Json;
    return std::nullopt;
}

Tabelle::Tabelle(Ausgabe& ausgabe, Tabellenformat format, char trennzeichen, std::vector<std::string> spalten)
    : m_ausgabe(ausgabe), m_format(format), m_csv(trennzeichen), m_spalten(std::move(spalten)),
      m_puffer(kPuffer) {
    if (m_format == Tabellenformat::Json) {
        m_json = std::make_unique<Json>();
        anfuegen("[");
        return;
    }
    // The column names go through wert as item texts, so the header is quoted by the same rules as
    // the values. m_spalte is reset afterwards so the first data row starts at column 0.
    for (const std::string& s : m_spalten) {
        Feldwert name;
        name.art = Feldwert::Art::Eintrag;
        name.text = s;
        wert(name);
    }
    anfuegen("\r\n");
    m_spalte = 0;
}

Tabelle::~Tabelle() = default;

char* Tabelle::platzSchaffen(std::size_t n) {
    // Flushes first, and grows only for a single row larger than the whole buffer; the returned
    // room always starts at the buffer's beginning.
    leeren();
    if (n > m_puffer.size()) m_puffer.resize(n);
    return m_puffer.data();
}

void Tabelle::anfuegen(std::string_view text) {
    char* z = csvZeile(text.size());
    std::memcpy(z, text.data(), text.size());
    m_laenge += text.size();
}

void Tabelle::zahl(std::int64_t wert) {
    Feldwert w;
    w.zahl = wert;
    this->wert(w);
}

void Tabelle::wert(const Feldwert& w) {
    if (m_format == Tabellenformat::Json) {
        // at() throws when a row holds more values than there are columns.
        auto& ziel = m_json->zeile[m_spalten.at(m_spalte++)];
        switch (w.art) {
        case Feldwert::Art::Zahl:
            ziel = w.zahl;
            break;
        case Feldwert::Art::Real:
            // Reals go out rounded to the four decimals their text shows, so JSON and CSV agree.
            ziel = RealGerundet(w.real);
            break;
        case Feldwert::Art::Satztext:
            ziel = Windows1252NachUtf8(w.text);
            break;
        case Feldwert::Art::Eintrag:
            ziel = std::string(w.text);
            break;
        }
        return;
    }
    // The reserved room is one separator byte plus the most bytes the value can take. m_csv.wert
    // returns the end of what it wrote, and csvZeileEnde sets the length from it.
    char* z = csvZeile(1 + Csvwerte::wertBytes(w));
    if (m_spalte++ > 0) *z++ = m_csv.trenner();
    csvZeileEnde(m_csv.wert(z, w));
}

void Tabelle::zeileEnde() {
    if (m_format == Tabellenformat::Json) {
        // Each object stands on its own line: "[" then "\n{…}", then ",\n{…}" for every later row.
        anfuegen(m_ersteZeile ? "\n" : ",\n");
        // Compact dump; invalid UTF-8 is replaced instead of throwing.
        anfuegen(m_json->zeile.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        m_json->zeile = nlohmann::ordered_json::object();
    } else {
        anfuegen("\r\n");
    }
    m_ersteZeile = false;
    m_spalte = 0;
}

void Tabelle::leeren() {
    // After a failure the bytes are discarded but the length is still reset, so filling goes on
    // without the buffer growing.
    if (m_ok && m_laenge > 0) m_ok = m_ausgabe.schreiben(std::string_view(m_puffer.data(), m_laenge));
    m_laenge = 0;
}

Datenergebnis<void> Tabelle::abschliessen() {
    // Without rows the output is "[]\n"; otherwise the array closes on its own line.
    if (m_format == Tabellenformat::Json) anfuegen(m_ersteZeile ? "]\n" : "\n]\n");
    leeren();
    return m_ausgabe.abschliessen();
}

} // namespace quasaron
