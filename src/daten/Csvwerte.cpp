/*
 * Writes CSV values into a caller's buffer. A table built once at startup maps each Windows-1252
 * byte from 0x80 up to its UTF-8 bytes. text decides on quoting by scanning for the separator,
 * quote or line-break bytes, then copies or converts. wert picks the writer by the value's kind,
 * and wertBytes gives the room it may need.
 */
#include "daten/Csvwerte.h"

#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace quasaron {

namespace {

// The UTF-8 bytes of the Windows-1252 bytes 0x80 to 0xFF: up to three, then their count.
struct Utf8Tafel {
    std::array<std::array<char, 4>, 128> zeichen{};
    Utf8Tafel() {
        for (int b = 0x80; b <= 0xFF; ++b) {
            const char32_t u = Windows1252Zeichen(static_cast<unsigned char>(b));
            auto& z = zeichen[static_cast<std::size_t>(b - 0x80)];
            // Three-byte UTF-8 from 0x800 up, else two bytes: 0xE9 becomes 0xC3 0xA9 with count 2.
            if (u >= 0x800)
                z = {static_cast<char>(0xE0 | (u >> 12)), static_cast<char>(0x80 | ((u >> 6) & 0x3F)),
                     static_cast<char>(0x80 | (u & 0x3F)), 3};
            else
                z = {static_cast<char>(0xC0 | (u >> 6)), static_cast<char>(0x80 | (u & 0x3F)), 0, 2};
        }
    }
};
const Utf8Tafel kUtf8;

} // namespace

Csvwerte::Csvwerte(char trennzeichen) : m_trenner(trennzeichen) {
    for (const char c : {trennzeichen, '"', '\r', '\n'})
        m_sonder[static_cast<unsigned char>(c)] = true;
}

char* Csvwerte::text(char* z, std::string_view text, bool windows1252) const {
    // The whole text is scanned first, since the opening quote precedes every byte.
    const bool zitieren = std::any_of(text.begin(), text.end(),
                                      [this](char c) { return m_sonder[static_cast<unsigned char>(c)]; });
    if (zitieren) *z++ = '"';
    for (const char b : text) {
        const auto c = static_cast<unsigned char>(b);
        // Bytes below 0x80, or every byte of UTF-8 text, are copied as they are; a"b becomes
        // "a""b" when quoted.
        if (c < 0x80 || !windows1252) {
            *z++ = b;
            if (b == '"') *z++ = '"'; // a quote doubled
            continue;
        }
        const auto& u = kUtf8.zeichen[c - 0x80u];
        // Three bytes are always copied but z advances only by the count, so a two-byte entry's
        // spare byte is overwritten by the next write.
        std::memcpy(z, u.data(), 3);
        z += u[3];
    }
    if (zitieren) *z++ = '"';
    return z;
}

char* Csvwerte::wert(char* z, const Feldwert& w) const {
    switch (w.art) {
    case Feldwert::Art::Zahl:
        return zahl(z, w.zahl);
    case Feldwert::Art::Real: {
        const std::string text = RealText(w.real);
        return std::copy(text.begin(), text.end(), z);
    }
    case Feldwert::Art::Satztext:
        return text(z, w.text, true);
    case Feldwert::Art::Eintrag:
        break;
    }
    // Item text is written without Windows-1252 conversion.
    return text(z, w.text, false);
}

std::size_t Csvwerte::wertBytes(const Feldwert& w) {
    switch (w.art) {
    case Feldwert::Art::Zahl:
        return kZahlBytes;
    case Feldwert::Art::Real:
        return kRealBytes;
    case Feldwert::Art::Satztext:
    case Feldwert::Art::Eintrag:
        break;
    }
    // Texts are sized by their byte length: 10 bytes need 6 * 10 + 2 = 62.
    return textBytes(w.text.size());
}

} // namespace quasaron
