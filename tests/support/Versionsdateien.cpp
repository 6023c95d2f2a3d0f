#include "support/Versionsdateien.h"

#include "versions/Versionsbestand.h"

#include <filesystem>
#include <fstream>

namespace quasaron::test {

void VersionsdateienSchreiben(const std::string& verzeichnis, const TSpieldaten& zaehler) {
    std::filesystem::create_directories(verzeichnis);
    const Versionsbestand bestand(zaehler);
    const auto leer = [&](const std::string& name, std::uint64_t groesse) {
        std::ofstream(verzeichnis + name, std::ios::binary | std::ios::trunc);
        std::filesystem::resize_file(verzeichnis + name, groesse);
    };
    for (const Solldatei& s : bestand.dateien())
        leer(s.name, s.groesse);
    for (std::int32_t m = 1; m <= bestand.muellDateien(); ++m)
        leer(bestand.muellDatei(m).name, bestand.muellDatei(m).groesse);
    std::ofstream(verzeichnis + "GAMEDATA.REC", std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(&zaehler), sizeof zaehler);
}

} // namespace quasaron::test
