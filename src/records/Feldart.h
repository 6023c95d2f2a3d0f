#pragma once
// The kinds of record fields. Each kind is one small type that knows the bytes of its
// field: what a control shows of them (Steuerwert), how a control's value goes back
// into them, what a tool without windows reads from them (Inhalt), and which control
// it wants (Steuerart). Feldart, the variant of all kinds, lets the compiler list every
// place that must learn a new kind.

#include <climits>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace quasaron {

// The control a kind wants: a text field, a check box, a drop-down list of fixed
// items, or a drop-down list whose text may also be typed.
enum class Steuerart { Textfeld, Kasten, Liste, Textliste };

// What a control shows or gives: its text (text fields, the text of a list), its tick
// (check boxes) or its item position (drop-down lists; -1 = none).
struct Steuerwert {
    std::string text; // Windows-1252 bytes, as the record holds text
    bool gesetzt = false;
    int position = -1;
};

// Record text as stored, Windows-1252.
struct Satztext {
    std::string bytes;
    bool operator==(const Satztext&) const = default;
};
// The code of a drop-down list and the text of its item (UTF-8), or nullptr when the
// list has no fixed item for the code (lists filled at run time: players, owners).
struct Listenwert {
    std::int64_t code = 0;
    const char* eintrag = nullptr;
};
// A field's value as a tool reads it: integer, real, text, flag or list code.
using Inhalt = std::variant<std::int64_t, double, Satztext, bool, Listenwert>;

// Code stored when a list has no selection: kBehalten keeps the stored code.
inline constexpr std::int32_t kBehalten = INT32_MIN;

// An extra code that loads as an item position (read, never written).
struct Zusatzcode {
    std::int32_t code;
    int position;
};

// What every kind has: its name and control, the bytes it takes, the control's value
// of them (lesen) and back (schreiben), the value a tool reads (inhalt), and whether a
// value typed into the control was stored as something else (andersGespeichert: a
// number cut to the field's width, a text cut to its length, text that is no number).
template <typename A>
concept Feldartig = requires(const A a, const std::uint8_t* p, std::uint8_t* q, const Steuerwert& w) {
    { A::kName } -> std::convertible_to<const char*>;
    { A::kSteuerart } -> std::convertible_to<Steuerart>;
    { a.bytes() } -> std::same_as<std::size_t>;
    { a.lesen(p) } -> std::same_as<Steuerwert>;
    a.schreiben(q, w);
    { a.inhalt(p) } -> std::same_as<Inhalt>;
    { a.andersGespeichert(w, w) } -> std::same_as<bool>;
};

// Integer of 1, 2 or 4 bytes in a text field: decimal text; typed text is read
// leniently and stored in the field's width by its low-order bytes.
struct Ganzzahl {
    static constexpr const char* kName = "Ganzzahl";
    static constexpr Steuerart kSteuerart = Steuerart::Textfeld;
    int breite = 1;
    bool vorzeichen = false;

    std::size_t bytes() const { return static_cast<std::size_t>(breite); }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

// Float64LE in a text field: four decimals and '.'.
struct Real {
    static constexpr const char* kName = "Real";
    static constexpr Steuerart kSteuerart = Steuerart::Textfeld;

    std::size_t bytes() const { return 8; }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

// Short string of at most n characters (length byte + n bytes) in a text field. Typed
// text is stripped of blanks and cut to n; only the length and its characters are
// written, the bytes behind them keep their values.
struct Text {
    static constexpr const char* kName = "Text";
    static constexpr Steuerart kSteuerart = Steuerart::Textfeld;
    int n = 1;

    std::size_t bytes() const { return static_cast<std::size_t>(n) + 1; }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

// Bit b (from 1) of a flag byte (breite 1) or word (breite 2) in a check box; the
// other bits keep their values.
struct Bit {
    static constexpr const char* kName = "Bit";
    static constexpr Steuerart kSteuerart = Steuerart::Kasten;
    int breite = 1;
    int bit = 1;

    std::size_t bytes() const { return static_cast<std::size_t>(breite); }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

// A yes/no value of breite bytes in a check box: stored as ein or aus; ticked when the
// value is not aus (or, with nurEin, when it is ein).
struct Schalter {
    static constexpr const char* kName = "Schalter";
    static constexpr Steuerart kSteuerart = Steuerart::Kasten;
    int breite = 1;
    std::int32_t ein = 1;
    std::int32_t aus = 0;
    bool nurEin = false;

