// The data commands on a version of the creation benchmark's shape (52 players, 40
// galaxies, 30 suns, 12 planets, 200 fleets, 100 satellites, 300 constructions), each
// against the reading and writing it cannot avoid, measured in the same run:
//   - vergleich of two versions that differ in 100 records: at most 3 times reading
//     both versions' files whole;
//   - export of PLANET1.REC as CSV: at most 8 times reading the file whole plus
//     writing the output bytes whole; four times the planets at most 4.5 times the time;
//     for the planets as creation writes them (zeros) and, harder, with random bytes
//     (numbers of up to eleven characters, texts to quote);
//   - the peak memory of quasaron-daten export and vergleich on a version whose
//     PLANET1.REC is over 1 GB (sparse files): fixed buffers, not the file size.
// Each time is the best of several runs with the files in the page cache, a command and
// its plain counterpart taken in turn. Output goes to a file (export) or to /dev/null
// (vergleich), through standard output as in use.
//   bench_daten

#include "daten/Ausgabe.h"
#include "daten/Export.h"
#include "daten/Vergleich.h"
#include "records/Beschreibungen.h"
#include "store/Programmzustand.h"
#include "store/TSpieldaten.h"
#include "versions/Versionsbestand.h"
#include "versions/Versionserstellung.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using namespace quasaron;
namespace fs = std::filesystem;
using Uhr = std::chrono::steady_clock;

constexpr int kLaeufe = 25;
constexpr double kZielVergleich = 3.0;
constexpr double kZielExport = 8.0;
constexpr double kZielLinear = 4.5;
constexpr double kZielMB = 64.0;

void Scheitern(const std::string& was) {
    std::fprintf(stderr, "Fehler: %s\n", was.c_str());
    std::exit(1);
}

// The best time of each run, the runs taken in turn, so that a spell of load on the
// machine falls on all of them alike; vorher runs before each, untimed.
std::vector<double> Bestzeiten(const std::vector<std::function<void()>>& laeufe,
                               const std::function<void()>& vorher = {}) {
    std::vector<double> beste(laeufe.size(), 1e9);
    for (int i = 0; i < kLaeufe; ++i)
        for (std::size_t l = 0; l < laeufe.size(); ++l) {
            if (vorher) vorher();
            const auto a = Uhr::now();
            laeufe[l]();
            beste[l] = std::min(beste[l], std::chrono::duration<double>(Uhr::now() - a).count());
        }
    return beste;
}

TSpieldaten Zaehler(std::int32_t sonnen, std::int32_t planeten) {
    TSpieldaten z{};
    z.Spieleranzahl = 52;
    z.Galaxieanzahl = 40;
    z.Sonnenanzahl = sonnen;
    z.Planetenanzahl = planeten;
    z.Flottenanzahl = 200;
    z.Satellitenanzahl = 100;
    z.Konstruktionsanzahl = 300;
    return z;
}

std::string Verzeichnis(const fs::path& p) {
    return (p / "").string();
}

// A version as creation writes it.
void Erstellen(const fs::path& basis, const std::string& name) {
    Programmzustand zustand((basis / "quasaron").string());
    const Versionsangaben angaben{
        Verzeichnis(basis / name), "1", "1", "Bench", {"52", "40", "30", "12", "200", "100", "300"}};
    Versionserstellung erstellung(zustand, angaben);
    if (erstellung.pruefen() != Versionserstellung::Pruefung::Ok) Scheitern("Erstellung abgelehnt");
    if (const auto r = erstellung.ausfuehren({}); !r) Scheitern(r.fehler().meldung());
}

void Schreiben(const std::string& pfad, std::uint64_t offset, const std::string& bytes) {
    std::fstream f(pfad, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(static_cast<std::streamoff>(offset));
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!f) Scheitern("schreiben " + pfad);
}

std::string Zufall(std::mt19937& z, std::size_t n) {
    std::string s(n, '\0');
    for (char& c : s)
        c = static_cast<char>(z());
    return s;
}

// PLANET1.REC of the counts, zeros (saat 0) or every byte taken at random.
void Planeten(const std::string& verzeichnis, const TSpieldaten& z, unsigned saat) {
    std::mt19937 zufall(saat);
    const auto saetze =
        static_cast<std::size_t>(z.Galaxieanzahl.get()) * z.Sonnenanzahl.get() * z.Planetenanzahl.get();
    std::ofstream(verzeichnis + "PLANET1.REC", std::ios::binary | std::ios::trunc)
        << (saat == 0 ? std::string(saetze * 224, '\0') : Zufall(zufall, saetze * 224));
    std::ofstream(verzeichnis + "GAMEDATA.REC", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(&z), sizeof z);
}

std::string Lesen(const std::string& pfad) {
    std::ifstream f(pfad, std::ios::binary);
    std::string s(static_cast<std::size_t>(fs::file_size(pfad)), '\0');
    f.read(s.data(), static_cast<std::streamsize>(s.size()));
    return s;
}

