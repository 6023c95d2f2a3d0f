/*
 * Checks a version folder and returns one German line per problem. Unreadable game data gives its
 * reason as the only line. Otherwise the counts are checked first (ZaehlerZuKlein,
 * SatzzahlenFehler), and only when they pass is the state of the version files checked. The
 * findings of Versionsbestand then become sentences through Befundtext. An input/output error in
 * either check aborts the whole result with its reason.
 */
#include "daten/Bestandspruefung.h"

#include "daten/Satzdatei.h"
#include "daten/Versionswahl.h"
#include "store/TMinenSatz.h"
#include "store/Zahlen.h"
#include "versions/Versionsbestand.h"
#include "versions/Versionsergaenzung.h"

#include <algorithm>

namespace quasaron {

namespace {

// Same order as the array werte in ZaehlerZuKlein, so index i names werte[i].
constexpr const char* kZaehlernamen[7] = {"Spieleranzahl",      "Galaxieanzahl", "Sonnenanzahl",
                                          "Planetenanzahl",     "Flottenanzahl", "Satellitenanzahl",
                                          "Konstruktionsanzahl"};

std::string Bytes(std::uint64_t n) {
    // Only exactly 1 takes the singular: Bytes(1) gives "1 Byte", Bytes(0) gives "0 Bytes".
    return TausenderText(n) + (n == 1 ? " Byte" : " Bytes");
}

// Carriage returns and line feeds become spaces so that each problem stays one line; "a\r\nb"
// becomes "a  b".
std::string EineZeile(std::string text) {
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

std::string Befundtext(const Bestandsbefund& b, const std::string& verzeichnis) {
    switch (b.art) {
    case Bestandsart::Fehlt:
        // A set bisDatei means a run of missing files reported in one line, with dateien files in
        // it.
        if (!b.bisDatei.empty())
            return b.datei + " bis " + b.bisDatei + " fehlen: " + TausenderText(b.dateien) +
                   " Dateien, erwartet je " + Bytes(b.erwartet) + ".";
        return b.datei + " fehlt: erwartet " + Bytes(b.erwartet) + ".";
    case Bestandsart::KeineDatei:
        // The kind is looked up on the folder and file name joined as they stand.
        return b.datei + " ist keine gewöhnliche Datei, sondern " + KeineDateiArt(verzeichnis + b.datei) +
               ": erwartet eine Datei von " + Bytes(b.erwartet) + ".";
    case Bestandsart::Kuerzer:
        return b.datei + " ist zu kurz: " + Bytes(b.ist) + ", erwartet " + Bytes(b.erwartet) + ".";
    case Bestandsart::Laenger:
        return b.datei + " ist zu lang: " + Bytes(b.ist) + ", erwartet " + Bytes(b.erwartet) + ".";
    case Bestandsart::Angerissen:
        return b.datei + " endet mit einem angerissenen Datensatz: " + Bytes(b.rest) +
               " hinter dem letzten ganzen Datensatz zu " +
               Bytes(static_cast<std::uint64_t>(b.soll.satzgroesse)) + " (" + Bytes(b.ist) + ", erwartet " +
               Bytes(b.erwartet) + ").";
    case Bestandsart::MinenAngerissen:
        return b.datei + " ist keine ganze Zahl von Einträgen zu " + ZahlText(sizeof(TMinenSatz)) +
               " Bytes: " + Bytes(b.rest) + " hinter dem letzten Eintrag (" + Bytes(b.ist) + ").";
    case Bestandsart::TempRest:
        return b.datei + " ist eine vorläufige Datei, die eine abgebrochene Ersetzung zurückgelassen hat (" +
               Bytes(b.ist) + ").";
    }
    // Reached only for a value outside the listed kinds; the line is then just the file name.
    return b.datei;
}

// The counts below their least value, as version creation asks for them.
std::vector<std::string> ZaehlerZuKlein(const TSpieldaten& z) {
    const std::int32_t werte[7] = {z.Spieleranzahl,      z.Galaxieanzahl, z.Sonnenanzahl,
                                   z.Planetenanzahl,     z.Flottenanzahl, z.Satellitenanzahl,
                                   z.Konstruktionsanzahl};
    std::vector<std::string> zeilen;
    for (int i = 0; i < 7; ++i) {
        // The first four counts (players, galaxies, suns, planets) need at least 1, the rest at
        // least 0: Flottenanzahl -1 gives a line, 0 does not.
        const std::int32_t mindestens = i < 4 ? 1 : 0;
        if (werte[i] < mindestens)
            zeilen.push_back("GAMEDATA.REC: Die " + std::string(kZaehlernamen[i]) + " ist " +
                             ZahlText(werte[i]) + ", sie muss mindestens " + ZahlText(mindestens) + " sein.");
    }
    return zeilen;
}

} // namespace

Datenergebnis<std::vector<std::string>> BestandPruefen(const std::string& verzeichnis) {
    std::vector<std::string> zeilen;
    const auto spieldaten = SpieldatenLesen(verzeichnis);
    if (!spieldaten) {
        // The result is still a value, not an Abbruch: the reason is reported as a problem line.
        zeilen.push_back(EineZeile(spieldaten.grund()));
        return zeilen;
    }
    const TSpieldaten& z = spieldaten.wert();
    zeilen = ZaehlerZuKlein(z);
    if (auto text = SatzzahlenFehler(z)) zeilen.push_back("GAMEDATA.REC: " + EineZeile(*text));
    // Usable only when no count problem was found; the file state check depends on it.
    const bool zaehlerBrauchbar = zeilen.empty();
    if (zaehlerBrauchbar) {
        const Dateilage lage = VersionsdateienPruefen(verzeichnis, z);
        // Problems found become lines, but an input/output error ends the check with its reason.
        if (lage.fehler) return AbbruchWegen(*lage.fehler);
        if (lage.art == Dateilage::Art::Beschaedigt)
            zeilen.push_back("GAMEDATA.REC: " + EineZeile(lage.text));
    }

    // Runs even with unusable counts, since some of its findings do not depend on them.
    const Bestandsbericht bericht = Versionsbestand(z).pruefen(verzeichnis);
    if (bericht.fehler) return AbbruchWegen(*bericht.fehler);
    for (const Bestandsbefund& b : bericht.befunde) {
        // Sizes that follow from counts that are no counts say nothing.
        const bool nachZaehlern = b.art != Bestandsart::MinenAngerissen && b.art != Bestandsart::TempRest;
        // With bad counts, a Kuerzer finding is dropped while a TempRest finding is kept.
        if (zaehlerBrauchbar || !nachZaehlern) zeilen.push_back(Befundtext(b, verzeichnis));
    }
    return zeilen;
}

} // namespace quasaron