    std::size_t bytes() const { return static_cast<std::size_t>(breite); }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

// A code in a drop-down list. Without a code table item i stores erster + i; with one,
// item i stores codes[i] and the zusatz codes load as an item too. No selection stores
// leer (kBehalten: the stored code stays). eintraege: the fixed items (UTF-8), empty
// when the editor fills the list.
struct Auswahl {
    static constexpr const char* kName = "Auswahl";
    static constexpr Steuerart kSteuerart = Steuerart::Liste;
    int breite = 1;
    bool vorzeichen = false;
    std::span<const char* const> eintraege{};
    std::int32_t erster = 0;
    std::int32_t leer = kBehalten;
    std::span<const std::int32_t> codes{};
    std::span<const Zusatzcode> zusatz{};

    std::size_t bytes() const { return static_cast<std::size_t>(breite); }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
    // The stored code and the item position it loads as (-1 = none).
    std::int64_t code(const std::uint8_t* p) const;
    int position(const std::uint8_t* p) const;
};

// A short string of at most n characters chosen from a drop-down list or typed; loads
// as the item of equal text (case ignored).
struct Textauswahl {
    static constexpr const char* kName = "Textauswahl";
    static constexpr Steuerart kSteuerart = Steuerart::Textliste;
    int n = 1;

    std::size_t bytes() const { return static_cast<std::size_t>(n) + 1; }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

// The bits maske of a flag field in a drop-down list: item i stands for the bits
// codes[i]; it loads as the last item whose bits are all set; no selection stores
// leer (kBehalten: the bits stay). Bits outside maske keep their values.
struct Bitauswahl {
    static constexpr const char* kName = "Bitauswahl";
    static constexpr Steuerart kSteuerart = Steuerart::Liste;
    int breite = 1;
    std::uint32_t maske = 0;
    std::span<const std::int32_t> codes{};
    std::span<const char* const> eintraege{};
    std::int32_t leer = kBehalten;

    std::size_t bytes() const { return static_cast<std::size_t>(breite); }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

// An unsigned number n in a drop-down list whose items begin with their number (the
// home world's "3. Galaxie"): loads as item n - 1; stores the number at the beginning of
// the list's text, chosen or typed.
struct Nummernauswahl {
    static constexpr const char* kName = "Nummernauswahl";
    static constexpr Steuerart kSteuerart = Steuerart::Liste;
    int breite = 1;

    std::size_t bytes() const { return static_cast<std::size_t>(breite); }
    Steuerwert lesen(const std::uint8_t* p) const;
    void schreiben(std::uint8_t* p, const Steuerwert& w) const;
    Inhalt inhalt(const std::uint8_t* p) const;
    bool andersGespeichert(const Steuerwert& eingabe, const Steuerwert& gespeichert) const;
};

using Feldart =
    std::variant<Ganzzahl, Real, Text, Bit, Schalter, Auswahl, Textauswahl, Bitauswahl, Nummernauswahl>;

template <typename... A> constexpr bool AlleFeldartig(std::variant<A...>*) {
    return (Feldartig<A> && ...);
}
static_assert(AlleFeldartig(static_cast<Feldart*>(nullptr)));

// The same for any kind.
std::size_t FeldBytes(const Feldart& art);
const char* FeldartName(const Feldart& art);
Steuerart FeldSteuerart(const Feldart& art);
Steuerwert FeldLesen(const Feldart& art, const std::uint8_t* p);
void FeldSchreiben(const Feldart& art, std::uint8_t* p, const Steuerwert& w);
Inhalt FeldInhalt(const Feldart& art, const std::uint8_t* p);
bool FeldAndersGespeichert(const Feldart& art, const Steuerwert& eingabe, const Steuerwert& gespeichert);

// Integer of breite bytes (1 to 8) at p, little-endian, and the low-order bytes of wert.
std::int64_t ZahlHolen(const std::uint8_t* p, int breite, bool vorzeichen);
void ZahlAblegen(std::uint8_t* p, int breite, std::int64_t wert);

} // namespace quasaron
