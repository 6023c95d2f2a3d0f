#include "checker/Textpruefungen.h"

#include "store/Windows1252.h"

#include "checker/Befehlszeile.h"

namespace quasaron {

namespace {

bool Ausgenommen(std::string_view code) {
    for (std::string_view c : kOhneGrossschreibung)
        if (code == c) return true;
    return false;
}

} // namespace

std::int64_t Grossschreibung(std::vector<std::string>& zeilen) {
    std::int64_t anzahl = 0;
    for (std::string& z : zeilen) {
        for (std::size_t i = 0; i < z.size(); ++i) {
            // The code is upper-cased first, so the exemption sees it in capitals.
            if (i == 3 && Ausgenommen(std::string_view(z).substr(0, 3))) break;
            const unsigned char c = static_cast<unsigned char>(z[i]);
            const unsigned char gross = Grossbuchstabe(c);
            if (gross != c) {
                z[i] = static_cast<char>(gross);
                ++anzahl;
            }
        }
    }
    return anzahl;
}

std::int64_t LeerzeichenEntfernen(std::vector<std::string>& zeilen) {
    std::int64_t anzahl = 0;
    std::string neu;
    for (std::string& z : zeilen) {
        if (z.find(' ') == std::string::npos) continue;
        neu.clear();
        neu.reserve(z.size());
        std::size_t j = 0;
        while (j < z.size()) {
            const bool letztes = j + 1 == z.size();
            if (z[j] == ' ' && (letztes || z[j + 1] == ' ' || z[j + 1] == '\r')) {
                ++anzahl;
                // The next character moves into this position and is passed over.
                if (!letztes) neu += z[j + 1];
                j += 2;
            } else {
                neu += z[j];
                ++j;
            }
        }
        z.swap(neu);
    }
    return anzahl;
}

Mehrfachergebnis Mehrfachbefehle(const std::vector<std::string>& zeilen, const Groessengrenze& grenze) {
    Mehrfachergebnis e;
    e.zeilen.reserve(zeilen.size());
    // The limits bound the growth: a file that is large already keeps its size.
    std::size_t bytes = 0, maxBytes = grenze.bytes;
    for (const std::string& z : zeilen)
        bytes += z.size() + 2;
    if (bytes > maxBytes) maxBytes = bytes;
    const std::size_t maxZeilen = zeilen.size() > grenze.zeilen ? zeilen.size() : grenze.zeilen;
    bytes = 0;
    const auto schreiben = [&](std::string_view z, std::int64_t mal) {
        if (mal <= 0) return true;
        const std::size_t n = static_cast<std::size_t>(mal);
        if (n > maxZeilen - e.zeilen.size() || n > (maxBytes - bytes) / (z.size() + 2)) return false;
        for (std::size_t i = 0; i < n; ++i)
            e.zeilen.emplace_back(z);
        bytes += n * (z.size() + 2);
        return true;
    };

    for (const std::string& z : zeilen) {
        std::string s = z + ",#ENDE#";
        if (s.size() > 255) s.resize(255);
        const Parameterfelder felder(std::move(s));
        bool erledigt = false;
        // Fields behind the last one are empty: neither a marker nor the end mark, up to k = 999.
        for (int k = 1; k <= felder.anzahl() && k <= 999; ++k) {
            const std::string_view feld = felder.feld(k);
            if (!feld.empty() && feld[0] == '*') {
                e.markiert.push_back(z);
                const int mal = NumerischerWert(feld.substr(1)).wert;
                // The first "*" of the line lies in this field or before it; the
                // separator in front of it goes as well.
                const std::size_t stern = z.find('*');
                const std::string_view gekuerzt = std::string_view(z).substr(0, stern >= 1 ? stern - 1 : 0);
                if (!schreiben(gekuerzt, mal)) {
                    e.zuGross = true;
                    return e;
                }
                erledigt = true;
                break;
            }
            if (feld.find("#ENDE#") != std::string_view::npos) break;
        }
        if (!erledigt && !schreiben(z, 1)) {
            e.zuGross = true;
            return e;
        }
    }
    return e;
}

std::vector<std::string_view> UnbekannteBefehle(const std::vector<std::string>& zeilen,
                                                const Syntaxtabelle& tabelle) {
    std::vector<std::string_view> unbekannt;
    for (const std::string& z : zeilen)
        if (!tabelle.bekannt(z)) unbekannt.push_back(Pruefzeile(z));
    return unbekannt;
}

} // namespace quasaron
