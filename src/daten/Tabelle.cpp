#include "daten/Tabelle.h"

#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <nlohmann/json.hpp>

#include <charconv>

namespace quasaron {

namespace {

constexpr std::size_t kPuffer = std::size_t{1} << 20;

} // namespace

struct Tabelle::Json {
    nlohmann::ordered_json zeile = nlohmann::ordered_json::object();
};

std::optional<Tabellenformat> TabellenformatLesen(std::string_view name) {
    if (name == "csv") return Tabellenformat::Csv;
    if (name == "json") return Tabellenformat::Json;
    return std::nullopt;
}

Tabelle::Tabelle(Ausgabe& ausgabe, Tabellenformat format, char trennzeichen, std::vector<std::string> spalten)
    : m_ausgabe(ausgabe), m_format(format),
      m_trenner(trennzeichen), m_sonderzeichen{trennzeichen, '"', '\r', '\n'}, m_spalten(std::move(spalten)) {
    m_puffer.reserve(kPuffer + 4096);
    if (m_format == Tabellenformat::Json) {
        m_json = std::make_unique<Json>();
        m_puffer += "[";
        return;
    }
    for (const std::string& s : m_spalten) {
        if (m_spalte++ > 0) m_puffer += m_trenner;
        csvText(s, false);
    }
    m_spalte = 0;
    m_puffer += "\r\n";
}

Tabelle::~Tabelle() = default;

void Tabelle::spaltenEnde() {
    ++m_spalte;
}

void Tabelle::csvText(std::string_view text, bool windows1252) {
    const auto anfuegen = [&](std::string_view stueck) {
        if (windows1252)
            Utf8Anfuegen(m_puffer, stueck);
        else
            m_puffer += stueck;
    };
    if (text.find_first_of(m_sonderzeichen) == std::string_view::npos) {
        anfuegen(text);
        return;
    }
    m_puffer += '"';
    std::size_t anfang = 0;
    for (auto q = text.find('"'); q != std::string_view::npos; q = text.find('"', anfang)) {
        anfuegen(text.substr(anfang, q + 1 - anfang));
        m_puffer += '"'; // a quote doubled
        anfang = q + 1;
    }
    anfuegen(text.substr(anfang));
    m_puffer += '"';
}

void Tabelle::zahl(std::int64_t wert) {
    if (m_format == Tabellenformat::Json) {
        m_json->zeile[m_spalten.at(m_spalte)] = wert;
    } else {
        if (m_spalte > 0) m_puffer += m_trenner;
        char text[24];
        const auto [ende, fehler] = std::to_chars(text, text + sizeof text, wert);
        m_puffer.append(text, static_cast<std::size_t>(ende - text));
    }
    spaltenEnde();
}

void Tabelle::wert(const Feldwert& w) {
    if (w.art == Feldwert::Art::Zahl) {
        zahl(w.zahl);
        return;
    }
    if (m_format == Tabellenformat::Json) {
        auto& ziel = m_json->zeile[m_spalten.at(m_spalte)];
        if (w.art == Feldwert::Art::Real)
            ziel = RealGerundet(w.real);
        else if (w.art == Feldwert::Art::Satztext)
            ziel = Windows1252NachUtf8(w.text);
        else
            ziel = std::string(w.text);
    } else {
        if (m_spalte > 0) m_puffer += m_trenner;
        if (w.art == Feldwert::Art::Real)
            m_puffer += RealText(w.real);
        else
            csvText(w.text, w.art == Feldwert::Art::Satztext);
    }
    spaltenEnde();
}

void Tabelle::zeileEnde() {
    if (m_format == Tabellenformat::Json) {
        m_puffer += m_ersteZeile ? "\n" : ",\n";
        m_puffer += m_json->zeile.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
        m_json->zeile = nlohmann::ordered_json::object();
    } else {
        m_puffer += "\r\n";
    }
    m_ersteZeile = false;
    m_spalte = 0;
    leeren(false);
}

void Tabelle::leeren(bool immer) {
    if (!immer && m_puffer.size() < kPuffer) return;
    if (m_ok) m_ok = m_ausgabe.schreiben(m_puffer);
    m_puffer.clear();
}

Datenergebnis<void> Tabelle::abschliessen() {
    if (m_format == Tabellenformat::Json) m_puffer += m_ersteZeile ? "]\n" : "\n]\n";
    leeren(true);
    return m_ausgabe.abschliessen();
}

} // namespace quasaron
