#pragma once
// Yes/no flags packed into 16-bit words (or bytes); bit b counts from 1 and has the value 2^(b-1).

#include <cstdint>

namespace quasaron {

constexpr void BitSetzen(std::uint16_t& wort, int b) {
    if (b >= 1 && b <= 16) wort = static_cast<std::uint16_t>(wort | (1u << (b - 1)));
}

constexpr void BitLoeschen(std::uint16_t& wort, int b) {
    if (b >= 1 && b <= 16) wort = static_cast<std::uint16_t>(wort & ~(1u << (b - 1)));
}

constexpr bool BitGesetzt(std::uint16_t wort, int b) { return b >= 1 && b <= 16 && (wort >> (b - 1)) & 1u; }

// The same helpers applied at a flag byte: the byte is the low half of the word.
constexpr void BitSetzen(std::uint8_t& byte, int b) {
    std::uint16_t w = byte;
    BitSetzen(w, b);
    byte = static_cast<std::uint8_t>(w);
}

constexpr void BitLoeschen(std::uint8_t& byte, int b) {
    std::uint16_t w = byte;
    BitLoeschen(w, b);
    byte = static_cast<std::uint8_t>(w);
}

constexpr bool BitGesetzt(std::uint8_t byte, int b) { return b <= 8 && BitGesetzt(std::uint16_t{byte}, b); }

} // namespace quasaron
