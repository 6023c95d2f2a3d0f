#pragma once
// Fixtures of the data tests: version folders whose files have distinct bytes, so
// that a wrong or short copy shows, a registry listing them, and the file tree of a
// folder to compare.

#include "store/Datei.h"
#include "store/TSpieldaten.h"
#include "store/TVersionSatz.h"
#include "store/Versionsregister.h"
#include "support/TempVerzeichnis.h"
#include "support/Versionsdateien.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace quasaron::test {

// Bytes that differ from file to file (saat) and from byte to byte.
inline std::string Muster(std::size_t n, int saat) {
    std::string bytes(n, '\0');
    for (std::size_t i = 0; i < n; ++i)
        bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(saat) * 31 + i / 251) & 0xFF);
    return bytes;
}

inline TSpieldaten Zaehler(int spieler = 8) { return Spieldaten(spieler, 2, 3, 4, 1, 1, 1); }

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

// Little-endian integer of n bytes at offset o, decoded here, not by the program.
inline std::int64_t Le(const std::vector<std::uint8_t>& b, std::size_t o, int n, bool vorzeichen) {
    std::uint64_t v = 0;
    for (int i = 0; i < n; ++i)
        v |= static_cast<std::uint64_t>(b[o + static_cast<std::size_t>(i)]) << (8 * i);
    if (vorzeichen && n < 8 && ((v >> (8 * n - 1)) & 1u)) v |= ~0ull << (8 * n);
    return static_cast<std::int64_t>(v);
}
inline std::string LeText(const std::vector<std::uint8_t>& b, std::size_t o, int n, bool vorzeichen) {
    return std::to_string(Le(b, o, n, vorzeichen));
}
inline void LeSetzen(std::vector<std::uint8_t>& b, std::size_t o, int n, std::int64_t wert) {
    for (int i = 0; i < n; ++i)
        b[o + static_cast<std::size_t>(i)] =
            static_cast<std::uint8_t>(static_cast<std::uint64_t>(wert) >> (8 * i));
}

// A record of distinct bytes: each differs from its neighbours, and from the same
// byte of a record of another saat.
inline std::vector<std::uint8_t> Satzmuster(std::size_t n, int saat) {
    const std::string m = Muster(n, saat);
    return std::vector<std::uint8_t>(m.begin(), m.end());
}

// Writes bytes into a file at offset (the file exists).
inline void BytesSchreiben(const std::string& pfad, std::uint64_t offset,
                           const std::vector<std::uint8_t>& bytes) {
    std::vector<std::uint8_t> alles = DateiBytes(pfad);
    if (alles.size() < offset + bytes.size()) alles.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), alles.begin() + static_cast<std::ptrdiff_t>(offset));
    DateiSchreiben(pfad, alles);
}

// A CSV table read by RFC 4180, with every line ended by CR LF; the test fails on a
// line that is not.
inline std::vector<std::vector<std::string>> CsvLesen(const std::string& text, char trenner = ',') {
    std::vector<std::vector<std::string>> zeilen;
    std::vector<std::string> zeile;
    std::string wert;
    bool zitiert = false, warZitiert = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (zitiert) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                wert += '"';
                ++i;
            } else if (c == '"') {
                zitiert = false;
            } else {
                wert += c;
            }
        } else if (c == '"' && wert.empty() && !warZitiert) {
            zitiert = warZitiert = true;
        } else if (c == trenner) {
            zeile.push_back(wert);
            wert.clear();
            warZitiert = false;
        } else if (c == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n')
                << "CR ohne LF in Zeile " << zeilen.size() + 1;
            zeile.push_back(wert);
            zeilen.push_back(zeile);
            zeile.clear();
            wert.clear();
            warZitiert = false;
            ++i;
        } else {
            EXPECT_NE(c, '\n') << "LF ohne CR in Zeile " << zeilen.size() + 1;
            wert += c;
        }
    }
    EXPECT_TRUE(zeile.empty() && wert.empty()) << "letzte Zeile ohne CR LF";
    return zeilen;
}

// Row i (0: the first after the header) as column name to value.
inline std::map<std::string, std::string> CsvZeile(const std::vector<std::vector<std::string>>& tabelle,
                                                   std::size_t i) {
    std::map<std::string, std::string> zeile;
    if (i + 1 >= tabelle.size()) {
        ADD_FAILURE() << "keine Zeile " << i;
        return zeile;
    }
    EXPECT_EQ(tabelle[i + 1].size(), tabelle[0].size()) << "Zeile " << i;
    for (std::size_t s = 0; s < tabelle[0].size() && s < tabelle[i + 1].size(); ++s)
        zeile[tabelle[0][s]] = tabelle[i + 1][s];
    return zeile;
}

} // namespace quasaron::test
