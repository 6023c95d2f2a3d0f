#pragma once
// One row of an editor's binding table: which control shows which field of which
// record, and how the field's bytes turn into text and back. The record editors
// walk their tables to lay out, load and save; only what is special to one editor
// is code beside its table.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace quasaron {

enum class Feldart : std::uint8_t {
    Ganzzahl,    // integer of 1, 2 or 4 bytes in a text field
    Real,        // Float64LE in a text field, four decimals
    Text,        // short string (length byte + N characters) in a text field
    Bit,         // one bit of a flag byte or word in a check box
    Schalter,    // a boolean byte in a check box: ticked when not 0, stored as 1 or 0
    Auswahl,     // a code in a drop-down list of fixed items (first code + position, or a code table)
    Listentext,  // short string in a drop-down list with typed text; loads the item that matches it
    Bitgruppe,   // a drop-down list over a group of bits of a flag field: item i stands for codes[i]
    Gegenkasten, // check box showing the opposite of the check box of row partner; stores nothing
    Ohne         // a control that stores nothing (text field, or drop-down list with items)
};

// Place, width and sign of a record member, taken from its type (QUASARON_FELD).
struct Feldort {
    std::size_t offset = 0;
    int breite = 1; // bytes of an integer; characters N of a short string
    bool vorzeichen = false;
    Feldart art = Feldart::Ganzzahl; // Ganzzahl, Real or Text, as the type says
};

