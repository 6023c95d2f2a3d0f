#pragma once
// SONST.REC (788 bytes) and SONST2.REC (1072 bytes): one record per player, record
// p - 1 for player p. The people name, the credit accounts, the people, army and
// civil values, the status values towards other players and the raw-material stores.

#include "store/Dateitabelle.h"
#include "store/LittleEndian.h"

#include <cstddef>

namespace quasaron {

struct TSonstSatz {
    ShortString<20> Volksname; // also the name in every player list
    UInt8 frei21[3];
    Int32LE Credits;
    Int32LE CreditsArmeewertkonto;
    Int32LE CreditsZivilwertkonto;
    Int32LE CreditsSoldatenausbildung;
    UInt8 Volkswert;
    UInt8 Armeewert;
    UInt8 Zivilwert;
    UInt8 Geortet[200];        // towards player q at index q - 1: 1 = located
    UInt8 Ruesterlaubnis[200]; // towards player q at index q - 1: 1 = present
    UInt8 Beziehung[200];      // towards player q: 0 neutral, 1 friend, 2 enemy, 3 alliance
    UInt8 frei643;
    Int32LE Rohstofflager[30]; // store of raw material m at index m - 1
    UInt8 ForschungVolkswert;  // research shares in percent
    UInt8 ForschungArmeewert;
    UInt8 ForschungZivilwert;
    UInt8 frei767;
    Int32LE Steuersatz;
    Int32LE CreditsWerftwartungskonto;
    Int32LE CreditsFlottenwartungskonto;
    UInt8 EVAZaehler;
    UInt8 reserviert781[3];
    Int32LE CreditsSonderkonto;
};
QUASARON_DATEI(Datei::SONST, TSonstSatz);
static_assert(offsetof(TSonstSatz, Credits) == 24 && offsetof(TSonstSatz, Volkswert) == 40);
static_assert(offsetof(TSonstSatz, Geortet) == 43 && offsetof(TSonstSatz, Ruesterlaubnis) == 243);
static_assert(offsetof(TSonstSatz, Beziehung) == 443 && offsetof(TSonstSatz, Rohstofflager) == 644);
static_assert(offsetof(TSonstSatz, ForschungVolkswert) == 764 && offsetof(TSonstSatz, Steuersatz) == 768);
static_assert(offsetof(TSonstSatz, EVAZaehler) == 780 && offsetof(TSonstSatz, CreditsSonderkonto) == 784);

struct TSonst2Satz {
    UInt8 reserviert0[10];
    UInt8 frei10[2];
    Int32LE CreditsBVK;
    Int32LE CreditsSpionageabwehr;
    Int32LE CreditsFlottenAK;
    Int32LE CreditsHSTKonto;
    Int32LE reserviert28[6];
    UInt8 reserviert52[10];
    ShortString<100> reserviert62[10]; // written empty
};
QUASARON_DATEI(Datei::SONST2, TSonst2Satz);
static_assert(offsetof(TSonst2Satz, CreditsBVK) == 12 && offsetof(TSonst2Satz, CreditsHSTKonto) == 24);
static_assert(offsetof(TSonst2Satz, reserviert52) == 52 && offsetof(TSonst2Satz, reserviert62) == 62);

} // namespace quasaron