// Runs f with standard output going to the file (nullptr: /dev/null).
void Umgeleitet(const char* datei, const std::function<void()>& f) {
    std::fflush(stdout);
    const int gesichert = dup(1);
    const int ziel = datei ? open(datei, O_WRONLY | O_CREAT | O_TRUNC, 0644) : open("/dev/null", O_WRONLY);
    dup2(ziel, 1);
    close(ziel);
    f();
    std::fflush(stdout);
    dup2(gesichert, 1);
    close(gesichert);
}

void Exportieren(const std::string& verzeichnis, const TSpieldaten& z, const std::string& ziel) {
    Umgeleitet(ziel.c_str(), [&] {
        Ausgabe ausgabe;
        const auto b = BeschreibungFuer("PLANET1.REC");
        if (const auto r = quasaron::Exportieren(verzeichnis, z, *b, Exportwahl{}, ausgabe); !r)
            Scheitern(r.grund());
    });
}

// The input read whole and the output bytes written whole, as one plain program would.
void LesenUndSchreiben(const std::string& eingabe, const std::string& bytes, const std::string& ziel) {
    const std::string ein = Lesen(eingabe);
    std::FILE* f = std::fopen(ziel.c_str(), "wb");
    if (!f || std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size() || std::fclose(f) != 0)
        Scheitern("schreiben");
    if (ein.empty()) Scheitern("leer");
}

struct Lauf {
    double sekunden = 0;
    double mb = 0;
    int status = -1;
};

// quasaron-daten as a process of its own, standard output to /dev/null.
Lauf Programm(const std::vector<std::string>& argumente) {
    const auto a = Uhr::now();
    const pid_t kind = fork();
    if (kind == 0) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, 1);
        std::vector<char*> argv{const_cast<char*>(DATEN_PROGRAMM)};
        for (const std::string& s : argumente)
            argv.push_back(const_cast<char*>(s.c_str()));
        argv.push_back(nullptr);
        execv(DATEN_PROGRAMM, argv.data());
        _exit(127);
    }
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    Lauf l;
    l.sekunden = std::chrono::duration<double>(Uhr::now() - a).count();
    l.mb = static_cast<double>(verbrauch.ru_maxrss) / 1024.0; // kilobytes on Linux
    l.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return l;
}

// Every file of creation for the counts, sparse: zeros that take no disk.
void Duenn(const std::string& verzeichnis, const TSpieldaten& z) {
    fs::create_directories(verzeichnis);
    const Versionsbestand bestand(z);
    const auto leer = [&](const std::string& name, std::uint64_t groesse) {
        std::ofstream(verzeichnis + name, std::ios::binary | std::ios::trunc);
        fs::resize_file(verzeichnis + name, groesse);
    };
    for (const Solldatei& s : bestand.dateien())
        leer(s.name, s.groesse);
    for (std::int32_t m = 1; m <= bestand.muellDateien(); ++m)
        leer(bestand.muellDatei(m).name, bestand.muellDatei(m).groesse);
    std::ofstream(verzeichnis + "GAMEDATA.REC", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(&z), sizeof z);
}

void Bewertung(const char* was, double wert, double ziel) {
    std::printf("%-44s %8.2f (Ziel <= %.1f)%s\n", was, wert, ziel, wert <= ziel ? "" : "  VERFEHLT");
}

} // namespace

