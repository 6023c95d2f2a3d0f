#pragma once
// The record-file access layer: every record file of a version, its name, its record
// size and how the record number follows from 1-based index arguments. One routine,
// driven by the file table, with the access modes 0 to 5. The layer shows nothing to
// the user; every call returns its outcome: done (a read: whole, or stopped by the end
// of the file), or the input/output error.

#include "store/Datei.h"
#include "store/Dateitabelle.h"
#include "store/Ergebnis.h"
#include "store/LittleEndian.h"
#include "store/TSpieldaten.h"
#include "store/TMinenSatz.h"
#include "store/TVersionSatz.h"

#include <array>
#include <optional>
#include <span>
#include <cstdint>
#include <string>

namespace quasaron {

// The access modes 0 to 5.
enum class Modus : int {
    Oeffnen = 0,        // bind the slot; open the file, or create it empty
    Schliessen = 1,     // close the slot
    Lesen = 2,          // read the record (file open)
    Schreiben = 3,      // write the record (file open)
    EinzelLesen = 4,    // open, read, close
    EinzelSchreiben = 5 // open, write, close
};

// Index arguments in the order of the file table (galaxy, sun, planet; player, fleet ...).
struct Index {
    std::int32_t a = 0, b = 0, c = 0;
};

// A record read: whole, or stopped by the end of the file. A record the end cuts has
// its first bytes (bytes of them) in the buffer; the rest of the buffer, and the whole
// buffer of a record behind the end, stay as they were.
struct Satzlesung {
    bool dateiende = false;
    std::size_t bytes = 0;
    bool ganz() const { return !dateiende; }
};

class Zugriffsschicht {
public:
    // Reads the version directory and the counts from these objects at every call.
    Zugriffsschicht(const TVersionSatz& aktVersion, const TSpieldaten& aktSpieldaten);
    ~Zugriffsschicht();
    Zugriffsschicht(const Zugriffsschicht&) = delete;
    Zugriffsschicht& operator=(const Zugriffsschicht&) = delete;

    static const DateiInfo& info(Datei d);
    // Record number in 32-bit signed arithmetic, wrapping as the original did.
    static std::int32_t satzNummer(Datei d, const TSpieldaten& zaehler, Index idx);
    // File name within the version directory ("MUELL12.REC" for MUELL with m = 12).
    static std::string dateiName(Datei d, std::int32_t m = 0);
    static std::string minenDateiName(std::int32_t m);
    std::string pfad(const std::string& dateiName) const;
    const TSpieldaten& zaehler() const { return m_zaehler; }

    // One access. The buffer must have the file's record size (empty for modes 0 and 1).
    // A write behind the end extends the file with zero bytes. After a failed open,
    // reads and writes fail with that error. A file that exists but cannot be opened
    // for writing (read-only) is opened for reading: reads work, writes fail with the
    // error of the open.
    Ergebnis<Satzlesung> zugriff(Datei d, Modus modus, Index idx, std::span<std::uint8_t> puffer);

    Ergebnis<void> oeffnen(Datei d, std::int32_t m = 0);
    Ergebnis<void> schliessen(Datei d);
    template <typename Satz> Ergebnis<Satzlesung> lesen(Datei d, Index idx, Satz& satz, Modus m = Modus::EinzelLesen) {
        return zugriff(d, m, idx, {reinterpret_cast<std::uint8_t*>(&satz), sizeof(Satz)});
    }
    template <typename Satz>
    Ergebnis<void> schreiben(Datei d, Index idx, const Satz& satz, Modus m = Modus::EinzelSchreiben) {
        return ohneLesung(zugriff(d, m, idx, {reinterpret_cast<std::uint8_t*>(const_cast<Satz*>(&satz)), sizeof(Satz)}));
    }
    // A record that must be whole: the end of the file is an error too.
    template <typename Satz> Ergebnis<void> ganzLesen(Datei d, Index idx, Satz& satz) {
        const Ergebnis<Satzlesung> e = lesen(d, idx, satz);
        if (!e) return e.fehler();
        if (!e.wert().ganz()) return DateiendeFehler(pfad(dateiName(d, idx.a)));
        return {};
    }
    // Opens the file of record idx for writing and closes it again: whether a write
    // could start (a save tries every file before it writes the first).
    Ergebnis<void> schreibbar(Datei d, Index idx);

    // Mine search of "WR_MINE" + m + ".REC". Read modes leave the found record in the
    // buffer, or four zeros; write modes replace the amount of the first record with the
    // three keys, or append a new record.
    Ergebnis<void> mine(Modus modus, std::int32_t m, std::int32_t x, std::int32_t y, std::int32_t spieler,
                        std::int32_t menge, TMinenSatz& puffer);
    Ergebnis<void> mineSchreibbar(std::int32_t m);

private:
    struct Slot {
        BinaerDatei datei;
        bool gebunden = false;
        bool offen = false;
        std::optional<EaFehler> nurLesen; // opened for reading only: why not for writing
        std::optional<EaFehler> fehler;   // the failed open of the bound file
    };
    static Ergebnis<void> ohneLesung(const Ergebnis<Satzlesung>& e) {
        if (!e) return e.fehler();
        return {};
    }
    Slot& slot(Datei d);
    Ergebnis<void> binden(Slot& s, const std::string& name);
    Ergebnis<void> schliessenSlot(Slot& s);

    const TVersionSatz& m_version;
    const TSpieldaten& m_zaehler;
    std::array<Slot, static_cast<std::size_t>(Datei::Anzahl)> m_slots;
    Slot m_einByteSlot;
    Slot m_minenSlot;
};

} // namespace quasaron
