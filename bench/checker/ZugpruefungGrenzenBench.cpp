// Checks turn files at the 4 MB limit that drive each part of the checker to its worst
// (findings that grow with the square of the lines, repeat markers up to the limits of
// the rewritten file, a file of unknown or repeated orders, one line of spaces) and
// prints the time and the peak memory of each run against the goal: at most 10 s and
// 300 MB. Each run is a process of its own, so that its peak is its own.
//   bench_zugpruefung_grenzen

#include "checker/Zugdateipruefung.h"
#include "store/Datei.h"
#include "store/TKonstSatz.h"
#include "store/Windows1252.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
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
using Uhr = std::chrono::steady_clock;

constexpr std::size_t kGroesse = static_cast<std::size_t>(kZugdateiHoechstens);
constexpr double kZielSekunden = 10.0;
constexpr double kZielMB = 300.0;

// Lines made by zeile(i) until the next would pass the 4 MB limit.
std::string Bis4MB(const std::function<std::string(std::size_t)>& zeile) {
    std::string inhalt;
    for (std::size_t i = 0;; ++i) {
        const std::string z = zeile(i) + "\r\n";
        if (inhalt.size() + z.size() > kGroesse) return inhalt;
        inhalt += z;
    }
}

struct Fall {
    const char* name;
    std::string inhalt;
};

std::vector<Fall> Faelle() {
    std::vector<Fall> f;
    // Every HYS line conflicts with every RFW line: 1.7e11 findings without the limit.
    f.push_back({"RFW und HYS einer Flotte", Bis4MB([](std::size_t i) {
                     return i % 2 ? std::string("RFW 1,2,A") : std::string("HYS 1,1,1,1");
                 })});
    // Every line a repeated key, and each line faulty (step "X").
    f.push_back({"LFG einer Flotte", Bis4MB([](std::size_t) { return std::string("LFG 1,X"); })});
    f.push_back({"Unbekannte Befehle", Bis4MB([](std::size_t i) { return "XYZ " + std::to_string(i); })});
    f.push_back({"Kleinbuchstaben",
                 Bis4MB([](std::size_t i) { return "gpn 1,2,3,neue welt " + std::to_string(i); })});
    // One line of 4 MB: about 22 repetitions of the space pass.
    f.push_back({"Eine Zeile Leerzeichen", "AFA" + std::string(kGroesse - 5, ' ') + "\r\n"});
    // Repeat markers up to the limits of the rewritten file: 1,000,000 lines of 62
    // bytes, each faulty and each the same fleet.
    {
        std::string zeilen;
        const std::string lfg = "LFG 1,N,O,S,W,N,O,S,W,N,O,S,W,N,X" + std::string(25, 'Y');
        for (int i = 0; i < 16; ++i)
            zeilen += lfg + ",*62500\r\n";
        f.push_back({"Mehrfachbefehle bis zur Grenze", zeilen});
    }
    // The common orders of a large empire, random keys.
    {
        std::mt19937 zufall(4711);
        const auto z = [&](int bis) {
            return std::to_string(std::uniform_int_distribution<int>(1, bis)(zufall));
        };
        f.push_back({"Gemischte Befehle", Bis4MB([&](std::size_t i) {
                         switch (i % 8) {
                         case 0:
                             return "LFG " + z(9000) + ",N,O,SOL" + z(9) + ",K" + z(9);
                         case 1:
                             return "RQE " + z(40) + "," + z(30) + "," + z(12) + "," + z(500);
                         case 2:
                             return "RFW " + z(9000) + "," + z(9000) + ",KRZ" + z(40) + ",A";
                         case 3:
                             return "HYF " + z(9000) + ",S," + z(250) + "," + z(250);
                         case 4:
                             return "trv " + z(25) + "," + z(5000) + "," + z(40) + "," + z(30) + "," + z(12);
                         case 5:
                             return "UCS " + z(3000) + "," + z(50);
                         case 6:
                             return "LFZ " + z(9000) + "," + z(9000);
                         default:
                             return "XYZ  " + z(9) + "  ";
                         }
                     })});
    }
    return f;
}

std::string SyntaxDef() {
    std::string bytes;
    for (const char* c : {"LFG", "RQE", "RFW", "LFZ", "AFA", "TRV", "GPN", "HYF", "HYS", "UCS"}) {
        std::string satz(81, '\0');
        satz[0] = 3;
        satz.replace(1, 3, c);
        bytes += satz;
    }
    return bytes;
}

