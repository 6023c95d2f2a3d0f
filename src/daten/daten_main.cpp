// quasaron-daten: a version's data from the command line, without the window program.
// Each command registers its options here and runs its core unit; the options that
// choose the version are shared, before or after the command.
// Exit status 0: done, nothing found; 1: differences or problems found; 2: could not run.

#include "store/Programmzustand.h"
#include "daten/Ausgabe.h"
#include "daten/Sicherung.h"
#include "daten/Versionen.h"
#include "daten/Versionswahl.h"
#include "kommandozeile/Aufruf.h"
#include "kommandozeile/Startort.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quasaron;

constexpr const char* kProgramm = "quasaron-daten";

constexpr const char* kBeschreibung =
    "Liest und sichert die Daten einer Version von Quasaron ohne das Fensterprogramm. Die "
    "Optionen der Versionswahl stehen vor oder hinter dem Befehl. Mehr zu einem Befehl mit "
    "quasaron-daten BEFEHL --help.";

constexpr const char* kSchluss =
    "Rückgabewert: 0 erledigt, nichts gefunden; 1 Unterschiede oder Probleme gefunden; 2 nicht "
    "möglich (Aufruf, Version, Verzeichnis oder Datei fehlt oder ist nicht lesbar, Ziel nicht "
    "beschreibbar); der Grund steht dann in der Fehlerausgabe.";

// What the options of the version choice say, wherever they stand.
struct Versionsoptionen {
    std::optional<std::string> einstellungen;
    std::optional<std::string> spielversion;
    std::optional<std::string> verzeichnis;
    std::string programmdatei;

    Versionsangabe angabe() const {
        Versionsangabe a;
        a.einstellungsVerzeichnis =
            einstellungen ? MitTrenner(*einstellungen)
                          : Programmzustand(programmdatei, Programmzustand::Einstellungen::NichtAnlegen,
                                            Programmzustand::standardBenutzerDaten())
                                .EinstellungsVerzeichnis;
        a.spielversion = spielversion;
        if (verzeichnis) a.verzeichnis = MitTrenner(*verzeichnis);
        return a;
    }
};

// Adds the options of the version choice; mitVersion: also those that choose one.
void Versionswahl(Aufruf& aufruf, CLI::App& ort, Versionsoptionen& o, bool mitVersion) {
    aufruf
        .wert(ort, "--einstellungen", o.einstellungen, "VERZEICHNIS",
              "Einstellungsverzeichnis mit QuasaronDB.INI (Vorgabe: SETTINGS neben dem Programm, wenn "
              "dessen Ordner beschreibbar ist, sonst der Datenordner des Benutzers)")
        ->group("Versionswahl");
    if (!mitVersion) return;
    aufruf
        .wert(ort, "--spielversion", o.spielversion, "N",
              "die N-te Version der Versionsliste (ab 1, wie „versionen“ zählt); ohne Angabe die "
              "einzige, wenn nur eine eingetragen ist")
        ->group("Versionswahl");
    aufruf
        .wert(ort, "--verzeichnis", o.verzeichnis, "VERZEICHNIS",
              "ein Versionsverzeichnis direkt, etwa eine Sicherung oder eine Kopie; die Spieldaten "
              "kommen aus seiner GAMEDATA.REC")
        ->group("Versionswahl");
}

struct Befehl {
    CLI::App* app;
    std::function<int()> ausfuehren;
};

// The command's output, or where it goes: the reason why not.
int Ausgeben(const Aufruf& aufruf, const std::optional<std::string>& datei,
             const std::function<Datenergebnis<void>(Ausgabe&)>& schreiben) {
    auto ausgabe = Ausgabe::oeffnen(datei);
    if (!ausgabe) return aufruf.abbruch(ausgabe.grund());
    const Datenergebnis<void> r = schreiben(*ausgabe.wert());
    if (!r) return aufruf.abbruch(r.grund());
    return kErledigt;
}

