#include "checker/Wiederholungspruefungen.h"

#include "checker/Befehlszeile.h"

#include <functional>
#include <string>
#include <unordered_map>

namespace quasaron {

namespace {

// One check's output: its empty line and heading, then at most kBefundeJePruefung
// findings; the findings beyond are counted and reported in one line at the end.
class Pruefausgabe {
public:
    Pruefausgabe(const Befundziel& ziel, Befund::Art kopf, std::string_view code = {}) : m_ziel(ziel) {
        m_ziel(Befund{});
        Befund k;
        k.art = kopf;
        k.code = std::string(code);
        m_ziel(k);
    }
    ~Pruefausgabe() {
        if (m_weitere == 0) return;
        Befund b;
        b.art = Befund::Art::WeitereBefunde;
        b.anzahl = m_weitere;
        m_ziel(b);
    }
    Pruefausgabe(const Pruefausgabe&) = delete;
    Pruefausgabe& operator=(const Pruefausgabe&) = delete;

    // The finding, mal times over.
    void melden(const Befund& b, std::int64_t mal = 1) {
        for (; mal > 0 && m_gemeldet < kBefundeJePruefung; --mal, ++m_gemeldet)
            m_ziel(b);
        m_weitere += mal > 0 ? mal : 0;
    }
    void melden(Befund::Art art, std::string_view zeile, std::int64_t mal = 1) {
        if (mal <= 0) return;
        Befund b;
        b.art = art;
        b.zeile = std::string(zeile);
        melden(b, mal);
    }

private:
    const Befundziel& m_ziel;
    std::int64_t m_gemeldet = 0;
    std::int64_t m_weitere = 0;
};

// The key of a line: one field, or the fields 1, 2 and 3. Views into the lines, which
// outlive the check; a field never holds a comma, so the fields compare one by one.
struct Schluessel {
    std::string_view feld[3];
    bool operator==(const Schluessel&) const = default;
};

struct SchluesselHash {
    std::size_t operator()(const Schluessel& s) const {
        std::size_t h = 0;
        for (std::string_view f : s.feld)
            h = h * 1000003u ^ std::hash<std::string_view>{}(f);
        return h;
    }
};

Schluessel SchluesselVon(std::string_view zeile, const Wiederholungsart& art) {
    if (art.feld > 0) return {{ParameterFeld(zeile, art.feld), {}, {}}};
    return {{ParameterFeld(zeile, 1), ParameterFeld(zeile, 2), ParameterFeld(zeile, 3)}};
}

} // namespace

void WiederholungPruefen(const Pruefzeilen& zeilen, const Wiederholungsart& art, const Befundziel& ziel) {
    Pruefausgabe aus(ziel, Befund::Art::WiederholungKopf, art.code);
    // One pass counts every key, the second reports each line of a repeated key.
    std::unordered_map<Schluessel, int, SchluesselHash> anzahl;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == art.code) ++anzahl[SchluesselVon(z, art)];
    for (std::string_view z : zeilen) {
        if (Befehlscode(z) != art.code) continue;
        const Schluessel s = SchluesselVon(z, art);
        if (anzahl[s] < 2) continue;
        Befund b;
        b.art = art.befund;
        b.code = std::string(art.code);
        for (int i = 0; i < (art.feld > 0 ? 1 : 3); ++i)
            b.schluessel[i] = std::string(s.feld[i]);
        aus.melden(b);
    }
}

void PruefeBefehlsanzahl(const Pruefzeilen& zeilen, std::string_view code, int maximum,
                         const Befundziel& ziel) {
    Pruefausgabe aus(ziel, Befund::Art::WiederholungKopf, code);
    std::int64_t anzahl = 0;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == code) ++anzahl;
    if (anzahl > maximum) {
        Befund b;
        b.art = Befund::Art::AnzahlUeberschritten;
        b.code = std::string(code);
        b.maximum = maximum;
        b.anzahl = anzahl;
        aus.melden(b);
    }
}

void RfwKonflikte(const Pruefzeilen& zeilen, const Befundziel& ziel) {
    Pruefausgabe aus(ziel, Befund::Art::WiederholungKopf, "RFW");
    // How many RFW lines name each fleet in their field 1.
    std::unordered_map<std::string_view, std::int64_t> rfw;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == "RFW") ++rfw[ParameterFeld(z, 1)];
    const auto zaehlen = [&](std::string_view flotte) {
        const auto it = rfw.find(flotte);
        return it == rfw.end() ? std::int64_t{0} : it->second;
    };
    for (std::string_view z : zeilen) {
        const std::string_view code = Befehlscode(z);
        std::int64_t treffer = 0;
        if (code == "LFZ" || code == "SFA") {
            const std::string_view f1 = ParameterFeld(z, 1), f2 = ParameterFeld(z, 2);
            // An RFW line counts once even when it matches both fields.
            treffer = zaehlen(f1) + (f2 != f1 ? zaehlen(f2) : 0);
        } else if (code == "HYS" || code == "HYF" || code == "LFG" || code == "URS") {
            treffer = zaehlen(ParameterFeld(z, 1));
        }
        aus.melden(Befund::Art::RfwKonflikt, z, treffer);
    }
}

void UcsSumme(const Pruefzeilen& zeilen, const Befundziel& ziel) {
    Pruefausgabe aus(ziel, Befund::Art::UcsKopf);
    std::int64_t summe = 0;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == "UCS") summe += NumerischerWert(ParameterFeld(z, 1)).wert;
    if (summe > 25000) {
        for (std::string_view z : zeilen)
            if (Befehlscode(z) == "UCS") aus.melden(Befund::Art::UcsZuViel, z);
    }
}

void TrsMenge(const Pruefzeilen& zeilen, const Befundziel& ziel) {
    Pruefausgabe aus(ziel, Befund::Art::TrsKopf);
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == "TRS" && NumerischerWert(ParameterFeld(z, 2)).wert > 3000)
            aus.melden(Befund::Art::TrsZuViel, z);
}

} // namespace quasaron
