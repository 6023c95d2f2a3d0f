/*
 * Builds each key's range from the description and the version's counts. For every record
 * selection it then derives a linear map from keys to record numbers, by probing the description's
 * own numbering one step away from the first combination. erste and naechste walk the combinations
 * like an odometer; satz applies a map, schluesselVon inverts it, and gleich compares two spaces.
 * All state is fixed in the constructor, so every later query is const.
 */
#include "records/Schluesselraum.h"

#include <algorithm>
#include <limits>

namespace quasaron {

Schluesselraum::Schluesselraum(const Dateibeschreibung& d, std::int32_t galaxie, const TSpieldaten& zaehler)
    : m_d(&d) {
    const int n = static_cast<int>(d.schluessel().size());
    for (int k = 0; k < n; ++k) {
        // Only key 0 of a file per galaxy is pinned to the file's number, a one-value range; every
        // other key starts at 1.
        const bool dateinummer = k == 0 && d.jeGalaxie();
        m_von.push_back(dateinummer ? galaxie : 1);
        m_bis.push_back(dateinummer ? galaxie : d.schluesselHoechstwert(k, zaehler));
    }
    for (const Satzwahl& w : d.saetze())
        for (int k = 0; k < n; ++k)
            if (w.braucht.enthaelt(k)) m_optional = m_optional.mit(k);
    for (const Feldbeschreibung& f : d.felder())
        for (int k = 0; k < n; ++k)
            if (f.braucht.enthaelt(k)) m_optional = m_optional.mit(k);
    // Search files keep m_abbildung empty, so saetze() is 0 and satzAnzahl stays 0.
    if (d.zugang() == Zugang::Suche) return;

    // The factors from the record numbers one step from the first combination.
    Schluesselwerte erste(m_von.begin(), m_von.end());
    for (int s = 0; s < static_cast<int>(d.saetze().size()); ++s) {
        Abbildung a;
        a.basis = d.satznummer(s, erste, zaehler);
        for (int k = 0; k < n; ++k) {
            Schluesselwerte schritt = erste;
            ++schritt[static_cast<std::size_t>(k)];
            // The factor is how far the number moves when only key k steps by one, clamped at 0.
            // Keys with factor 0 stay out of folge. Example: numbers 10 + 4*(p-1) + (q-1) give
            // basis 10 and factors 4 and 1.
            a.faktor.push_back(std::max<std::int64_t>(d.satznummer(s, schritt, zaehler) - a.basis, 0));
            if (a.faktor.back() > 0) a.folge.push_back(k);
        }
        // Stable, so equal factors keep key order; schluesselVon divides by the largest factor
        // first.
        std::stable_sort(a.folge.begin(), a.folge.end(), [&a](int x, int y) {
            return a.faktor[static_cast<std::size_t>(x)] > a.faktor[static_cast<std::size_t>(y)];
        });
        m_abbildung.push_back(std::move(a));
    }
    if (zeilen() == 0) return;
    Schluesselwerte letzte(m_bis.begin(), m_bis.end());
    for (int s = 0; s < saetze(); ++s)
        m_satzAnzahl = std::max(m_satzAnzahl, satz(s, letzte) + 1);
}

std::uint64_t Schluesselraum::zeilen() const {
    std::uint64_t z = 1;
    for (std::size_t k = 0; k < m_von.size(); ++k) {
        if (m_bis[k] < m_von[k]) return 0;
        const auto n = static_cast<std::uint64_t>(m_bis[k] - m_von[k]) + 1;
        // Saturates instead of wrapping; ranges 1..3 and 1..5 give 15, no keys give 1.
        z = z > std::numeric_limits<std::uint64_t>::max() / n ? std::numeric_limits<std::uint64_t>::max()
                                                              : z * n;
    }
    return z;
}

bool Schluesselraum::erste(Schluesselwerte& k) const {
    k.assign(m_von.begin(), m_von.end());
    return zeilen() > 0;
}

bool Schluesselraum::naechste(Schluesselwerte& k) const {
    // A key below its top steps up; a key at its top resets and carries left. With tops (2,3),
    // (1,3) becomes (2,1). After the last combination k is back at the first.
    for (std::size_t i = k.size(); i-- > 0;) {
        if (k[i] < m_bis[i]) {
            ++k[i];
            return true;
        }
        k[i] = m_von[i];
    }
    return false;
}

std::int64_t Schluesselraum::satz(int s, const Schluesselwerte& k) const {
    const Abbildung& a = m_abbildung[static_cast<std::size_t>(s)];
    std::int64_t r = a.basis;
    for (int i : a.folge)
        r += a.faktor[static_cast<std::size_t>(i)] *
             (k[static_cast<std::size_t>(i)] - m_von[static_cast<std::size_t>(i)]);
    return r;
}

Schluesselmenge Schluesselraum::satzSchluessel(int s) const {
    Schluesselmenge m;
    for (int k : m_abbildung[static_cast<std::size_t>(s)].folge)
        m = m.mit(k);
    return m;
}

std::optional<Schluesselwerte> Schluesselraum::schluesselVon(int s, std::int64_t r) const {
    if (zeilen() == 0) return std::nullopt;
    const Abbildung& a = m_abbildung[static_cast<std::size_t>(s)];
    Schluesselwerte k(m_von.begin(), m_von.end());
    std::int64_t rest = r - a.basis;
    if (rest < 0) return std::nullopt;
    // Greedy, largest factor first. For r = 19 with the example, rest 9 gives p = 1 + 2 and rest
    // 1, then q = 1 + 1, so (3, 2).
    for (int i : a.folge) {
        const auto j = static_cast<std::size_t>(i);
        const std::int64_t wert = m_von[j] + rest / a.faktor[j];
        if (wert > m_bis[j]) return std::nullopt;
        k[j] = static_cast<std::int32_t>(wert);
        rest %= a.faktor[j];
    }
    // A remainder or a different recomputed number means no combination addresses r.
    if (rest != 0 || satz(s, k) != r) return std::nullopt;
    return k;
}

Schluesselmenge Schluesselraum::feldSchluessel(const Feldbeschreibung& f) const {
    Schluesselmenge m = m_abbildung.empty() ? Schluesselmenge{} : satzSchluessel(f.satz);
    if (f.jeSchluessel >= 0) m = m.mit(f.jeSchluessel);
    return m;
}

std::int32_t Schluesselraum::elemente(const Feldbeschreibung& f) const {
    // The repeat key's highest value; this equals its count while the key starts at 1.
    return f.jeSchluessel >= 0 ? bis(f.jeSchluessel) : 1;
}

bool Schluesselraum::gleich(const Schluesselraum& anderer) const {
    if (m_d != anderer.m_d || m_von != anderer.m_von || m_bis != anderer.m_bis ||
        m_abbildung.size() != anderer.m_abbildung.size())
        return false;
    for (std::size_t s = 0; s < m_abbildung.size(); ++s)
        if (m_abbildung[s].basis != anderer.m_abbildung[s].basis ||
            m_abbildung[s].faktor != anderer.m_abbildung[s].faktor)
            return false;
    return true;
}

} // namespace quasaron
