/*
 * Implements the row builders and the byte conversions behind binding-table rows. Each builder
 * starts from Grundbindung; the named-layout builders go through AusOrt, which adds a member's
 * sign and a Lage's layout before the kind-specific fields are set. The four read/write pairs work
 * on a raw record pointer at the row's offset, and every integer passes through ZahlHolen and
 * ZahlAblegen as little-endian bytes. The caller must pass a record of at least offset + bytes()
 * bytes, since nothing here checks the length.
 */
#include "editors/Feldbindung.h"

#include "store/Bits.h"
#include "store/LittleEndian.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstring>

namespace quasaron {

// Real is 8 bytes whatever breite holds. A short string adds its length byte, so breite 20
// occupies 21 bytes. Every other kind uses breite as its byte count.
std::size_t Feldbindung::bytes() const {
    switch (art) {
    case Feldart::Real:
        return 8;
    case Feldart::Text:
    case Feldart::Listentext:
        return static_cast<std::size_t>(breite) + 1;
    default:
        return static_cast<std::size_t>(breite);
    }
}

// Width 8 makes breite agree with bytes() for this row.
Feldbindung Realfeld(const char* label, int satz, std::size_t offset, int gruppe, int spalte) {
    return Grundbindung(label, Feldart::Real, satz, offset, 8, gruppe, spalte);
}

// n is the stored character count, while maxLaenge only limits what can be typed.
Feldbindung Textfeld(const char* label, int satz, std::size_t offset, int n, int gruppe, int spalte,
                     int maxLaenge) {
    Feldbindung b = Grundbindung(label, Feldart::Text, satz, offset, n, gruppe, spalte);
    b.maxLaenge = maxLaenge;
    return b;
}

// breite 1 or 2 decides whether FeldBit reads a flag byte or a 16-bit word.
Feldbindung Bitfeld(const char* label, int satz, std::size_t offset, int bit, int gruppe, int spalte,
                    int breite) {
    Feldbindung b = Grundbindung(label, Feldart::Bit, satz, offset, breite, gruppe, spalte);
    b.bit = bit;
    return b;
}

// A one-byte Schalter that keeps the default codes ein 1 and aus 0.
Feldbindung Schalterfeld(const char* label, int satz, std::size_t offset, int gruppe, int spalte) {
    return Grundbindung(label, Feldart::Schalter, satz, offset, 1, gruppe, spalte);
}

Feldbindung Auswahlfeld(const char* label, int satz, std::size_t offset,
                        std::span<const char* const> eintraege, int versatz, int leerCode, int gruppe,
                        int spalte, int breite) {
    Feldbindung b = Grundbindung(label, Feldart::Auswahl, satz, offset, breite, gruppe, spalte);
    b.eintraege = eintraege;
    b.versatz = versatz;
    b.leerCode = leerCode;
    return b;
}

Feldbindung Listentextfeld(const char* label, int satz, std::size_t offset, int n, int gruppe, int spalte) {
    return Grundbindung(label, Feldart::Listentext, satz, offset, n, gruppe, spalte);
}

namespace {

// art is passed separately so that Kasten, Liste and the others can override the kind that the
// member's type put into ort.
Feldbindung AusOrt(const char* label, Feldart art, int satz, const Feldort& ort, const Lage& lage) {
    Feldbindung b = Grundbindung(label, art, satz, ort.offset, ort.breite, lage.gruppe, lage.spalte);
    b.vorzeichen = ort.vorzeichen;
    b.ueberschrift = lage.ueberschrift;
    b.nebenVorigem = lage.nebenVorigem;
    b.trenner = lage.trenner;
    return b;
}

} // namespace

Feldbindung Feld(const char* label, int satz, Feldort ort, Lage lage) {
    return AusOrt(label, ort.art, satz, ort, lage);
}

// ort.art is ignored, so a wider member becomes a Schalter whose ein and aus codes fill all of its
// breite bytes.
Feldbindung Kasten(const char* label, int satz, Feldort ort, Lage lage) {
    return AusOrt(label, Feldart::Schalter, satz, ort, lage);
}

Feldbindung Bitkasten(const char* label, int satz, Feldort ort, int bit, Lage lage) {
    Feldbindung b = AusOrt(label, Feldart::Bit, satz, ort, lage);
    b.bit = bit;
    return b;
}

// versatz stays 0 and leerCode stays kBehalten, so item i stores i and no selection leaves the
// stored code alone.
Feldbindung Liste(const char* label, int satz, Feldort ort, std::span<const char* const> eintraege,
                  Lage lage) {
    Feldbindung b = AusOrt(label, Feldart::Auswahl, satz, ort, lage);
    b.eintraege = eintraege;
    return b;
}

Feldbindung Textliste(const char* label, int satz, Feldort ort, Lage lage) {
    return AusOrt(label, Feldart::Listentext, satz, ort, lage);
}

Feldbindung Bitliste(const char* label, int satz, Feldort ort, std::uint32_t maske,
                     std::span<const std::int32_t> codes, std::span<const char* const> eintraege, Lage lage) {
    Feldbindung b = AusOrt(label, Feldart::Bitgruppe, satz, ort, lage);
    b.maske = maske;
    b.codes = codes;
    b.eintraege = eintraege;
    return b;
}

// An empty Feldort and record 0 are harmless here, because gespeichert() is false for this kind.
Feldbindung Gegenkasten(const char* label, int partner, Lage lage) {
    Feldbindung b = AusOrt(label, Feldart::Gegenkasten, 0, Feldort{}, lage);
    b.partner = partner;
    return b;
}

Feldbindung Anzeigefeld(const char* label, Lage lage) {
    return AusOrt(label, Feldart::Ohne, 0, Feldort{}, lage);
}

Feldbindung Anzeigeliste(const char* label, std::span<const char* const> eintraege, Lage lage) {
    Feldbindung b = AusOrt(label, Feldart::Ohne, 0, Feldort{}, lage);
    b.eintraege = eintraege;
    return b;
}

// Bytes are assembled low byte first, then sign-extended from the top bit of the highest byte. For
// example, breite 2 with bytes FE FF gives 0xFFFE, bit 15 is set, so the result is -2. The breite
// < 8 test keeps the shift below 64.
std::int64_t ZahlHolen(const std::uint8_t* p, int breite, bool vorzeichen) {
    std::uint64_t roh = 0;
    for (int i = 0; i < breite; ++i)
        roh |= static_cast<std::uint64_t>(p[i]) << (8 * i);
    if (vorzeichen && breite < 8 && (roh >> (8 * breite - 1)) & 1u) roh |= ~0ull << (8 * breite);
    return static_cast<std::int64_t>(roh);
}

// Only the low breite bytes are written and higher ones are dropped. So 300 in one byte stores 44,
// and -1 in two bytes stores FF FF.
void ZahlAblegen(std::uint8_t* p, int breite, std::int64_t wert) {
    const auto roh = static_cast<std::uint64_t>(wert);
    for (int i = 0; i < breite; ++i)
        p[i] = static_cast<std::uint8_t>(roh >> (8 * i));
}

std::string FeldText(const std::uint8_t* satz, const Feldbindung& b) {
    const std::uint8_t* p = satz + b.offset;
    switch (b.art) {
    case Feldart::Ganzzahl:
        return ZahlText(ZahlHolen(p, b.breite, b.vorzeichen));
    case Feldart::Real: {
        Float64LE r;
        // The value is copied out rather than read in place, so the record's alignment does not
        // matter.
        std::memcpy(&r, p, sizeof r);
        return RealText(r.get());
    }
    case Feldart::Text:
    case Feldart::Listentext: {
        // The length byte is clamped to breite. A stored length of 200 in a 20-character field
        // yields only 20 characters.
        const std::size_t n = std::min<std::size_t>(p[0], static_cast<std::size_t>(b.breite));
        return std::string(reinterpret_cast<const char*>(p + 1), n);
    }
    default:
        return {};
    }
}

void FeldTextSetzen(std::uint8_t* satz, const Feldbindung& b, std::string_view text) {
    std::uint8_t* p = satz + b.offset;
    switch (b.art) {
    case Feldart::Ganzzahl:
        ZahlAblegen(p, b.breite, FeldZahl(text));
        break;
    case Feldart::Real: {
        Float64LE r;
        r = FeldReal(text);
        std::memcpy(p, &r, sizeof r);
        break;
    }
    case Feldart::Text:
    case Feldart::Listentext: {
        // Text is trimmed and then cut. With breite 3, "  Hallo " stores length 3 and "Hal". Bytes
        // after the new length keep their old contents.
        const std::string_view t = Getrimmt(text);
        const std::size_t n = std::min<std::size_t>(t.size(), static_cast<std::size_t>(b.breite));
        p[0] = static_cast<std::uint8_t>(n);
        // Empty text writes only the length byte 0.
        if (n) std::memcpy(p + 1, t.data(), n);
        break;
    }
    default:
        break;
    }
}

// A Schalter compares the whole unsigned field against ein or aus, both masked to the field width.
// So aus -1 in a one-byte field becomes 0xFF and can match. The breite >= 8 branch avoids a 64-bit
// shift.
bool FeldBit(const std::uint8_t* satz, const Feldbindung& b) {
    if (b.art == Feldart::Schalter) {
        const std::uint64_t maske = b.breite >= 8 ? ~0ull : (1ull << (8 * b.breite)) - 1;
        const auto wert = static_cast<std::uint64_t>(ZahlHolen(satz + b.offset, b.breite, false));
        const std::uint64_t ein = static_cast<std::uint64_t>(b.ein) & maske;
        const std::uint64_t aus = static_cast<std::uint64_t>(b.aus) & maske;
        return b.nurEin ? wert == ein : wert != aus;
    }
    if (b.breite == 2)
        return BitGesetzt(static_cast<std::uint16_t>(ZahlHolen(satz + b.offset, 2, false)), b.bit);
    return BitGesetzt(satz[b.offset], b.bit);
}

// A Schalter always writes ein or aus in full width, and nurEin plays no part in storing. A word
// bit is read, changed and written back so the other 15 bits stay.
void FeldBitSetzen(std::uint8_t* satz, const Feldbindung& b, bool gesetzt) {
    if (b.art == Feldart::Schalter) {
        ZahlAblegen(satz + b.offset, b.breite, gesetzt ? b.ein : b.aus);
        return;
    }
    if (b.breite == 2) {
        auto wort = static_cast<std::uint16_t>(ZahlHolen(satz + b.offset, 2, false));
        gesetzt ? BitSetzen(wort, b.bit) : BitLoeschen(wort, b.bit);
        ZahlAblegen(satz + b.offset, 2, wort);
        return;
    }
    gesetzt ? BitSetzen(satz[b.offset], b.bit) : BitLoeschen(satz[b.offset], b.bit);
}

// With a code table, the code is read with the row's sign. The first matching code among the first
// anzahl codes wins, and zusatzcodes are tried after that. Without a table the field is read
// unsigned minus versatz. With versatz 1, a stored 3 gives position 2, and a stored 0 gives -1.
int FeldAuswahl(const std::uint8_t* satz, const Feldbindung& b, int anzahl) {
    if (!b.codes.empty()) {
        const std::int64_t code = ZahlHolen(satz + b.offset, b.breite, b.vorzeichen);
        for (std::size_t i = 0; i < b.codes.size() && static_cast<int>(i) < anzahl; ++i)
            if (b.codes[i] == code) return static_cast<int>(i);
        for (const Zusatzcode& z : b.zusatzcodes)
            if (z.code == code && z.position < anzahl) return z.position;
        return -1;
    }
    const std::int64_t position = ZahlHolen(satz + b.offset, b.breite, false) - b.versatz;
    return position >= 0 && position < anzahl ? static_cast<int>(position) : -1;
}

// With a code table, any position outside the codes counts as no selection. Without one, position
// -1 stores leerCode and any other position stores versatz + position, so versatz 1 and position 2
// store 3.
void FeldAuswahlSetzen(std::uint8_t* satz, const Feldbindung& b, int position) {
    if (position < 0 && b.leerCode == Feldbindung::kBehalten) return;
    if (!b.codes.empty()) {
        const bool hat = position >= 0 && static_cast<std::size_t>(position) < b.codes.size();
        if (!hat && b.leerCode == Feldbindung::kBehalten) return;
        ZahlAblegen(satz + b.offset, b.breite,
                    hat ? b.codes[static_cast<std::size_t>(position)] : b.leerCode);
        return;
    }
    ZahlAblegen(satz + b.offset, b.breite, position < 0 ? b.leerCode : std::int64_t{b.versatz} + position);
}

// Every item whose masked bits are all set matches, and later items overwrite earlier ones. With
// maske 0x0C, codes {0x00, 0x04, 0x0C} and a stored 0x0C, all three match and the result is 2. An
// item whose masked bits are 0 always matches.
int FeldBitgruppe(const std::uint8_t* satz, const Feldbindung& b) {
    const auto wert = static_cast<std::uint32_t>(ZahlHolen(satz + b.offset, b.breite, false));
    int gefunden = -1;
    for (std::size_t i = 0; i < b.codes.size(); ++i) {
        const auto bits = static_cast<std::uint32_t>(b.codes[i]) & b.maske;
        if ((wert & bits) == bits) gefunden = static_cast<int>(i);
    }
    return gefunden;
}

// Only the bits in maske are replaced. With a stored 0x31, maske 0x0C and item bits 0x04, the
// result is 0x35. With no item, leerCode serves as the bits unless it is kBehalten.
void FeldBitgruppeSetzen(std::uint8_t* satz, const Feldbindung& b, int position) {
    const bool hat = position >= 0 && static_cast<std::size_t>(position) < b.codes.size();
    if (!hat && b.leerCode == Feldbindung::kBehalten) return;
    const auto bits = hat ? static_cast<std::uint32_t>(b.codes[static_cast<std::size_t>(position)])
                          : static_cast<std::uint32_t>(b.leerCode);
    const auto wert = static_cast<std::uint32_t>(ZahlHolen(satz + b.offset, b.breite, false));
    ZahlAblegen(satz + b.offset, b.breite, (wert & ~b.maske) | (bits & b.maske));
}

} // namespace quasaron
