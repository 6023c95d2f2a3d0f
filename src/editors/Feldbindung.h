#pragma once
// One row of an editor's binding table: which control shows which field of which
// record, and how the field's bytes turn into text and back. The record editors
// walk their tables to lay out, load and save; only what is special to one editor
// is code beside its table.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace quasaron {

enum class Feldart : std::uint8_t {
    Ganzzahl,  // integer of 1, 2 or 4 bytes in a text field
    Real,      // Float64LE in a text field, four decimals
    Text,      // short string (length byte + N characters) in a text field
    Bit,       // one bit of a flag byte or word in a check box
    Schalter,  // a boolean byte in a check box: ticked when not 0, stored as 1 or 0
    Auswahl,   // a code in a drop-down list of fixed items
    Listentext // short string in a drop-down list with typed text; loads the item that matches it
};

struct Feldbindung {
    static constexpr int kBehalten = -1; // Auswahl without selection keeps the stored code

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

    // Bytes the field occupies in its record.
    std::size_t bytes() const;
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

// Integer of width 1, 2 or 4 bytes at p, little-endian.
std::int64_t ZahlHolen(const std::uint8_t* p, int breite, bool vorzeichen);
// Keeps the low-order bytes of wert.
void ZahlAblegen(std::uint8_t* p, int breite, std::int64_t wert);

} // namespace quasaron
