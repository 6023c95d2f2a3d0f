// Checks generated turn files of 10,000 and 20,000 lines and prints the time of each
// and their ratio: once in memory (the passes and checks alone) and once on disk
// (reading, the atomic write-backs and KONST.REC).
//   bench_zugpruefung [wiederholungen]

#include "checker/Pruefungslauf.h"
#include "checker/Zugdateipruefung.h"
#include "store/Datei.h"
#include "store/TKonstSatz.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

namespace {

using namespace quasaron;
using Uhr = std::chrono::steady_clock;

TSpieldaten Spielwerte() {
    TSpieldaten s{};
    s.Spieleranzahl = 50;
    s.Galaxieanzahl = 40;
    s.Sonnenanzahl = 30;
    s.Planetenanzahl = 12;
    s.Flottenanzahl = 2000;
    s.Satellitenanzahl = 50;
    s.Konstruktionsanzahl = 40;
    return s;
}

// A turn file of n lines: the common orders, with repeated LFG, RQE and RFW keys,
// lower case, double spaces, repeat markers and unknown codes among them. Fleets and
// galaxies grow with the file, as they do with a larger empire, so that the share of
// repeated keys stays the same.
std::string Zugdatei(int n) {
    // A fixed seed makes each run build the same file for a given n; both sizes start from the
    // same seed but draw from different fleet and galaxy ranges.
    std::mt19937 zufall(4711);
    const auto z = [&](int von, int bis) {
        return std::to_string(std::uniform_int_distribution<int>(von, bis)(zufall));
    };
    // For 10,000 lines this gives 400 fleets and 10 galaxies; for 20,000 it gives 800 and 20, so
    // keys repeat at the same rate in both files.
    const int flotten = n / 25, galaxien = n / 1000;
    const auto planet = [&] { return z(1, galaxien) + "," + z(1, 30) + "," + z(1, 12); };
    std::string inhalt;
    for (int i = 0; i < n; ++i) {
        std::string zeile;
        // Each block of 20 lines has 3 LFG, 2 RQE and 2 RFW lines, one XYZ code and one bare RBV;
        // every other order appears once.
        switch (i % 20) {
        case 0:
        case 1:
        case 2:
            zeile = "LFG " + z(1, flotten) + ",N,O,SOL" + z(1, 9) + ",K" + z(1, 9);
            break;
        case 3:
        case 4:
            zeile = "RQE " + planet() + "," + z(1, 500);
            break;
        case 5:
        case 6:
            zeile =
                "RFW " + z(1, flotten) + "," + z(1, flotten) + ",KRZ" + z(1, 40) + ",JAG" + z(1, 9) + ",A";
            break;
        case 7:
            zeile = "LFZ " + z(1, flotten) + "," + z(1, flotten);
            break;
        case 8:
            zeile = "afa " + z(1, 120);
            break;
        case 9:
            zeile = "TRV " + z(1, 25) + "," + z(1, 5000) + "," + planet();
            break;
        case 10:
            zeile = "GPN " + planet() + ",neue  welt " + z(1, 99);
            break;
        case 11:
            zeile = "HYF " + z(1, flotten) + ",S," + z(1, 250) + "," + z(1, 250);
            break;
        case 12:
            zeile = "BFA " + planet() + "," + z(1, flotten);
            break;
        case 13:
            zeile = "UCS " + z(1, 3000) + "," + z(1, 50);
            break;
        case 14:
            zeile = "TRS " + z(1, 25) + "," + z(1, 4000) + "," + z(1, 50);
            break;
        case 15:
            zeile = "RSW " + z(1, flotten) + "," + z(1, 50) + ",KRZ" + z(1, 40) + "," + z(1, 250) + "," +
                    z(1, 250);
            break;
        case 16:
            zeile = "SP2 1," + z(1, flotten) + "," + planet() + "," + z(1, 900) + ",GT";
            break;
        case 17:
            zeile = "ZKU " + planet() + "," + z(1, 100) + "  ";
            break;
        case 18:
            zeile = "XYZ " + z(1, 9);
            break;
        default:
            zeile = "RBV";
            break;
        }
        if (i % 500 == 0) zeile = "EFR " + planet() + ",10,*2";
        inhalt += zeile + "\r\n";
    }
    return inhalt;
}

// Builds 16 records of 81 bytes each: byte 0 is 3, bytes 1 to 3 hold the code, and the rest are
// zeros. XYZ is not among them, so those lines stay unknown. The lower-case afa lines are listed
// here as AFA.
std::string SyntaxDef() {
    std::string bytes;
    for (const char* c : {"LFG", "RQE", "RFW", "LFZ", "AFA", "TRV", "GPN", "HYF", "BFA", "UCS", "TRS", "RSW",
                          "SP2", "ZKU", "RBV", "EFR"}) {
        std::string satz(81, '\0');
        satz[0] = 3;
        satz.replace(1, 3, c);
        bytes += satz;
    }
    return bytes;
}

double Sekunden(Uhr::duration d) {
    return std::chrono::duration<double>(d).count();
}

// The best of several runs.
template <typename F> double Messen(int wiederholungen, F&& f) {
    // A start of 1e30 lets the first run always set the best time.
    double best = 1e30;
    for (int i = 0; i < wiederholungen; ++i) {
        const auto start = Uhr::now();
        f();
        best = std::min(best, Sekunden(Uhr::now() - start));
    }
    return best;
}

void Schreiben(const std::string& pfad, const std::string& inhalt) {
    // The temporary stream is closed at the end of the statement, so the file is complete before
    // anything reads it.
    std::ofstream(pfad, std::ios::binary) << inhalt;
}

} // namespace

