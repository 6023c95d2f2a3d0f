// Fills a space-mine file with 1,000,000 entries and, in the same run, times the
// lookup of the last entry through the access layer against one plain buffered
// sequential pass over the same file (goal: a ratio of at most 1.5). Then times a
// save that appends against one lookup plus one write of an entry.

#include "store/Datei.h"
#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"
#include "store/Zugriffsschicht.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using namespace quasaron;
namespace fs = std::filesystem;

namespace {

using Uhr = std::chrono::steady_clock;
constexpr std::int32_t kEintraege = 1'000'000;
constexpr int kLaeufe = 21;

double Millisekunden(Uhr::time_point a, Uhr::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

void Abbruch(const char* was) {
    std::fprintf(stderr, "Fehler: %s\n", was);
    std::exit(1);
}

// Entry i: positions row by row over the 250 x 250 grid, 16 players at each; the
// last entry is the only one with its keys.
TMinenSatz Eintrag(std::int32_t i) {
    TMinenSatz m;
    m.x = 1 + (i / 16) % 250;
    m.y = 1 + (i / 16 / 250) % 250;
    m.menge = i;
    m.spieler = 1 + i % 16;
    return m;
}

void Fuellen(const std::string& pfad) {
    std::FILE* f = std::fopen(pfad.c_str(), "wb");
    if (!f) Abbruch("Datei anlegen");
    std::vector<TMinenSatz> block;
    block.reserve(4096);
    for (std::int32_t i = 0; i < kEintraege; ++i) {
        block.push_back(Eintrag(i));
        if (block.size() == block.capacity() || i + 1 == kEintraege) {
            if (std::fwrite(block.data(), sizeof(TMinenSatz), block.size(), f) != block.size())
                Abbruch("schreiben");
            block.clear();
        }
    }
    if (std::fclose(f) != 0) Abbruch("schliessen");
}

// One buffered pass, as any program would read the file: open, read to the end, close.
double Durchlauf(const std::string& pfad, std::uint64_t& pruefsumme) {
    const auto a = Uhr::now();
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) Abbruch("oeffnen");
    std::vector<unsigned char> puffer(1 << 16);
    std::size_t n;
    while ((n = std::fread(puffer.data(), 1, puffer.size(), f)) > 0)
        pruefsumme += puffer[n - 8]; // low byte of the last amount read
    std::fclose(f);
    return Millisekunden(a, Uhr::now());
}

// The fastest run: the machine's other load only ever adds time.
double Bestwert(const std::vector<double>& v) {
    return *std::min_element(v.begin(), v.end());
}

} // namespace

int main() {
    const fs::path basis =
        fs::temp_directory_path() / ("quasaron-minen-" + std::to_string(std::random_device{}()));
    fs::create_directories(basis);
    TVersionSatz version{};
    version.Verzeichnis.setzen((basis / "").string());
    TSpieldaten spieldaten{};
    spieldaten.Galaxieanzahl = 1;
    Zugriffsschicht daten(version, spieldaten);
    const std::string pfad = daten.pfad(Zugriffsschicht::minenDateiName(1));
    Fuellen(pfad);

    const TMinenSatz letzter = Eintrag(kEintraege - 1);
    std::vector<double> suche, lesen, anhaengen, schreiben;
    std::uint64_t pruefsumme = 0;
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        lesen.push_back(Durchlauf(pfad, pruefsumme));

        TMinenSatz puffer{};
        auto a = Uhr::now();
        if (!daten.mine(Modus::EinzelLesen, 1, letzter.x, letzter.y, letzter.spieler, 0, puffer)) Abbruch("Suche");
        suche.push_back(Millisekunden(a, Uhr::now()));
        if (puffer.menge.get() != letzter.menge.get()) Abbruch("letzter Eintrag nicht gefunden");

        // A save of keys that no entry has: a whole scan, then an append.
        a = Uhr::now();
        if (!daten.mine(Modus::EinzelSchreiben, 1, 251 + lauf, 1, 1, 7, puffer)) Abbruch("Anhaengen");
        anhaengen.push_back(Millisekunden(a, Uhr::now()));

        // One write of one entry at the end of the file: open, write, close.
        a = Uhr::now();
        BinaerDatei f;
        if (!f.oeffnen(pfad, BinaerDatei::Art::LesenSchreiben)) Abbruch("oeffnen");
        const auto groesse = f.groesse();
        if (!groesse || !f.schreiben(*groesse, &puffer, sizeof puffer) || !f.schliessen())
            Abbruch("schreiben");
        schreiben.push_back(Millisekunden(a, Uhr::now()));
    }
    const double s = Bestwert(suche), l = Bestwert(lesen), an = Bestwert(anhaengen), w = Bestwert(schreiben);
    std::printf("Minendatei: %d Eintraege, %.1f MB (Pruefsumme %llu)\n", kEintraege, kEintraege * 16.0 / 1e6,
                static_cast<unsigned long long>(pruefsumme % 1000));
    std::printf("Suche des letzten Eintrags:      %8.2f ms\n", s);
    std::printf("Schlichter Durchlauf (64 KiB):   %8.2f ms\n", l);
    std::printf("Verhaeltnis Suche/Durchlauf:     %8.2f (Ziel <= 1.5)\n", s / l);
    std::printf("Speichern mit Anhaengen:         %8.2f ms\n", an);
    std::printf("Eine Suche + ein Schreiben:      %8.2f ms\n", s + w);
    std::printf("Verhaeltnis Anhaengen/(S+W):     %8.2f (Ziel <= 1.0)\n", an / (s + w));
    std::error_code ec;
    fs::remove_all(basis, ec);
    return 0;
}
