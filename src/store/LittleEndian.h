#pragma once
// Field types of the record files: raw little-endian bytes, converted on access,
// so that record structs have no padding and the same layout on every host.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

namespace quasaron {

template <typename T>
class LittleEndian {
    static_assert(std::is_arithmetic_v<T>);
    using Roh = std::conditional_t<sizeof(T) == 8, std::uint64_t,
                                   std::conditional_t<sizeof(T) == 4, std::uint32_t,
                                                      std::conditional_t<sizeof(T) == 2, std::uint16_t, std::uint8_t>>>;

public:
    T get() const {
        Roh r = 0;
        for (std::size_t i = 0; i < sizeof(T); ++i) r |= static_cast<Roh>(static_cast<Roh>(m_bytes[i]) << (8 * i));
        return std::bit_cast<T>(r);
    }
    void set(T wert) {
        const Roh r = std::bit_cast<Roh>(wert);
        for (std::size_t i = 0; i < sizeof(T); ++i) m_bytes[i] = static_cast<std::uint8_t>(r >> (8 * i));
    }
    operator T() const { return get(); }
    LittleEndian& operator=(T wert) {
        set(wert);
        return *this;
    }

private:
    std::array<std::uint8_t, sizeof(T)> m_bytes{};
};

using Int16LE = LittleEndian<std::int16_t>;
using UInt16LE = LittleEndian<std::uint16_t>;
using Int32LE = LittleEndian<std::int32_t>;
using UInt32LE = LittleEndian<std::uint32_t>;
using Float64LE = LittleEndian<double>;
using UInt8 = std::uint8_t;

static_assert(sizeof(Int32LE) == 4 && alignof(Int32LE) == 1);
static_assert(sizeof(Float64LE) == 8 && alignof(Float64LE) == 1);

// Length byte followed by N character bytes (Windows-1252). Bytes behind the
// length are not significant; assigning a text writes only the length and its
// characters, so untouched bytes keep their stored values.
template <std::size_t N>
class ShortString {
    static_assert(N >= 1 && N <= 255);

public:
    static constexpr std::size_t kMax = N;

    std::size_t laenge() const { return m_laenge < N ? m_laenge : N; }
    std::string text() const { return std::string(reinterpret_cast<const char*>(m_zeichen.data()), laenge()); }
    std::string_view view() const { return {reinterpret_cast<const char*>(m_zeichen.data()), laenge()}; }
    void setzen(std::string_view text) {
        const std::size_t n = text.size() < N ? text.size() : N;
        m_laenge = static_cast<std::uint8_t>(n);
        std::memcpy(m_zeichen.data(), text.data(), n);
    }
    // Byte-for-byte equality, length byte included.
    bool gleich(const ShortString& andere) const {
        return m_laenge == andere.m_laenge &&
               std::memcmp(m_zeichen.data(), andere.m_zeichen.data(), laenge()) == 0;
    }
    std::uint8_t laengenByte() const { return m_laenge; }

private:
    std::uint8_t m_laenge = 0;
    std::array<std::uint8_t, N> m_zeichen{};
};

static_assert(sizeof(ShortString<20>) == 21 && alignof(ShortString<20>) == 1);

// Checks every record type: exact size and safe to copy as a block of bytes.
#define QUASARON_SATZ(Typ, Groesse)                                                                          \
    static_assert(sizeof(Typ) == (Groesse), #Typ " hat nicht die Satzgroesse " #Groesse);                   \
    static_assert(std::is_trivially_copyable_v<Typ>);                                                        \
    static_assert(alignof(Typ) == 1)

} // namespace quasaron
