// quasaron-zugpruefung: the turn-file check of the window, from the command line.
// Exit status 0: nothing found; 1: faults found; 2: the check could not run.

#include "store/Programmzustand.h"
#include "checker/Zugdateipruefung.h"
#include "checker/Zugjournal.h"
#include "kommandozeile/Aufruf.h"
#include "kommandozeile/Startort.h"
#include "store/Datei.h"
#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace quasaron;

// Help text; it names the command as it appears in the window.
constexpr const char* kBeschreibung =
    "Prüft eine Zugdatei wie \"Zugdatei prüfen\" im Programm: Kleinbuchstaben, "
    "überzählige Leerzeichen und Mehrfachbefehle werden in der Zugdatei selbst berichtigt, "
    "unbekannte Befehle aufgelistet, die Parameter gegen die Spieldaten der Version geprüft "
    "und Wiederholungen und Mengen kontrolliert. Ausgegeben werden genau die Zeilen, die "
    "das Fenster für einen Lauf zeigt.";

constexpr const char* kSchluss =
    "Rückgabewert: 0 nichts gefunden, 1 Fehler in der Zugdatei gefunden, 2 Prüfung nicht "
    "möglich (Aufruf, Datei fehlt, Version fehlt oder ist von einer anderen "
    "Programmversion); der Grund steht dann in der Fehlerausgabe.";

// Prints the reason on stderr and gives the exit status for "check could not run" (2).
int Abbruch(const std::string& grund) {
    std::cerr << "quasaron-zugpruefung: " << grund << "\n";
    return kNichtMoeglich;
}

