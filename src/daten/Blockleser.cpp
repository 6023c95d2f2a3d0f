/*
 * Serves records from one buffer, reloading it at the requested record whenever a record falls
 * outside the block in memory.
 */
#include "daten/Blockleser.h"

#include <algorithm>

namespace quasaron {

// A record size of 0 counts as 1, and a block holds at least one record: 1 MiB with 300-byte
// records gives 3495 records.
Blockleser::Blockleser(BinaerDatei& datei, std::size_t satzgroesse, std::size_t blockBytes)
    : m_datei(datei), m_satzgroesse(std::max<std::size_t>(satzgroesse, 1)),
      m_blockSaetze(std::max<std::size_t>(blockBytes / m_satzgroesse, 1)) {}

// The buffer is allocated on first load; m_erster is reset first, so a failed read leaves no
// block.
bool Blockleser::laden(std::int64_t r) {
    m_dateiende = false;
    if (m_puffer.empty()) m_puffer.resize(m_blockSaetze * m_satzgroesse);
    m_erster = -1;
    const auto n =
        m_datei.lesenBis(r * static_cast<std::int64_t>(m_satzgroesse), m_puffer.data(), m_puffer.size());
    if (!n) return false;
    m_erster = r;
    // A partial record at the file's end is not counted.
    m_anzahl = *n / m_satzgroesse;
    return true;
}

const std::uint8_t* Blockleser::satz(std::int64_t r) {
    if (r < 0) return nullptr;
    if (m_erster < 0 || r < m_erster || r >= m_erster + static_cast<std::int64_t>(m_anzahl)) {
        if (!laden(r)) return nullptr;
        // No whole record from r onward means r is past the end.
        if (m_anzahl == 0) {
            m_dateiende = true;
            return nullptr;
        }
    }
    return m_puffer.data() + static_cast<std::size_t>(r - m_erster) * m_satzgroesse;
}

} // namespace quasaron