int main() {
    const fs::path basis =
        fs::temp_directory_path() / ("quasaron-bench-daten-" + std::to_string(std::random_device{}()));
    fs::create_directories(basis / "SETTINGS");
    std::mt19937 zufall(17);

    // vergleich: a version, its copy, 100 records of the copy changed.
    Erstellen(basis, "ALT");
    fs::copy(basis / "ALT", basis / "NEU");
    const std::string alt = Verzeichnis(basis / "ALT"), neu = Verzeichnis(basis / "NEU");
    const char* dateien[] = {"PLANET1.REC", "PLANET2.REC", "KONST.REC", "KONST2.REC",
                             "SONST.REC",   "MUELL7.REC",  "SONNE.REC"};
    for (int i = 0; i < 100; ++i) {
        const std::string pfad = neu + dateien[i % std::size(dateien)];
        const std::uint64_t groesse = fs::file_size(pfad);
        Schreiben(pfad, zufall() % (groesse - 8), Zufall(zufall, 8));
    }
    std::vector<std::string> namen;
    std::uint64_t bytes = 0;
    for (const auto& e : fs::directory_iterator(basis / "ALT")) {
        namen.push_back(e.path().filename().string());
        bytes += 2 * e.file_size();
    }
    Vergleichsseite seiteAlt{alt, Zaehler(30, 12)}, seiteNeu{neu, Zaehler(30, 12)};
    const auto zeiten = Bestzeiten({[&] {
                                        for (const std::string& n : namen)
                                            if (Lesen(alt + n).size() != Lesen(neu + n).size())
                                                Scheitern("Größe");
                                    },
                                    [&] {
                                        Umgeleitet(nullptr, [&] {
                                            Ausgabe ausgabe;
                                            const auto r = Vergleichen(seiteAlt, seiteNeu, false, ausgabe);
                                            if (!r || !r.wert()) Scheitern("Vergleich");
                                        });
                                    }});
    const double lesen = zeiten[0], vergleich = zeiten[1];
    std::size_t zeilen = 0;
    Umgeleitet((basis / "vergleich.txt").c_str(), [&] {
        Ausgabe ausgabe;
        Vergleichen(seiteAlt, seiteNeu, false, ausgabe);
    });
    for (const char c : Lesen((basis / "vergleich.txt").string()))
        zeilen += c == '\n';
    std::printf("Version: %zu Dateien, zweimal %.1f MB\n", namen.size(), static_cast<double>(bytes) / 2e6);
    std::printf("Beide Versionen ganz lesen:     %8.1f ms\n", lesen * 1e3);
    std::printf("vergleich (%zu Zeilen):         %8.1f ms\n", zeilen, vergleich * 1e3);
    Bewertung("vergleich / beide lesen", vergleich / lesen, kZielVergleich);

    // export: PLANET1.REC as creation writes it (zeros) and with every byte taken at
    // random; each also with four times the planets.
    const std::string csv = (basis / "planeten.csv").string(), kopie = (basis / "kopie.csv").string();
    for (const bool zufaellig : {false, true}) {
        const std::string einfach = Verzeichnis(basis / (zufaellig ? "ZUFALL1" : "NULL1"));
        const std::string vierfach = Verzeichnis(basis / (zufaellig ? "ZUFALL4" : "NULL4"));
        fs::create_directories(einfach);
        fs::create_directories(vierfach);
        Planeten(einfach, Zaehler(30, 12), zufaellig ? 1 : 0);
        Planeten(vierfach, Zaehler(30, 48), zufaellig ? 2 : 0);
        Exportieren(einfach, Zaehler(30, 12), csv);
        const std::string ausgabe = Lesen(csv);
        const double csvBytes = static_cast<double>(ausgabe.size());
        // The output files are removed before each run, so that no run pays for emptying the last.
        const auto zeiten = Bestzeiten({[&] { LesenUndSchreiben(einfach + "PLANET1.REC", ausgabe, kopie); },
                                        [&] { Exportieren(einfach, Zaehler(30, 12), csv); },
                                        [&] { Exportieren(vierfach, Zaehler(30, 48), csv); }},
                                       [&] { fs::remove(csv), fs::remove(kopie); });
        const double schlicht = zeiten[0], export1 = zeiten[1], export4 = zeiten[2];
        std::printf("PLANET1.REC %s: %.1f MB, CSV %.1f MB\n",
                    zufaellig ? "mit Zufallsbytes" : "der Erstellung",
                    static_cast<double>(fs::file_size(einfach + "PLANET1.REC")) / 1e6, csvBytes / 1e6);
        std::printf("  Eingabe lesen, Ausgabe schreiben: %8.1f ms\n", schlicht * 1e3);
        std::printf("  export:                           %8.1f ms\n", export1 * 1e3);
        std::printf("  export, viermal so viele Planeten: %7.1f ms\n", export4 * 1e3);
        Bewertung("  export / lesen und schreiben", export1 / schlicht, kZielExport);
        Bewertung("  export viermal / export", export4 / export1, kZielLinear);
    }

    // Peak memory with a PLANET1.REC over 1 GB: 40 x 300 x 400 planets.
    const TSpieldaten gross = Zaehler(300, 400);
    const std::string grossAlt = Verzeichnis(basis / "GROSS_ALT"),
                      grossNeu = Verzeichnis(basis / "GROSS_NEU");
    Duenn(grossAlt, gross);
    Duenn(grossNeu, gross);
    const std::uint64_t planeten = fs::file_size(grossNeu + "PLANET1.REC");
    for (int i = 0; i < 10; ++i)
        Schreiben(grossNeu + "PLANET1.REC", zufall() % (planeten - 8), Zufall(zufall, 8));
    const Lauf ex = Programm({"export", "PLANET1.REC", "--verzeichnis", grossNeu});
    const Lauf ve = Programm({"vergleich", grossAlt, "--verzeichnis", grossNeu});
    std::printf("PLANET1.REC: %.2f GB (dünn)\n", static_cast<double>(planeten) / 1e9);
    std::printf("export:    %6.1f s, Spitze %6.1f MB, Rückgabe %d\n", ex.sekunden, ex.mb, ex.status);
    std::printf("vergleich: %6.1f s, Spitze %6.1f MB, Rückgabe %d\n", ve.sekunden, ve.mb, ve.status);
    Bewertung("export, Spitze in MB", ex.mb, kZielMB);
    Bewertung("vergleich, Spitze in MB", ve.mb, kZielMB);

    std::error_code ec;
    fs::remove_all(basis, ec);
    return ex.status == 0 && ve.status == 1 ? 0 : 1;
}