template <typename F> constexpr Feldort FeldortVon(std::size_t offset) {
    Feldort o;
    o.offset = offset;
    if constexpr (requires { F::kMax; }) {
        o.art = Feldart::Text;
        o.breite = static_cast<int>(F::kMax);
    } else if constexpr (std::is_integral_v<F>) {
        o.breite = static_cast<int>(sizeof(F));
        o.vorzeichen = std::is_signed_v<F>;
    } else {
        using W = decltype(F{}.get());
        o.breite = static_cast<int>(sizeof(F));
        if constexpr (std::is_floating_point_v<W>)
            o.art = Feldart::Real;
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

// Where a row's control goes: layout group, column within it, heading above it; or
// beside the previous row's control, after a separator text (rows with two fields).
struct Lage {
    int gruppe = 0;
    int spalte = 0;
    const char* ueberschrift = nullptr;
    bool nebenVorigem = false;
    const char* trenner = nullptr;
};

// An extra code that loads as item position (codes read but never written).
struct Zusatzcode {
    std::int32_t code;
    int position;
};

struct Feldbindung {
    static constexpr int kBehalten = INT32_MIN; // no selection keeps the stored code

    const char* label = ""; // caption of the label (or of the check box), UTF-8
    Feldart art = Feldart::Ganzzahl;
    int satz = 0;             // which record of the editor
    std::size_t offset = 0;   // byte offset within the record
    int breite = 1;           // bytes of the integer, code or flag field; characters N of a short string
    bool vorzeichen = false;  // integer is signed
    int bit = 0;              // Bit: bit number from 1
    int versatz = 0;          // Auswahl: code of the first item
    int leerCode = kBehalten; // Auswahl: code stored when nothing is selected
    int maxLaenge = 0;        // characters that can be typed, 0 = no limit
    int gruppe = 0;           // layout: index into the editor's group table
    int spalte = 0;           // layout: column within the group
    const char* ueberschrift = nullptr;     // layout: heading above this row
    std::span<const char* const> eintraege; // Auswahl items (UTF-8); empty when the editor fills them

    // Keys: the optional keys the row needs besides the record's own (bit i = key i);
    // a field repeated per key value: offset + (key - 1) * schritt, key 1 to anzahl.
    std::uint32_t schluesselMaske = 0;
    int versatzSchluessel = -1;
    std::size_t versatzSchritt = 0;
    int versatzAnzahl = 0;
    // Schalter: stored codes. Ticked when the byte is not aus (or, with nurEin, is ein).
    std::int32_t ein = 1;
    std::int32_t aus = 0;
    bool nurEin = false;
    // Auswahl with a code table: item i stores codes[i]; zusatzcodes load as an item too.
    std::span<const std::int32_t> codes;
    std::span<const Zusatzcode> zusatzcodes;
    // Bitgruppe: the bits of the group (codes are the item's bits within it).
    std::uint32_t maske = 0;
    int partner = -1; // Gegenkasten: the row of the stored check box
    bool nebenVorigem = false;
    const char* trenner = nullptr;

    // Bytes the field occupies in its record.
    std::size_t bytes() const;
    // The row stores into a record.
    bool gespeichert() const { return art != Feldart::Gegenkasten && art != Feldart::Ohne; }

    // Modifiers, each returning the changed row.
    constexpr Feldbindung maximal(int n) const {
        return mit([n](Feldbindung& b) { b.maxLaenge = n; });
    }
    constexpr Feldbindung ueber(const char* text) const {
        return mit([text](Feldbindung& b) { b.ueberschrift = text; });
    }
    // Needs optional key k (in range) to be shown and stored.
    constexpr Feldbindung braucht(int k) const {
        return mit([k](Feldbindung& b) { b.schluesselMaske |= 1u << k; });
    }
    // One field per value 1 to anzahl of key k, schritt bytes apart; k above anzahl is out of range.
    constexpr Feldbindung je(int k, std::size_t schritt, int anzahl) const {
        return mit([=](Feldbindung& b) {
            b.versatzSchluessel = k;
            b.versatzSchritt = schritt;
            b.versatzAnzahl = anzahl;
        });
    }
    // Auswahl: first code (item i stores erster + i), code when nothing is selected.
    constexpr Feldbindung ab(int erster) const {
        return mit([erster](Feldbindung& b) { b.versatz = erster; });
    }
    constexpr Feldbindung leer(int code) const {
        return mit([code](Feldbindung& b) { b.leerCode = code; });
    }
    constexpr Feldbindung codetabelle(std::span<const std::int32_t> c,
                                      std::span<const Zusatzcode> zusatz = {}) const {
        return mit([=](Feldbindung& b) {
            b.codes = c;
            b.zusatzcodes = zusatz;
        });
    }
    // Schalter: stored as ein or aus; nurEinGesetzt: ticked only for ein.
    constexpr Feldbindung schaltcodes(std::int32_t e, std::int32_t a, bool nurEinGesetzt) const {
        return mit([=](Feldbindung& b) {
            b.ein = e;
            b.aus = a;
            b.nurEin = nurEinGesetzt;
        });
    }

private:
    template <typename F> constexpr Feldbindung mit(F f) const {
        Feldbindung b = *this;
        f(b);
        return b;
    }
};

// The part every row has: caption, kind, record, place and width, layout position.
constexpr Feldbindung Grundbindung(const char* label, Feldart art, int satz, std::size_t offset, int breite,
                                   int gruppe, int spalte) {
    Feldbindung b;
    b.label = label;
    b.art = art;
    b.satz = satz;
    b.offset = offset;
    b.breite = breite;
    b.gruppe = gruppe;
    b.spalte = spalte;
    return b;
}

// Integer field of the record type's field type F (Int32LE, UInt16LE, Int16LE, UInt8).
template <typename F>
constexpr Feldbindung Ganzzahlfeld(const char* label, int satz, std::size_t offset, int gruppe, int spalte,
                                   int maxLaenge = 0) {
    Feldbindung b =
        Grundbindung(label, Feldart::Ganzzahl, satz, offset, static_cast<int>(sizeof(F)), gruppe, spalte);
    if constexpr (std::is_integral_v<F>)
        b.vorzeichen = std::is_signed_v<F>;
    else
        b.vorzeichen = std::is_signed_v<decltype(F{}.get())>;
    b.maxLaenge = maxLaenge;
    return b;
}

Feldbindung Realfeld(const char* label, int satz, std::size_t offset, int gruppe, int spalte);
// Short string of at most n characters.
Feldbindung Textfeld(const char* label, int satz, std::size_t offset, int n, int gruppe, int spalte,
                     int maxLaenge = 0);
// Bit b of the flag byte (breite 1) or word (breite 2) at offset.
Feldbindung Bitfeld(const char* label, int satz, std::size_t offset, int b, int gruppe, int spalte,
                    int breite = 1);
Feldbindung Schalterfeld(const char* label, int satz, std::size_t offset, int gruppe, int spalte);
// Code of a field of breite bytes: item i stores versatz + i, no selection stores leerCode.
Feldbindung Auswahlfeld(const char* label, int satz, std::size_t offset,
                        std::span<const char* const> eintraege, int versatz, int leerCode, int gruppe,
                        int spalte, int breite = 1);
Feldbindung Listentextfeld(const char* label, int satz, std::size_t offset, int n, int gruppe, int spalte);

// Rows from a record member (QUASARON_FELD / QUASARON_ELEMENT) and a named layout.
// Integer, real or short string, as the member's type says, in a text field.
Feldbindung Feld(const char* label, int satz, Feldort ort, Lage lage = {});
// Boolean byte (Schalter, 1/0 unless schaltcodes) or bit b of a flag byte/word in a check box.
Feldbindung Kasten(const char* label, int satz, Feldort ort, Lage lage = {});
Feldbindung Bitkasten(const char* label, int satz, Feldort ort, int bit, Lage lage = {});
// Code in a drop-down list: item i stores i (see ab, leer, codetabelle); no selection keeps the code.
Feldbindung Liste(const char* label, int satz, Feldort ort, std::span<const char* const> eintraege,
                  Lage lage = {});
// Short string in a drop-down list with typed text.
Feldbindung Textliste(const char* label, int satz, Feldort ort, Lage lage = {});
// Bits maske of a flag field in a drop-down list: item i stands for the bits codes[i];
// loading selects the last item whose bits are all set; no selection stores leerCode
// (kBehalten keeps the bits).
Feldbindung Bitliste(const char* label, int satz, Feldort ort, std::uint32_t maske,
                     std::span<const std::int32_t> codes, std::span<const char* const> eintraege,
                     Lage lage = {});
// Check box that always shows the opposite of row partner's check box (mirrored pair).
Feldbindung Gegenkasten(const char* label, int partner, Lage lage = {});
// Controls that store nothing: a text field, or a drop-down list with its items.
Feldbindung Anzeigefeld(const char* label, Lage lage = {});
Feldbindung Anzeigeliste(const char* label, std::span<const char* const> eintraege, Lage lage = {});

// Text of a Ganzzahl, Real, Text or Listentext field (record text as stored, Windows-1252).
std::string FeldText(const std::uint8_t* satz, const Feldbindung& b);
// Puts a text into its field: numbers read leniently and kept in the field's width
// by their low-order bytes; short strings stripped of blanks and cut to N characters,
// writing only the length byte and the characters.
void FeldTextSetzen(std::uint8_t* satz, const Feldbindung& b, std::string_view text);

// State of a Bit or Schalter field, and storing it (a bit alone, or the byte as 1 or 0).
bool FeldBit(const std::uint8_t* satz, const Feldbindung& b);
void FeldBitSetzen(std::uint8_t* satz, const Feldbindung& b, bool gesetzt);

// Item position of the stored code, or -1 when the code has no item among anzahl items.
int FeldAuswahl(const std::uint8_t* satz, const Feldbindung& b, int anzahl);
// Stores the code of item position (or, for -1, leerCode unless it is kBehalten).
void FeldAuswahlSetzen(std::uint8_t* satz, const Feldbindung& b, int position);

// State of a Bitgruppe field: the last item position whose bits are all set, or -1.
int FeldBitgruppe(const std::uint8_t* satz, const Feldbindung& b);
void FeldBitgruppeSetzen(std::uint8_t* satz, const Feldbindung& b, int position);

// Integer of width 1, 2 or 4 bytes at p, little-endian.
std::int64_t ZahlHolen(const std::uint8_t* p, int breite, bool vorzeichen);
// Keeps the low-order bytes of wert.
void ZahlAblegen(std::uint8_t* p, int breite, std::int64_t wert);

} // namespace quasaron
