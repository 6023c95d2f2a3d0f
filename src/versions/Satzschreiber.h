#pragma once
// Fills record files with zeroed records, in the loops of version creation: first
// index outermost, each loop from 1 to its count, a count of 0 or less runs none.
// Record files go through the access layer (open, write each record, close); the
// troop-type files are written directly.

#include "store/Datei.h"
#include "store/Ergebnis.h"
#include "store/TSpieldaten.h"
#include "store/TTruppentypSatz.h"
#include "store/Zugriffsschicht.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace quasaron {

class Satzschreiber {
public:
    static constexpr int kTruppentypen = kTruppentypAnzahl;
    static constexpr std::int32_t kTruppentypSatz = sizeof(TTruppentypSatz);

    // Works on the directory and counts the access layer was built with.
    Satzschreiber(Zugriffsschicht& daten, const TSpieldaten& zaehler);

    // Open once, write every record of the file's loops, close. For MUELL m is the file number.
    Ergebnis<void> datei(Datei d, std::int32_t m = 0);
    // One record, opened, written and closed alone (the per-galaxy files of creation).
    Ergebnis<void> einzelsatz(Datei d, std::int32_t n);
    // TRUPTYP<nr>.REC created anew with N records holding the troop-type name.
    Ergebnis<void> truppentypen(int nr);

    // For files that are missing: the same records written to TempName of the file (a
    // leftover removed unopened, the new one created exclusively), flushed and renamed
    // into place, so that the file exists only whole. A failure leaves no file.
    Ergebnis<void> dateiGanz(Datei d, std::int32_t m = 0);
    Ergebnis<void> truppentypenGanz(int nr);
    // For files that are missing or shorter than creation makes them: what creation
    // writes, with the bytes the file has laid over it (a torn record keeps its surviving
    // bytes), written and renamed into place as dateiGanz does. A failure leaves the file
    // as it was.
    Ergebnis<void> ergaenzen(Datei d, std::int32_t m = 0);
    Ergebnis<void> truppentypenErgaenzen(int nr);

    // How many records the loops of a file write (0 for counts of 0 or less).
    static std::uint64_t satzAnzahl(Datei d, const TSpieldaten& zaehler);
    // The counts of the game data the loops of a file run over: bit i for count i in the
    // order of TSpieldaten (1 players, 2 galaxies, 4 suns ... 64 constructions). The
    // troop-type files have one record per player; a MUELL file has a fixed size, their
    // number is that of the galaxies.
    static unsigned zaehlerVon(Datei d);
    static constexpr unsigned kSpieler = 1;
    static constexpr unsigned kGalaxien = 2;
    static std::string truppentypDatei(int nr);
    static const char* truppentypName(int nr);

private:
    // Loop bounds of a file, first index first; tiefe 0 is the single record 0.
    struct Schleifen {
        int tiefe;
        std::array<std::int32_t, 3> grenze;
    };
    static Schleifen schleifen(Datei d, const TSpieldaten& z);
    // Runs the file's loops while schreibe(index) returns true; false when one failed.
    template <typename F> bool durchlaufen(Datei d, std::int32_t m, F&& schreibe) const;
    // Writes the file under its temporary name with inhalt(datei), then renames it.
    template <typename F> Ergebnis<void> ganzSchreiben(const std::string& name, F&& inhalt);
    // The existing file's bytes copied into neu at their offsets; vorhanden gets their count.
    bool altesUebernehmen(const std::string& name, BinaerDatei& neu, std::int64_t& vorhanden,
                          std::optional<EaFehler>& fehler) const;
    // Writes the file anew: its bytes, then of every record saetze(schreibe) passes to
    // schreibe(nr) the part of satz behind them.
    template <typename F>
    Ergebnis<void> ueberAltem(const std::string& name, std::int64_t groesse, const unsigned char* satz,
                              F&& saetze);
    static void truppentypSatz(int nr, unsigned char (&satz)[kTruppentypSatz]);
    bool truppentypenSchreiben(BinaerDatei& datei, int nr) const;

    Zugriffsschicht& m_daten;
    const TSpieldaten& m_zaehler;
};

} // namespace quasaron