Befehl Versionen(Aufruf& aufruf, Versionsoptionen& wahl) {
    CLI::App* app =
        aufruf.befehl("versionen", "die eingetragenen Versionen, nummeriert wie im Fenster "
                                   "„Version auswählen“, mit Spiel, Spieler, Volk und Verzeichnis");
    Versionswahl(aufruf, *app, wahl, false);
    struct Optionen {
        std::optional<std::string> format, ausgabe;
    };
    auto o = std::make_shared<Optionen>();
    aufruf.wert(*app, "--format", o->format, "FORMAT",
                "text (Vorgabe): eine Zeile je Version; json: eine Liste von Objekten");
    aufruf.wert(*app, "--ausgabe", o->ausgabe, "DATEI",
                "schreibt in diese Datei statt auf die Standardausgabe; sie wird vollständig unter "
                "einem vorläufigen Namen geschrieben und dann umbenannt");
    return {app, [&aufruf, &wahl, o] {
                if (wahl.spielversion || wahl.verzeichnis)
                    return aufruf.aufruffehler("„versionen“ zeigt alle Versionen; --spielversion und "
                                               "--verzeichnis gelten hier nicht.");
                const auto format = VersionenformatLesen(o->format.value_or("text"));
                if (!format)
                    return aufruf.aufruffehler("Das Format „" + *o->format +
                                               "“ gibt es nicht; möglich sind "
                                               "text und json.");
                const auto versionen = EingetrageneVersionen(wahl.angabe().einstellungsVerzeichnis);
                if (!versionen) return aufruf.abbruch(versionen.grund());
                return Ausgeben(aufruf, o->ausgabe,
                                [&](Ausgabe& a) { return VersionenAusgeben(versionen.wert(), *format, a); });
            }};
}

Befehl Sichern(Aufruf& aufruf, Versionsoptionen& wahl) {
    CLI::App* app =
        aufruf.befehl("sichern", "kopiert das Versionsverzeichnis in eine neue Sicherung und gibt "
                                 "ihren Pfad aus");
    app->footer("Die Sicherung heißt nach Datum und Uhrzeit JJJJ-MM-TT_hh-mm-ss (eine zweite derselben "
                "Sekunde bekommt _2 angehängt) und liegt im Ordner VERSIONSVERZEICHNIS.sicherung neben "
                "dem Versionsverzeichnis, mit --ziel in dem angegebenen Ordner. Sie entsteht unter dem "
                "Namen mit der Endung .tmp und wird erst umbenannt, wenn alles kopiert ist; ein Ordner mit "
                "dieser Endung ist eine abgebrochene Sicherung und kann gelöscht werden.\n\n" +
                std::string(kSchluss));
    Versionswahl(aufruf, *app, wahl, true);
    auto ziel = std::make_shared<std::optional<std::string>>();
    aufruf.wert(*app, "--ziel", *ziel, "VERZEICHNIS", "legt die Sicherung in diesem Ordner an");
    return {app, [&aufruf, &wahl, ziel] {
                const auto version = VersionWaehlen(wahl.angabe());
                if (!version) return aufruf.abbruch(version.grund());
                const std::string& verzeichnis = version.wert().verzeichnis;
                const std::string ordner = *ziel ? MitTrenner(**ziel) : Sicherung::ordnerNeben(verzeichnis);
                const auto pfad = Sicherung::anlegen(verzeichnis, ordner, std::time(nullptr));
                if (!pfad) return aufruf.abbruch(pfad.grund());
                return Ausgeben(aufruf, std::nullopt, [&](Ausgabe& a) {
                    a.schreiben(pfad.wert() + "\n");
                    return a.abschliessen();
                });
            }};
}

} // namespace

int main(int argc, char** argv) {
    Aufruf aufruf(kProgramm, kBeschreibung, kSchluss);
    Versionsoptionen wahl;
    wahl.programmdatei = LaufendeProgrammdatei(argc > 0 ? argv[0] : kProgramm);
    Versionswahl(aufruf, aufruf.app(), wahl, true);
    aufruf.versionSchalter();

    const std::vector<Befehl> befehle = {Versionen(aufruf, wahl), Sichern(aufruf, wahl)};

    if (const auto ende = aufruf.auswerten(argc, argv)) return *ende;
    for (const Befehl& b : befehle)
        if (b.app == aufruf.gewaehlt()) return b.ausfuehren();
    return aufruf.aufruffehler("Kein Befehl angegeben.");
}
