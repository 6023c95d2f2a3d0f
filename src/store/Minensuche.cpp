#include "store/Minensuche.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace quasaron {

namespace {

constexpr std::int64_t kEintrag = sizeof(TMinenSatz);
constexpr std::int64_t kBlock = 4096; // entries per read: 64 KiB, the stream's buffer size

} // namespace

bool MineSuchen(BinaerDatei& datei, std::int32_t x, std::int32_t y, std::int32_t spieler, Minenfund& fund) {
    fund = Minenfund{};
    const auto groesse = datei.groesse();
    if (!groesse) return false;
    fund.eintraege = *groesse / kEintrag;
    TMinenSatz muster{};
    muster.x = x;
    muster.y = y;
    muster.spieler = spieler;
    std::vector<TMinenSatz> block(static_cast<std::size_t>(std::min<std::int64_t>(fund.eintraege, kBlock)));
    for (std::int64_t erster = 0; erster < fund.eintraege;) {
        const std::int64_t rest = fund.eintraege - erster;
        const auto n = static_cast<std::size_t>(std::min(rest, kBlock));
        const auto gelesen = datei.lesenBis(erster * kEintrag, block.data(), n * sizeof(TMinenSatz));
        if (!gelesen) return false;
        const std::size_t ganze = *gelesen / sizeof(TMinenSatz);
        for (std::size_t i = 0; i < ganze; ++i) {
            const TMinenSatz& e = block[i];
            // The keys as stored bytes: x and y are the first eight, the player the last four.
            if (std::memcmp(&e, &muster, 8) == 0 && std::memcmp(&e.spieler, &muster.spieler, 4) == 0) {
                fund.treffer = erster + static_cast<std::int64_t>(i);
                fund.satz = e;
                return true;
            }
        }
        if (ganze < n) { // the file shrank during the scan
            fund.eintraege = erster + static_cast<std::int64_t>(ganze);
            break;
        }
        erster += static_cast<std::int64_t>(n);
    }
    return true;
}

} // namespace quasaron
