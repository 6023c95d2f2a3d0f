#include "evaluations/Auswertungsreiniger.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#endif

namespace quasaron {

namespace {

const char* Suchen(const char* von, std::size_t n, char c) {
    return n == 0 ? nullptr : static_cast<const char*>(std::memchr(von, c, n));
}

// Removes every pair a, b; after a removal the search goes on one character before it,
// where the removal may have joined a new pair (the same as searching from the start).
std::size_t PaarEntfernen(char* z, std::size_t n, char a, char b) {
    std::size_t i = 0;
    while (const char* p = Suchen(z + i, n - i, a)) {
        i = static_cast<std::size_t>(p - z);
        if (i + 1 < n && z[i + 1] == b) {
            std::memmove(z + i, z + i + 2, n - i - 2);
            n -= 2;
            if (i > 0) --i;
        } else {
            ++i;
        }
    }
    return n;
}

bool HatPaar(const char* z, std::size_t n, char c) {
    for (const char* p = Suchen(z, n, c); p; p = Suchen(p + 1, static_cast<std::size_t>(z + n - p - 1), c))
        if (p + 1 < z + n && p[1] == c) return true;
    return false;
}

// Takes out the first "##" with the three characters after it; the new length.
std::size_t RauteEntfernen(char* z, std::size_t n) {
    for (const char* p = Suchen(z, n, '#'); p;
         p = Suchen(p + 1, static_cast<std::size_t>(z + n - p - 1), '#')) {
        if (p + 1 < z + n && p[1] == '#') {
            const auto i = static_cast<std::size_t>(p - z);
            const std::size_t weg = std::min<std::size_t>(5, n - i);
            std::memmove(z + i, z + i + weg, n - i - weg);
            return n - weg;
        }
    }
    return n;
}

// zeileReinigen on a line in a buffer: its new length, or npos when it is dropped.
std::size_t ZeileImPufferReinigen(char* z, std::size_t n) {
    if (HatPaar(z, n, '~')) return std::string::npos;
    if (Suchen(z, n, '\x1b')) {
        n = PaarEntfernen(z, n, '\x1b', 'E');
        n = PaarEntfernen(z, n, '\x1b', 'F');
    }
    return RauteEntfernen(z, n);
}

// The ESC pairs of a line without "ESC ESC", copied to ziel: there no removal can join a
// new pair, so removing ESC "E" and ESC "F" in one pass gives what removing every ESC "E"
// and then every ESC "F" gives. The new length.
std::size_t EscPaareEntfernen(char* ziel, const char* von, std::size_t n) {
    std::size_t w = 0;
    std::size_t i = 0;
    while (i < n) {
        const char* p = Suchen(von + i, n - i, '\x1b');
        const std::size_t esc = p ? static_cast<std::size_t>(p - von) : n;
        std::memcpy(ziel + w, von + i, esc - i);
        w += esc - i;
        if (!p) break;
        if (esc + 1 < n && (von[esc + 1] == 'E' || von[esc + 1] == 'F')) {
            i = esc + 2;
        } else {
            ziel[w++] = '\x1b';
            i = esc + 1;
        }
    }
    return w;
}

// Bytes that end a line or may need zeileReinigen, and the tab, which only is noted.
constexpr bool Besonders(unsigned char c) {
    return c == '\n' || c == '\r' || c == '~' || c == '\x1b' || c == '#' || c == '\t';
}

// Copies n bytes from von to the lower or equal address nach (the ranges may overlap).
// Lines are short: sixteen bytes at a time, the last sixteen read before anything is
// written; the library call costs more than the copy.
inline void NachVorn(char* nach, const char* von, std::size_t n) {
#if defined(__SSE2__) || defined(_M_X64)
    if (n >= 16) {
        const __m128i letzte = _mm_loadu_si128(reinterpret_cast<const __m128i*>(von + n - 16));
        for (std::size_t i = 0; i + 16 <= n; i += 16)
            _mm_storeu_si128(reinterpret_cast<__m128i*>(nach + i),
                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(von + i)));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(nach + n - 16), letzte);
        return;
    }
#endif
    if (n > 0) std::memmove(nach, von, n);
}

// Finds the Besonders bytes of a text in order. The text is looked at in blocks of 64
// bytes, each turned into a bit mask once (sixteen bytes at a time where the processor
// allows), so that going from one such byte to the next costs a few instructions.
class BesondereBytes {
public:
    BesondereBytes(const char* text, std::size_t groesse) : m_text(text), m_groesse(groesse) {}

    // The first position at or after pos that holds a Besonders byte, or the size. Bytes
    // before the position last asked for may have changed since; those after it may not.
    std::size_t naechste(std::size_t pos) {
        while (pos < m_groesse) {
            const std::size_t block = pos & ~std::size_t{63};
            if (block != m_block) laden(block);
            const std::uint64_t maske = m_maske & (~std::uint64_t{0} << (pos - block));
            if (maske != 0) return block + static_cast<std::size_t>(std::countr_zero(maske));
            pos = block + 64;
        }
        return m_groesse;
    }

private:
    void laden(std::size_t block) {
        m_block = block;
        m_maske = 0;
        const char* p = m_text + block;
        std::size_t i = 0;
#if defined(__SSE2__) || defined(_M_X64)
        if (block + 64 <= m_groesse) {
            const __m128i lf = _mm_set1_epi8('\n');
            const __m128i cr = _mm_set1_epi8('\r');
            const __m128i tilde = _mm_set1_epi8('~');
            const __m128i esc = _mm_set1_epi8('\x1b');
            const __m128i raute = _mm_set1_epi8('#');
            const __m128i tab = _mm_set1_epi8('\t');
            for (; i < 64; i += 16) {
                const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
                const __m128i treffer =
                    _mm_or_si128(_mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)),
                                              _mm_or_si128(_mm_cmpeq_epi8(v, tilde), _mm_cmpeq_epi8(v, esc))),
                                 _mm_or_si128(_mm_cmpeq_epi8(v, raute), _mm_cmpeq_epi8(v, tab)));
                m_maske |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(treffer))) << i;
            }
        }
