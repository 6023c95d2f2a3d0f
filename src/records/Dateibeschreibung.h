#pragma once
// The description of a record file: its keys (name and range, as the editor names
// them), how the keys select a record and, for fields repeated within a record, the
// element, and every field an editor shows, with its name, place and kind. The
// editors, the command-line tools and the tests read the same description.
//
// Where to add a field: the description of its record file (Beschreibungen.cpp).
// Where to add a kind of field: one type in Feldart.h.

#include "records/Feldart.h"
#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"
#include "store/TSpieldaten.h"
#include "store/Zugriffsschicht.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <type_traits>
#include <vector>

namespace quasaron {

// Key values in the order of a description's keys (1-based; 0 = empty).
using Schluesselwerte = std::vector<std::int32_t>;

// A set of keys (key i = bit i).
class Schluesselmenge {
public:
    constexpr Schluesselmenge() = default;
    static constexpr Schluesselmenge Von(int k) {
        Schluesselmenge m;
        m.m_bits = static_cast<std::uint8_t>(1u << k);
        return m;
    }
    constexpr Schluesselmenge mit(int k) const {
        Schluesselmenge m = *this;
        m.m_bits = static_cast<std::uint8_t>(m.m_bits | (1u << k));
        return m;
    }
    constexpr bool enthaelt(int k) const { return k >= 0 && k < 8 && ((m_bits >> k) & 1u) != 0; }
    constexpr bool leer() const { return m_bits == 0; }
    static constexpr int kGroesse = 8;

private:
    std::uint8_t m_bits = 0;
};

// A key: its name as the editor shows it and its range, 1 to hoechstwert(counts). Where
// two keys of a file share the editor's caption, spalte names the second for tools.
struct Schluessel {
    const char* name;
    std::int32_t (*hoechstwert)(const TSpieldaten&);
    const char* spalte = nullptr;
    const char* spaltenname() const { return spalte ? spalte : name; }
};

// Place, width and sign of a record member, taken from its type (QUASARON_FELD).
struct Feldort {
    std::size_t offset = 0;
    int breite = 1; // bytes of a number; characters n of a short string
    bool vorzeichen = false;
    enum class Typ : std::uint8_t { Zahl, Real, Text } typ = Typ::Zahl;
};

template <typename F> constexpr Feldort FeldortVon(std::size_t offset) {
    Feldort o;
    o.offset = offset;
    if constexpr (requires { F::kMax; }) {
        o.typ = Feldort::Typ::Text;
        o.breite = static_cast<int>(F::kMax);
    } else if constexpr (std::is_integral_v<F>) {
        o.breite = static_cast<int>(sizeof(F));
        o.vorzeichen = std::is_signed_v<F>;
    } else {
        using W = decltype(F{}.get());
        o.breite = static_cast<int>(sizeof(F));
        if constexpr (std::is_floating_point_v<W>)
            o.typ = Feldort::Typ::Real;
        else
            o.vorzeichen = std::is_signed_v<W>;
    }
    return o;
}

// The member m of record type S; element i of the array member m.
#define QUASARON_FELD(S, m) ::quasaron::FeldortVon<std::remove_extent_t<decltype(S::m)>>(offsetof(S, m))
#define QUASARON_ELEMENT(S, m, i)                                                                            \
    ::quasaron::FeldortVon<std::remove_extent_t<decltype(S::m)>>(                                            \
        offsetof(S, m) + static_cast<std::size_t>(i) * sizeof(std::remove_extent_t<decltype(S::m)>))

class Dateibeschreibung;

// One field of a record file.
struct Feldbeschreibung {
    const Dateibeschreibung* datei = nullptr;
    std::string name;       // unique within the file
    const char* beschriftung = nullptr; // the editor's caption (UTF-8); several fields may share one
    std::size_t offset = 0;   // of the element of key value 1 where the field repeats
    Feldart art;
    int satz = 0;         // the record of the file's record selections that holds it
    Schluesselmenge braucht; // optional keys the field needs besides those of its record
    // A field repeated per value of key jeSchluessel: offset + (k - 1) * schritt, for
    // k from 1 to anzahl.
    int jeSchluessel = -1;
    std::size_t schritt = 0;
    int anzahl = 0;
    int eingabelaenge = 0; // characters a user may type, 0 = no limit

    std::size_t bytes() const { return FeldBytes(art); }
    // The field's offset for the key values (key value of jeSchluessel below 1: element 1).
    std::size_t offsetFuer(const Schluesselwerte& k) const;
};

// A field of kind A, for the editors: a renamed or retyped field fails to compile there.
template <typename A> class Feld {
public:
    Feld() = default;
    explicit Feld(const Feldbeschreibung& b) : m_b(&b) {}
    const Feldbeschreibung& beschreibung() const { return *m_b; }
    const A& art() const { return std::get<A>(m_b->art); }

private:
    const Feldbeschreibung* m_b = nullptr;
};

// How the keys select a record of the file.
enum class Zugang : std::uint8_t {
    Schicht, // through the access layer, file datei, index arguments from the keys
    Suche,   // WR_MINE search: key 0 the file number, the others stored in the entry
    Direkt,  // opened directly, never created: record n - 1 for key value n
};

struct Satzwahl {
    // Index arguments of the access layer; nullptr: the keys in order.
    Index (*index)(const Schluesselwerte&) = nullptr;
    Schluesselmenge braucht{}; // optional keys the record needs
};

class Dateibeschreibung {
public:
    Dateibeschreibung(const Dateibeschreibung&) = delete;
    Dateibeschreibung& operator=(const Dateibeschreibung&) = delete;
    virtual ~Dateibeschreibung() = default;

