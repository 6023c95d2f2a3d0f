/*
 * Reads and writes the field kinds of Feldart on little-endian record bytes. Each kind turns bytes
 * into an editor value (Steuerwert) and back, gives a typed Inhalt for the tools, and says whether
 * an entry would be stored differently from how it was typed. Numbers go through ZahlHolen and
 * ZahlAblegen; short strings are a length byte followed by the characters. The free functions at
 * the end dispatch on the variant with std::visit, so each kind must provide bytes, lesen,
 * schreiben, inhalt, andersGespeichert, kName and kSteuerart.
 */
#include "records/Feldart.h"

#include "store/Bits.h"
#include "store/LittleEndian.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstring>

namespace quasaron {

namespace {

std::uint64_t Maske(int breite) {
    // Mask of the low breite bytes, for example width 2 gives 0xFFFF. Widths of 8 or more give all
    // ones, because shifting by 64 bits is undefined.
    return breite >= 8 ? ~0ull : (1ull << (8 * breite)) - 1;
}

// Short string of at most n characters at p.
std::string Kurztext(const std::uint8_t* p, int n) {
    // The length byte is capped at n, so a stored length above n still reads only n characters.
    const std::size_t laenge = std::min<std::size_t>(p[0], static_cast<std::size_t>(n));
    return std::string(reinterpret_cast<const char*>(p + 1), laenge);
}

void KurztextSetzen(std::uint8_t* p, int n, std::string_view text) {
    // Trimmed text is cut to n bytes and the length byte is set to match; bytes after the new
    // length keep their old contents.
    const std::string_view t = Getrimmt(text);
    const std::size_t laenge = std::min<std::size_t>(t.size(), static_cast<std::size_t>(n));
    p[0] = static_cast<std::uint8_t>(laenge);
    if (laenge) std::memcpy(p + 1, t.data(), laenge);
}

const char* EintragBei(std::span<const char* const> eintraege, int position) {
    return position >= 0 && static_cast<std::size_t>(position) < eintraege.size()
               ? eintraege[static_cast<std::size_t>(position)]
               : nullptr;
}

} // namespace

std::int64_t ZahlHolen(const std::uint8_t* p, int breite, bool vorzeichen) {
    std::uint64_t roh = 0;
    for (int i = 0; i < breite; ++i)
        roh |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    // Sign extension for signed fields narrower than 8 bytes. Example: the bytes 0xFE 0xFF at
    // width 2 give 0xFFFE; its top bit is set, so the upper bits fill with ones and the value
    // reads as −2.
    if (vorzeichen && breite < 8 && (roh >> (8 * breite - 1)) & 1u) roh |= ~0ull << (8 * breite);
    return static_cast<std::int64_t>(roh);
}

void ZahlAblegen(std::uint8_t* p, int breite, std::int64_t wert) {
    // Only the low breite bytes are stored, least significant first; higher bits are dropped, so
    // 300 written into one byte stores 44.
    const auto roh = static_cast<std::uint64_t>(wert);
    for (int i = 0; i < breite; ++i)
        p[i] = static_cast<std::uint8_t>(roh >> (8 * i));
}

// Ganzzahl

Steuerwert Ganzzahl::lesen(const std::uint8_t* p) const {
    return {ZahlText(ZahlHolen(p, breite, vorzeichen))};
}

void Ganzzahl::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    ZahlAblegen(p, breite, FeldZahl(w.text));
}

Inhalt Ganzzahl::inhalt(const std::uint8_t* p) const {
    return ZahlHolen(p, breite, vorzeichen);
}

// Real

namespace {
double RealAus(const std::uint8_t* p) {
    Float64LE r;
    // The bytes are copied into a Float64LE rather than read through a cast, since record bytes
    // need not be aligned.
    std::memcpy(&r, p, sizeof r);
    return r.get();
}
} // namespace

Steuerwert Real::lesen(const std::uint8_t* p) const {
    return {RealText(RealAus(p))};
}

void Real::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    Float64LE r;
    r = RealLesen(w.text).wert;
    std::memcpy(p, &r, sizeof r);
}

Inhalt Real::inhalt(const std::uint8_t* p) const {
    return RealAus(p);
}

// Text

Steuerwert Text::lesen(const std::uint8_t* p) const {
    return {Kurztext(p, n)};
}

void Text::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    KurztextSetzen(p, n, w.text);
}

Inhalt Text::inhalt(const std::uint8_t* p) const {
    return Satztext{Kurztext(p, n)};
}

// Bit

