#pragma once
// The construction types of KONST.REC: the stored code is the entry number, 0 = no
// type. Entry 0 is never shown; the list shows entries 1 to 13. Texts as UTF-8.

#include <array>

namespace quasaron {

inline constexpr std::array<const char*, 14> Konstruktionsarten{
    ">>DEFAULT<<", "Satellit",    "Raumschiff",  "Zerstörer",  "Minenräumer", "Transporter", "Werftschiff",
    "Sat. Werft",  "HYS-Blocker", "HYF-Blocker", "Torpedo AJ", "Sat. Trans.", "T. Transp.",  "Minenleger",
};

} // namespace quasaron