#endif
        for (; i < 64 && block + i < m_groesse; ++i)
            if (Besonders(static_cast<unsigned char>(p[i]))) m_maske |= std::uint64_t{1} << i;
    }

    const char* m_text;
    std::size_t m_groesse;
    std::size_t m_block = ~std::size_t{0};
    std::uint64_t m_maske = 0;
};

} // namespace

bool Auswertungsreiniger::zeileReinigen(std::string& zeile) {
    const std::size_t n = ZeileImPufferReinigen(zeile.data(), zeile.size());
    if (n == std::string::npos) return false;
    zeile.resize(n);
    return true;
}

std::string Auswertungsreiniger::reinigen(std::string_view inhalt) {
    std::string text(inhalt);
    reinigenAnOrt(text, nullptr, nullptr);
    return text;
}

void Auswertungsreiniger::reinigenAnOrt(std::string& text, std::vector<std::size_t>* zeilenAnfaenge,
                                        bool* mitTabulator) {
    // The result is written over the bytes already read. Every line break written is paid
    // for by one read, except the first: so the result may reach the line being read by
    // one byte, and such a line is first copied aside (it has at most 255 characters).
    if (zeilenAnfaenge) zeilenAnfaenge->assign(1, 0);
    const std::size_t groesse = text.size();
    char* puffer = text.data();
    std::size_t aus = 0;
    std::size_t offenAnfang = 0; // the pending line is the last, unfinished line of the result
    char zeile[kZeileMax];
    BesondereBytes suche(puffer, groesse);
    bool tabulator = false;
    std::size_t pos = 0;
    bool erste = true;
    // At least one line, also for an empty file; a line break at the very end starts no new line.
    while (erste || pos < groesse) {
        erste = false;
        // The line ends at a line feed or carriage return (also a lone one). On the way the
        // pairs that matter within its first 255 characters are noted: "~~" drops it, "##"
        // takes five characters out; a line with ESC is cleaned aside as a whole.
        const std::size_t kappe = std::min(pos + kZeileMax, groesse);
        bool weg = false, esc = false, escFolge = false;
        std::size_t raute = std::string::npos;
        std::size_t zeilenEnde = suche.naechste(pos);
        for (; zeilenEnde < groesse; zeilenEnde = suche.naechste(zeilenEnde + 1)) {
            const char c = puffer[zeilenEnde];
            if (c == '\n' || c == '\r') break;
            if (c == '\t') {
                tabulator = true;
            } else if (c == '\x1b') {
                esc = true;
                escFolge = escFolge || (zeilenEnde + 1 < kappe && puffer[zeilenEnde + 1] == '\x1b');
            } else if (zeilenEnde + 1 < kappe && puffer[zeilenEnde + 1] == c) {
                if (c == '~')
                    weg = true;
                else if (raute == std::string::npos)
                    raute = zeilenEnde;
            }
        }
        std::size_t weiter = zeilenEnde;
        if (weiter < groesse) {
            if (puffer[weiter] == '\r' && weiter + 1 < groesse && puffer[weiter + 1] == '\n') ++weiter;
            ++weiter;
        }
        const char* von = puffer + pos;
        const char* bis = puffer + std::min(zeilenEnde, kappe);
        const bool eingeholt = aus == pos;
        const std::size_t anfang = pos;
        pos = weiter;
        if (weg) continue;
        if (esc) {
            std::size_t n = static_cast<std::size_t>(bis - von);
            if (escFolge) {
                std::memcpy(zeile, von, n);
                if ((n = ZeileImPufferReinigen(zeile, n)) == std::string::npos) continue;
            } else {
                n = RauteEntfernen(zeile, EscPaareEntfernen(zeile, von, n));
            }
            von = zeile;
            bis = zeile + n;
        } else if (raute != std::string::npos) {
            const std::size_t vorne = raute - anfang;
            const std::size_t hinten = std::min(raute + 5, static_cast<std::size_t>(bis - puffer));
            const std::size_t rest = static_cast<std::size_t>(bis - puffer) - hinten;
            std::memcpy(zeile, von, vorne);
            std::memcpy(zeile + vorne, puffer + hinten, rest);
            von = zeile;
            bis = zeile + vorne + rest;
        } else if (eingeholt) {
            const auto n = static_cast<std::size_t>(bis - von);
            if (n > 0) std::memcpy(zeile, von, n);
            von = zeile;
            bis = zeile + n;
        }
        if (von < bis && *von == '*') {
            ++von;
            const std::size_t n =
                std::min(kZeileMax - (aus - offenAnfang), static_cast<std::size_t>(bis - von));
            NachVorn(puffer + aus, von, n);
            aus += n;
        } else {
            const auto n = static_cast<std::size_t>(bis - von);
            if (aus + 1 + n > text.size()) {
                // The last line, without a line break, in a file that nothing made shorter.
                text.resize(aus + 1 + n);
                puffer = text.data();
            }
            puffer[aus++] = '\n';
            NachVorn(puffer + aus, von, n);
            offenAnfang = aus;
            if (zeilenAnfaenge) zeilenAnfaenge->push_back(aus);
            aus += n;
        }
    }
    text.resize(aus);
    if (mitTabulator) *mitTabulator = tabulator;
}

} // namespace quasaron
