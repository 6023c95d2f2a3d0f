// quasaron-daten: a version's data from the command line, without the window program:
// list the versions, export a record file, show a record, check, back up and compare.
// Each command registers its options here and runs its core unit; the options that
// choose the version are shared, before or after the command.
// Exit status 0: done, nothing found; 1: differences or problems found; 2: could not run.

#include "daten/Ausgabe.h"
#include "daten/Bestandspruefung.h"
#include "daten/Export.h"
#include "daten/Satzdatei.h"
#include "daten/Sicherung.h"
#include "daten/Vergleich.h"
#include "daten/Versionen.h"
#include "daten/Versionswahl.h"
#include "daten/Zeigen.h"
#include "kommandozeile/Aufruf.h"
#include "kommandozeile/Startort.h"
#include "store/Programmzustand.h"

#include <ctime>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quasaron;

constexpr const char* kProgramm = "quasaron-daten";

constexpr const char* kBeschreibung =
    "Liest, exportiert, prüft, sichert und vergleicht die Daten einer Version von Quasaron ohne "
    "das Fensterprogramm. Die Optionen der Versionswahl stehen vor oder hinter dem Befehl. Mehr "
    "zu einem Befehl mit quasaron-daten BEFEHL --help.";

// Appended to the footer of each command as well as the main help, so the exit statuses appear
// everywhere.
constexpr const char* kSchluss =
    "Rückgabewert: 0 erledigt, nichts gefunden; 1 Unterschiede oder Probleme gefunden; 2 nicht "
    "möglich (Aufruf, Version, Verzeichnis oder Datei fehlt oder ist nicht lesbar, Ziel nicht "
    "beschreibbar); der Grund steht dann in der Fehlerausgabe.";

// What the options of the version choice say, wherever they stand.
struct Versionsoptionen {
    // An empty optional means the option was not given; the default is worked out only in
    // angabe().
    std::optional<std::string> einstellungen;
    std::optional<std::string> spielversion;
    std::optional<std::string> verzeichnis;
    std::string programmdatei;

