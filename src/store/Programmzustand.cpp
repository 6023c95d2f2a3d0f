/*
 * Sets up the program's folders, choosing the settings folder by a write probe, and tracks the
 * current version. The constructor creates the settings folder unless told not to and clears the
 * registry's leftover. versionSetzen and keineVersion replace AktVersion and AktSpieldaten, then
 * call the one observer. versionBereit compares the stored version components with the program's
 * own.
 */
#include "store/Programmzustand.h"

#include "store/Datei.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#if !defined(_WIN32)
#include <pwd.h>
#include <unistd.h>
#endif

namespace quasaron {

Programmzustand::Programmzustand(const std::string& programmDatei, Einstellungen e,
                                 const std::string& benutzerDaten)
    : ProgrammVerzeichnis(VerzeichnisVon(programmDatei)),
      EinstellungsVerzeichnis(ProgrammVerzeichnis + "SETTINGS" + kTrenner) {
    // An installed program, whose folder cannot be written, keeps its settings in the user's folder.
    const bool benutzer = !benutzerDaten.empty() && !beschreibbar(ProgrammVerzeichnis);
    if (benutzer) {
        EinstellungsVerzeichnis = benutzerDaten;
        // Here benutzerDaten is non-empty, so back() is valid; a path already ending in kTrenner
        // or '/' gets no second separator.
        if (EinstellungsVerzeichnis.back() != kTrenner && EinstellungsVerzeichnis.back() != '/')
            EinstellungsVerzeichnis += kTrenner;
    }
    if (e == Einstellungen::NichtAnlegen) return;
    if (benutzer) {
        // The user's data folder may be missing with its parents on a new account.
        std::error_code ec;
        // create_directories also builds missing parents; this overload reports failure through ec
        // instead of throwing, and ec is not checked.
        std::filesystem::create_directories(std::filesystem::path(EinstellungsVerzeichnis), ec);
    } else {
        VerzeichnisAnlegen(EinstellungsVerzeichnis); // failure (also: exists) is ignored
    }
    versionsregister().restEntfernen(); // left by a killed removal
}

std::string Programmzustand::programmVersion() {
    return std::string(kVersionHaupt) + "." + kVersionNeben + "." + kVersionStand;
}

bool Programmzustand::beschreibbar(const std::string& verzeichnis) {
    // The clock value and the per-process counter give each probe its own name, so two probes in
    // one process do not collide.
    static std::atomic<unsigned> zaehler{0};
    const std::string probe = verzeichnis + ".quasaron-probe-" +
                              std::to_string(static_cast<unsigned long long>(
                                  std::chrono::steady_clock::now().time_since_epoch().count())) +
                              "-" + std::to_string(zaehler++);
    // The "x" mode fails if the file already exists, so the probe never opens or removes an
    // existing file.
    std::FILE* f = std::fopen(probe.c_str(), "wbx");
    if (!f) return false;
    std::fclose(f);
    std::remove(probe.c_str());
    return true;
}

std::string Programmzustand::standardBenutzerDaten() {
    const auto umgebung = [](const char* name) {
        const char* wert = std::getenv(name);
        return std::string(wert ? wert : "");
    };
    std::string basis;
#if defined(_WIN32)
    basis = umgebung("APPDATA");
#elif defined(__APPLE__)
    if (!umgebung("HOME").empty()) basis = umgebung("HOME") + "/Library/Application Support";
#else
    // XDG: $XDG_DATA_HOME when it is an absolute path, else ~/.local/share.
    basis = umgebung("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored; without HOME the password database gives the home
    // folder.
    if (basis.empty() || basis.front() != '/') {
        std::string heim = umgebung("HOME");
        if (heim.empty())
            if (const passwd* pw = getpwuid(geteuid())) heim = pw->pw_dir ? pw->pw_dir : "";
        basis = heim.empty() ? std::string() : heim + "/.local/share";
    }
#endif
    if (basis.empty()) return {};
    // Trailing separators are dropped, keeping a lone one, so that exactly one kTrenner stands
    // before kProgrammName.
    while (basis.size() > 1 && (basis.back() == '/' || basis.back() == kTrenner))
        basis.pop_back();
    return basis + kTrenner + kProgrammName + kTrenner;
}

std::string Programmzustand::versionsText() const {
    return "Version: " + ProgVersionHaupt + "." + ProgVersionNeben + "." + ProgVersionStand;
}

void Programmzustand::versionEintragen(TVersionSatz& satz) const {
    satz.VersionHaupt.setzen(ProgVersionHaupt);
    satz.VersionNeben.setzen(ProgVersionNeben);
    satz.VersionStand.setzen(ProgVersionStand);
}

void Programmzustand::versionSetzen(const TVersionSatz& satz, const TSpieldaten& spieldaten) {
    AktVersion = satz;
    AktSpieldaten = spieldaten;
    // Both fields are assigned before the observer runs, so it sees the new pair.
    versionGewechselt();
}

void Programmzustand::keineVersion() {
    versionSetzen(TVersionSatz{}, TSpieldaten{});
}

void Programmzustand::versionGewechselt() const {
    if (m_beobachter) m_beobachter();
}

bool Programmzustand::versionBereit() const {
    // An empty Verzeichnis means no version is current, as after keineVersion; otherwise all three
    // components must match exactly.
    return AktVersion.Verzeichnis.laenge() > 0 && AktVersion.VersionHaupt.view() == ProgVersionHaupt &&
           AktVersion.VersionNeben.view() == ProgVersionNeben && AktVersion.VersionStand.view() == ProgVersionStand;
}

} // namespace quasaron