// Numbered from 1, the same numbers --spielversion expects.
std::string Versionsliste(const std::vector<TVersionSatz>& liste) {
    std::string text;
    for (std::size_t i = 0; i < liste.size(); ++i)
        text += "  " + ZahlText(static_cast<std::int64_t>(i + 1)) + ": " +
                Windows1252NachUtf8(Versionsregister::listenZeile(liste[i])) + "\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    Aufruf aufruf("quasaron-zugpruefung", kBeschreibung, kSchluss);
    CLI::App& app = aufruf.app();
    std::optional<std::string> einstellungen;
    std::optional<std::string> versionText;
    std::vector<std::string> dateien;
    aufruf.wert(app, "--einstellungen", einstellungen, "VERZEICHNIS",
                "Einstellungsverzeichnis mit QuasaronDB.INI und SYNTAX.DEF (Vorgabe: SETTINGS neben "
                "dem Programm, wenn dessen Ordner beschreibbar ist, sonst der Datenordner des Benutzers)");
    aufruf.wert(app, "--spielversion", versionText, "N",
                "die N-te Version der Versionsliste (ab 1); ohne Angabe die einzige, wenn nur eine "
                "eingetragen ist");
    aufruf.versionSchalter();
    aufruf.argumente(app, "ZUGDATEI", dateien, "die Zugdatei; sie wird an Ort und Stelle berichtigt",
                     "Keine Zugdatei angegeben.");
    // auswerten returns an exit status when the run must end here (help, version, or a bad call).
    if (const auto ende = aufruf.auswerten(argc, argv)) return *ende;
    if (dateien.size() != 1) return aufruf.aufruffehler("Nur eine Zugdatei.");
    const std::string& zugdatei = dateien.front();

    // The check reads the settings; it does not create a settings directory.
    Programmzustand zustand(LaufendeProgrammdatei(argc > 0 ? argv[0] : "quasaron-zugpruefung"),
                            Programmzustand::Einstellungen::NichtAnlegen,
                            Programmzustand::standardBenutzerDaten());
    // MitTrenner, because file names are appended to this directory by plain concatenation.
    if (einstellungen) zustand.EinstellungsVerzeichnis = MitTrenner(*einstellungen);

    // A check killed while it rewrote a turn file in place left its journal: the file first.
    if (const auto bericht = ZugjournalWiederherstellen(zustand.EinstellungsVerzeichnis)) {
        std::string text = bericht->text();
        // The report separates its lines with carriage returns; the terminal gets newlines.
        std::replace(text.begin(), text.end(), '\r', '\n');
        std::cerr << "quasaron-zugpruefung: " << text << "\n";
    }

    const Versionsregister register_ = zustand.versionsregister();
    const std::vector<TVersionSatz> liste = register_.liste();
    if (liste.empty()) return Abbruch("Keine Version eingetragen in " + register_.pfad() + ".");
    // With no --spielversion, only a list of exactly one version is accepted.
    std::size_t nummer = 1;
    if (versionText) {
        const Zahl z = ZahlLesen(*versionText);
        // Example: "3" with two versions listed fails here and prints the list; "abc" fails the
        // validity test.
        if (!z.gueltig || z.wert < 1 || static_cast<std::size_t>(z.wert) > liste.size())
            return Abbruch("Eine Version " + *versionText + " gibt es nicht. Eingetragen sind:\n" +
                           Versionsliste(liste));
        nummer = static_cast<std::size_t>(z.wert);
    } else if (liste.size() > 1) {
        return Abbruch("Es sind mehrere Versionen eingetragen; wählen Sie eine mit --spielversion N:\n" +
                       Versionsliste(liste));
    }

    // The user's number starts at 1, the list index at 0.
    zustand.AktVersion = liste[nummer - 1];
    if (!zustand.versionBereit()) {
        const TVersionSatz& v = zustand.AktVersion;
        return Abbruch(
            "Prüfung nicht möglich. Die Version " + ZahlText(static_cast<std::int64_t>(nummer)) +
            " wurde von der Programmversion " + Windows1252NachUtf8(v.VersionHaupt.view()) + "." +
            Windows1252NachUtf8(v.VersionNeben.view()) + "." + Windows1252NachUtf8(v.VersionStand.view()) +
            " geschrieben, dieses Programm hat " + zustand.ProgVersionHaupt + "." + zustand.ProgVersionNeben +
            "." + zustand.ProgVersionStand + ". Bringen Sie sie zuerst im Programm auf den neuen Stand.");
    }

    const std::string spieldatenPfad =
        zustand.AktVersion.Verzeichnis.text() + Zugriffsschicht::dateiName(Datei::GAMEDATA);
    const std::optional<std::string> spieldaten = DateiInhalt(spieldatenPfad);
    // A file shorter than TSpieldaten is refused; a longer one is accepted, and only its first
    // sizeof(TSpieldaten) bytes are copied as raw bytes.
    if (!spieldaten || spieldaten->size() < sizeof(TSpieldaten))
        return Abbruch("Die Spieldaten " + spieldatenPfad + " können nicht gelesen werden.");
    std::memcpy(&zustand.AktSpieldaten, spieldaten->data(), sizeof(TSpieldaten));

    // Read here only to report a missing or oversized file as exit status 2; ZugdateiPruefen reads
    // it again for the check.
    const auto zug = ZugdateiLesen(zugdatei);
    if (!zug) return Abbruch(zug.fehler().meldung());
    if (!zug.wert()) return Abbruch("Die Zugdatei " + zugdatei + " kann nicht gelesen werden.");

    // Each line goes out as it is found: the findings are not kept.
    std::string zeile;
    // The buffer is reused for every finding; each one is converted to UTF-8 and written
    // unbuffered by the program's own logic.
    const Laufergebnis ergebnis =
        ZugdateiPruefen(zugdatei, zustand.EinstellungsVerzeichnis, zustand.daten(), zustand.AktVersion,
                        zustand.AktSpieldaten, [&zeile](const Befund& b) {
                            zeile = Windows1252NachUtf8(MemoZeile(b));
                            zeile += '\n';
                            std::fwrite(zeile.data(), 1, zeile.size(), stdout);
                        });
    // Flushed before any error on stderr, so stdout holds every line written so far.
    std::fflush(stdout);
    if (ergebnis.fehler) return Abbruch(ergebnis.fehler->meldung());
    // 1 when the run found faults, else 0.
    return ergebnis.fehlerGefunden() ? kGefunden : kErledigt;
}
