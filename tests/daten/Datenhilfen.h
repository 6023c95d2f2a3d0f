#pragma once
// Fixtures of the data tests: version folders whose files have distinct bytes, so
// that a wrong or short copy shows, a registry listing them, and the file tree of a
// folder to compare.

#include "store/Datei.h"
#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"
#include "store/Versionsregister.h"
#include "support/TempVerzeichnis.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace quasaron::test {

// Bytes that differ from file to file (saat) and from byte to byte.
inline std::string Muster(std::size_t n, int saat) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(saat) * 31 + i / 251) & 0xFF);
    return bytes;
}

inline TSpieldaten Zaehler(int spieler = 8) {
    TSpieldaten s{};
    s.Spieleranzahl = spieler;
    s.Galaxieanzahl = 2;
    s.Sonnenanzahl = 3;
    s.Planetenanzahl = 4;
    s.Flottenanzahl = 1;
    s.Satellitenanzahl = 1;
    s.Konstruktionsanzahl = 1;
    return s;
}

// A version folder (created with its parents) of record files, an empty file and a
// subfolder with a note; saat makes its bytes its own.
inline void VersionsordnerAnlegen(const std::string& verzeichnis, int saat) {
    std::filesystem::create_directories(verzeichnis);
    const TSpieldaten z = Zaehler(saat);
    DateiSchreiben(verzeichnis + "/GAMEDATA.REC", std::string(reinterpret_cast<const char*>(&z), sizeof z));
    DateiSchreiben(verzeichnis + "/PLANET1.REC", Muster(2 * 3 * 4 * 224, saat));
    DateiSchreiben(verzeichnis + "/MUELL1.REC",
                   Muster(70000, saat + 1)); // more than one copy buffer of stdio
    DateiSchreiben(verzeichnis + "/KONTAKTE.REC", Muster(8 * 1111, saat + 2));
    DateiSchreiben(verzeichnis + "/SATELLIT.REC", std::string());
    std::filesystem::create_directory(verzeichnis + "/notizen");
    DateiSchreiben(verzeichnis + "/notizen/runde12.txt", Muster(300, saat + 3));
}

// Every file below a folder with its bytes, by path relative to it; folders end with "/".
inline std::map<std::string, std::string> Baum(const std::string& verzeichnis) {
    std::map<std::string, std::string> baum;
    for (const auto& e : std::filesystem::recursive_directory_iterator(verzeichnis)) {
        const std::string relativ = std::filesystem::relative(e.path(), verzeichnis).string();
        if (e.is_directory())
            baum[relativ + "/"] = "";
        else if (e.is_regular_file())
            baum[relativ] = DateiText(e.path().string());
        else
            baum[relativ] = "(keine gewöhnliche Datei)"; // a pipe is not opened
    }
    return baum;
}

inline TVersionSatz Versionssatz(int spiel, int spieler, const char* volk, const std::string& verzeichnis,
                                 const char* stand = "12") {
    TVersionSatz v{};
    v.VersionHaupt.setzen("1");
    v.VersionNeben.setzen("00");
    v.VersionStand.setzen(stand);
    v.SpielNr = spiel;
    v.SpielerNr = spieler;
    v.Volk.setzen(volk);
    v.Verzeichnis.setzen(verzeichnis);
    return v;
}

inline void Eintragen(const std::string& einstellungen, const TVersionSatz& v) {
    ASSERT_TRUE(Versionsregister(einstellungen).anhaengen(v).ok());
}

} // namespace quasaron::test
