/*
 * Builds game counts, taken in the order players, galaxies, suns, planets, fleets, satellites,
 * constructions. It fills a version directory with every file the Versionsbestand for those counts
 * lists, including the numbered junk files, each created zero-filled at its listed size.
 * GAMEDATA.REC is then written with the counts.
 */
#include "support/Versionsdateien.h"

#include "versions/Versionsbestand.h"

#include <filesystem>
#include <fstream>

namespace quasaron::test {

TSpieldaten Spieldaten(std::int32_t n, std::int32_t g, std::int32_t s, std::int32_t p, std::int32_t f,
                       std::int32_t t, std::int32_t k) {
    TSpieldaten z{};
    z.Spieleranzahl = n;
    z.Galaxieanzahl = g;
    z.Sonnenanzahl = s;
    z.Planetenanzahl = p;
    z.Flottenanzahl = f;
    z.Satellitenanzahl = t;
    z.Konstruktionsanzahl = k;
    return z;
}

void SpieldatenSchreiben(const std::string& verzeichnis, const TSpieldaten& zaehler) {
    // Writes the raw bytes of the struct, sizeof zaehler of them. verzeichnis must end with a
    // separator, because the name is appended directly.
    std::ofstream(verzeichnis + "GAMEDATA.REC", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(&zaehler), sizeof zaehler);
}

void VersionsdateienSchreiben(const std::string& verzeichnis, const TSpieldaten& zaehler) {
    std::filesystem::create_directories(verzeichnis);
    const Versionsbestand bestand(zaehler);
    const auto leer = [&](const std::string& name, std::uint64_t groesse) {
        // Truncating and then resizing gives a file of exactly groesse zero bytes.
        std::ofstream(verzeichnis + name, std::ios::binary | std::ios::trunc);
        std::filesystem::resize_file(verzeichnis + name, groesse);
    };
    for (const Solldatei& s : bestand.dateien())
        leer(s.name, s.groesse);
    // Junk files are numbered from 1 up to muellDateien.
    for (std::int32_t m = 1; m <= bestand.muellDateien(); ++m)
        leer(bestand.muellDatei(m).name, bestand.muellDatei(m).groesse);
    // Written last, so if GAMEDATA.REC is among the listed files, its zero-filled content is
    // replaced by the counts.
    SpieldatenSchreiben(verzeichnis, zaehler);
}

} // namespace quasaron::test
