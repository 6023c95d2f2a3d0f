#pragma once
// The record-file access layer: every record file of a version, its name, its record
// size and how the record number follows from 1-based index arguments. One routine,
// driven by the file table, with the access modes 0 to 5. The layer shows nothing to
// the user; every call tells its caller whether it worked.

#include "store/Datei.h"
#include "store/Dateitabelle.h"
#include "store/Ergebnis.h"
#include "store/LittleEndian.h"
#include "store/TSpieldaten.h"
#include "store/TMinenSatz.h"
#include "store/TVersionSatz.h"

#include <array>
#include <cstdint>
#include <string>

namespace quasaron {

enum Modus : int {
    kOeffnen = 0,        // bind the slot; open the file, or create it empty
    kSchliessen = 1,     // close the slot
    kLesen = 2,          // read the record (file open)
    kSchreiben = 3,      // write the record (file open)
    kEinzelLesen = 4,    // open, read, close
    kEinzelSchreiben = 5 // open, write, close
};

// Index arguments in the order of the file table (galaxy, sun, planet; player, fleet ...).
struct Index {
    std::int32_t a = 0, b = 0, c = 0;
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

    // One access. The buffer must have the file's record size. A read behind the end
    // leaves the buffer unchanged and returns false; a write behind the end extends the
    // file with zero bytes. After a failed open, reads and writes do nothing.
    bool zugriff(Datei d, int modus, Index idx, void* puffer, std::size_t groesse);
    template <typename Satz>
    bool zugriff(Datei d, int modus, Index idx, Satz& satz) {
        return zugriff(d, modus, idx, &satz, sizeof(Satz));
    }
    // Mode 0 or 1 alone.
    bool oeffnen(Datei d, std::int32_t m = 0) { return zugriff(d, kOeffnen, Index{m, 0, 0}, nullptr, 0); }
    bool schliessen(Datei d) { return zugriff(d, kSchliessen, Index{}, nullptr, 0); }
    template <typename Satz>
    bool lesen(Datei d, Index idx, Satz& satz) { return zugriff(d, kEinzelLesen, idx, satz); }
    template <typename Satz>
    bool schreiben(Datei d, Index idx, const Satz& satz) {
        return zugriff(d, kEinzelSchreiben, idx, const_cast<Satz&>(satz));
    }

    // Mine search of "WR_MINE" + m + ".REC". Read modes leave the found record in the
    // buffer, or four zeros; write modes replace the amount of the first record with the
    // three keys, or append a new record. Returns false on a file failure.
    bool mine(int modus, std::int32_t m, std::int32_t x, std::int32_t y, std::int32_t spieler,
              std::int32_t menge, TMinenSatz& puffer);

    // The error of the last failed operation.
    const EaFehler& letzterFehler() const { return m_fehler; }
    // The last failed operation was a read of a record behind the end of its file.
    bool letzterFehlerDateiende() const { return m_dateiende; }

private:
    struct Slot {
        BinaerDatei datei;
        bool gebunden = false;
        bool offen = false;
    };
    Slot& slot(Datei d);
    bool binden(Slot& s, const std::string& name);
    bool schliessenSlot(Slot& s);
    bool fehlgeschlagen(const EaFehler& f);

    const TVersionSatz& m_version;
    const TSpieldaten& m_zaehler;
    std::array<Slot, static_cast<std::size_t>(Datei::Anzahl)> m_slots;
    Slot m_einByteSlot;
    Slot m_minenSlot;
    EaFehler m_fehler;
    bool m_dateiende = false;
};

} // namespace quasaron
