/*
 * Builds the descriptions of the player record files. Each constructor adds its keys in order (key
 * 0, then key 1), then record selections where a file has several, then the fields. Each field is
 * tied to a record-struct member by QUASARON_FELD or to an array element by QUASARON_ELEMENT, and
 * refined by chained calls: je for a repeat over a key, braucht for a needed key, imSatz for its
 * record selection. The accessors at the end keep each description in a function-local static and
 * return const references.
 */
#include "records/Spielerbeschreibungen.h"

#include "records/Schluesselbereiche.h"
#include "store/Rohstoffnamen.h"
#include "store/THSTSatz.h"
#include "store/TKontakteSatz.h"
#include "store/TPunkteSatz.h"
#include "store/TSonstSatz.h"
#include "store/Zahlen.h"

#include <stdexcept>

namespace quasaron {

namespace {

// Range 1 to the version's player count; every file here but HST.REC starts with this key.
constexpr Schluessel kSpielernr{"Spielernr.", bereich::Spieler};

// Relation codes: item position; no selection stores 255.
constexpr const char* kBeziehungen[] = {"neutral", "Freund", "Feind", "Bündnis"};

} // namespace

KontakteBeschreibung::KontakteBeschreibung() : Dateibeschreibung(Datei::KONTAKTE, sizeof(TKontakteSatz)) {
    using S = TKontakteSatz;
    schluesselHinzu(kSpielernr);
    vorname = feld("Vorname", QUASARON_FELD(S, Vorname));
    nachname = feld("Nachname", QUASARON_FELD(S, Nachname));
    strasse = feld("Strasse", QUASARON_FELD(S, Strasse));
    nr = feld("Nr.", QUASARON_FELD(S, Nr));
    plz = feld("PLZ", QUASARON_FELD(S, PLZ));
    ort = feld("Ort", QUASARON_FELD(S, Ort));
    telefon = feld("Telefon", QUASARON_FELD(S, Telefon));
    handy = feld("Handy", QUASARON_FELD(S, Handy));
    email1 = feld("eMail (1)", QUASARON_FELD(S, EMail1));
    email2 = feld("eMail (2)", QUASARON_FELD(S, EMail2));
    homepage = feld("Homepage", QUASARON_FELD(S, Homepage));
}

PunkteBeschreibung::PunkteBeschreibung() : Dateibeschreibung(Datei::PUNKTE, sizeof(TPunkteSatz)) {
    using S = TPunkteSatz;
    // One record; player p's value of each array at element p - 1, eight bytes apart.
    schluesselHinzu(kSpielernr);
    // Key 0 repeats the field at a stride of 8 bytes over kPunkteSpieler elements. Player 3 reads
    // element 2, 16 bytes past Handel's start.
    handel = feld("Handelspkt.", QUASARON_ELEMENT(S, Handel, 0)).je(0, 8, kPunkteSpieler);
    ruestung = feld("Rüstpkt.", QUASARON_ELEMENT(S, Ruestung, 0)).je(0, 8, kPunkteSpieler);
    kampf = feld("Kampfpkt.", QUASARON_ELEMENT(S, Kampf, 0)).je(0, 8, kPunkteSpieler);
    objekte = feld("Objektpkt.", QUASARON_ELEMENT(S, Objekte, 0)).je(0, 8, kPunkteSpieler);
    kolonien = feld("Koloniepkt.", QUASARON_ELEMENT(S, Kolonien, 0)).je(0, 8, kPunkteSpieler);
    ortung = feld("Ortungspkt.", QUASARON_ELEMENT(S, Ortung, 0)).je(0, 8, kPunkteSpieler);
}

SonstBeschreibung::SonstBeschreibung() : Dateibeschreibung(Datei::SONST, sizeof(TSonstSatz)) {
    using S = TSonstSatz;
    schluesselHinzu(kSpielernr);
    // Key 1 ends at min(player count, kStatusSpieler), so element q - 1 stays inside the status
    // arrays even when there are more players.
    schluesselHinzu({"Spielernr.", bereich::SpielerBis<kStatusSpieler>, "Spielernr. (anderer Spieler)"});
    volksname = feld("Volksname", QUASARON_FELD(S, Volksname)).laenge(20);
    credits = feld("Credits", QUASARON_FELD(S, Credits));
    creditsArmeewertkonto = feld("Credits (Armeewertkonto)", QUASARON_FELD(S, CreditsArmeewertkonto));
    creditsZivilwertkonto = feld("Credits (Zivilwertkonto)", QUASARON_FELD(S, CreditsZivilwertkonto));
    creditsSoldatenausbildung =
        feld("Credits (Soldatenausbildung)", QUASARON_FELD(S, CreditsSoldatenausbildung));
    creditsWerftwartungskonto =
        feld("Credits (Werftwartungskonto)", QUASARON_FELD(S, CreditsWerftwartungskonto));
    creditsFlottenwartungskonto =
        feld("Credits (Flottenwartungskonto)", QUASARON_FELD(S, CreditsFlottenwartungskonto));
    creditsSonderkonto = feld("Credits (Sonderkonto)", QUASARON_FELD(S, CreditsSonderkonto));
    volkswert = feld("Volkswert", QUASARON_FELD(S, Volkswert)).laenge(2);
    armeewert = feld("Armeewert", QUASARON_FELD(S, Armeewert)).laenge(3);
    zivilwert = feld("Zivilwert", QUASARON_FELD(S, Zivilwert)).laenge(3);
    // The research shares carry the captions of the values above.
    forschungVolkswert =
        feld("Volkswert (Forschung)", QUASARON_FELD(S, ForschungVolkswert)).beschriftet("Volkswert").laenge(3);
    forschungArmeewert =
        feld("Armeewert (Forschung)", QUASARON_FELD(S, ForschungArmeewert)).beschriftet("Armeewert").laenge(3);
    forschungZivilwert =
        feld("Zivilwert (Forschung)", QUASARON_FELD(S, ForschungZivilwert)).beschriftet("Zivilwert").laenge(3);
    steuersatz = feld("Steuersatz", QUASARON_FELD(S, Steuersatz)).laenge(3);
    evaZaehler = feld("EVA Zähler", QUASARON_FELD(S, EVAZaehler)).laenge(3);
    // Names are taken at m and elements at m - 1, so entry 0 of Rohstoffnamen is not used here.
    for (int m = 1; m <= kRohstoffe; ++m)
        rohstofflager[static_cast<std::size_t>(m - 1)] =
            feld(Rohstoffnamen[static_cast<std::size_t>(m)], QUASARON_ELEMENT(S, Rohstofflager, m - 1));
    // Towards player q at element q - 1.
    geortet = schalter("bereits geortet", QUASARON_ELEMENT(S, Geortet, 0))
                  .je(kAndererSpieler, 1, kStatusSpieler)
                  .braucht(kAndererSpieler);
    ruesterlaubnis = schalter("vorhanden", QUASARON_ELEMENT(S, Ruesterlaubnis, 0))
                         .je(kAndererSpieler, 1, kStatusSpieler)
                         .braucht(kAndererSpieler);
    beziehung = auswahl("Freund/Feind", QUASARON_ELEMENT(S, Beziehung, 0), {.eintraege = kBeziehungen, .leer = 255})
                    .je(kAndererSpieler, 1, kStatusSpieler)
                    .braucht(kAndererSpieler);
}

Sonst2Beschreibung::Sonst2Beschreibung() : Dateibeschreibung(Datei::SONST2, sizeof(TSonst2Satz)) {
    using S = TSonst2Satz;
    schluesselHinzu(kSpielernr);
    creditsBVK = feld("Credits (BVK)", QUASARON_FELD(S, CreditsBVK));
    creditsSpionageabwehr = feld("Credits (Spionageabwehr)", QUASARON_FELD(S, CreditsSpionageabwehr));
    creditsFlottenAK = feld("Credits (Flotten- AK)", QUASARON_FELD(S, CreditsFlottenAK));
    creditsHSTKonto = feld("Credits (HST-Konto)", QUASARON_FELD(S, CreditsHSTKonto));
}

HSTBeschreibung::HSTBeschreibung() : Dateibeschreibung(Datei::HST, sizeof(THSTSatz)) {
    // Both flag arrays have room for players 1 to kHSTSpieler.
    schluesselHinzu({"Spielernr.", bereich::SpielerBis<kHSTSpieler>});
    schluesselHinzu({"Spielernr.", bereich::SpielerBis<kHSTSpieler>, "Spielernr. (HST bei)"});
    // Selection 0 returns the same Index for any keys, so all permissions share one record.
    satzHinzu({[](const Schluesselwerte&) { return Index{1, 0, 0}; }});
    // Selection 1 gives no numbering function here and lists kBeiSpieler as needed, which makes
    // that key optional.
    satzHinzu({nullptr, Schluesselmenge::Von(kBeiSpieler)});
    // Player p's permission at byte p - 1 of the selection-0 record.
    erlaubnis = schalter("Spieler erlaubt den Bau von HST", QUASARON_ELEMENT(THSTSatz, Erlaubnis, 0))
                    .imSatz(kErlaubnisSatz)
                    .je(kSpieler, 1, kHSTSpieler);
    // Repeats over the hosting player q, one byte each, in the selection-1 record.
    station = schalter("vorhanden", QUASARON_ELEMENT(THSTSatz, Station, 0))
                  .imSatz(kStationSatz)
                  .je(kBeiSpieler, 1, kHSTSpieler)
                  .braucht(kBeiSpieler);
}

HeimatBeschreibung::HeimatBeschreibung(Datei d, const char* name) : Wertbeschreibung(d) {
    schluesselHinzu(kSpielernr);
    wert = art(name, QUASARON_FELD(TByteSatz, Wert), Nummernauswahl{1});
}

TruppentypBeschreibung::TruppentypBeschreibung(int nr)
    : Dateibeschreibung(TruppentypDateiName(nr), Zugang::Direkt, sizeof(TTruppentypSatz)) {
    static constexpr const char* kNamen[kTruppentypAnzahl] = {"Soldaten", "Kampfmechs", "Cyborgs",
                                                              "Terminatoren", "Spionageabwehr"};
    // Rejects nr outside 1 to kTruppentypAnzahl before kNamen is indexed with nr - 1.
    if (nr < 1 || nr > kTruppentypAnzahl) throw std::out_of_range("Truppentyp");
    schluesselHinzu(kSpielernr);
    name = feld(kNamen[nr - 1], QUASARON_FELD(TTruppentypSatz, Name));
}

SpiowertBeschreibung::SpiowertBeschreibung() : Wertbeschreibung(Datei::SPIOWERT) {
    schluesselHinzu(kSpielernr);
    // 1 active; the editor writes 2 for not active.
    wert = schalter("Spionageabwehr ist aktiv", QUASARON_FELD(TByteSatz, Wert), 1, 2, true);
}

// The static is built on the first call and shared afterwards; C++ makes that first construction
// thread-safe.
const KontakteBeschreibung& KontakteDatei() {
    static const KontakteBeschreibung d;
    return d;
}

const PunkteBeschreibung& PunkteDatei() {
    static const PunkteBeschreibung d;
    return d;
}

const SonstBeschreibung& SonstDatei() {
    static const SonstBeschreibung d;
    return d;
}

const Sonst2Beschreibung& Sonst2Datei() {
    static const Sonst2Beschreibung d;
    return d;
}

const HSTBeschreibung& HSTDatei() {
    static const HSTBeschreibung d;
    return d;
}

// The first call builds all three, whatever i is; i indexes alle directly and must be 0, 1 or 2.
const HeimatBeschreibung& HeimatDatei(int i) {
    static const HeimatBeschreibung g(Datei::HEIMATG, "Galaxie");
    static const HeimatBeschreibung s(Datei::HEIMATS, "Sonne");
    static const HeimatBeschreibung p(Datei::HEIMATP, "Planet");
    const HeimatBeschreibung* alle[] = {&g, &s, &p};
    return *alle[i];
}

// All five are built on the first call; nr picks alle[nr - 1] and must lie in 1 to 5.
const TruppentypBeschreibung& TruppentypDatei(int nr) {
    static const TruppentypBeschreibung d1(1), d2(2), d3(3), d4(4), d5(5);
    const TruppentypBeschreibung* alle[] = {&d1, &d2, &d3, &d4, &d5};
    return *alle[nr - 1];
}

const SpiowertBeschreibung& SpiowertDatei() {
    static const SpiowertBeschreibung d;
    return d;
}

} // namespace quasaron
