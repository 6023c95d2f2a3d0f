// Loads a 10 MB evaluation into the viewer and compares it with reading the file:
// whole at once, and line by line as text. Prints the times and the ratios.

#include "app/DialogDienst.h"
#include "app/TsysMainForm.h"
#include "evaluations/Auswertungsdatei.h"
#include "evaluations/Auswertungsreiniger.h"
#include "evaluations/TaktAuswertungenAnsehenForm.h"

#include "evaluations/Auswertungsanzeige.h"
#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <string>
#include <vector>

using namespace quasaron;
namespace fs = std::filesystem;

namespace {

using Uhr = std::chrono::steady_clock;

double Ms(Uhr::time_point a, Uhr::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// About 10 MB of printer-formatted text with every kind of special line.
std::string Auswertung() {
    std::string text;
    std::mt19937 zufall(17);
    int zeile = 0;
    while (text.size() < 10u * 1024 * 1024) {
        ++zeile;
        switch (zufall() % 10) {
        case 0:
            text += "~~ Seite " + std::to_string(zeile) + "\r\n";
            break;
        case 1:
            text += "* Fortsetzung der Zeile mit weiteren Angaben zur Flotte\r\n";
            break;
        case 2:
            text += "##001\x1b"
                    "EPlanet " +
                    std::to_string(zeile) +
                    ": Bev\xf6lkerung 1234567, Rohstoffe 89\x1b"
                    "F\r\n";
            break;
        default:
            text += "Flotte " + std::to_string(zeile) +
                    " bei Galaxie 3, Sonne 12, Planet 4: Sch\xe4"
                    "den 17 Punkte, "
                    "Ladung 250 Einheiten\r\n";
        }
    }
    return text;
}

// Hands free heap memory back to the system, so that the next large buffer is new.
void SpeicherZurueckgeben() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const fs::path basis =
        fs::temp_directory_path() / ("quasaron-bench-" + std::to_string(std::random_device{}()));
    fs::create_directories(basis);
    const std::string datei = (basis / "AUSWERTUNG.TXT").string();
    {
        std::ofstream aus(datei, std::ios::binary);
        aus << Auswertung();
    }

    ui::QtDialogDienst dialoge;
    ui::TsysMainForm haupt(QString::fromStdString((basis / "quasaron").string()), dialoge);
    ui::TaktAuswertungenAnsehenForm form(haupt);
    form.dateiFeld()->setText(QString::fromStdString(datei));

    // Each step is timed twice: with the memory of the previous load reused ("warm", as
    // for every load after the first), and with all free memory handed back to the system
    // first ("kalt", as for the first load of a session, where every new buffer is fresh
    // from the system). Reading and loading are always compared in the same state.
    constexpr int kLaeufe = 15;
    double lesen = 1e9, zeilen = 1e9, reinigen = 1e9, fuellen = 1e9, laden = 1e9;
    double lesenKalt = 1e9, ladenKalt = 1e9;
    std::size_t bloecke = 0;
    for (int lauf = 0; lauf < kLaeufe; ++lauf) {
        // The steps of loading one by one: reading, cleaning, filling the memo.
        form.memo()->clear();
        auto a = Uhr::now();
        auto inhalt = AuswertungLesen(datei);
        auto b = Uhr::now();
        lesen = std::min(lesen, Ms(a, b));

        a = Uhr::now();
        std::string text = std::move(inhalt->wert());
        std::vector<std::size_t> anfaenge;
        bool mitTabulator = true;
        Auswertungsreiniger::reinigenAnOrt(text, &anfaenge, &mitTabulator);
        b = Uhr::now();
        reinigen = std::min(reinigen, Ms(a, b));

        a = Uhr::now();
        form.memo()->setWindows1252(std::move(text), std::move(anfaenge), mitTabulator);
        b = Uhr::now();
        fuellen = std::min(fuellen, Ms(a, b));

        a = Uhr::now();
        std::ifstream ein(datei, std::ios::binary);
        std::string zeile;
        std::size_t n = 0;
        while (std::getline(ein, zeile))
            n += zeile.size();
        b = Uhr::now();
        zeilen = std::min(zeilen, Ms(a, b));
        if (n == 0) return 1;

        // All of it, as the window's "..." does.
        a = Uhr::now();
        form.laden();
        b = Uhr::now();
        laden = std::min(laden, Ms(a, b));
        bloecke = static_cast<std::size_t>(form.memo()->zeilenAnzahl());

        // The same from cold memory.
        form.memo()->clear();
        SpeicherZurueckgeben();
        a = Uhr::now();
        {
            const auto kalt = AuswertungLesen(datei);
            b = Uhr::now();
            if (!kalt || kalt->wert().empty()) return 1;
        }
        lesenKalt = std::min(lesenKalt, Ms(a, b));
        SpeicherZurueckgeben();
        a = Uhr::now();
        form.laden();
        b = Uhr::now();
        ladenKalt = std::min(ladenKalt, Ms(a, b));
    }
    constexpr double kZiel = 4.0;
    std::printf("Auswertung: %.1f MB, %zu Zeilen im Memo\n", static_cast<double>(fs::file_size(datei)) / 1e6,
                bloecke);
    std::printf("Datei lesen (Zeile fuer Zeile):      %7.1f ms\n", zeilen);
    std::printf("warm:\n");
    std::printf("  Datei lesen (ganz):                %7.1f ms\n", lesen);
    std::printf("  Reinigen (an Ort):                 %7.1f ms\n", reinigen);
    std::printf("  Memo fuellen:                      %7.1f ms\n", fuellen);
    std::printf("  Laden ins Fenster (alles):         %7.1f ms\n", laden);
    std::printf("  Verhaeltnis Laden / ganz:          %7.2f  (Ziel: hoechstens %.0f, %s)\n", laden / lesen,
                kZiel, laden / lesen <= kZiel ? "erreicht" : "verfehlt");
    std::printf("kalt:\n");
    std::printf("  Datei lesen (ganz):                %7.1f ms\n", lesenKalt);
    std::printf("  Laden ins Fenster (alles):         %7.1f ms\n", ladenKalt);
    std::printf("  Verhaeltnis Laden / ganz:          %7.2f  (Ziel: hoechstens %.0f, %s)\n",
                ladenKalt / lesenKalt, kZiel, ladenKalt / lesenKalt <= kZiel ? "erreicht" : "verfehlt");
    std::printf("Verhaeltnis Laden / Zeilen (warm):   %7.2f\n", laden / zeilen);
    std::error_code ec;
    fs::remove_all(basis, ec);
    return 0;
}
