/*
 * Writes vergleich's findings through an Ausgabe as they arrive, either as text lines or as one
 * JSON object streamed in pieces. The constructor opens the output with the two folders, and in
 * JSON also the start of the aenderungen array. After that, feld, ohneBeschreibung and
 * nichtVerglichen each append one change through aenderung. abschliessen then closes the array,
 * adds the side-only and size lists and ends the Ausgabe. m_unterschiede picks the separator
 * before each JSON change and decides whether "Keine Unterschiede." is printed; m_ok stops all
 * writing after the first failed write.
 */
#include "daten/Vergleichsausgabe.h"

#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <nlohmann/json.hpp>

namespace quasaron {

namespace {

using Json = nlohmann::ordered_json;

// Width -1 gives compact one-line JSON, and ensure_ascii false keeps non-ASCII characters as
// UTF-8. The replace handler puts U+FFFD where bytes are not valid UTF-8 instead of throwing.
std::string JsonText(const Json& j) {
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Zahl and Real become JSON numbers; a Real that is not genau is rounded through RealGerundet
// first. Satztext is record text converted from Windows-1252, while Eintrag falls through to its
// text unconverted.
Json JsonWert(const Feldwert& w) {
    switch (w.art) {
    case Feldwert::Art::Zahl:
        return w.zahl;
    case Feldwert::Art::Real:
        return w.genau ? w.real : RealGerundet(w.real);
    case Feldwert::Art::Satztext:
        return Windows1252NachUtf8(w.text);
    case Feldwert::Art::Eintrag:
        break;
    }
    return std::string(w.text);
}

// A record's text quoted, so that an empty one shows.
std::string Anzeige(const Feldwert& w) {
    const std::string text = FeldwertText(w);
    return w.art == Feldwert::Art::Satztext ? "„" + text + "“" : text;
}

// Example: "PLANET1.REC" with keys Galaxie 1 and Sonne 2 gives "PLANET1.REC Galaxie 1, Sonne 2: ";
// with no keys it is just "PLANET1.REC: ".
std::string Ort(const std::string& datei, const Schluesselangabe& schluessel) {
    std::string text = datei;
    for (std::size_t i = 0; i < schluessel.size(); ++i)
        text += (i == 0 ? " " : ", ") + schluessel[i].first + " " + ZahlText(schluessel[i].second);
    return text + ": ";
}

// ordered_json keeps the keys in the file's order; a name given twice keeps only its last value.
Json Schluessel(const Schluesselangabe& schluessel) {
    Json j = Json::object();
    for (const auto& [name, wert] : schluessel)
        j[name] = wert;
    return j;
}

// Singular only for exactly 1, so 0 reads "0 Bytes".
std::string Bytes(std::uint64_t n) {
    return TausenderText(n) + (n == 1 ? " Byte" : " Bytes");
}

} // namespace

Vergleichsausgabe::Vergleichsausgabe(Ausgabe& ausgabe, bool json, const std::string& alt,
                                     const std::string& neu)
    : m_ausgabe(ausgabe), m_json(json) {
    // The JSON object is left open here, and only abschliessen closes the array and the object, so
    // every run must end with abschliessen for the JSON to be complete.
    if (m_json)
        schreiben("{\"alt\":" + JsonText(alt) + ",\"neu\":" + JsonText(neu) + ",\"aenderungen\":[");
    else
        schreiben("Alt: " + alt + "\nNeu: " + neu + "\n");
}

void Vergleichsausgabe::schreiben(const std::string& text) {
    // After one failed write every later write is skipped, and ok() then reports false.
    if (m_ok) m_ok = m_ausgabe.schreiben(text);
}

// In JSON the first change is preceded by a newline alone and each later one by a comma and
// newline, which keeps the array valid.
void Vergleichsausgabe::aenderung(const std::string& zeile, const std::string& json) {
    if (m_json)
        schreiben((m_unterschiede ? ",\n" : "\n") + json);
    else
        schreiben(zeile + "\n");
    m_unterschiede = true;
}

void Vergleichsausgabe::feld(const std::string& datei, const Schluesselangabe& schluessel,
                             const std::string& feld, const Feldwert& alt, const Feldwert& neu,
                             const std::optional<std::pair<Feldwert, Feldwert>>& gespeichert) {
    std::string zeile = Ort(datei, schluessel) + feld + ": " + Anzeige(alt);
    if (gespeichert) zeile += " (gespeichert " + FeldwertText(gespeichert->first) + ")";
    zeile += " → " + Anzeige(neu);
    if (gespeichert) zeile += " (gespeichert " + FeldwertText(gespeichert->second) + ")";
    // In text mode the JSON object is never built, and aenderung ignores the empty string it gets.
    if (!m_json) {
        aenderung(zeile, {});
        return;
    }
    Json j{{"datei", datei},
           {"schluessel", Schluessel(schluessel)},
           {"feld", feld},
           {"alt", JsonWert(alt)},
           {"neu", JsonWert(neu)}};
    if (gespeichert) {
        j["altGespeichert"] = JsonWert(gespeichert->first);
        j["neuGespeichert"] = JsonWert(gespeichert->second);
    }
    aenderung(zeile, JsonText(j));
}

void Vergleichsausgabe::ohneBeschreibung(const std::string& datei, const Schluesselangabe& schluessel,
                                         std::uint64_t bytes) {
    aenderung(Ort(datei, schluessel) + Bytes(bytes) + " ohne Beschreibung geändert",
              m_json ? JsonText(Json{{"datei", datei},
                                     {"schluessel", Schluessel(schluessel)},
                                     {"bytesOhneBeschreibung", bytes}})
                     : std::string());
}

void Vergleichsausgabe::nichtVerglichen(const std::string& datei, const std::string& grund) {
    // An empty schluessel object is written so that every change entry carries the same datei and
    // schluessel fields.
    aenderung(
        datei + ": nicht feldweise verglichen; " + grund,
        m_json ? JsonText(Json{{"datei", datei}, {"schluessel", Json::object()}, {"nichtVerglichen", grund}})
               : std::string());
}

Datenergebnis<void> Vergleichsausgabe::abschliessen(const std::vector<std::string>& nurAlt,
                                                    const std::vector<std::string>& nurNeu,
                                                    const std::vector<Groessenunterschied>& groessen) {
    if (m_json) {
        Json groesse = Json::array();
        for (const Groessenunterschied& g : groessen)
            groesse.push_back({{"datei", g.datei}, {"alt", g.alt}, {"neu", g.neu}});
        // The newline before "]" appears only when changes were written, matching the separators
        // that aenderung puts in front of each change.
        schreiben(std::string(m_unterschiede ? "\n" : "") + "],\"nurAlt\":" + JsonText(nurAlt) +
                  ",\"nurNeu\":" + JsonText(nurNeu) + ",\"groessen\":" + JsonText(groesse) + "}\n");
    } else {
        std::string text;
        for (const std::string& d : nurAlt)
            text += "Nur in der alten Version: " + d + "\n";
        for (const std::string& d : nurNeu)
            text += "Nur in der neuen Version: " + d + "\n";
        for (const Groessenunterschied& g : groessen)
            text += "Größe verschieden: " + g.datei + ": " + Bytes(g.alt) + " → " + Bytes(g.neu) + "\n";
        // "Keine Unterschiede." appears only when there were no changes, no side-only files and no
        // size differences.
        if (text.empty() && !m_unterschiede) text = "Keine Unterschiede.\n";
        schreiben(text);
    }
    // From here on, unterschiede() also counts side-only files and size differences; the result
    // returned is the Ausgabe's own abschliessen.
    m_unterschiede = m_unterschiede || !nurAlt.empty() || !nurNeu.empty() || !groessen.empty();
    return m_ausgabe.abschliessen();
}

} // namespace quasaron
