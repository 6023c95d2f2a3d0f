#pragma once
// The literal field tables of Raumobjekttabellen.h as rows of the shared editor suite,
// and the SONST.REC fixture of the player names.

#include "Editorfaelle.h"
#include "Raumobjekttabellen.h"

#include "store/Formatkonstanten.h"
#include "store/TSonstSatz.h"

#include <span>
#include <string>
#include <vector>

namespace quasaron::test {

inline void ZeilenAnhaengen(std::vector<Feldzeile>& f, std::span<const Zahlzeile> t, const std::string& datei,
                            std::size_t satz) {
    for (const Zahlzeile& z : t)
        f.push_back({z.label, z.n, datei, satz, z.offset, z.breite, z.vorzeichen});
}

inline void ZeilenAnhaengen(std::vector<Feldzeile>& f, std::span<const Listenzeile> t,
                            const std::string& datei, std::size_t satz) {
    for (const Listenzeile& z : t)
        f.push_back({z.label, 0, datei, satz, z.offset, z.breite, z.vorzeichen, Feldtyp::Liste, 0, z.erster});
}

inline void ZeilenAnhaengen(std::vector<Feldzeile>& f, std::span<const Bitzeile> t, const std::string& datei,
                            std::size_t satz) {
    for (const Bitzeile& z : t)
        f.push_back({z.label, 0, datei, satz, z.offset, z.breite, false, Feldtyp::Bit, z.bit});
}

// SONST.REC with the given names (records of other bytes distinct and non-zero).
inline void NamenSchreiben(const std::string& verzeichnis, const std::vector<std::string>& namen) {
    std::vector<TSonstSatz> s;
    for (std::size_t i = 0; i < namen.size(); ++i) {
        s.push_back(Muster<TSonstSatz>(static_cast<int>(i) + 40));
        s.back().Volksname.setzen(namen[i]);
    }
    DateiSchreiben(verzeichnis + "SONST.REC", AlsBytes(s));
}

} // namespace quasaron::test
