/*
 * Prints one record of a described record file as "Name: Wert" lines. Zeigen checks the game-data
 * counts, opens the file and turns the key words into numbers inside the ranges of the
 * Schluesselraum. It then collects the fields: for a file with search access by scanning entries
 * in Mine, otherwise by reading each record group whose keys are all given. Fields are gathered in
 * a map keyed by their description and printed in the order of d.felder(), after the keys that
 * were given.
 */
#include "daten/Zeigen.h"

#include "daten/Blockleser.h"
#include "daten/Feldwert.h"
#include "daten/Satzdatei.h"
#include "records/Schluesselraum.h"
#include "store/TMinenSatz.h"
#include "store/Zahlen.h"

#include <cstring>
#include <map>

namespace quasaron {

namespace {

// "Galaxie Sonne Planet", optional keys in brackets.
std::string Schluesselnamen(const Schluesselraum& raum) {
    // Names are joined with ", ", and optional ones are wrapped in brackets.
    std::string text;
    for (int k = 0; k < raum.schluesselAnzahl(); ++k) {
        const std::string name = raum.datei().schluessel()[static_cast<std::size_t>(k)].spaltenname();
        text += (k > 0 ? ", " : "") + (raum.optional(k) ? "[" + name + "]" : name);
    }
    return text;
}

// The keys given, in range; missing optional keys are 0.
Datenergebnis<Schluesselwerte> SchluesselLesen(const Schluesselraum& raum, const std::string& name,
                                               std::vector<std::string> woerter) {
    const Dateibeschreibung& d = raum.datei();
    const auto n = static_cast<std::size_t>(raum.schluesselAnzahl());
    // The galaxy of a file per galaxy is its number; it may be left out.
    if (d.jeGalaxie() && woerter.size() + 1 == n) woerter.insert(woerter.begin(), ZahlText(raum.von(0)));
    // pflicht ends as one past the last key that is not optional, so only keys after it may be
    // left out. For keys required, required, optional it is 2, and 2 or 3 words are accepted.
    std::size_t pflicht = 0;
    for (std::size_t k = 0; k < n; ++k)
        if (!raum.optional(static_cast<int>(k))) pflicht = k + 1;
    if (woerter.size() < pflicht || woerter.size() > n)
        return Abbruch{"Die Schlüssel von " + name + " sind " + Schluesselnamen(raum) +
                       " (in eckigen Klammern, "
                       "was fehlen darf); angegeben " +
                       (woerter.size() == 1 ? std::string("ist einer")
                                            : "sind " + ZahlText(static_cast<std::int64_t>(woerter.size()))) +
                       "."};
    // Keys not given stay 0. Zeigen treats every value below 1 as missing when it picks record
    // groups and when it prints keys.
    Schluesselwerte k(n, 0);
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const Schluessel& s = d.schluessel()[i];
        const Zahl z = ZahlLesen(woerter[i]);
        const int ki = static_cast<int>(i);
        if (!z.gueltig)
            return Abbruch{"„" + woerter[i] + "“ ist keine Zahl; der Schlüssel „" +
                           std::string(s.spaltenname()) + "“ von " + name + " ist eine."};
        // Ranges are inclusive. For a file per galaxy, a wrong first key gets its own message
        // naming the file's galaxy.
        if (z.wert < raum.von(ki) || z.wert > raum.bis(ki)) {
            if (d.jeGalaxie() && i == 0)
                return Abbruch{name + " ist die Datei der Galaxie " + ZahlText(raum.von(0)) +
                               "; angegeben ist " + woerter[i] + "."};
            return Abbruch{"Der Schlüssel „" + std::string(s.spaltenname()) + "“ von " + name +
                           " reicht von " + ZahlText(raum.von(ki)) + " bis " + ZahlText(raum.bis(ki)) +
                           "; angegeben ist " + woerter[i] + "."};
        }
        k[i] = z.wert;
    }
    return k;
}

void Zeile(std::string& text, const std::string& name, const Inhalt& w, bool roh) {
    text += name + ": " + FeldwertText(FeldwertVon(w, roh)) + "\n";
}

// The first entry with the keys of k, as the mine editor finds it; four zeros for none.
Datenergebnis<TMinenSatz> Mine(Lesedatei& l, const Dateibeschreibung& d, const Schluesselwerte& k) {
    // Stays all zero when the file is not open or no entry matches.
    TMinenSatz mine{};
    if (!l.datei.offen()) return mine;
    Blockleser leser(l.datei, sizeof mine);
    // Whole entries only: trailing bytes shorter than one entry are not scanned.
    const std::int64_t eintraege = l.groesse / static_cast<std::int64_t>(sizeof mine);
    for (std::int64_t r = 0; r < eintraege; ++r) {
        const std::uint8_t* p = leser.satz(r);
        if (!p) return AbbruchWegen(l.datei.fehler());
        bool passt = true;
        // Key 0 is not compared. Each other key is compared with the 4-byte value at its
        // search-key offset, and the first full match ends the scan.
        for (int i = 1; i < static_cast<int>(k.size()); ++i)
            passt =
                passt && ZahlHolen(p + d.suchschluesselOffset(i), 4, true) == k[static_cast<std::size_t>(i)];
        if (passt) {
            std::memcpy(&mine, p, sizeof mine);
            break;
        }
    }
    return mine;
}

} // namespace

