#include "evaluations/Auswertungsreiniger.h"

#include <algorithm>
#include <bit>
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

// zeileReinigen on a line in a buffer: its new length, or npos when it is dropped.
std::size_t ZeileImPufferReinigen(char* z, std::size_t n) {
    if (HatPaar(z, n, '~')) return std::string::npos;
    if (Suchen(z, n, '\x1b')) {
        n = PaarEntfernen(z, n, '\x1b', 'E');
        n = PaarEntfernen(z, n, '\x1b', 'F');
    }
    for (const char* p = Suchen(z, n, '#'); p;
         p = Suchen(p + 1, static_cast<std::size_t>(z + n - p - 1), '#')) {
        if (p + 1 < z + n && p[1] == '#') {
            const auto i = static_cast<std::size_t>(p - z);
            const std::size_t weg = std::min<std::size_t>(5, n - i);
            std::memmove(z + i, z + i + weg, n - i - weg);
            n -= weg;
            break;
        }
    }
    return n;
}

// Bytes that end a line or may need zeileReinigen.
constexpr bool Besonders(unsigned char c) {
    return c == '\n' || c == '\r' || c == '~' || c == '\x1b' || c == '#';
}

// The first byte at or after p that is Besonders, or ende. Sixteen bytes at a time where
// the processor allows.
#if defined(__GNUC__)
__attribute__((always_inline))
#endif
inline const char*
NaechstesBesonderes(const char* p, const char* ende) {
#if defined(__SSE2__) || defined(_M_X64)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    const __m128i tilde = _mm_set1_epi8('~');
    const __m128i esc = _mm_set1_epi8('\x1b');
    const __m128i raute = _mm_set1_epi8('#');
    while (ende - p >= 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const __m128i treffer =
            _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)),
                         _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(v, tilde), _mm_cmpeq_epi8(v, esc)),
                                      _mm_cmpeq_epi8(v, raute)));
        const auto maske = static_cast<unsigned>(_mm_movemask_epi8(treffer));
        if (maske != 0) return p + std::countr_zero(maske);
        p += 16;
    }
#endif
    while (p < ende && !Besonders(static_cast<unsigned char>(*p)))
        ++p;
    return p;
}

} // namespace

bool Auswertungsreiniger::zeileReinigen(std::string& zeile) {
    const std::size_t n = ZeileImPufferReinigen(zeile.data(), zeile.size());
    if (n == std::string::npos) return false;
    zeile.resize(n);
    return true;
}

std::string Auswertungsreiniger::reinigen(std::string_view inhalt) {
    std::string text(inhalt);
    reinigenAnOrt(text, nullptr);
    return text;
}

void Auswertungsreiniger::reinigenAnOrt(std::string& text, std::vector<std::size_t>* zeilenAnfaenge) {
    // The result is written over the bytes already read. Every line break written is paid
    // for by one read, except the first: so the result may reach the line being read by
    // one byte, and such a line is first copied aside (it has at most 255 characters).
    if (zeilenAnfaenge) zeilenAnfaenge->assign(1, 0);
    const std::size_t groesse = text.size();
    char* puffer = text.data();
    std::size_t aus = 0;
    std::size_t offenAnfang = 0; // the pending line is the last, unfinished line of the result
    char zeile[kZeileMax];
    std::size_t pos = 0;
    bool erste = true;
    // At least one line, also for an empty file; a line break at the very end starts no new line.
    while (erste || pos < groesse) {
        erste = false;
        // The line ends at a line feed or carriage return (also a lone one).
        bool besonders = false;
        const char* ende = NaechstesBesonderes(puffer + pos, puffer + groesse);
        while (ende < puffer + groesse && *ende != '\n' && *ende != '\r') {
            besonders = true;
            ende = NaechstesBesonderes(ende + 1, puffer + groesse);
        }
        auto weiter = static_cast<std::size_t>(ende - puffer);
        if (weiter < groesse) {
            if (puffer[weiter] == '\r' && weiter + 1 < groesse && puffer[weiter + 1] == '\n') ++weiter;
            ++weiter;
        }
        const char* von = puffer + pos;
        const char* bis = von + std::min<std::size_t>(static_cast<std::size_t>(ende - von), kZeileMax);
        const bool eingeholt = aus == pos;
        pos = weiter;
        if (besonders || eingeholt) {
            std::size_t n = static_cast<std::size_t>(bis - von);
            if (n > 0) std::memcpy(zeile, von, n);
            if (besonders && (n = ZeileImPufferReinigen(zeile, n)) == std::string::npos) continue;
            von = zeile;
            bis = zeile + n;
        }
        if (von < bis && *von == '*') {
            ++von;
            const std::size_t n =
                std::min(kZeileMax - (aus - offenAnfang), static_cast<std::size_t>(bis - von));
            if (n > 0) std::memmove(puffer + aus, von, n);
            aus += n;
        } else {
            const auto n = static_cast<std::size_t>(bis - von);
            if (aus + 1 + n > text.size()) {
                // The last line, without a line break, in a file that nothing made shorter.
                text.resize(aus + 1 + n);
                puffer = text.data();
            }
            puffer[aus++] = '\n';
            if (n > 0) std::memmove(puffer + aus, von, n);
            offenAnfang = aus;
            if (zeilenAnfaenge) zeilenAnfaenge->push_back(aus);
            aus += n;
        }
    }
    text.resize(aus);
}

} // namespace quasaron
