#pragma once
// Records of a file read in large blocks: a record is taken from the block in memory,
// and a record outside it loads the block that starts there. Read in record order, a
// file passes through one fixed buffer, whatever its size.

#include "store/Datei.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quasaron {

class Blockleser {
public:
    static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

    // datei stays open (and owned by the caller) while the reader is used.
    Blockleser(BinaerDatei& datei, std::size_t satzgroesse, std::size_t blockBytes = kBlockBytes);

    // Record r whole, or nullptr: behind the end of the file (dateiende() then), or a
    // failed read (fehler() of the file).
    const std::uint8_t* satz(std::int64_t r);
    bool dateiende() const { return m_dateiende; }

private:
    bool laden(std::int64_t r);

    BinaerDatei& m_datei;
    std::size_t m_satzgroesse;
    std::size_t m_blockSaetze;
    std::vector<std::uint8_t> m_puffer;
    std::int64_t m_erster = -1; // first record of the block in memory; -1: none
    std::size_t m_anzahl = 0;   // whole records in memory
    bool m_dateiende = false;
};

} // namespace quasaron
