/*
 * Builds the sorted set of command codes from the SYNTAX.DEF records, so that a line's code is
 * looked up by binary search.
 */
#include "checker/Syntaxtabelle.h"

#include "checker/Befehlszeile.h"

#include <algorithm>

namespace quasaron {

Syntaxtabelle::Syntaxtabelle() : m_codes{std::string()} {}

Syntaxtabelle::Syntaxtabelle(std::string_view syntaxDef) {
    // A file of 172 bytes gives two records; the 10 trailing bytes are dropped.
    const std::size_t saetze = std::min<std::size_t>(syntaxDef.size() / kSatzgroesse, kEintraege);
    for (std::size_t i = 0; i < saetze; ++i) {
        const std::string_view satz = syntaxDef.substr(i * kSatzgroesse, kSatzgroesse);
        const std::size_t laenge =
            std::min<std::size_t>(static_cast<unsigned char>(satz[0]), kSatzgroesse - 1);
        m_codes.emplace_back(Befehlscode(satz.substr(1, laenge)));
    }
    m_belegt = static_cast<int>(saetze);
    // Fewer than 500 records leave unused entries, which appear in the table as the empty code.
    if (m_belegt < kEintraege) m_codes.emplace_back();
    std::sort(m_codes.begin(), m_codes.end());
    m_codes.erase(std::unique(m_codes.begin(), m_codes.end()), m_codes.end());
}

bool Syntaxtabelle::bekannt(std::string_view zeile) const {
    return std::binary_search(m_codes.begin(), m_codes.end(), Befehlscode(zeile));
}

} // namespace quasaron
