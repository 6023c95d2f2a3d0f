// quasaron-zugpruefung: the turn-file check of the window, from the command line.
// Exit status 0: nothing found; 1: faults found; 2: the check could not run.

#include "app/Programmzustand.h"
#include "checker/Zugdateipruefung.h"
#include "checker/Zugjournal.h"
#include "store/Datei.h"
#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#ifdef _WIN32
#include <windows.h>
#endif

namespace {

using namespace quasaron;

constexpr int kNichtsGefunden = 0;
constexpr int kFehlerGefunden = 1;
constexpr int kNichtMoeglich = 2;

constexpr const char* kAufruf =
    "Aufruf: quasaron-zugpruefung [--einstellungen VERZEICHNIS] [--spielversion N]\n"
    "                             ZUGDATEI\n"
    "        quasaron-zugpruefung --version | --help\n";

// At most 79 columns a line.
constexpr const char* kHilfe =
    "Prüft eine Zugdatei wie \"Zugdatei prüfen\" im Programm: Kleinbuchstaben,\n"
    "überzählige Leerzeichen und Mehrfachbefehle werden in der Zugdatei selbst\n"
    "berichtigt, unbekannte Befehle aufgelistet, die Parameter gegen die Spieldaten\n"
    "der Version geprüft und Wiederholungen und Mengen kontrolliert. Ausgegeben\n"
    "werden genau die Zeilen, die das Fenster für einen Lauf zeigt.\n"
    "\n"
    "  --einstellungen VERZEICHNIS\n"
    "                   Einstellungsverzeichnis mit QuasaronDB.INI und SYNTAX.DEF\n"
    "                   (Vorgabe: SETTINGS neben dem Programm, wenn dessen Ordner\n"
    "                   beschreibbar ist, sonst der Datenordner des Benutzers)\n"
    "  --spielversion N die N-te Version der Versionsliste (ab 1); ohne Angabe die\n"
    "                   einzige, wenn nur eine eingetragen ist\n"
    "  --version        gibt die Programmversion aus\n"
    "  --help           diese Hilfe\n"
    "\n"
    "Rückgabewert: 0 nichts gefunden, 1 Fehler in der Zugdatei gefunden,\n"
    "2 Prüfung nicht möglich (Aufruf, Datei fehlt, Version fehlt oder ist von einer\n"
    "anderen Programmversion); der Grund steht dann in der Fehlerausgabe.\n";

int Abbruch(const std::string& grund) {
    std::cerr << "quasaron-zugpruefung: " << grund << "\n";
    return kNichtMoeglich;
}

int Aufruffehler(const std::string& grund) {
    std::cerr << "quasaron-zugpruefung: " << grund << "\n" << kAufruf << "Mehr mit --help.\n";
    return kNichtMoeglich;
}

std::string Programmdatei(const char* argv0) {
#ifdef _WIN32
    char puffer[MAX_PATH];
    const DWORD n = GetModuleFileNameA(nullptr, puffer, MAX_PATH);
    if (n > 0 && n < MAX_PATH) return std::string(puffer, n);
#else
    std::error_code ec;
    const auto p = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) return p.string();
#endif
    std::error_code ec2;
    const auto absolut = std::filesystem::absolute(argv0, ec2);
    return ec2 ? std::string(argv0) : absolut.string();
}

