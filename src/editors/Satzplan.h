#pragma once
// The core of every record editor, without any window: its keys and their ranges, its
// record buffers (each a record of a described file, with the source it comes from and
// goes to and how a save fills it), the fields it shows, and the load and the save.
//
// Save, in this order: every buffer whose keys are in range is filled (read again, used
// as the last load left it, or zeros; buffers that address the same record share one);
// the shown values go in; every file to be written is opened for writing; then the
// records are written in buffer order. The first failure stops the save; a failure
// before the first write leaves every file as it was.

#include "records/Dateibeschreibung.h"
#include "store/Ergebnis.h"
#include "store/TSpieldaten.h"
#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace quasaron {

// Where the records of one buffer come from and go to.
class Satzquelle {
public:
    virtual ~Satzquelle() = default;
    // The record the keys select; the end of the file is an outcome, not an error.
    virtual Ergebnis<Satzlesung> lesen(const Schluesselwerte& k, std::span<std::uint8_t> puffer) = 0;
    virtual Ergebnis<void> schreiben(const Schluesselwerte& k, std::span<const std::uint8_t> puffer) = 0;
    // Opens the record's file for writing and closes it again.
    virtual Ergebnis<void> schreibbar(const Schluesselwerte& k) = 0;
    // Which record the keys address: buffers with the same address share one.
    virtual std::string adresse(const Schluesselwerte& k) const = 0;
};

// The source of record satz of d for the version daten works on: the access layer, the
// mine search, or a file opened directly (never created; reading behind its end is an
// error there).
std::shared_ptr<Satzquelle> QuelleFuer(Zugriffsschicht& daten, const Dateibeschreibung& d, int satz);

// How a save fills a buffer before the shown values go in.
enum class Vorlesen {
    Datei,   // the record read again (behind the end of the file: what is there, the rest zeros)
    Geladen, // the buffer as the last load left it
    Nichts   // zeros: the shown values cover the record, or it is a single value
};

// A record buffer of an editor.
struct Satzpuffer {
    const Dateibeschreibung* datei = nullptr;
    int satz = 0; // record selection of the file
    Vorlesen vorlesen = Vorlesen::Datei;
    std::shared_ptr<Satzquelle> quelle;
    std::vector<std::uint8_t> bytes;
    bool geladen = false;
    // The last load found the record cut by the end of its file after this many bytes.
    std::optional<std::size_t> abgeschnitten;
};

// The keys as read, and which of them are in range.
struct Schluesselstand {
    Schluesselwerte werte;
    std::vector<bool> imBereich;
    bool pflichtImBereich = false; // every required key is in range
    bool hat(Schluesselmenge m) const;
    bool inBereich(int k) const {
        return k >= 0 && static_cast<std::size_t>(k) < imBereich.size() && imBereich[static_cast<std::size_t>(k)];
    }
};

struct Ladeergebnis {
    std::optional<EaFehler> fehler;       // the read that stopped the load
    std::vector<int> abgeschnitten;        // buffers whose record the end of the file cut
};

class Satzplan {
public:
    explicit Satzplan(Zugriffsschicht& daten) : m_daten(daten) {}

    // Key k of the editor is key k of every file it shows. Out of range, a required key
    // stops load and save; an optional one only the buffers and fields that need it.
    int schluesselHinzufuegen(const Schluessel& s, bool pflicht = true);
    // A buffer for record satz of d, from the file's own source unless quelle is given.
    int pufferHinzufuegen(const Dateibeschreibung& d, int satz = 0, Vorlesen v = Vorlesen::Datei,
                          std::shared_ptr<Satzquelle> quelle = {});
    // A field shown, in the buffer of its file and record (added before).
    int zeileHinzufuegen(const Feldbeschreibung& f);

    int schluesselAnzahl() const { return static_cast<int>(m_schluessel.size()); }
    const Schluessel& schluessel(int k) const { return m_schluessel.at(static_cast<std::size_t>(k)).s; }
    int pufferAnzahl() const { return static_cast<int>(m_puffer.size()); }
    const Satzpuffer& puffer(int p) const { return m_puffer.at(static_cast<std::size_t>(p)); }
    int zeilenAnzahl() const { return static_cast<int>(m_zeilen.size()); }
    const Feldbeschreibung& feld(int z) const { return *m_zeilen.at(static_cast<std::size_t>(z)).feld; }
    int pufferDerZeile(int z) const { return m_zeilen.at(static_cast<std::size_t>(z)).puffer; }

    // A key is in range from 1 to its maximum and, where fields repeat per key value,
    // to their count and the end of their record.
    Schluesselstand bewerten(const Schluesselwerte& werte, const TSpieldaten& zaehler) const;
    // The largest value of key k that is in range (below 1: none is).
    std::int32_t hoechstwert(int k, const TSpieldaten& zaehler) const;
    bool pufferAktiv(int p, const Schluesselstand& s) const;
    bool zeileAktiv(int z, const Schluesselstand& s) const;

    // Reads the active buffers among nur (empty: all) in order, each into zeros. A failed
    // read stops the load; it and the buffers behind it count as not loaded.
    Ladeergebnis laden(const Schluesselstand& s, std::span<const int> nur = {});
    // The value of each field from its buffer; nullopt for a field that is not active
    // or whose buffer was not loaded.
    std::vector<std::optional<Steuerwert>> werte(const Schluesselstand& s) const;
    // The save (above); werte has one entry per field. nachher(p, bytes) runs for each
    // active buffer after the values went in, before anything is written. With a
    // required key out of range nothing happens. After a save the buffers hold what was
    // written and count as loaded: werte gives what the files now hold.
    Ergebnis<void> speichern(const Schluesselstand& s, const std::vector<Steuerwert>& werte,
                             const std::function<void(int, std::uint8_t*)>& nachher = {});

private:
    struct Editorschluessel {
        Schluessel s;
        bool pflicht;
    };
    struct Zeile {
        const Feldbeschreibung* feld;
        int puffer;
    };

    Zugriffsschicht& m_daten;
    std::vector<Editorschluessel> m_schluessel;
    std::vector<Satzpuffer> m_puffer;
    std::vector<Zeile> m_zeilen;
};

} // namespace quasaron