int main(int argc, char** argv) {
    // atoi gives 0 for text that is not a number, and std::max then still forces one run. Without
    // an argument there are 5 runs.
    const int wiederholungen = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const TSpieldaten spieldaten = Spielwerte();

    // The version directory and settings for the run on disk.
    const auto wurzel =
        std::filesystem::temp_directory_path() / ("quasaron-bench-" + std::to_string(std::random_device{}()));
    std::filesystem::create_directories(wurzel);
    const std::string verzeichnis = wurzel.string() + kTrenner;
    std::string konst;
    // KONST.REC gets three blocks of 40 records each, named KRZ1 to KRZ40, which are the
    // construction names that the RFW and RSW lines use.
    for (int q = 1; q <= 3; ++q)
        for (int k = 1; k <= spieldaten.Konstruktionsanzahl; ++k) {
            TKonstSatz s{};
            s.Name.setzen("KRZ" + std::to_string(k));
            konst.append(reinterpret_cast<const char*>(&s), sizeof s);
        }
    Schreiben(verzeichnis + "KONST.REC", konst);
    Schreiben(verzeichnis + "SYNTAX.DEF", SyntaxDef());
    TVersionSatz version{};
    version.Verzeichnis.setzen(verzeichnis);
    version.SpielerNr = 2;
    Zugriffsschicht daten(version, spieldaten);

    std::printf("%-8s %14s %14s %8s\n", "Zeilen", "Speicher [ms]", "Dateien [ms]", "Befunde");
    double zeit[2][2] = {};
    const int groessen[2] = {10000, 20000};
    for (int g = 0; g < 2; ++g) {
        const std::string zug = Zugdatei(groessen[g]);
        Laufeingaben e;
        e.zugdatei = zug;
        e.syntaxDef = SyntaxDef();
        e.kontext.spieldaten = spieldaten;
        // The construction lookup is built once, outside the timed lambda, so the in-memory time
        // covers only Pruefungslauf.
        e.kontext.istKonstruktion =
            Konstruktionssuche(daten, version.SpielerNr, spieldaten.Konstruktionsanzahl);
        std::size_t befunde = 0;
        // befunde is overwritten on each run; the input is the same every time, so the last count
        // stands for all runs.
        zeit[g][0] = Messen(wiederholungen, [&] { befunde = Pruefungslauf(e).befunde.size(); });

        const std::string pfad = verzeichnis + "ZUG.TXT";
        // ZUG.TXT is written again inside each timed run, because the check writes the turn file
        // back. Each run therefore starts from the generated text, and this write is counted in
        // the disk time.
        zeit[g][1] = Messen(wiederholungen, [&] {
            Schreiben(pfad, zug);
            ZugdateiPruefen(pfad, verzeichnis, daten, version, spieldaten);
        });
        std::printf("%-8d %14.1f %14.1f %8zu\n", groessen[g], zeit[g][0] * 1000, zeit[g][1] * 1000, befunde);
    }
    // A ratio near 2.00 means the time grows in step with the number of lines.
    std::printf("Verhältnis 20000/10000: Speicher %.2f, Dateien %.2f\n", zeit[1][0] / zeit[0][0],
                zeit[1][1] / zeit[0][1]);
    std::error_code ec;
    // The error_code overload reports a failed removal in ec instead of throwing, so the program
    // still returns 0.
    std::filesystem::remove_all(wurzel, ec);
    return 0;
}
