#pragma once
// KONTAKTE.REC: postal and electronic address of one player, record n - 1 for
// player n. Eleven short strings of at most 100 characters, free text.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct TKontakteSatz {
    ShortString<100> Vorname;
    ShortString<100> Nachname;
    ShortString<100> Strasse;
    ShortString<100> Nr;
    ShortString<100> PLZ;
    ShortString<100> Ort;
    ShortString<100> Telefon;
    ShortString<100> Handy;
    ShortString<100> EMail1;
    ShortString<100> EMail2;
    ShortString<100> Homepage;
};
QUASARON_DATEI(Datei::KONTAKTE, TKontakteSatz);
static_assert(offsetof(TKontakteSatz, Nachname) == 101 && offsetof(TKontakteSatz, Homepage) == 1010);

} // namespace quasaron
