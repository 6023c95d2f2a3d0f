#include "daten/Tabelle.h"

#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstring>

namespace quasaron {

namespace {

constexpr std::size_t kPuffer = std::size_t{1} << 20;

// The UTF-8 bytes of the Windows-1252 bytes 0x80 to 0xFF: up to three, then their count.
struct Utf8Tafel {
    std::array<std::array<char, 4>, 128> zeichen{};
    Utf8Tafel() {
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char32_t u = Windows1252Zeichen(static_cast<unsigned char>(b));
            auto& z = zeichen[static_cast<std::size_t>(b - 0x80)];
            if (u >= 0x800)
                z = {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (u & 0x3F)), 3};
            else
                z = {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F)), 0, 2};
        }
    }
};
const Utf8Tafel kUtf8;

} // namespace

struct Tabelle::Json {
    nlohmann::ordered_json zeile = nlohmann::ordered_json::object();
};

std::optional<Tabellenformat> TabellenformatLesen(std::string_view name) {
    if (name == "csv") return Tabellenformat::Csv;
    if (name == "json") return Tabellenformat::Json;
    return std::nullopt;
}

Csvwerte::Csvwerte(char trennzeichen) : m_trenner(trennzeichen) {
    for (const char c : {trennzeichen, '"', '\r', '\n'})
        m_sonder[static_cast<unsigned char>(c)] = true;
}

char* Csvwerte::text(char* z, std::string_view text, bool windows1252) const {
    const bool zitieren = std::any_of(text.begin(), text.end(),
                                      [this](char c) { return m_sonder[static_cast<unsigned char>(c)]; });
    if (zitieren) *z++ = '"';
    for (const char b : text) {
        const auto c = static_cast<unsigned char>(b);
        if (c < 0x80 || !windows1252) {
            *z++ = b;
            if (b == '"') *z++ = '"'; // a quote doubled
            continue;
        }
        const auto& u = kUtf8.zeichen[c - 0x80u];
        std::memcpy(z, u.data(), 3);
        z += u[3];
    }
    if (zitieren) *z++ = '"';
    return z;
}

char* Csvwerte::wert(char* z, const Feldwert& w) const {
    switch (w.art) {
    case Feldwert::Art::Zahl:
        return zahl(z, w.zahl);
    case Feldwert::Art::Real: {
        const std::string text = RealText(w.real);
        return std::copy(text.begin(), text.end(), z);
    }
    case Feldwert::Art::Satztext:
        return text(z, w.text, true);
    case Feldwert::Art::Eintrag:
        break;
    }
    return text(z, w.text, false);
}

std::size_t Csvwerte::wertBytes(const Feldwert& w) {
    switch (w.art) {
    case Feldwert::Art::Zahl:
        return kZahlBytes;
    case Feldwert::Art::Real:
        return kRealBytes;
    case Feldwert::Art::Satztext:
    case Feldwert::Art::Eintrag:
        break;
    }
    return textBytes(w.text.size());
}

Tabelle::Tabelle(Ausgabe& ausgabe, Tabellenformat format, char trennzeichen, std::vector<std::string> spalten)
    : m_ausgabe(ausgabe), m_format(format), m_csv(trennzeichen), m_spalten(std::move(spalten)),
      m_puffer(kPuffer) {
    if (m_format == Tabellenformat::Json) {
        m_json = std::make_unique<Json>();
        anfuegen("[");
        return;
    }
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
        auto& ziel = m_json->zeile[m_spalten.at(m_spalte++)];
        switch (w.art) {
        case Feldwert::Art::Zahl:
            ziel = w.zahl;
            break;
        case Feldwert::Art::Real:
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
    char* z = csvZeile(1 + Csvwerte::wertBytes(w));
    if (m_spalte++ > 0) *z++ = m_csv.trenner();
    csvZeileEnde(m_csv.wert(z, w));
}

void Tabelle::zeileEnde() {
    if (m_format == Tabellenformat::Json) {
        anfuegen(m_ersteZeile ? "\n" : ",\n");
        anfuegen(m_json->zeile.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace));
        m_json->zeile = nlohmann::ordered_json::object();
    } else {
        anfuegen("\r\n");
    }
    m_ersteZeile = false;
    m_spalte = 0;
}

void Tabelle::leeren() {
    if (m_ok && m_laenge > 0) m_ok = m_ausgabe.schreiben(std::string_view(m_puffer.data(), m_laenge));
    m_laenge = 0;
}

Datenergebnis<void> Tabelle::abschliessen() {
    if (m_format == Tabellenformat::Json) anfuegen(m_ersteZeile ? "]\n" : "\n]\n");
    leeren();
    return m_ausgabe.abschliessen();
}

} // namespace quasaron
