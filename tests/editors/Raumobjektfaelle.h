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

// Appends rows of a table with their file and record.
inline void ZeilenAnhaengen(std::vector<Feldzeile>& f, const std::vector<Feldzeile>& t, const std::string& datei,
                            std::size_t satz) {
    for (const Feldzeile& z : ImSatz(t, datei, satz))
        f.push_back(z);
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