    // Called when a command runs, after parsing, so options given before or after the command name
    // both count. Without --einstellungen, the folder is taken from a Programmzustand built from
    // the program file.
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
    // main calls this on the top-level app and each command on its own app, all bound to the same
    // Versionsoptionen. That is why the options are accepted on either side of the command name.
    aufruf
        .wert(ort, "--einstellungen", o.einstellungen, "VERZEICHNIS",
              "Einstellungsverzeichnis mit QuasaronDB.INI (Vorgabe: SETTINGS neben dem Programm, wenn "
              "dessen Ordner beschreibbar ist, sonst der Datenordner des Benutzers)")
        ->group("Versionswahl");
    // versionen passes false, so on its own app only --einstellungen exists; the top-level
    // --spielversion and --verzeichnis can still be set, which its runner refuses.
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

// Pairs a command's parser with the work it runs; main runs the runner whose app the parser
// selected.
struct Befehl {
    CLI::App* app;
    std::function<int()> ausfuehren;
};

// The command's output, or where it goes: the reason why not.
int Ausgeben(const Aufruf& aufruf, const std::optional<std::string>& datei,
             const std::function<Datenergebnis<void>(Ausgabe&)>& schreiben) {
    // A missing file name means standard output. A failure to open the target and a failure
    // reported by the writer both become an abbruch; kErledigt only when both succeed.
    auto ausgabe = Ausgabe::oeffnen(datei);
    if (!ausgabe) return aufruf.abbruch(ausgabe.grund());
    const Datenergebnis<void> r = schreiben(*ausgabe.wert());
    if (!r) return aufruf.abbruch(r.grund());
    return kErledigt;
}

// Text the command prints whole.
int TextAusgeben(const Aufruf& aufruf, const std::string& text) {
    // Always standard output; text is captured by reference, which holds because the writer runs
    // before TextAusgeben returns.
    return Ausgeben(aufruf, std::nullopt, [&](Ausgabe& a) {
        a.schreiben(text);
        return a.abschliessen();
    });
}

void AusgabeOption(Aufruf& aufruf, CLI::App& app, std::optional<std::string>& ziel) {
    aufruf.wert(app, "--ausgabe", ziel, "DATEI",
                "schreibt in diese Datei statt auf die Standardausgabe; sie wird vollständig unter "
                "einem vorläufigen Namen geschrieben und dann umbenannt");
}

// A bad format name is a call error, reported through aufruffehler rather than abbruch.
int FormatUnbekannt(const Aufruf& aufruf, const std::string& format, const std::string& moeglich) {
    return aufruf.aufruffehler("Das Format „" + format + "“ gibt es nicht; möglich sind " + moeglich + ".");
}

Befehl Versionen(Aufruf& aufruf, Versionsoptionen& wahl) {
    CLI::App* app =
        aufruf.befehl("versionen", "die eingetragenen Versionen, nummeriert wie im Fenster "
                                   "„Version auswählen“, mit Spiel, Spieler, Volk und Verzeichnis");
    Versionswahl(aufruf, *app, wahl, false);
    struct Optionen {
        std::optional<std::string> format, ausgabe;
    };
    // Options live in a shared_ptr captured by value, so they outlive this function. aufruf and
    // wahl are captured by reference and live in main for the whole run.
    auto o = std::make_shared<Optionen>();
    aufruf.wert(*app, "--format", o->format, "FORMAT",
                "text (Vorgabe): eine Zeile je Version; json: eine Liste von Objekten");
    AusgabeOption(aufruf, *app, o->ausgabe);
    return {app, [&aufruf, &wahl, o] {
                // Choosing a version makes no sense for a list of all versions, so either option
                // is refused.
                if (wahl.spielversion || wahl.verzeichnis)
                    return aufruf.aufruffehler("„versionen“ zeigt alle Versionen; --spielversion und "
                                               "--verzeichnis gelten hier nicht.");
                const auto format = VersionenformatLesen(o->format.value_or("text"));
                // The "text" default always parses, so a failure means --format was given and
                // *o->format is set.
                if (!format) return FormatUnbekannt(aufruf, *o->format, "text und json");
                // Only the settings folder of the choice is used.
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
                // The version is chosen with its game data, so a folder whose GAMEDATA.REC cannot
                // be read is not backed up.
                const auto version = VersionWaehlen(wahl.angabe());
                if (!version) return aufruf.abbruch(version.grund());
                const std::string& verzeichnis = version.wert().verzeichnis;
                // With --ziel the given folder is used, otherwise the folder beside the version
                // folder; the current time names the backup.
                const std::string ordner = *ziel ? MitTrenner(**ziel) : Sicherung::ordnerNeben(verzeichnis);
                const auto pfad = Sicherung::anlegen(verzeichnis, ordner, std::time(nullptr));
                if (!pfad) return aufruf.abbruch(pfad.grund());
                return TextAusgeben(aufruf, pfad.wert() + "\n");
            }};
}

Befehl Export(Aufruf& aufruf, Versionsoptionen& wahl) {
    CLI::App* app = aufruf.befehl("export", "jeder Datensatz einer Satzdatei als Tabelle (CSV oder JSON)");
    app->footer("Die Tabelle hat zuerst die Schlüssel, wie das Fenster sie nennt (eine Datei je Galaxie "
                "auch die Galaxie), dann eine Spalte je Feld; eine Zeile je Kombination der Schlüssel, "
                "bei MUELL<g>.REC je Rasterfeld x, y, bei WR_MINE<g>.REC je Eintrag. Zahlen dezimal, "
                "Kommazahlen mit vier Stellen und Punkt, Texte ohne Leerzeichen am Rand, Listen mit dem "
                "Text ihres Eintrags, Kästchen als 1 oder 0.\n\n" +
                std::string(kSchluss));
    Versionswahl(aufruf, *app, wahl, true);
    struct Optionen {
        std::vector<std::string> datei;
        std::optional<std::string> format, trennzeichen, ausgabe;
        bool roh = false;
    };
    auto o = std::make_shared<Optionen>();
    aufruf.argumente(*app, "DATEI", o->datei,
                     "die Satzdatei, etwa PLANET1.REC, SONST.REC, MUELL3.REC (Groß- und Kleinschreibung "
                     "gleich)",
                     "Keine Datei angegeben.");
    aufruf.wert(*app, "--format", o->format, "FORMAT",
                "csv (Vorgabe): RFC 4180, UTF-8, Kopfzeile; json: eine Liste von Objekten");
    aufruf.wert(*app, "--trennzeichen", o->trennzeichen, "ZEICHEN",
                "trennt die Spalten der CSV-Tabelle (Vorgabe: Komma; ';' für eine deutsch "
                "eingestellte Tabellenkalkulation)");
    aufruf.schalter(*app, "--roh", o->roh, "Listen mit ihrem gespeicherten Code statt dem Text des Eintrags");
    AusgabeOption(aufruf, *app, o->ausgabe);
    return {app, [&aufruf, &wahl, o] {
                // Positional words are collected into a vector, so a second file name is caught
                // here and quoted.
                if (o->datei.size() > 1)
                    return aufruf.aufruffehler("Überzählige Angabe „" + o->datei[1] + "“.");
                Exportwahl ew;
                const auto format = TabellenformatLesen(o->format.value_or("csv"));
                if (!format) return FormatUnbekannt(aufruf, *o->format, "csv und json");
                ew.format = *format;
                ew.roh = o->roh;
                if (o->trennzeichen) {
                    const std::string& t = *o->trennzeichen;
                    // The format is read first, so --trennzeichen is refused for json before the
                    // separator itself is checked.
                    if (ew.format != Tabellenformat::Csv)
                        return aufruf.aufruffehler("--trennzeichen gilt nur für --format csv.");
                    // Exactly one byte that is not a quote, CR or LF, since those would clash with
                    // CSV quoting and line ends. A character taking several UTF-8 bytes is refused
                    // too.
                    if (t.size() != 1 || t == "\"" || t == "\r" || t == "\n")
                        return aufruf.aufruffehler("Das Trennzeichen „" + t +
                                                   "“ passt nicht: Es muss ein "
                                                   "einzelnes Zeichen sein, kein Anführungszeichen.");
                    ew.trennzeichen = t.front();
                }
                // The file name is resolved before the version is chosen, so an unknown file is
                // reported without the registry being read.
                const auto beschrieben = BeschriebeneDatei(o->datei.front());
                if (!beschrieben) return aufruf.abbruch(beschrieben.grund());
                const auto version = VersionWaehlen(wahl.angabe());
                if (!version) return aufruf.abbruch(version.grund());
                return Ausgeben(aufruf, o->ausgabe, [&](Ausgabe& a) {
                    return Exportieren(version.wert().verzeichnis, version.wert().spieldaten,
                                       beschrieben.wert(), ew, a);
                });
            }};
}

Befehl Zeigen(Aufruf& aufruf, Versionsoptionen& wahl) {
    CLI::App* app = aufruf.befehl("zeigen", "ein Datensatz einer Satzdatei als Zeilen „Name: Wert“");
    app->footer("Die Schlüssel stehen in der Reihenfolge des Fensters; bei MUELL<g>.REC und "
                "WR_MINE<g>.REC darf die Galaxie fehlen. Fehlt ein Schlüssel, den nur einzelne Felder "
                "brauchen (etwa der andere Spieler bei SONST.REC), fehlen diese Felder. Galaxie 1, Sonne 2, "
                "Planet 3:\n  quasaron-daten zeigen PLANET1.REC 1 2 3\n\n" +
                std::string(kSchluss));
    Versionswahl(aufruf, *app, wahl, true);
    struct Optionen {
        std::vector<std::string> woerter;
        bool roh = false;
    };
    auto o = std::make_shared<Optionen>();
    aufruf.argumente(*app, "DATEI SCHLÜSSEL…", o->woerter, "die Satzdatei und die Schlüssel des Datensatzes",
                     "Keine Datei angegeben.");
    aufruf.schalter(*app, "--roh", o->roh, "Listen mit ihrem gespeicherten Code statt dem Text des Eintrags");
    return {app, [&aufruf, &wahl, o] {
                const auto beschrieben = BeschriebeneDatei(o->woerter.front());
                if (!beschrieben) return aufruf.abbruch(beschrieben.grund());
                const auto version = VersionWaehlen(wahl.angabe());
                if (!version) return aufruf.abbruch(version.grund());
                // The words after the file name are the keys, in the editor's order.
                const std::vector<std::string> schluessel(o->woerter.begin() + 1, o->woerter.end());
                return Ausgeben(aufruf, std::nullopt, [&](Ausgabe& a) {
                    return quasaron::Zeigen(version.wert().verzeichnis, version.wert().spieldaten,
                                            beschrieben.wert(), schluessel, o->roh, a);
                });
            }};
}

Befehl Pruefen(Aufruf& aufruf, Versionsoptionen& wahl) {
    CLI::App* app = aufruf.befehl("pruefen", "prüft die Dateien einer Version gegen ihre Spieldaten");
    app->footer("Jede Datei, die die Erstellung einer Version anlegt, muss da sein, so groß, wie die "
                "Anzahlen der Spieldaten sie machen, aus ganzen Datensätzen; WR_MINE<g>.REC aus ganzen "
                "Einträgen zu 16 Bytes; keine vorläufige Datei einer abgebrochenen Ersetzung darf "
                "übrig sein; die Spieldaten müssen lesbar und ihre Anzahlen möglich sein. Eine Zeile je "
                "Problem, mit Datei und erwarteter und tatsächlicher Größe; Rückgabewert 1, wenn es "
                "eines gibt. Geschrieben wird nichts.\n\n" +
                std::string(kSchluss));
    Versionswahl(aufruf, *app, wahl, true);
    return {app, [&aufruf, &wahl] {
                // VerzeichnisWaehlen rather than VersionWaehlen, so a version whose game data
                // cannot be read is still checked; BestandPruefen gets only the folder.
                const auto version = VerzeichnisWaehlen(wahl.angabe());
                if (!version) return aufruf.abbruch(version.grund());
                const auto probleme = BestandPruefen(version.wert().verzeichnis);
                if (!probleme) return aufruf.abbruch(probleme.grund());
                std::string text;
                for (const std::string& p : probleme.wert())
                    text += p + "\n";
                if (text.empty()) text = "Keine Probleme gefunden in " + version.wert().verzeichnis + ".\n";
                const int status = TextAusgeben(aufruf, text);
                // kGefunden is returned only when the output succeeded and there are problems; a
                // failed output keeps its own status.
                return status == kErledigt && !probleme.wert().empty() ? static_cast<int>(kGefunden) : status;
            }};
}

Befehl Vergleich(Aufruf& aufruf, Versionsoptionen& wahl) {
    CLI::App* app = aufruf.befehl("vergleich", "vergleicht eine Version Feld für Feld mit einer älteren");
    app->footer("Die Versionswahl wählt die neue Version, ALT ist das Verzeichnis der alten (Vorgabe: die "
                "neueste Sicherung, die „sichern“ angelegt hat). Eine Zeile je geändertes Feld: Datei, "
                "Schlüssel, Feld, alter Wert → neuer Wert; Bytes, die kein Feld beschreibt, gezählt je "
                "Datensatz; dann die Dateien, die nur eine Version hat, und die Dateien verschiedener "
                "Größe. Rückgabewert 0, wenn beide gleich sind, 1, wenn nicht.\n\n" +
                std::string(kSchluss));
    Versionswahl(aufruf, *app, wahl, true);
    struct Optionen {
        std::vector<std::string> alt;
        std::optional<std::string> format, ausgabe;
    };
    auto o = std::make_shared<Optionen>();
    aufruf.argumente(*app, "ALT", o->alt, "das Verzeichnis der alten Version, etwa eine Sicherung");
    aufruf.wert(*app, "--format", o->format, "FORMAT",
                "text (Vorgabe): eine Zeile je Unterschied; json: ein Objekt für Skripte");
    AusgabeOption(aufruf, *app, o->ausgabe);
    return {app, [&aufruf, &wahl, o] {
                if (o->alt.size() > 1) return aufruf.aufruffehler("Überzählige Angabe „" + o->alt[1] + "“.");
                // Reuses the text/json names of the version list for the comparison format.
                const auto format = VersionenformatLesen(o->format.value_or("text"));
                if (!format) return FormatUnbekannt(aufruf, *o->format, "text und json");
                const auto version = VersionWaehlen(wahl.angabe());
                if (!version) return aufruf.abbruch(version.grund());
                Vergleichsseite neu{version.wert().verzeichnis, version.wert().spieldaten};
                Versionsangabe altAngabe;
                // Without ALT, the newest backup of the new version is used; if there is none, the
                // reason names the backup folder and how to make one.
                if (o->alt.empty()) {
                    const auto sicherung = Sicherung::neuesteDerVersion(neu.verzeichnis);
                    if (!sicherung)
                        return aufruf.abbruch("Keine Sicherung der Version in „" +
                                              Sicherung::ordnerNeben(neu.verzeichnis) +
                                              "“; geben Sie das Verzeichnis der alten Version an oder legen "
                                              "Sie mit „quasaron-daten sichern“ eine Sicherung an.");
                    altAngabe.verzeichnis = *sicherung;
                } else {
                    altAngabe.verzeichnis = MitTrenner(o->alt.front());
                }
                // The old side has only a folder set, so it takes the direct-folder path without
                // the registry, and its own GAMEDATA.REC supplies its counts.
                const auto altVersion = VersionWaehlen(altAngabe);
                if (!altVersion) return aufruf.abbruch(altVersion.grund());
                const Vergleichsseite alt{altVersion.wert().verzeichnis, altVersion.wert().spieldaten};
                // Set inside the writer, and read only after Ausgeben returns.
                bool verschieden = false;
                const int status = Ausgeben(aufruf, o->ausgabe, [&](Ausgabe& a) -> Datenergebnis<void> {
                    const auto r = Vergleichen(alt, neu, *format == Versionenformat::Json, a);
                    if (!r) return Abbruch{r.grund()};
                    verschieden = r.wert();
                    return {};
                });
                return status == kErledigt && verschieden ? static_cast<int>(kGefunden) : status;
            }};
}

} // namespace

int main(int argc, char** argv) {
    Aufruf aufruf(kProgramm, kBeschreibung, kSchluss);
    Versionsoptionen wahl;
    // argv[0] may be missing when argc is 0; the program name is used then.
    wahl.programmdatei = LaufendeProgrammdatei(argc > 0 ? argv[0] : kProgramm);
    // The options of the version choice are also registered on the top level, so they may come
    // before the command name.
    Versionswahl(aufruf, aufruf.app(), wahl, true);
    aufruf.versionSchalter();

    // Every command is registered before parsing, so the parser knows all of them and their
    // options.
    const std::vector<Befehl> befehle = {Versionen(aufruf, wahl), Export(aufruf, wahl),
                                         Zeigen(aufruf, wahl),    Pruefen(aufruf, wahl),
                                         Sichern(aufruf, wahl),   Vergleich(aufruf, wahl)};

    // A value from auswerten ends the run with that status before any command runs.
    if (const auto ende = aufruf.auswerten(argc, argv)) return *ende;
    // The runner is found by comparing the app the parser chose with each command's app.
    for (const Befehl& b : befehle)
        if (b.app == aufruf.gewaehlt()) return b.ausfuehren();
    return aufruf.aufruffehler("Kein Befehl angegeben.");
}
