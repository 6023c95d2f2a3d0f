/*
 * Converts text between Windows-1252 bytes and UTF-8. Bytes below 0x80 and from 0xA0 to 0xFF equal
 * their code point, so only 0x80 to 0x9F go through the kBereich80 table. Decoding maps each byte
 * to a code point and appends its UTF-8 form. Encoding parses each UTF-8 sequence from its lead
 * byte, rebuilds the code point and maps it back with a linear search of the table.
 */
#include "store/Windows1252.h"

#include <array>

namespace quasaron {

namespace {

// Code points of bytes 0x80 to 0x9F, at index byte - 0x80.
constexpr std::array<char16_t, 32> kBereich80{
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Appends 1 to 4 bytes by code-point range; U+00E4 becomes 0xC3 0xA4.
void Utf8Anhaengen(std::string& aus, char32_t c) {
    if (c < 0x80) {
        aus += static_cast<char>(c);
    } else if (c < 0x800) {
        aus += static_cast<char>(0xC0 | (c >> 6));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        aus += static_cast<char>(0xE0 | (c >> 12));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        aus += static_cast<char>(0xF0 | (c >> 18));
        aus += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        aus += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        aus += static_cast<char>(0x80 | (c & 0x3F));
    }
}

char ByteVon(char32_t c) {
    // A code point from 0x80 to 0x9F gets a byte only if the table lists it, as U+0081 does at
    // index 1; any other one ends as '?'.
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
    for (std::size_t i = 0; i < kBereich80.size(); ++i)
        if (kBereich80[i] == c) return static_cast<char>(0x80 + i);
    return '?';
}

} // namespace

char32_t Windows1252Zeichen(unsigned char byte) {
    if (byte >= 0x80 && byte < 0xA0) return kBereich80[byte - 0x80];
    return byte;
}

std::string Windows1252NachUtf8(std::string_view bytes) {
    std::string aus;
    // Reserves a quarter more than the input as a first guess for multibyte output; the string
    // still grows if needed.
    aus.reserve(bytes.size() + bytes.size() / 4);
    for (char b : bytes) Utf8Anhaengen(aus, Windows1252Zeichen(static_cast<unsigned char>(b)));
    return aus;
}

std::string Utf8NachWindows1252(std::string_view utf8) {
    std::string aus;
    aus.reserve(utf8.size());
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        // folge is the number of continuation bytes that the lead byte announces.
        int folge = 0;
        char32_t c = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            folge = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            folge = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            folge = 3;
            c = b & 0x07;
        } else {
            // A stray continuation byte, or a lead byte of 0xF8 or above, yields one '?' and moves
            // on by one byte.
            aus += '?';
            ++i;
            continue;
        }
        std::size_t j = i + 1;
        bool ok = true;
        for (int k = 0; k < folge; ++k, ++j) {
            // The sequence is cut short by the end of input or by a byte that is not of the form
            // 10xxxxxx.
            if (j >= utf8.size() || (static_cast<unsigned char>(utf8[j]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // For 0xC3 0xA4: c starts as 0x03, then (0x03 << 6) | 0x24 = 0xE4, which ByteVon
            // returns unchanged.
            c = (c << 6) | (static_cast<unsigned char>(utf8[j]) & 0x3F);
        }
        aus += ok ? ByteVon(c) : '?';
        i = j; // past the sequence, or at the byte that broke it

    }
    return aus;
}

std::string Grossschreiben(std::string_view bytes) {
    std::string ergebnis(bytes);
    for (char& c : ergebnis)
        c = static_cast<char>(Grossbuchstabe(static_cast<unsigned char>(c)));
    return ergebnis;
}

} // namespace quasaron