Steuerwert Bit::lesen(const std::uint8_t* p) const {
    Steuerwert w;
    // A 2-byte field reads the little-endian word, so bit may range over 16 bits; any other width
    // uses only the first byte.
    w.gesetzt = breite == 2 ? BitGesetzt(static_cast<std::uint16_t>(ZahlHolen(p, 2, false)), bit)
                            : BitGesetzt(p[0], bit);
    return w;
}

void Bit::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    if (breite == 2) {
        // Read, change and write back, so the word's other bits keep their values.
        auto wort = static_cast<std::uint16_t>(ZahlHolen(p, 2, false));
        w.gesetzt ? BitSetzen(wort, bit) : BitLoeschen(wort, bit);
        ZahlAblegen(p, 2, wort);
        return;
    }
    w.gesetzt ? BitSetzen(p[0], bit) : BitLoeschen(p[0], bit);
}

Inhalt Bit::inhalt(const std::uint8_t* p) const {
    return lesen(p).gesetzt;
}

// Schalter

Steuerwert Schalter::lesen(const std::uint8_t* p) const {
    const std::uint64_t maske = Maske(breite);
    const auto wert = static_cast<std::uint64_t>(ZahlHolen(p, breite, false));
    Steuerwert w;
    // With nurEin only exactly ein counts as on; otherwise every value except aus is on. The mask
    // makes negative settings match the unsigned read, so at width 1 ein = −1 compares as 0xFF.
    w.gesetzt = nurEin ? wert == (static_cast<std::uint64_t>(ein) & maske)
                       : wert != (static_cast<std::uint64_t>(aus) & maske);
    return w;
}

void Schalter::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    ZahlAblegen(p, breite, w.gesetzt ? ein : aus);
}

Inhalt Schalter::inhalt(const std::uint8_t* p) const {
    return lesen(p).gesetzt;
}

// Auswahl

std::int64_t Auswahl::code(const std::uint8_t* p) const {
    // A list of codes reads with the field's sign; without codes the value is read unsigned and
    // used as an offset from erster.
    return ZahlHolen(p, breite, codes.empty() ? false : vorzeichen);
}

int Auswahl::position(const std::uint8_t* p) const {
    const std::int64_t c = code(p);
    if (!codes.empty()) {
        // Codes are searched first, then the extra codes, which map further stored values onto
        // existing positions; −1 when nothing matches.
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == c) return static_cast<int>(i);
        for (const Zusatzcode& z : zusatz)
            if (z.code == c) return z.position;
        return -1;
    }
    // Without a code list the position is the stored value minus erster, for example erster 1 and
    // stored 3 give position 2; values below erster give −1.
    const std::int64_t position = c - erster;
    return position >= 0 && position < INT32_MAX ? static_cast<int>(position) : -1;
}

Steuerwert Auswahl::lesen(const std::uint8_t* p) const {
    Steuerwert w;
    w.position = position(p);
    return w;
}

void Auswahl::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    // An empty choice leaves the bytes alone when leer is kBehalten; otherwise leer is written as
    // the stored value.
    if (w.position < 0 && leer == kBehalten) return;
    if (!codes.empty()) {
        const bool hat = w.position >= 0 && static_cast<std::size_t>(w.position) < codes.size();
        if (!hat && leer == kBehalten) return;
        ZahlAblegen(p, breite, hat ? codes[static_cast<std::size_t>(w.position)] : leer);
        return;
    }
    ZahlAblegen(p, breite, w.position < 0 ? leer : std::int64_t{erster} + w.position);
}

Inhalt Auswahl::inhalt(const std::uint8_t* p) const {
    // The tools get the raw stored value together with the list entry of its position, or nullptr
    // when the position has no entry.
    return Listenwert{ZahlHolen(p, breite, vorzeichen), EintragBei(eintraege, position(p))};
}

// Textauswahl

Steuerwert Textauswahl::lesen(const std::uint8_t* p) const {
    return {Kurztext(p, n)};
}

void Textauswahl::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    KurztextSetzen(p, n, w.text);
}

Inhalt Textauswahl::inhalt(const std::uint8_t* p) const {
    return Satztext{Kurztext(p, n)};
}

// Bitauswahl

Steuerwert Bitauswahl::lesen(const std::uint8_t* p) const {
    const auto wert = static_cast<std::uint32_t>(ZahlHolen(p, breite, false));
    Steuerwert w;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const auto bits = static_cast<std::uint32_t>(codes[i]) & maske;
        // Each code whose bits are all set replaces the earlier match, so the last one wins.
        // Example: codes 1 and 3 with stored value 3 give position 1.
        if ((wert & bits) == bits) w.position = static_cast<int>(i);
    }
    return w;
}