    // "PLANET1.REC"; "MUELL<g>.REC" for a file per galaxy.
    const std::string& name() const { return m_name; }
    Zugang zugang() const { return m_zugang; }
    Datei datei() const { return m_datei; }
    std::size_t satzgroesse() const { return m_satzgroesse; }
    // The file of galaxy key 0: "MUELL" + g + ".REC", "WR_MINE" + g + ".REC".
    bool jeGalaxie() const { return !m_praefix.empty(); }
    std::string dateiname(std::int32_t galaxie = 0) const;
    // Whether a file name (case ignored) names this file; galaxie gets the file number.
    bool passt(std::string_view dateiname, std::int32_t& galaxie) const;

    const std::vector<Schluessel>& schluessel() const { return m_schluessel; }
    const std::vector<Satzwahl>& saetze() const { return m_saetze; }
    const std::deque<Feldbeschreibung>& felder() const { return m_felder; }

    // The key values the file's records and elements range over, 1 to this number:
    // the key's range, and where fields repeat per key value their count too.
    std::int32_t schluesselHoechstwert(int k, const TSpieldaten& zaehler) const;
    // Index arguments of record satz for the key values.
    Index index(int satz, const Schluesselwerte& k) const;
    // Record number of record satz (Schicht and Direkt).
    std::int64_t satznummer(int satz, const Schluesselwerte& k, const TSpieldaten& zaehler) const;
    // Search files: offset of key k within an entry (key 0, the file number, has none).
    std::size_t suchschluesselOffset(int k) const;

protected:
    Dateibeschreibung(Datei d, std::size_t satzgroesse);
    Dateibeschreibung(std::string name, Zugang zugang, std::size_t satzgroesse);

    int schluesselHinzu(Schluessel s);
    int satzHinzu(Satzwahl w);
    // A file per galaxy: prefix + g + ".REC"; the name shows "<g>" for the number.
    void praefix(std::string p) {
        m_praefix = std::move(p);
        m_name = m_praefix + "<g>.REC";
    }
    void suchschluessel(std::vector<std::size_t> offsets) { m_suchschluessel = std::move(offsets); }

    // The fields, in the order of the editor. Kinds from the member's type where it
    // says them; the others take the member's place and width.
    struct Neu {
        Dateibeschreibung& d;
        Feldbeschreibung b;
        Neu& beschriftet(const char* text) {
            b.beschriftung = text;
            return *this;
        }
        Neu& imSatz(int s) {
            b.satz = s;
            return *this;
        }
        Neu& braucht(int k) {
            b.braucht = b.braucht.mit(k);
            return *this;
        }
        // One field per value 1 to anzahl of key k, schritt bytes apart.
        Neu& je(int k, std::size_t schritt, int anzahl) {
            b.jeSchluessel = k;
            b.schritt = schritt;
            b.anzahl = anzahl;
            return *this;
        }
        Neu& laenge(int n) {
            b.eingabelaenge = n;
            return *this;
        }
        // The kind must be A (checked when the description is built).
        template <typename A> operator Feld<A>() {
            if (!std::holds_alternative<A>(b.art)) Dateibeschreibung::falscheArt(b.name);
            return Feld<A>(d.ablegen(std::move(b)));
        }
    };
    // Integer, real or short string, as the member's type says.
    Neu feld(std::string name, const Feldort& ort);
    Neu art(std::string name, const Feldort& ort, Feldart a);
    // A yes/no value of the member's width: ein / aus.
    Neu schalter(std::string name, const Feldort& ort, std::int32_t ein = 1, std::int32_t aus = 0,
                 bool nurEin = false);
    Neu bit(std::string name, const Feldort& ort, int bit);
    Neu auswahl(std::string name, const Feldort& ort, Auswahl a);
    Neu textauswahl(std::string name, const Feldort& ort);

private:
    const Feldbeschreibung& ablegen(Feldbeschreibung b);
    [[noreturn]] static void falscheArt(const std::string& feld);

    std::string m_name;
    std::string m_praefix;
    Zugang m_zugang = Zugang::Schicht;
    Datei m_datei = Datei::GAMEDATA;
    std::size_t m_satzgroesse = 0;
    std::vector<Schluessel> m_schluessel;
    std::vector<Satzwahl> m_saetze;
    std::vector<std::size_t> m_suchschluessel;
    std::deque<Feldbeschreibung> m_felder;
};

} // namespace quasaron