Datenergebnis<void> Zeigen(const std::string& verzeichnis, const TSpieldaten& zaehler, const Beschriebene& b,
                           const std::vector<std::string>& schluessel, bool roh, Ausgabe& ausgabe) {
    const Dateibeschreibung& d = *b.beschreibung;
    const std::string name = d.dateiname(b.galaxie);
    // Checked before the Schluesselraum is built, because its ranges come from these counts.
    if (auto grund = ZaehlerUnbrauchbar(*b.beschreibung, zaehler)) return *grund;
    const Schluesselraum raum(d, b.galaxie, zaehler);
    auto datei = LesedateiOeffnen(verzeichnis, b, raum, zaehler);
    if (!datei) return Abbruch{datei.grund()};
    Lesedatei& l = datei.wert();
    const auto gelesen = SchluesselLesen(raum, name, schluessel);
    if (!gelesen) return Abbruch{gelesen.grund()};
    const Schluesselwerte& k = gelesen.wert();

    // Each record the keys select, read whole; fields in the order of the description.
    std::map<const Feldbeschreibung*, Inhalt> werte;
    // A search-access file yields one entry, decoded as record group 0.
    if (d.zugang() == Zugang::Suche) {
        const auto mine = Mine(l, d, k);
        if (!mine) return Abbruch{mine.grund()};
        for (const Feldauskunft& f :
             FelderDesSatzes(d, 0, k, reinterpret_cast<const std::uint8_t*>(&mine.wert())))
            werte.emplace(f.feld, f.inhalt);
    } else {
        std::vector<std::uint8_t> satz(d.satzgroesse());
        for (int s = 0; s < raum.saetze(); ++s) {
            const Satzwahl& w = d.saetze()[static_cast<std::size_t>(s)];
            bool fehlt = false;
            // A group is skipped when any key it needs, through braucht or its record key, is
            // below 1, that is, an optional key was left out; its fields are then not shown.
            for (int i = 0; i < raum.schluesselAnzahl(); ++i)
                fehlt = fehlt || ((w.braucht.enthaelt(i) || raum.satzSchluessel(s).enthaelt(i)) &&
                                  k[static_cast<std::size_t>(i)] < 1);
            if (fehlt) continue;
            // raum.satz gives the record index; its byte offset is that index times the record
            // size.
            const std::int64_t r = raum.satz(s, k);
            if (!l.datei.lesen(r * static_cast<std::int64_t>(satz.size()), satz.data(), satz.size()))
                return AbbruchWegen(l.datei.fehler());
            for (const Feldauskunft& f : FelderDesSatzes(d, s, k, satz.data()))
                werte.emplace(f.feld, f.inhalt);
        }
    }
    if (werte.empty())
        return Abbruch{"Zu diesen Schlüsseln zeigt " + name + " kein Feld; die Schlüssel sind " +
                       Schluesselnamen(raum) + "."};

    std::string text;
    for (std::size_t i = 0; i < k.size(); ++i)
        if (k[i] >= 1) Zeile(text, d.schluessel()[i].spaltenname(), std::int64_t{k[i]}, roh);
    for (const Feldbeschreibung& f : d.felder())
        if (const auto w = werte.find(&f); w != werte.end()) Zeile(text, f.name, w->second, roh);
    ausgabe.schreiben(text);
    // The result of finishing the output is the command's result.
    return ausgabe.abschliessen();
}

} // namespace quasaron