void Bitauswahl::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    const bool hat = w.position >= 0 && static_cast<std::size_t>(w.position) < codes.size();
    if (!hat && leer == kBehalten) return;
    const auto bits = hat ? static_cast<std::uint32_t>(codes[static_cast<std::size_t>(w.position)])
                          : static_cast<std::uint32_t>(leer);
    const auto wert = static_cast<std::uint32_t>(ZahlHolen(p, breite, false));
    // Only the bits inside maske change; the others keep their stored values.
    ZahlAblegen(p, breite, (wert & ~maske) | (bits & maske));
}

Inhalt Bitauswahl::inhalt(const std::uint8_t* p) const {
    const auto wert = static_cast<std::uint32_t>(ZahlHolen(p, breite, false));
    return Listenwert{wert & maske, EintragBei(eintraege, lesen(p).position)};
}

// Nummernauswahl

Steuerwert Nummernauswahl::lesen(const std::uint8_t* p) const {
    const std::int64_t n = ZahlHolen(p, breite, false);
    Steuerwert w;
    w.text = ZahlText(n);
    // The stored numbers are 1-based: 1 gives position 0, and 0 or a value above INT32_MAX gives
    // −1.
    w.position = n >= 1 && n <= INT32_MAX ? static_cast<int>(n - 1) : -1;
    return w;
}

void Nummernauswahl::schreiben(std::uint8_t* p, const Steuerwert& w) const {
    ZahlAblegen(p, breite, FeldZahl(w.text));
}

Inhalt Nummernauswahl::inhalt(const std::uint8_t* p) const {
    return ZahlHolen(p, breite, false);
}

// Typed values stored as something else

namespace {
bool Nichts(const Steuerwert& w) {
    return Getrimmt(w.text).empty();
}
} // namespace

bool Ganzzahl::andersGespeichert(const Steuerwert& e, const Steuerwert& g) const {
    // An empty entry never counts as changed. Otherwise the entry counts as changed when it is not
    // a number, or when its number's text differs from the stored text.
    if (Nichts(e)) return false;
    const Zahl z = ZahlLesen(Getrimmt(e.text));
    return !z.gueltig || ZahlText(z.wert) != g.text;
}

bool Real::andersGespeichert(const Steuerwert& e, const Steuerwert&) const {
    // A real counts as changed only when a non-empty entry does not read as a number.
    return !Nichts(e) && !RealLesen(e.text).gueltig;
}

bool Text::andersGespeichert(const Steuerwert& e, const Steuerwert& g) const {
    // A short string counts as changed when the trimmed entry differs from what was stored, for
    // example when it is longer than n characters.
    return Getrimmt(e.text) != g.text;
}

bool Bit::andersGespeichert(const Steuerwert&, const Steuerwert&) const {
    return false;
}

bool Schalter::andersGespeichert(const Steuerwert&, const Steuerwert&) const {
    return false;
}

bool Auswahl::andersGespeichert(const Steuerwert&, const Steuerwert&) const {
    return false;
}

bool Textauswahl::andersGespeichert(const Steuerwert& e, const Steuerwert& g) const {
    return Getrimmt(e.text) != g.text;
}

bool Bitauswahl::andersGespeichert(const Steuerwert&, const Steuerwert&) const {
    return false;
}

bool Nummernauswahl::andersGespeichert(const Steuerwert&, const Steuerwert&) const {
    return false;
}

// Any kind

std::size_t FeldBytes(const Feldart& art) {
    // Each kind reports its own byte width; Dateibeschreibung uses this for bounds and element
    // counts.
    return std::visit([](const auto& a) { return a.bytes(); }, art);
}

const char* FeldartName(const Feldart& art) {
    return std::visit([](const auto& a) { return std::decay_t<decltype(a)>::kName; }, art);
}

Steuerart FeldSteuerart(const Feldart& art) {
    return std::visit([](const auto& a) { return std::decay_t<decltype(a)>::kSteuerart; }, art);
}

Steuerwert FeldLesen(const Feldart& art, const std::uint8_t* p) {
    return std::visit([p](const auto& a) { return a.lesen(p); }, art);
}

void FeldSchreiben(const Feldart& art, std::uint8_t* p, const Steuerwert& w) {
    std::visit([p, &w](const auto& a) { a.schreiben(p, w); }, art);
}

Inhalt FeldInhalt(const Feldart& art, const std::uint8_t* p) {
    return std::visit([p](const auto& a) { return a.inhalt(p); }, art);
}

bool FeldAndersGespeichert(const Feldart& art, const Steuerwert& eingabe, const Steuerwert& gespeichert) {
    return std::visit([&](const auto& a) { return a.andersGespeichert(eingabe, gespeichert); }, art);
}

} // namespace quasaron
