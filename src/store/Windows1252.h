#pragma once
// The one codec between the Windows-1252 bytes of the records and Unicode text.
// The core keeps bytes; front ends convert at their boundary with these functions.

#include <string>
#include <string_view>

namespace quasaron {

// Windows-1252 bytes to UTF-8. The five bytes without a character (0x81, 0x8D, 0x8F,
// 0x90, 0x9D) map to the control characters of the same number, so they round-trip.
std::string Windows1252NachUtf8(std::string_view bytes);

// UTF-8 to Windows-1252 bytes. Every character Windows-1252 cannot hold (and every
// malformed UTF-8 sequence) becomes one "?".
std::string Utf8NachWindows1252(std::string_view utf8);

// Capital of one byte as the program upper-cases record text: a to z, and the
// Windows-1252 bytes of ä, ö and ü; every other byte stays.
inline unsigned char Grossbuchstabe(unsigned char c) {
    return (c >= 'a' && c <= 'z') || c == 0xE4 || c == 0xF6 || c == 0xFC ? static_cast<unsigned char>(c - 32)
                                                                         : c;
}
// Windows-1252 text upper-cased byte by byte with Grossbuchstabe.
std::string Grossschreiben(std::string_view bytes);

// The Unicode code point of one Windows-1252 byte.
char32_t Windows1252Zeichen(unsigned char byte);

} // namespace quasaron