std::string Versionsliste(const std::vector<TVersionSatz>& liste) {
    std::string text;
    for (std::size_t i = 0; i < liste.size(); ++i)
        text += "  " + ZahlText(static_cast<std::int64_t>(i + 1)) + ": " +
                Windows1252NachUtf8(Versionsregister::listenZeile(liste[i])) + "\n";
    return text;
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::string> einstellungen;
    std::optional<std::string> versionText;
    std::vector<std::string> dateien;
    bool versionAusgeben = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--help" || a == "-h") {
            std::cout << kAufruf << "\n" << kHilfe;
            return kNichtsGefunden;
        }
        if (a == "--version") {
            versionAusgeben = true;
        } else if (a.starts_with("--version=")) {
            return Aufruffehler(
                "--version nimmt keinen Wert; die Version der Versionsliste wählt --spielversion N.");
        } else if (a == "--einstellungen" || a == "--spielversion") {
            if (i + 1 >= argc) return Aufruffehler(std::string(a) + " braucht einen Wert.");
            (a == "--einstellungen" ? einstellungen : versionText) = argv[++i];
        } else if (a.starts_with("--einstellungen=")) {
            einstellungen = std::string(a.substr(16));
        } else if (a.starts_with("--spielversion=")) {
            versionText = std::string(a.substr(15));
        } else if (a == "--") {
            for (++i; i < argc; ++i)
                dateien.emplace_back(argv[i]);
        } else if (a.size() > 1 && a[0] == '-') {
            return Aufruffehler("Unbekannte Option " + std::string(a) + ".");
        } else {
            dateien.emplace_back(a);
        }
    }
    if (versionAusgeben) {
        // Alone only: a call written for the old "--version N" must not pass for a check.
        if (argc != 2)
            return Aufruffehler(
                "--version steht allein; die Version der Versionsliste wählt --spielversion N.");
        std::cout << Programmzustand::programmVersion() << "\n";
        return kNichtsGefunden;
    }
    if (dateien.size() != 1)
        return Aufruffehler(dateien.empty() ? "Keine Zugdatei angegeben." : "Nur eine Zugdatei.");
    const std::string& zugdatei = dateien.front();

    // The check reads the settings; it does not create a settings directory.
    Programmzustand zustand(Programmdatei(argc > 0 ? argv[0] : "quasaron-zugpruefung"),
                            Programmzustand::Einstellungen::NichtAnlegen,
                            Programmzustand::standardBenutzerDaten());
    if (einstellungen) {
        std::string d = *einstellungen;
        if (d.empty() || (d.back() != kTrenner && d.back() != '/')) d += kTrenner;
        zustand.EinstellungsVerzeichnis = d;
    }

    // A check killed while it rewrote a turn file in place left its journal: the file first.
    if (const auto bericht = ZugjournalWiederherstellen(zustand.EinstellungsVerzeichnis)) {
        std::string text = bericht->text();
        std::replace(text.begin(), text.end(), '\r', '\n');
        std::cerr << "quasaron-zugpruefung: " << text << "\n";
    }

    const Versionsregister register_ = zustand.versionsregister();
    const std::vector<TVersionSatz> liste = register_.liste();
    if (liste.empty()) return Abbruch("Keine Version eingetragen in " + register_.pfad() + ".");
    std::size_t nummer = 1;
    if (versionText) {
        const Zahl z = ZahlLesen(*versionText);
        if (!z.gueltig || z.wert < 1 || static_cast<std::size_t>(z.wert) > liste.size())
            return Abbruch("Eine Version " + *versionText + " gibt es nicht. Eingetragen sind:\n" +
                           Versionsliste(liste));
        nummer = static_cast<std::size_t>(z.wert);
    } else if (liste.size() > 1) {
        return Abbruch("Es sind mehrere Versionen eingetragen; wählen Sie eine mit --spielversion N:\n" +
                       Versionsliste(liste));
    }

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
    if (!spieldaten || spieldaten->size() < sizeof(TSpieldaten))
        return Abbruch("Die Spieldaten " + spieldatenPfad + " können nicht gelesen werden.");
    std::memcpy(&zustand.AktSpieldaten, spieldaten->data(), sizeof(TSpieldaten));

    const auto zug = ZugdateiLesen(zugdatei);
    if (!zug) return Abbruch(zug.fehler().meldung());
    if (!zug.wert()) return Abbruch("Die Zugdatei " + zugdatei + " kann nicht gelesen werden.");

    // Each line goes out as it is found: the findings are not kept.
    std::string zeile;
    const Laufergebnis ergebnis =
        ZugdateiPruefen(zugdatei, zustand.EinstellungsVerzeichnis, zustand.daten(), zustand.AktVersion,
                        zustand.AktSpieldaten, [&zeile](const Befund& b) {
                            zeile = Windows1252NachUtf8(MemoZeile(b));
                            zeile += '\n';
                            std::fwrite(zeile.data(), 1, zeile.size(), stdout);
                        });
    std::fflush(stdout);
    if (ergebnis.fehler) return Abbruch(ergebnis.fehler->meldung());
    return ergebnis.fehlerGefunden() ? kFehlerGefunden : kNichtsGefunden;
}