void Schreiben(const std::string& pfad, const std::string& inhalt) {
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

struct Messung {
    bool ok = false;
    double sekunden = 0;
    double mb = 0;
    unsigned long long zeilen = 0;
};

// The whole check of the file, as the command-line tool runs it: findings written out
// one by one (here to /dev/null), the turn file replaced at the end.
Messung Messen(const std::string& verzeichnis, const Fall& fall) {
    const std::string pfad = verzeichnis + "ZUG.TXT";
    Schreiben(pfad, fall.inhalt);
    int rohr[2];
    if (pipe(rohr) != 0) return {};
    const auto start = Uhr::now();
    const pid_t kind = fork();
    if (kind == 0) {
        close(rohr[0]);
        TSpieldaten spieldaten{};
        spieldaten.Spieleranzahl = 50;
        spieldaten.Galaxieanzahl = 40;
        spieldaten.Sonnenanzahl = 30;
        spieldaten.Planetenanzahl = 12;
        spieldaten.Flottenanzahl = 9000;
        spieldaten.Konstruktionsanzahl = 40;
        TVersionSatz version{};
        version.Verzeichnis.setzen(verzeichnis);
        version.SpielerNr = 2;
        Zugriffsschicht daten(version, spieldaten);
        std::FILE* null = std::fopen("/dev/null", "wb");
        unsigned long long zeilen = 0;
        std::string zeile;
        const Laufergebnis e =
            ZugdateiPruefen(pfad, verzeichnis, daten, version, spieldaten, [&](const Befund& b) {
                zeile = Windows1252NachUtf8(MemoZeile(b));
                zeile += '\n';
                std::fwrite(zeile.data(), 1, zeile.size(), null);
                ++zeilen;
            });
        std::fclose(null);
        const bool ok = !e.fehler;
        if (write(rohr[1], &zeilen, sizeof zeilen) != sizeof zeilen) _exit(3);
        _exit(ok ? 0 : 2);
    }
    close(rohr[1]);
    Messung m;
    if (kind < 0) return m;
    int status = 0;
    rusage verbrauch{};
    wait4(kind, &status, 0, &verbrauch);
    m.sekunden = std::chrono::duration<double>(Uhr::now() - start).count();
    m.mb = static_cast<double>(verbrauch.ru_maxrss) / 1024.0; // kilobytes on Linux
    m.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && read(rohr[0], &m.zeilen, sizeof m.zeilen) > 0;
    close(rohr[0]);
    return m;
}

} // namespace

int main() {
    const auto wurzel = std::filesystem::temp_directory_path() /
                        ("quasaron-bench-grenzen-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(wurzel);
    const std::string verzeichnis = wurzel.string() + kTrenner;
    std::string konst;
    for (int k = 1; k <= 3 * 40; ++k) {
        TKonstSatz s{};
        s.Name.setzen("KRZ" + std::to_string((k - 1) % 40 + 1));
        konst.append(reinterpret_cast<const char*>(&s), sizeof s);
    }
    Schreiben(verzeichnis + "KONST.REC", konst);
    Schreiben(verzeichnis + "SYNTAX.DEF", SyntaxDef());

    std::printf("Ziel: jede Zugdatei bis %zu Bytes in höchstens %.0f s und %.0f MB\n\n", kGroesse,
                kZielSekunden, kZielMB);
    std::printf("%-32s %10s %12s %9s %11s  %s\n", "Fall", "Bytes", "Ausgabe", "Zeit [s]", "Spitze [MB]",
                "Ziel");
    bool alle = true;
    for (const Fall& f : Faelle()) {
        const Messung m = Messen(verzeichnis, f);
        const bool erreicht = m.ok && m.sekunden <= kZielSekunden && m.mb <= kZielMB;
        alle = alle && erreicht;
        std::printf("%-32s %10zu %12llu %9.2f %11.1f  %s\n", f.name, f.inhalt.size(), m.zeilen, m.sekunden,
                    m.mb,
                    !m.ok      ? "Lauf gescheitert"
                    : erreicht ? "erreicht"
                               : "verfehlt");
    }
    std::printf("\n%s\n", alle ? "Alle Fälle im Ziel." : "Nicht alle Fälle im Ziel.");
    std::error_code ec;
    std::filesystem::remove_all(wurzel, ec);
    return alle ? 0 : 1;
}
