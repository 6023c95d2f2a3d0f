#pragma once
// The core of every record editor, without any window: its keys and their ranges, its
// record buffers with the source each comes from, its binding table, and the load and
// the save as ordered steps. The editor window only maps controls to row values.
//
// Save: for each record buffer in order whose keys are in range, one step: fill the
// buffer (read it again, use it as loaded, or start from zeros), put in the values of
// its rows whose keys are in range, write it. The first failure stops the save. Two
// buffers may address the same record: the second step reads what the first wrote.

#include "editors/Feldbindung.h"
#include "store/Ergebnis.h"
#include "store/TSpieldaten.h"
#include "store/Zugriffsschicht.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace quasaron {

using Schluesselwerte = std::vector<std::int32_t>;

// Where the records of one buffer come from and go to.
class Satzquelle {
public:
    enum class Lesen { Ok, Dateiende, Fehler };
    virtual ~Satzquelle() = default;
    virtual Lesen lesen(const Schluesselwerte& k, std::uint8_t* puffer, std::size_t n) = 0;
    virtual bool schreiben(const Schluesselwerte& k, const std::uint8_t* puffer, std::size_t n) = 0;
    // The error of the last failed call.
    virtual EaFehler fehler() const = 0;
    // A failed read during a load is reported (files opened directly); otherwise the
    // buffer stays zero and nothing is said.
    virtual bool ladefehlerMelden() const { return false; }
};

using Indexfunktion = std::function<Index(const Schluesselwerte&)>;
// The keys in order as index arguments a, b, c.
Index SchluesselAlsIndex(const Schluesselwerte& k);

// File d through the access layer, the record given by the index function.
std::shared_ptr<Satzquelle> Schichtquelle(Zugriffsschicht& daten, Datei d,
                                          Indexfunktion index = SchluesselAlsIndex);
// Search file "WR_MINE" + g + ".REC": the buffer is a TMinenSatz; the keys at the given
// positions are galaxy, x, y and player. A read finds the entry (or gives zeros), a
// write stores its amount in place or appends it.
std::shared_ptr<Satzquelle> Minenquelle(Zugriffsschicht& daten, int galaxie, int x, int y, int spieler);
// A file opened directly, never created: pfad() gives its full path at each call,
// satznummer the record number. Every failure, a read behind the end included, is one.
std::shared_ptr<Satzquelle> Direktquelle(std::function<std::string()> pfad,
                                         std::function<std::int64_t(const Schluesselwerte&)> satznummer);

// How a save step fills its buffer before it puts the rows in.
enum class Vorlesen {
    Datei,   // read the record again (behind the end of the file: zeros)
    Geladen, // use the buffer as the last load left it
    Nichts   // zeros: the rows cover the record, or it is a single value
};

struct Schluesseldef {
    std::function<std::int32_t(const TSpieldaten&)> hoechstwert; // range 1 to hoechstwert
    bool pflicht = true;                                         // out of range: nothing is loaded or saved
};

struct Satzdef {
    std::shared_ptr<Satzquelle> quelle;
    std::size_t groesse = 0;
    Vorlesen vorlesen = Vorlesen::Datei;
    std::uint32_t schluesselMaske = 0; // optional keys the record needs (bit i = key i)
};

// The keys as read, and which of them are in range.
struct Schluesselstand {
    Schluesselwerte werte;
    std::vector<bool> imBereich;
    bool pflichtImBereich = false; // every required key is in range
    bool hat(std::uint32_t maske) const;
    bool inBereich(int k) const {
        return k >= 0 && static_cast<std::size_t>(k) < imBereich.size() &&
               imBereich[static_cast<std::size_t>(k)];
    }
};

// What a control shows or gives: text (Ganzzahl, Real, Text, Listentext), tick (Bit,
// Schalter) or item position (Auswahl, Bitgruppe; -1 = none, not bounded by the list).
struct Zeilenwert {
    std::string text;
    bool gesetzt = false;
    int position = -1;
};
Zeilenwert ZeileLesen(const std::uint8_t* satz, const Feldbindung& b);
void ZeileSchreiben(std::uint8_t* satz, const Feldbindung& b, const Zeilenwert& w);

struct Planergebnis {
    bool ok = true;
    std::optional<EaFehler> fehler; // set when a file operation failed
};

inline constexpr std::uint32_t kAlleSaetze = ~0u;

class Satzplan {
public:
    int schluesselHinzufuegen(Schluesseldef d);
    int satzHinzufuegen(Satzdef d);
    void tabelleSetzen(std::vector<Feldbindung> tabelle) { m_tabelle = std::move(tabelle); }

    const std::vector<Feldbindung>& tabelle() const { return m_tabelle; }
    int schluesselAnzahl() const { return static_cast<int>(m_schluessel.size()); }
    int satzAnzahl() const { return static_cast<int>(m_saetze.size()); }
    const Satzdef& satz(int i) const { return m_saetze.at(static_cast<std::size_t>(i)); }
    std::uint8_t* puffer(int satz) { return m_puffer.at(static_cast<std::size_t>(satz)).data(); }
    const std::vector<std::uint8_t>& pufferBytes(int satz) const {
        return m_puffer.at(static_cast<std::size_t>(satz));
    }

    // A key is in range from 1 to its maximum and, where rows repeat per key value,
    // to their count and the end of their record.
    Schluesselstand bewerten(const Schluesselwerte& werte, const TSpieldaten& zaehler) const;
    bool satzAktiv(int satz, const Schluesselstand& s) const;
    bool zeileAktiv(int zeile, const Schluesselstand& s) const;
    // The row with the offset its key value gives.
    Feldbindung wirksam(int zeile, const Schluesselstand& s) const;

    // Reads the active records among saetze (bit i = record i) in order, each into a
    // zeroed buffer.
    Planergebnis laden(const Schluesselstand& s, std::uint32_t saetze = kAlleSaetze);
    bool geladen(int satz) const { return m_geladen.at(static_cast<std::size_t>(satz)); }
    // The value of each row from its buffer; nullopt for a row that is not active or
    // whose record was not loaded, and for rows that store nothing.
    std::vector<std::optional<Zeilenwert>> werte(const Schluesselstand& s) const;
    // The save steps; werte has one entry per row (rows that store nothing are skipped).
    // nachher(satz, puffer) runs after a step's rows went in, before its write.
    Planergebnis speichern(const Schluesselstand& s, const std::vector<Zeilenwert>& werte,
                           const std::function<void(int, std::uint8_t*)>& nachher = {});

private:
    std::vector<Schluesseldef> m_schluessel;
    std::vector<Satzdef> m_saetze;
    std::vector<std::vector<std::uint8_t>> m_puffer;
    std::vector<bool> m_geladen;
    std::vector<Feldbindung> m_tabelle;
};

} // namespace quasaron
