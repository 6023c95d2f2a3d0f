#pragma once
// The record files of the universe, described once: planets, constructions, other
// objects, artefacts, terror cells, space junk, space mines, suns with their jump
// gates, the galaxy files, energy fields and transmitters.

#include "records/Spielerbeschreibungen.h"
#include "store/Formatkonstanten.h"
#include "store/Planetformat.h"

#include <array>

namespace quasaron {

// Keys of the planet files: galaxy, sun, planet.
class Planet1Beschreibung : public Dateibeschreibung {
public:
    Planet1Beschreibung();
    Feld<Text> name;
    Feld<Ganzzahl> xKoordinate, yKoordinate, volksmenge, volksmoral, durchmesser, kontinente, monde, scanner;
    Feld<Auswahl> spieler; // owner: items from the owner list
    Feld<Auswahl> atmosphaere, atmoNeu;
    Feld<Ganzzahl> atmoNeuDauer;
    Feld<Ganzzahl> minenring, abwSchirm, tarnschirm, kwvSchirm, stzSchirm, gts, its;
    Feld<Ganzzahl> truppen1, ausbildung, truppen2;
    Feld<Schalter> werft;
    Feld<Ganzzahl> kuppelmenge;
    Feld<Auswahl> kuppelatmo;
    Feld<Schalter> fk, rh, os, mb, rb;
    Feld<Ganzzahl> industrie;
    std::array<Feld<Ganzzahl>, kWerftrohstoffeGezeigt> werftrohstoffe;  // raw material m at m - 1
    Feld<Auswahl> volksproduktion;
    std::array<Feld<Ganzzahl>, kRohstoffeInternGezeigt> rohstoffeIntern; // raw material m at m - 1
};

class Planet2Beschreibung : public Dateibeschreibung {
public:
    Planet2Beschreibung();
    Feld<Ganzzahl> bunker;
    Feld<Bitauswahl> truppenart2;
    Feld<Ganzzahl> orWert, pa;
    Feld<Bitauswahl> paStatus;
    // The facilities of the flag bytes, in the editor's order (after FK, RH, OS, MB, RB
    // of PLANET1.REC).
    std::array<Feld<Bit>, 22> anlagen;
    Feld<Bit> pos;
    Feld<Ganzzahl> ortungssystem;
    Feld<Bit> sprungtor;
    Feld<Schalter> sprungtorAktiv;
    Feld<Ganzzahl> zielX, zielY;
    Feld<Bit> ef1;
};

// Keys: player, construction.
class KonstBeschreibung : public Dateibeschreibung {
public:
    KonstBeschreibung();
    Feld<Text> name;
    Feld<Ganzzahl> kampfwert, ortungsreichweite, ortungssystem, tarnsystem, minenraeumsystem;
    Feld<Auswahl> konstruktionsart;
    Feld<Ganzzahl> soldatenmax, kampfmechmax, volksmax, werftmax, hys, hyf, lfg, besatzung;
    std::array<Feld<Bit>, 3> status;
    Feld<Ganzzahl> kupVolkswert, kupArmeewert, erhoehungFLKampf, extraschadenFLKampf;
    std::array<Feld<Bit>, 8> besonderheiten1, besonderheiten2;
    std::array<Feld<Ganzzahl>, 25> rohstoffe; // raw material m at m - 1
};

class Konst2Beschreibung : public Dateibeschreibung {
public:
    Konst2Beschreibung();
    Feld<Text> bezeichnung;
    Feld<Ganzzahl> kampfwert;
    Feld<Textauswahl> volksbezeichnung; // items from the player list
};

// KOMET.REC: object n.
class KometBeschreibung : public Dateibeschreibung {
public:
    KometBeschreibung();
    Feld<Auswahl> objektart;
    Feld<Ganzzahl> galaxie, x, y;
    Feld<Auswahl> rohstoffart; // raw material or owner, items by the kind
    Feld<Ganzzahl> rohstoffmenge, zielsonne, zielplanet, lebenszeit, zielgalaxie, grx1, grx2;
};

// ARTEFAKT.REC: artefact a (key 0) and player q (key 1) for the per-player values.
class ArtefaktBeschreibung : public Dateibeschreibung {
public:
    static constexpr int kArtefakt = 0, kSpieler = 1;
    ArtefaktBeschreibung();
    Feld<Ganzzahl> galaxie, sonne, planet;
    Feld<Text> name;
    Feld<Ganzzahl> erforscht;
    Feld<Schalter> infotext;
};

// TERROR.REC: cell n.
class TerrorBeschreibung : public Dateibeschreibung {
public:
    TerrorBeschreibung();
    Feld<Auswahl> spieler; // owner: items from the owner list
    Feld<Ganzzahl> galaxie, sonne, planet, mitglieder, ausbildung, aktionsbereitschaft, ausgefuehrteAktionen,
        gold, computer, waffen;
    std::array<Feld<Bit>, 3> status;
};

// "MUELL" + g + ".REC": galaxy g (the file), x, y.
class MuellBeschreibung : public Dateibeschreibung {
public:
    MuellBeschreibung();
    Feld<Ganzzahl> menge;
    Feld<Auswahl> rohstoffart;
};

// "WR_MINE" + g + ".REC": galaxy g (the file); x, y and player are stored in the entry.
class MinenBeschreibung : public Dateibeschreibung {
public:
    static constexpr int kGalaxie = 0, kX = 1, kY = 2, kSpieler = 3;
    MinenBeschreibung();
    Feld<Ganzzahl> menge;
};

// SONNE.REC: galaxy, sun. The sun's own bytes and those of its extended jump gate.
class SonneBeschreibung : public Dateibeschreibung {
public:
    SonneBeschreibung();
    Feld<Ganzzahl> x, y, groessenstufe, stzSchirm;
    Feld<Auswahl> farbe, art;
    Feld<Ganzzahl> zielgalaxie;
    Feld<Auswahl> besitzer; // items from the player list
    Feld<Bit> frei;
};

// GALAXY.REC: galaxy g.
class GalaxyBeschreibung : public Dateibeschreibung {
public:
    GalaxyBeschreibung();
    Feld<Bit> ortbar;
};

// GSCHIRM.REC: galaxy g (key 0) and player p (key 1).
class GSchirmBeschreibung : public Dateibeschreibung {
public:
    static constexpr int kGalaxie = 0, kSpieler = 1;
    GSchirmBeschreibung();
    Feld<Ganzzahl> schutzschirmwert;
};

// GGXAN.REC, GGYAN.REC, GGXMAX.REC, GGYMAX.REC: galaxy g.
class GalaxiewertBeschreibung : public Wertbeschreibung<Ganzzahl> {
public:
    GalaxiewertBeschreibung(Datei d, const char* name);
};

// GROSFELD.REC: sector x, sector y.
class GrosfeldBeschreibung : public Wertbeschreibung<Schalter> {
public:
    GrosfeldBeschreibung();
};

// TRANS1.REC to TRANS5.REC: galaxy g.
class TransmitterzahlBeschreibung : public Wertbeschreibung<Ganzzahl> {
public:
    TransmitterzahlBeschreibung(Datei d, const char* name);
};
class TransmittersperreBeschreibung : public Wertbeschreibung<Schalter> {
public:
    TransmittersperreBeschreibung(Datei d, const char* name);
};

const Planet1Beschreibung& Planet1Datei();
const Planet2Beschreibung& Planet2Datei();
const KonstBeschreibung& KonstDatei();
const Konst2Beschreibung& Konst2Datei();
const KometBeschreibung& KometDatei();
const ArtefaktBeschreibung& ArtefaktDatei();
const TerrorBeschreibung& TerrorDatei();
const MuellBeschreibung& MuellDatei();
const MinenBeschreibung& MinenDatei();
const SonneBeschreibung& SonneDatei();
const GalaxyBeschreibung& GalaxyDatei();
const GSchirmBeschreibung& GSchirmDatei();
// GGXAN, GGYAN, GGXMAX, GGYMAX.
const GalaxiewertBeschreibung& GalaxiewertDatei(Datei d);
const GrosfeldBeschreibung& GrosfeldDatei();
// TRANS1 to TRANS3: numbers; TRANS4, TRANS5: locks.
const TransmitterzahlBeschreibung& TransmitterzahlDatei(Datei d);
const TransmittersperreBeschreibung& TransmittersperreDatei(Datei d);

} // namespace quasaron
