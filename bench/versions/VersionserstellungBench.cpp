// Creates a large version through the access layer and, in the same run, writes the
// same bytes into the same number of files with a plain sequential loop. Prints both
// times and their ratio (goal: at most 1.5).

#include "store/Programmzustand.h"
#include "store/Datei.h"
#include "store/Zugriffsschicht.h"
#include "versions/Versionserstellung.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace quasaron;
namespace fs = std::filesystem;

namespace {

using Uhr = std::chrono::steady_clock;

double Sekunden(Uhr::time_point a, Uhr::time_point b) {
    return std::chrono::duration<double>(b - a).count();
}

// Builds a fresh Programmzustand and version description for each run and times only ausfuehren,
// so the check and setup stay outside the measurement; the process exits if the check rejects the
// creation or the creation fails.
double Erstellen(const fs::path& basis, int lauf) {
    Programmzustand zustand((basis / "quasaron").string());
    // Appending an empty component gives the target path a trailing separator, for example
    // ".../VERSION0/".
    const Versionsangaben angaben{(basis / ("VERSION" + std::to_string(lauf)) / "").string(),
                                  std::string(1, '1'),
                                  std::string(1, '1'),
                                  std::string(9, 'B'),
                                  {"52", "40", "30", "12", "200", "100", "300"}};
    Versionserstellung erstellung(zustand, angaben);
    if (erstellung.pruefen() != Versionserstellung::Pruefung::Ok) {
        std::fprintf(stderr, "Erstellung abgelehnt\n");
        std::exit(1);
    }
    const auto a = Uhr::now();
    const auto r = erstellung.ausfuehren({});
    const auto b = Uhr::now();
    if (!r) {
        std::fprintf(stderr, "Fehler: %s\n", r.fehler().meldung().c_str());
        std::exit(1);
    }
    return Sekunden(a, b);
}

// Record size of a file of the version, by its name.
std::size_t Satzgroesse(const std::string& name) {
    // rfind with position 0 is a prefix test, so every file starting with MUELL counts as 8-byte
    // records and every file starting with TRUPTYP as 256-byte records; other names must match a
    // Datei name exactly.
    if (name.rfind("MUELL", 0) == 0) return 8;
    if (name.rfind("TRUPTYP", 0) == 0) return 256;
    for (int i = 0; i < static_cast<int>(Datei::Anzahl); ++i)
        if (name == Zugriffsschicht::dateiName(static_cast<Datei>(i)))
            return static_cast<std::size_t>(Zugriffsschicht::info(static_cast<Datei>(i)).satzgroesse);
    // Unknown files fall back to 1, so the per-record loop writes them one byte per call.
    return 1;
}

// The two vectors run in parallel, in the order the directory was listed; summe is the total byte
// count printed at the end.
struct Dateiliste {
    std::vector<std::uintmax_t> groessen;
    std::vector<std::size_t> satzgroessen;
    std::uintmax_t summe = 0;
};

Dateiliste Groessen(const fs::path& verzeichnis) {
    Dateiliste l;
    for (const auto& e : fs::directory_iterator(verzeichnis)) {
        l.groessen.push_back(e.file_size());
        l.satzgroessen.push_back(Satzgroesse(e.path().filename().string()));
        l.summe += e.file_size();
    }
    return l;
}

// The plain loop: each file opened once, its bytes written in pieces of the given
// size (0: the file's record size) through one buffered stream, closed.
double Schlicht(const fs::path& verzeichnis, const Dateiliste& l, std::size_t stueck) {
    // The directory is created before the clock starts, so only opening, writing and closing the
    // files is measured.
    fs::create_directory(verzeichnis);
    std::vector<char> puffer(1 << 16, 0);
    const auto a = Uhr::now();
    int nr = 0;
    for (std::uintmax_t groesse : l.groessen) {
        std::string name = std::to_string(nr++);
        name += ".REC";
        const std::string pfad = (verzeichnis / name).string();
        std::FILE* f = std::fopen(pfad.c_str(), "wb");
        if (!f) std::exit(1);
        // nr was already incremented for the name, so nr - 1 is this file's index; 0 selects the
        // record size, for example 256 bytes per write.
        const std::size_t teil = stueck ? stueck : l.satzgroessen[static_cast<std::size_t>(nr - 1)];
        for (std::uintmax_t rest = groesse; rest > 0;) {
            // The last piece takes whatever is left: a 1000-byte file in 256-byte pieces is
            // written as 256, 256, 256 and 232.
            const std::size_t n = rest < teil ? static_cast<std::size_t>(rest) : teil;
            if (std::fwrite(puffer.data(), 1, n, f) != n) std::exit(1);
            rest -= n;
        }
        if (std::fclose(f) != 0) std::exit(1);
    }
    return Sekunden(a, Uhr::now());
}

} // namespace

int main() {
    const fs::path basis =
        fs::temp_directory_path() / ("quasaron-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(basis / "SETTINGS");
    constexpr int kLaeufe = 3;
    double erstellt = 1e9, saetze = 1e9, bloecke = 1e9;
    Dateiliste liste;
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        const double e = Erstellen(basis, lauf);
        // The file list is taken once from the first version, so every run of both plain loops
        // writes the same sizes.
        if (lauf == 0) liste = Groessen(basis / "VERSION0");
        const double s = Schlicht(basis / ("SAETZE" + std::to_string(lauf)), liste, 0);
        const double b = Schlicht(basis / ("BLOECKE" + std::to_string(lauf)), liste, 1 << 16);
        // Each figure keeps the fastest of the three runs.
        erstellt = std::min(erstellt, e);
        saetze = std::min(saetze, s);
        bloecke = std::min(bloecke, b);
    }
    std::printf("Version: %zu Dateien, %.1f MB\n", liste.groessen.size(),
                static_cast<double>(liste.summe) / 1e6);
    std::printf("Erstellung (Zugriffsschicht): %8.1f ms\n", erstellt * 1e3);
    std::printf("Schlichte Schleife, je Satz:  %8.1f ms\n", saetze * 1e3);
    std::printf("Schlichte Schleife, 64 KiB:   %8.1f ms\n", bloecke * 1e3);
    std::printf("Verhaeltnis zu je Satz:       %8.2f (Ziel <= 1.5)\n", erstellt / saetze);
    std::printf("Verhaeltnis zu 64 KiB:        %8.2f\n", erstellt / bloecke);
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing after the results are printed.
    fs::remove_all(basis, ec);
    return 0;
}
