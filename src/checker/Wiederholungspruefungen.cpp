#include "checker/Wiederholungspruefungen.h"

#include "checker/Befehlszeile.h"

#include <string>
#include <unordered_map>

namespace quasaron {

namespace {

Befunde Kopf(Befund::Art art, std::string_view code = {}) {
    Befunde b(2);
    b[1].art = art;
    b[1].code = std::string(code);
    return b;
}

Befund MitZeile(Befund::Art art, std::string_view zeile) {
    Befund b;
    b.art = art;
    b.zeile = std::string(zeile);
    return b;
}

// The key of a line; a field never holds a comma, so the comma separates the fields.
std::string Schluessel(std::string_view zeile, const Wiederholungsart& art) {
    if (art.feld > 0) return std::string(ParameterFeld(zeile, art.feld));
    std::string s(ParameterFeld(zeile, 1));
    s += ',';
    s += ParameterFeld(zeile, 2);
    s += ',';
    s += ParameterFeld(zeile, 3);
    return s;
}

} // namespace

Befunde WiederholungPruefen(const Pruefzeilen& zeilen, const Wiederholungsart& art) {
    Befunde befunde = Kopf(Befund::Art::WiederholungKopf, art.code);
    // One pass counts every key, the second reports each line of a repeated key.
    std::unordered_map<std::string, int> anzahl;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == art.code) ++anzahl[Schluessel(z, art)];
    for (std::string_view z : zeilen) {
        if (Befehlscode(z) != art.code || anzahl[Schluessel(z, art)] < 2) continue;
        Befund b;
        b.art = art.befund;
        b.code = std::string(art.code);
        if (art.feld > 0) {
            b.schluessel[0] = std::string(ParameterFeld(z, art.feld));
        } else {
            for (int i = 0; i < 3; ++i)
                b.schluessel[i] = std::string(ParameterFeld(z, i + 1));
        }
        befunde.push_back(std::move(b));
    }
    return befunde;
}

Befunde PruefeBefehlsanzahl(const Pruefzeilen& zeilen, std::string_view code, int maximum) {
    Befunde befunde = Kopf(Befund::Art::WiederholungKopf, code);
    std::int64_t anzahl = 0;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == code) ++anzahl;
    if (anzahl > maximum) {
        Befund b;
        b.art = Befund::Art::AnzahlUeberschritten;
        b.code = std::string(code);
        b.maximum = maximum;
        b.anzahl = anzahl;
        befunde.push_back(std::move(b));
    }
    return befunde;
}

Befunde RfwKonflikte(const Pruefzeilen& zeilen) {
    Befunde befunde = Kopf(Befund::Art::WiederholungKopf, "RFW");
    // How many RFW lines name each fleet in their field 1.
    std::unordered_map<std::string_view, int> rfw;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == "RFW") ++rfw[ParameterFeld(z, 1)];
    const auto zaehlen = [&](std::string_view flotte) {
        const auto it = rfw.find(flotte);
        return it == rfw.end() ? 0 : it->second;
    };
    for (std::string_view z : zeilen) {
        const std::string_view code = Befehlscode(z);
        int treffer = 0;
        if (code == "LFZ" || code == "SFA") {
            const std::string_view f1 = ParameterFeld(z, 1), f2 = ParameterFeld(z, 2);
            // An RFW line counts once even when it matches both fields.
            treffer = zaehlen(f1) + (f2 != f1 ? zaehlen(f2) : 0);
        } else if (code == "HYS" || code == "HYF" || code == "LFG" || code == "URS") {
            treffer = zaehlen(ParameterFeld(z, 1));
        }
        for (int i = 0; i < treffer; ++i)
            befunde.push_back(MitZeile(Befund::Art::RfwKonflikt, z));
    }
    return befunde;
}

Befunde UcsSumme(const Pruefzeilen& zeilen) {
    Befunde befunde = Kopf(Befund::Art::UcsKopf);
    std::int64_t summe = 0;
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == "UCS") summe += NumerischerWert(ParameterFeld(z, 1)).wert;
    if (summe > 25000) {
        for (std::string_view z : zeilen)
            if (Befehlscode(z) == "UCS") befunde.push_back(MitZeile(Befund::Art::UcsZuViel, z));
    }
    return befunde;
}

Befunde TrsMenge(const Pruefzeilen& zeilen) {
    Befunde befunde = Kopf(Befund::Art::TrsKopf);
    for (std::string_view z : zeilen)
        if (Befehlscode(z) == "TRS" && NumerischerWert(ParameterFeld(z, 2)).wert > 3000)
            befunde.push_back(MitZeile(Befund::Art::TrsZuViel, z));
    return befunde;
}

} // namespace quasaron
