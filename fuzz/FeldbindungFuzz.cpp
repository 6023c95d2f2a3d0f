// A record editor's load and save of a random record through a binding table: every
// kind of row is loaded (text, bit, item) and saved back, and saved again with text
// from the input. A row may change only its own bytes, and a load followed by a save
// of what was loaded leaves integers, bits and items as they were.
//
// Input: a 64-byte record, then texts separated by '\n' for the rows in order.

#include "editors/Feldbindung.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

using namespace quasaron;

namespace {

constexpr std::size_t kSatz = 64;
constexpr const char* kEintraege[] = {"NEUTRAL", "EINS", "ZWEI", "DREI"};

const std::vector<Feldbindung>& Tabelle() {
    static const std::vector<Feldbindung> t = {
        Ganzzahlfeld<std::int8_t>("i8", 0, 0, 0, 0),
        Ganzzahlfeld<std::uint8_t>("u8", 0, 1, 0, 0),
        Ganzzahlfeld<std::int16_t>("i16", 0, 2, 0, 0),
        Ganzzahlfeld<std::uint16_t>("u16", 0, 4, 0, 0),
        Ganzzahlfeld<std::int32_t>("i32", 0, 6, 0, 0),
        Ganzzahlfeld<std::int32_t>("i32b", 0, 10, 0, 0), // the editors have no unsigned 32-bit fields
        Realfeld("real", 0, 14, 0, 0),
        Textfeld("text", 0, 22, 20, 0, 0),
        Bitfeld("bit3", 0, 43, 3, 0, 0),
        Bitfeld("bit16", 0, 44, 16, 0, 0, 2),
        Schalterfeld("schalter", 0, 46, 0, 0),
        Auswahlfeld("auswahl", 0, 47, kEintraege, 0, Feldbindung::kBehalten, 0, 0),
        Auswahlfeld("auswahl2", 0, 48, kEintraege, 1, 0, 0, 0, 2),
        Listentextfeld("liste", 0, 50, 12, 0, 0),
    };
    return t;
}

// Bytes outside the row's field must be as before.
void NurEigeneBytes(const std::uint8_t* vorher, const std::uint8_t* nachher, const Feldbindung& b) {
    for (std::size_t i = 0; i < kSatz; ++i)
        if ((i < b.offset || i >= b.offset + b.bytes()) && vorher[i] != nachher[i]) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse < kSatz || groesse > kSatz + 1024) return 0;
    std::array<std::uint8_t, kSatz> satz;
    std::memcpy(satz.data(), daten, kSatz);
    std::string_view texte(reinterpret_cast<const char*>(daten + kSatz), groesse - kSatz);

    for (const Feldbindung& b : Tabelle()) {
        if (b.offset + b.bytes() > kSatz) __builtin_trap();
        const auto vorher = satz;
        const int anzahl = static_cast<int>(std::size(kEintraege));
        switch (b.art) {
        case Feldart::Bit:
        case Feldart::Schalter: {
            const bool an = FeldBit(satz.data(), b);
            FeldBitSetzen(satz.data(), b, an);
            if (b.art == Feldart::Bit && satz != vorher) __builtin_trap();
            NurEigeneBytes(vorher.data(), satz.data(), b);
            FeldBitSetzen(satz.data(), b, !an);
            if (FeldBit(satz.data(), b) == an) __builtin_trap();
            break;
        }
        case Feldart::Auswahl: {
            const int position = FeldAuswahl(satz.data(), b, anzahl);
            if (position < -1 || position >= anzahl) __builtin_trap();
            FeldAuswahlSetzen(satz.data(), b, position);
            if (position >= 0 && satz != vorher) __builtin_trap();
            NurEigeneBytes(vorher.data(), satz.data(), b);
            const int neu = texte.empty() ? -1 : static_cast<unsigned char>(texte[0]) % (anzahl + 1) - 1;
            FeldAuswahlSetzen(satz.data(), b, neu);
            if (neu >= 0 && FeldAuswahl(satz.data(), b, anzahl) != neu) __builtin_trap();
            break;
        }
        default: {
            const std::string text = FeldText(satz.data(), b);
            FeldTextSetzen(satz.data(), b, text);
            if (b.art == Feldart::Ganzzahl && satz != vorher) __builtin_trap();
            NurEigeneBytes(vorher.data(), satz.data(), b);
            // Save what the user typed.
            const std::size_t ende = texte.find('\n');
            const std::string_view eingabe = texte.substr(0, ende);
            const auto davor = satz;
            FeldTextSetzen(satz.data(), b, eingabe);
            NurEigeneBytes(davor.data(), satz.data(), b);
            if (b.art == Feldart::Text || b.art == Feldart::Listentext) {
                if (satz[b.offset] > b.breite) __builtin_trap();
            }
            break;
        }
        }
        const std::size_t ende = texte.find('\n');
        texte = ende == std::string_view::npos ? std::string_view() : texte.substr(ende + 1);
    }
    return 0;
}
