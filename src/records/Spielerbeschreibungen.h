#pragma once
// The record files of the players, described once: contacts, points, other player
// data with the raw-material stores and the status values, trade stations, home
// worlds, troop types and counter-espionage. Each description is built once; the
// functions at the end give them.

#include "records/Dateibeschreibung.h"
#include "store/Formatkonstanten.h"
#include "store/TTruppentypSatz.h"

#include <array>

namespace quasaron {

// A one-byte file keyed by one or two keys, with its one field.
template <typename A> class Wertbeschreibung : public Dateibeschreibung {
public:
    Feld<A> wert;

protected:
    explicit Wertbeschreibung(Datei d) : Dateibeschreibung(d, 1) {}
};

// KONTAKTE.REC: the address of player n.
class KontakteBeschreibung : public Dateibeschreibung {
public:
    KontakteBeschreibung();
    Feld<Text> vorname, nachname, strasse, nr, plz, ort, telefon, handy, email1, email2, homepage;
};

// PUNKTE.REC: one record, the points of player p at element p - 1.
class PunkteBeschreibung : public Dateibeschreibung {
public:
    PunkteBeschreibung();
    Feld<Real> handel, ruestung, kampf, objekte, kolonien, ortung;
};

// SONST.REC: player p (key 0); the status values towards another player q (key 1).
class SonstBeschreibung : public Dateibeschreibung {
public:
    static constexpr int kSpieler = 0, kAndererSpieler = 1;
    SonstBeschreibung();
    Feld<Text> volksname;
    Feld<Ganzzahl> credits, creditsArmeewertkonto, creditsZivilwertkonto, creditsSoldatenausbildung,
        creditsWerftwartungskonto, creditsFlottenwartungskonto, creditsSonderkonto;
    Feld<Ganzzahl> volkswert, armeewert, zivilwert;
    Feld<Ganzzahl> forschungVolkswert, forschungArmeewert, forschungZivilwert, steuersatz, evaZaehler;
    std::array<Feld<Ganzzahl>, kRohstoffe> rohstofflager; // raw material m at m - 1
    Feld<Schalter> geortet, ruesterlaubnis;
    Feld<Auswahl> beziehung;
};

// SONST2.REC: the further credit accounts of player p.
class Sonst2Beschreibung : public Dateibeschreibung {
public:
    Sonst2Beschreibung();
    Feld<Ganzzahl> creditsBVK, creditsSpionageabwehr, creditsFlottenAK, creditsHSTKonto;
};

// HST.REC: player p (key 0) and the player q with the station (key 1). Record 0 holds
// the permission of every player (record selection 0), record p - 1 the stations of p
// (record selection 1, needs q).
class HSTBeschreibung : public Dateibeschreibung {
public:
    static constexpr int kSpieler = 0, kBeiSpieler = 1;
    static constexpr int kErlaubnisSatz = 0, kStationSatz = 1;
    HSTBeschreibung();
    Feld<Schalter> erlaubnis, station;
};

// HEIMATG.REC, HEIMATS.REC, HEIMATP.REC: the home world's galaxy, sun and planet of player p.
class HeimatBeschreibung : public Wertbeschreibung<Nummernauswahl> {
public:
    HeimatBeschreibung(Datei d, const char* name);
};

// TRUPTYP1.REC to TRUPTYP5.REC, opened directly: the name player p gives a troop kind.
class TruppentypBeschreibung : public Dateibeschreibung {
public:
    explicit TruppentypBeschreibung(int nr);
    Feld<Text> name;
};

// SPIOWERT.REC: 1 active, 2 (or anything but 1) not active.
class SpiowertBeschreibung : public Wertbeschreibung<Schalter> {
public:
    SpiowertBeschreibung();
};

const KontakteBeschreibung& KontakteDatei();
const PunkteBeschreibung& PunkteDatei();
const SonstBeschreibung& SonstDatei();
const Sonst2Beschreibung& Sonst2Datei();
const HSTBeschreibung& HSTDatei();
// 0 galaxy, 1 sun, 2 planet.
const HeimatBeschreibung& HeimatDatei(int i);
// nr 1 to kTruppentypAnzahl.
const TruppentypBeschreibung& TruppentypDatei(int nr);
const SpiowertBeschreibung& SpiowertDatei();

} // namespace quasaron
