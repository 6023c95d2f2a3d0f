/*
 * Builds the field descriptions of the game's record files. Each constructor passes its file and
 * record size to its base, adds the key parts that address one record, then binds named fields to
 * places in the record struct, choosing each field's kind (plain field, list, switch, bit, text
 * list or an explicit Feldart) and its fixed list items. The item tables in the anonymous
 * namespace are filled at compile time so that a list position matches the code it stores. The
 * accessors at the end each build their description on first call as a function-local static and
 * return a const reference. The accessors taking a Datei pick among descriptions of one layout and
 * throw std::invalid_argument for any other file.
 */
#include "records/Raumbeschreibungen.h"

#include "records/Schluesselbereiche.h"
#include "store/Rohstoffnamen.h"
#include "store/TArtefaktSatz.h"
#include "store/TGalaxySatz.h"
#include "store/TKometSatz.h"
#include "store/TKonstSatz.h"
#include "store/TMinenSatz.h"
#include "store/TMuellSatz.h"
#include "store/TPlanetSatz.h"
#include "store/TSonnenSatz.h"
#include "store/TTerrorSatz.h"
#include "store/Zahlen.h"

#include <stdexcept>
#include <string>

namespace quasaron {

namespace {

// Key parts shared by several files: a caption and the range of values the key may take.
// kSchluesselGalaxie and kSchluesselGalaxienr cover the same range under different captions.
constexpr Schluessel kSchluesselGalaxie{"Galaxie", bereich::Galaxien};
constexpr Schluessel kSchluesselSonne{"Sonne", bereich::Sonnen};
constexpr Schluessel kSchluesselPlanet{"Planet", bereich::Planeten};
constexpr Schluessel kSchluesselSpieler{"Spielernr.", bereich::Spieler};
constexpr Schluessel kSchluesselGalaxienr{"Galaxienr.", bereich::Galaxien};

// "---" for code 0, then the atmosphere names: the position is the code.
constexpr std::array<const char*, 16> AtmosphaerenEintraege() {
    // The array is value-initialised, so any position the loop does not reach stays nullptr; name
    // i goes to position i + 1 because position 0 is the no-atmosphere entry.
    std::array<const char*, 16> a{};
    a[0] = kKeineAtmosphaere;
    for (std::size_t i = 0; i < Atmosphaerennamen.size(); ++i)
        a[i + 1] = Atmosphaerennamen[i];
    return a;
}
// Evaluated at compile time with static storage, so the spans that Auswahl keeps over this array
// stay valid for the whole run.
constexpr std::array<const char*, 16> kAtmosphaeren = AtmosphaerenEintraege();

// Item 0 is normal production; item i above 0 is named after raw material VolksproduktionCodes[i].
// The Volksproduktion list uses the same table as its codes, so item i shows the name of the code
// it stores: if VolksproduktionCodes[3] were c, item 3 would show Rohstoffnamen[c] and store c.
constexpr std::array<const char*, 8> ProduktionEintraege() {
    std::array<const char*, 8> a{};
    a[0] = kNormaleProduktion;
    for (std::size_t i = 1; i < a.size(); ++i)
        a[i] = Rohstoffnamen[static_cast<std::size_t>(VolksproduktionCodes[i])];
    return a;
}
constexpr std::array<const char*, 8> kProduktion = ProduktionEintraege();
// A stored kVolksproduktionAlt loads as item 0 but is never written back; choosing item 0 stores
// VolksproduktionCodes[0].
constexpr Zusatzcode kProduktionAlt[1] = {{kVolksproduktionAlt, 0}};

// Item 0 stores no bits and item 1 stores the single Terminatoren bit; bits count from 1, so a bit
// number of 3 would give 1 << 2 = 4.
constexpr std::int32_t kTruppenart2Codes[2] = {0, 1 << (kTerminatorenBit - 1)};
// One bit per PA status item, again counting from 1.
constexpr std::int32_t kPACodes[3] = {1 << (PAStatusBits[0] - 1), 1 << (PAStatusBits[1] - 1),
                                      1 << (PAStatusBits[2] - 1)};
// The OR of the three item bits; as the Bitauswahl mask it limits writes to these bits, and the
// other bits of the byte keep their values.
constexpr std::uint32_t kPAMaske = static_cast<std::uint32_t>(kPACodes[0] | kPACodes[1] | kPACodes[2]);

// Captions of bits 1 to 3 of the construction status byte; entry b - 1 belongs to bit b.
constexpr const char* kKonstStatus[3] = {"Ist diese Konstruktion gekapert?", "Ist der KUP-Befehl möglich?",
                                         "Ist die Übergabe verboten?"};
// Captions of bits 1 to 8 of the first special-feature byte, entry b - 1 for bit b;
// kBesonderheiten2 does the same for the second byte.
constexpr const char* kBesonderheiten1[8] = {"Kompensator", "Wartung", "Sonnenrückwandler", "KW-KA",
                                             "ZGZ",         "TSG",     "D-GEN",             "Tarncodesender"};
constexpr const char* kBesonderheiten2[8] = {"Virtuellbildner", "PTG", "FKS", "DTT",
                                             "KVR",             "SZA", "TSE", "POX"};
// Captions of bits 1 to 3 of the terror cell status byte, entry b - 1 for bit b.
constexpr const char* kTerrorStatus[3] = {"In dieser Runde aufgestellt?",
                                          "Hat in dieser Runde schon eine Aktion ausgeführt!",
                                          "Hat in dieser Runde schon Rohstoffe erhalten!"};

// "---" for code 0, then raw materials 1 to 30: the position is the code.
constexpr std::array<const char*, kRohstoffe + 1> kRohstoffarten = [] {
    // With the default erster of 0, item m stores code m, so the MUELL list stores the raw
    // material number itself and "---" stores 0.
    std::array<const char*, kRohstoffe + 1> a{};
    a[0] = "---";
    for (std::size_t m = 1; m < a.size(); ++m)
        a[m] = Rohstoffnamen[m];
    return a;
}();

// The full field name, the group, a blank and ZahlText(m), which keeps the names of array elements
// apart; the shorter caption is set separately with beschriftet.
std::string Nummeriert(const char* gruppe, int m) {
    return std::string(gruppe) + " " + ZahlText(m);
}

} // namespace

// First planet record, addressed by galaxy, sun and planet.
Planet1Beschreibung::Planet1Beschreibung() : Dateibeschreibung(Datei::PLANET1, sizeof(TPlanet1Satz)) {
    using P = TPlanet1Satz;
    schluesselHinzu(kSchluesselGalaxie);
    schluesselHinzu(kSchluesselSonne);
    schluesselHinzu(kSchluesselPlanet);
    name = feld("Name", QUASARON_FELD(P, Name)).laenge(20);
    xKoordinate = feld("x-Koordinate", QUASARON_ELEMENT(P, xKoordinate, 0)).laenge(3);
    yKoordinate = feld("y-Koordinate", QUASARON_ELEMENT(P, yKoordinate, 0)).laenge(3);
    volksmenge = feld("Volksmenge", QUASARON_FELD(P, Volksmenge));
    volksmoral = feld("Volksmoral", QUASARON_FELD(P, Volksmoral));
    durchmesser = feld("Durchmesser", QUASARON_FELD(P, Durchmesser));
    kontinente = feld("Kontinente", QUASARON_FELD(P, Kontinente));
    monde = feld("Monde", QUASARON_FELD(P, Monde));
    scanner = feld("Scanner", QUASARON_FELD(P, Scanner));
    // No fixed items, so the list is filled at run time; the default leer keeps the stored code
    // when nothing is chosen.
    spieler = auswahl("Spieler", QUASARON_FELD(P, Spieler), {});
    // With kAtmosphaeren and erster 0, the list position is the stored atmosphere code; atmoNeu
    // uses the same table.
    atmosphaere = auswahl("Atmosphäre", QUASARON_FELD(P, Atmosphaere), {.eintraege = kAtmosphaeren});
    atmoNeu = auswahl("Atmo. (neu)", QUASARON_FELD(P, AtmoNeu), {.eintraege = kAtmosphaeren});
    atmoNeuDauer = feld("Atmo. (neu) Dauer", QUASARON_FELD(P, AtmoNeuDauer));
    minenring = feld("Minenring", QUASARON_FELD(P, Minenring));
    abwSchirm = feld("ABW-Schirm", QUASARON_FELD(P, ABWSchirm));
    tarnschirm = feld("Tarnschirm", QUASARON_FELD(P, Tarnschirm));
    kwvSchirm = feld("KWV-Schirm", QUASARON_FELD(P, KWVSchirm));
    stzSchirm = feld("STZ-Schirm", QUASARON_FELD(P, STZSchirm));
    gts = feld("GT's", QUASARON_FELD(P, GTs));
    its = feld("IT's", QUASARON_FELD(P, ITs));
    // Both troop counts get the caption "Anzahl"; their full names keep them apart.
    truppen1 = feld("Anzahl (erste Truppenart)", QUASARON_FELD(P, Truppen1)).beschriftet("Anzahl");
    ausbildung = feld("Ausbildung", QUASARON_FELD(P, Ausbildung));
    truppen2 = feld("Anzahl (zweite Truppenart)", QUASARON_FELD(P, Truppen2)).beschriftet("Anzahl");
    werft = schalter("Werft", QUASARON_FELD(P, Werft));
    kuppelmenge = feld("Kuppelmenge", QUASARON_FELD(P, Kuppelmenge));
    // Unlike the other atmosphere lists, no selection here stores kKuppelatmoOhneWahl instead of
    // keeping the stored code.
    kuppelatmo = auswahl("Kuppelatmo.", QUASARON_FELD(P, Kuppelatmo),
                         {.eintraege = kAtmosphaeren, .leer = kKuppelatmoOhneWahl});
    fk = schalter("FK", QUASARON_FELD(P, FK));
    rh = schalter("RH", QUASARON_FELD(P, RH));
    os = schalter("OS", QUASARON_FELD(P, OS));
    mb = schalter("MB", QUASARON_FELD(P, MB));
    rb = schalter("RB", QUASARON_FELD(P, RB));
    industrie = feld("Industrie", QUASARON_FELD(P, Industrie));
    // Element m - 1 of the shipyard array holds raw material m, so its caption is
    // Rohstoffnamen[m]; index 0 of the names is not used here.
    for (int m = 1; m <= kWerftrohstoffeGezeigt; ++m)
        werftrohstoffe[static_cast<std::size_t>(m - 1)] =
            feld(Nummeriert("Werftrohstoffe", m), QUASARON_ELEMENT(P, Werftrohstoffe, m - 1))
                .beschriftet(Rohstoffnamen[static_cast<std::size_t>(m)]);
    // Item i stores VolksproduktionCodes[i] rather than i, and the extra old code loads as item 0.
    volksproduktion = auswahl("Volksproduktion", QUASARON_FELD(P, Volksproduktion),
                              {.eintraege = kProduktion, .codes = VolksproduktionCodes, .zusatz = kProduktionAlt});
    for (int m = 1; m <= kRohstoffeInternGezeigt; ++m)
        rohstoffeIntern[static_cast<std::size_t>(m - 1)] =
            feld(Nummeriert("Rohstoffe (intern)", m), QUASARON_ELEMENT(P, RohstoffeIntern, m - 1))
                .beschriftet(Rohstoffnamen[static_cast<std::size_t>(m)]);
}

// Second planet record, with the same three keys as the first; most of it is bits of four flag
// bytes.
Planet2Beschreibung::Planet2Beschreibung() : Dateibeschreibung(Datei::PLANET2, sizeof(TPlanet2Satz)) {
    using P = TPlanet2Satz;
    schluesselHinzu(kSchluesselGalaxie);
    schluesselHinzu(kSchluesselSonne);
    schluesselHinzu(kSchluesselPlanet);
    // The places of the four flag bytes, each shared by several bit fields below.
    const Feldort f0 = QUASARON_FELD(P, Flags0), f1 = QUASARON_FELD(P, Flags1), f2 = QUASARON_FELD(P, Flags2),
                  f3 = QUASARON_FELD(P, Flags3);
    bunker = feld("Bunker", QUASARON_FELD(P, Bunker));
    // Clear "Kampfmechs", set "Terminatoren"; the list has no caption of its own.
    truppenart2 = art("Zweite Truppenart", f0,
                      Bitauswahl{1, static_cast<std::uint32_t>(kTruppenart2Codes[1]), kTruppenart2Codes,
                                 Truppenarten2})
                      .beschriftet("");
    orWert = feld("OR", QUASARON_FELD(P, OR));
    pa = feld("PA", QUASARON_FELD(P, PA));
    // leer 0 makes no selection clear all three PA bits. When several are set, the list loads as
    // the last set item in kPACodes order.
    paStatus = art("PA - Status", QUASARON_FELD(P, PAStatus), Bitauswahl{1, kPAMaske, kPACodes, PAStatusNamen, 0});
    // One facility: its caption, its flag byte and its bit number counting from 1.
    struct Anlage {
        const char* name;
        Feldort ort;
        int bit;
    };
    // The order of this table is the order of the entries in the anlagen member.
    const Anlage anlagen[] = {
        {"ÜP", f0, 1},  {"CL", f0, 2},  {"APZ", f0, 4}, {"AK", f0, 5},  {"RL", f0, 7},  {"ACF", f1, 1},
        {"AWF", f1, 3}, {"WS", f1, 5},  {"TIG", f1, 6}, {"WFZ", f1, 7}, {"GEN", f2, 1}, {"OdP", f2, 2},
        {"MCU", f2, 3}, {"ARP", f2, 4}, {"RPZ", f2, 5}, {"OVZ", f2, 7}, {"BVK", f2, 8}, {"FKV", f3, 1},
        {"TA", f3, 2},  {"TB", f3, 3},  {"VX", f3, 4},  {"HX", f3, 5},
    };
    // Keeps the table and the member array the same length, so adding a facility means changing
    // both.
    static_assert(std::size(anlagen) == std::tuple_size_v<decltype(this->anlagen)>);
    for (std::size_t i = 0; i < std::size(anlagen); ++i)
        this->anlagen[i] = bit(anlagen[i].name, anlagen[i].ort, anlagen[i].bit);
    // POS, the jump gate and EF1 are further bits of the same flag bytes, bound as separate
    // members outside the facility table.
    pos = bit("POS vorhanden?", f1, 8);
    ortungssystem = feld("Ortungssystem", QUASARON_FELD(P, Ortungssystem));
    sprungtor = bit("Sprungtor vorhanden?", f2, 6);
    sprungtorAktiv = schalter("Sprungtor aktiv?", QUASARON_FELD(P, SprungtorAktiv));
    zielX = feld("Ziel x-Pos.", QUASARON_FELD(P, ZielX));
    zielY = feld("Ziel y-Pos.", QUASARON_FELD(P, ZielY));
    ef1 = bit("EF1", f0, 3);
}

// Construction record, addressed by player and construction number.
KonstBeschreibung::KonstBeschreibung() : Dateibeschreibung(Datei::KONST, sizeof(TKonstSatz)) {
    using K = TKonstSatz;
    schluesselHinzu(kSchluesselSpieler);
    schluesselHinzu({"Konstruktionsnr.", bereich::Konstruktionen});
    // The list shows the types 1 to 13; item i stores i + 1, no choice 0.
    static const std::span<const char* const> arten(Konstruktionsarten.data() + 1, Konstruktionsarten.size() - 1);
    name = feld("Name", QUASARON_FELD(K, Name)).laenge(5);
    kampfwert = feld("Kampfwert", QUASARON_FELD(K, Kampfwert));
    ortungsreichweite = feld("Ortungsreichweite", QUASARON_FELD(K, Ortungsreichweite));
    ortungssystem = feld("Ortungssystem", QUASARON_FELD(K, Ortungssystem));
    tarnsystem = feld("Tarnsystem", QUASARON_FELD(K, Tarnsystem));
    minenraeumsystem = feld("Minenräumsystem", QUASARON_FELD(K, Minenraeumsystem));
    konstruktionsart =
        auswahl("Konstruktionsart", QUASARON_FELD(K, Konstruktionsart), {.eintraege = arten, .erster = 1, .leer = 0});
    soldatenmax = feld("Soldatenmax.", QUASARON_FELD(K, Soldatenmax));
    kampfmechmax = feld("Kampfmechmax.", QUASARON_FELD(K, Kampfmechmax));
    volksmax = feld("Volksmax.", QUASARON_FELD(K, Volksmax));
    werftmax = feld("Werftmax.", QUASARON_FELD(K, Werftmax));
    hys = feld("HYS", QUASARON_FELD(K, HYS));
    hyf = feld("HYF", QUASARON_FELD(K, HYF));
    lfg = feld("LFG", QUASARON_FELD(K, LFG));
    besatzung = feld("Besatzung", QUASARON_FELD(K, Besatzung));
    // Bits 1 to 3 of the status byte, captioned from kKonstStatus.
    for (int b = 1; b <= 3; ++b)
        status[static_cast<std::size_t>(b - 1)] = bit(kKonstStatus[b - 1], QUASARON_FELD(K, Status), b);
    kupVolkswert = feld("KUP-Volkswert", QUASARON_FELD(K, KUPVolkswert));
    kupArmeewert = feld("KUP-Armeewert", QUASARON_FELD(K, KUPArmeewert));
    erhoehungFLKampf = feld("%-Erhöhung bei FL-Kampf", QUASARON_FELD(K, ErhoehungFLKampf));
    extraschadenFLKampf = feld("Extraschaden bei FL-Kampf", QUASARON_FELD(K, ExtraschadenFLKampf));
    for (int b = 1; b <= 8; ++b)
        besonderheiten1[static_cast<std::size_t>(b - 1)] =
            bit(kBesonderheiten1[b - 1], QUASARON_FELD(K, Besonderheiten1), b);
    for (int b = 1; b <= 8; ++b)
        besonderheiten2[static_cast<std::size_t>(b - 1)] =
            bit(kBesonderheiten2[b - 1], QUASARON_FELD(K, Besonderheiten2), b);
    // Element m - 1 holds raw material m, so the field's full name is that material's name and
    // needs no numbering.
    for (int m = 1; m <= 25; ++m)
        rohstoffe[static_cast<std::size_t>(m - 1)] =
            feld(Rohstoffnamen[static_cast<std::size_t>(m)], QUASARON_ELEMENT(K, Rohstoffe, m - 1));
}

// Second construction record, with the same two keys as the first.
Konst2Beschreibung::Konst2Beschreibung() : Dateibeschreibung(Datei::KONST2, sizeof(TKonst2Satz)) {
    using K = TKonst2Satz;
    schluesselHinzu(kSchluesselSpieler);
    schluesselHinzu({"Konstruktionsnr.", bereich::Konstruktionen});
    bezeichnung = feld("Bezeichnung", QUASARON_FELD(K, Bezeichnung));
    kampfwert = feld("Kampfwert", QUASARON_FELD(K, Kampfwert));
    // A text list: the value may be chosen or typed, and it loads as the item of equal text, case
    // ignored.
    volksbezeichnung = textauswahl("Volksbezeichnung", QUASARON_FELD(K, Volksbezeichnung));
}

// Comet and other-object record, addressed by one object number in a fixed range.
KometBeschreibung::KometBeschreibung() : Dateibeschreibung(Datei::KOMET, sizeof(TKometSatz)) {
    using S = TKometSatz;
    // Code stored by both lists of this record when nothing is chosen.
    constexpr std::int32_t kKeineAuswahl = 255;
    schluesselHinzu({"Objektnr.", bereich::Fest<kSonstigeObjekte>});
    objektart = auswahl("Objektart", QUASARON_FELD(S, Objektart), {.eintraege = Objektarten, .leer = kKeineAuswahl});
    galaxie = feld("Galaxie", QUASARON_FELD(S, Galaxie));
    x = feld("x-Koordinate", QUASARON_FELD(S, x));
    y = feld("y-Koordinate", QUASARON_FELD(S, y));
    // No fixed items, so the list is filled at run time.
    rohstoffart = auswahl("Rohstoffart", QUASARON_FELD(S, Rohstoffart), {.leer = kKeineAuswahl});
    rohstoffmenge = feld("Rohstoffmenge", QUASARON_FELD(S, Rohstoffmenge));
    zielsonne = feld("Zielsonne", QUASARON_FELD(S, Zielsonne));
    zielplanet = feld("Zielplanet", QUASARON_FELD(S, Zielplanet));
    lebenszeit = feld("Lebenszeit", QUASARON_FELD(S, Lebenszeit));
    zielgalaxie = feld("Zielgalaxie", QUASARON_FELD(S, Zielgalaxie));
    // Both fields share the caption "GRX"; their full names keep them apart.
    grx1 = feld("GRX 1", QUASARON_FELD(S, GRX1)).beschriftet("GRX");
    grx2 = feld("GRX 2", QUASARON_FELD(S, GRX2)).beschriftet("GRX");
}

// Artifact record, addressed by artifact number and by a player number that ends at
// kArtefaktSpieler.
ArtefaktBeschreibung::ArtefaktBeschreibung() : Dateibeschreibung(Datei::ARTEFAKT, sizeof(TArtefaktSatz)) {
    using A = TArtefaktSatz;
    schluesselHinzu({"Artefaktnr.", bereich::Fest<kArtefakte>});
    // The per-player tables end at player kArtefaktSpieler (byte 469 + 200 = 669).
    schluesselHinzu({"Spielernr.", bereich::SpielerBis<kArtefaktSpieler>});
    galaxie = feld("Galaxie", QUASARON_FELD(A, Galaxie));
    sonne = feld("Sonne", QUASARON_FELD(A, Sonne));
    planet = feld("Planet", QUASARON_FELD(A, Planet));
    name = feld("Name", QUASARON_FELD(A, Name));
    // Player q at element q; element 0 is unused.
    erforscht = feld("erforscht", QUASARON_ELEMENT(A, Erforscht, 1)).je(kSpieler, 1, kArtefaktSpieler).braucht(kSpieler);
    infotext = schalter("Infotext ausgegeben?", QUASARON_ELEMENT(A, InfotextAusgegeben, 1))
                   .je(kSpieler, 1, kArtefaktSpieler)
                   .braucht(kSpieler);
}

// Terror cell record, addressed by one cell number in a fixed range.
TerrorBeschreibung::TerrorBeschreibung() : Dateibeschreibung(Datei::TERROR, sizeof(TTerrorSatz)) {
    using S = TTerrorSatz;
    schluesselHinzu({"Terrorzellennr.", bereich::Fest<kTerrorzellen>});
    // No choice stores -1.
    spieler = auswahl("Spieler", QUASARON_FELD(S, Spieler), {.leer = -1});
    galaxie = feld("Galaxie", QUASARON_FELD(S, Galaxie));
    sonne = feld("Sonne", QUASARON_FELD(S, Sonne));
    planet = feld("Planet", QUASARON_FELD(S, Planet));
    mitglieder = feld("Mitglieder", QUASARON_FELD(S, Mitglieder));
    ausbildung = feld("Ausbildung", QUASARON_FELD(S, Ausbildung));
    aktionsbereitschaft = feld("Aktionsbereitschaft", QUASARON_FELD(S, Aktionsbereitschaft));
    ausgefuehrteAktionen = feld("ausgeführte Aktionen", QUASARON_FELD(S, AusgefuehrteAktionen));
    gold = feld("Gold", QUASARON_FELD(S, Gold));
    // "Computer" above "Waffen", though the record holds "Waffen" first.
    computer = feld("Computer", QUASARON_FELD(S, Computer));
    waffen = feld("Waffen", QUASARON_FELD(S, Waffen));
    for (int b = 1; b <= 3; ++b)
        status[static_cast<std::size_t>(b - 1)] = bit(kTerrorStatus[b - 1], QUASARON_FELD(S, Status), b);
}

// Debris record, addressed by galaxy and by x and y in the galaxy grid.
MuellBeschreibung::MuellBeschreibung() : Dateibeschreibung(Datei::MUELL, sizeof(TMuellSatz)) {
    praefix("MUELL");
    schluesselHinzu(kSchluesselGalaxie);
    schluesselHinzu({"x-Koordinate", bereich::Fest<kGalaxieRaster>});
    schluesselHinzu({"y-Koordinate", bereich::Fest<kGalaxieRaster>});
    menge = feld("Schadenpunkte - Rohstoffmenge", QUASARON_FELD(TMuellSatz, Menge))
                .beschriftet("Schadenpunkte -\nRohstoffmenge");
    // The position is the raw material number, and no selection stores -1.
    rohstoffart = auswahl("Rohstoffart", QUASARON_FELD(TMuellSatz, Rohstoffart), {.eintraege = kRohstoffarten, .leer = -1});
}

// Named by its own file name with search access rather than by a Datei value.
MinenBeschreibung::MinenBeschreibung() : Dateibeschreibung("WR_MINE1.REC", Zugang::Suche, sizeof(TMinenSatz)) {
    praefix("WR_MINE");
    schluesselHinzu(kSchluesselGalaxie);
    schluesselHinzu({"x-Koordinate", bereich::Fest<kGalaxieRaster>});
    schluesselHinzu({"y-Koordinate", bereich::Fest<kGalaxieRaster>});
    schluesselHinzu({"Spieler", bereich::Spieler});
    // One offset per key, in the order the four keys were added; the first key is taken at offset
    // 0.
    suchschluessel({0, offsetof(TMinenSatz, x), offsetof(TMinenSatz, y), offsetof(TMinenSatz, spieler)});
    menge = feld("Menge", QUASARON_FELD(TMinenSatz, menge));
}

// Sun record, addressed by galaxy and sun.
SonneBeschreibung::SonneBeschreibung() : Dateibeschreibung(Datei::SONNE, sizeof(TSonnenSatz)) {
    using S = TSonnenSatz;
    schluesselHinzu(kSchluesselGalaxie);
    schluesselHinzu(kSchluesselSonne);
    x = feld("x-Koordinate", QUASARON_FELD(S, x)).laenge(3);
    y = feld("y-Koordinate", QUASARON_FELD(S, y)).laenge(3);
    groessenstufe = feld("Größenstufe", QUASARON_FELD(S, Groessenstufe)).laenge(2);
    stzSchirm = feld("STZ-Schirm", QUASARON_FELD(S, STZSchirm)).laenge(3);
    // No colour stores 255; the art list below stores item i as i + 1 and no choice as 0.
    farbe = auswahl("Farbe", QUASARON_FELD(S, Farbe), {.eintraege = Sonnenfarben, .leer = 255});
    art = auswahl("Art", QUASARON_FELD(S, Art), {.eintraege = Sonnenarten, .erster = 1, .leer = 0});
    // The extended jump gate: item k of the player list is player k + 1, no choice 0.
    zielgalaxie = feld("Zielgalaxie", QUASARON_FELD(S, Zielgalaxie)).laenge(3);
    // The player list is filled at run time.
    besitzer = auswahl("Spieler", QUASARON_FELD(S, Besitzer), {.erster = 1, .leer = 0});
    // Bit kSprungtorFrei of the jump gate byte; the other bits of that byte keep their values.
    frei = bit("frei verwendbar", QUASARON_FELD(S, Sprungtor), kSprungtorFrei);
}

GalaxyBeschreibung::GalaxyBeschreibung() : Dateibeschreibung(Datei::GALAXY, sizeof(TGalaxySatz)) {
    schluesselHinzu(kSchluesselGalaxienr);
    // The one field of the galaxy record, a bit of its flag byte.
    ortbar = bit("Kann diese Galaxie geortet werden?", QUASARON_FELD(TGalaxySatz, Flags), kGalaxieOrtbarBit);
}

// Shield record, addressed by galaxy number and player.
GSchirmBeschreibung::GSchirmBeschreibung() : Dateibeschreibung(Datei::GSCHIRM, sizeof(TGSchirmSatz)) {
    schluesselHinzu(kSchluesselGalaxienr);
    schluesselHinzu(kSchluesselSpieler);
    // The access layer takes player, then galaxy.
    satzHinzu({[](const Schluesselwerte& k) { return Index{k.at(kSpieler), k.at(kGalaxie), 0}; },
               Schluesselmenge::Von(kSpieler)});
    schutzschirmwert =
        feld("Schutzschirmwert", QUASARON_FELD(TGSchirmSatz, Schutzschirmwert)).braucht(kSpieler);
}

// A one-byte value record per galaxy; the caller supplies the field's caption.
GalaxiewertBeschreibung::GalaxiewertBeschreibung(Datei d, const char* name) : Wertbeschreibung(d) {
    schluesselHinzu(kSchluesselGalaxienr);
    wert = feld(name, QUASARON_FELD(TByteSatz, Wert));
}

// A one-byte record on the large-space grid, shown as a check box.
GrosfeldBeschreibung::GrosfeldBeschreibung() : Wertbeschreibung(Datei::GROSFELD) {
    schluesselHinzu({"x - Koordinate", bereich::Fest<kGrossraumRaster>});
    schluesselHinzu({"y - Koordinate", bereich::Fest<kGrossraumRaster>});
    wert = schalter("Energiefeld vorhanden", QUASARON_FELD(TByteSatz, Wert));
}

// A one-byte value per galaxy, shown as text; the caller supplies the caption.
TransmitterzahlBeschreibung::TransmitterzahlBeschreibung(Datei d, const char* name) : Wertbeschreibung(d) {
    schluesselHinzu(kSchluesselGalaxie);
    wert = feld(name, QUASARON_FELD(TByteSatz, Wert)).laenge(3);
}

// A one-byte switch per galaxy; the caller supplies the caption.
TransmittersperreBeschreibung::TransmittersperreBeschreibung(Datei d, const char* name) : Wertbeschreibung(d) {
    schluesselHinzu(kSchluesselGalaxie);
    wert = schalter(name, QUASARON_FELD(TByteSatz, Wert));
}

// The description is built on the first call, with the initialisation of a function-local static,
// and every later call returns the same object. The accessors below work the same way.
const Planet1Beschreibung& Planet1Datei() {
    static const Planet1Beschreibung d;
    return d;
}

const Planet2Beschreibung& Planet2Datei() {
    static const Planet2Beschreibung d;
    return d;
}

const KonstBeschreibung& KonstDatei() {
    static const KonstBeschreibung d;
    return d;
}

const Konst2Beschreibung& Konst2Datei() {
    static const Konst2Beschreibung d;
    return d;
}

const KometBeschreibung& KometDatei() {
    static const KometBeschreibung d;
    return d;
}

const ArtefaktBeschreibung& ArtefaktDatei() {
    static const ArtefaktBeschreibung d;
    return d;
}

const TerrorBeschreibung& TerrorDatei() {
    static const TerrorBeschreibung d;
    return d;
}

const MuellBeschreibung& MuellDatei() {
    static const MuellBeschreibung d;
    return d;
}

const MinenBeschreibung& MinenDatei() {
    static const MinenBeschreibung d;
    return d;
}

const SonneBeschreibung& SonneDatei() {
    static const SonneBeschreibung d;
    return d;
}

const GalaxyBeschreibung& GalaxyDatei() {
    static const GalaxyBeschreibung d;
    return d;
}

const GSchirmBeschreibung& GSchirmDatei() {
    static const GSchirmBeschreibung d;
    return d;
}

const GalaxiewertBeschreibung& GalaxiewertDatei(Datei d) {
    // All four descriptions are declared before the switch, so the first call builds all four,
    // whichever file it asks for; both start files share the caption "Grossraumsektor".
    static const GalaxiewertBeschreibung xan(Datei::GGXAN, "Grossraumsektor");
    static const GalaxiewertBeschreibung yan(Datei::GGYAN, "Grossraumsektor");
    static const GalaxiewertBeschreibung xmax(Datei::GGXMAX, "Größe");
    static const GalaxiewertBeschreibung ymax(Datei::GGYMAX, "Größe");
    switch (d) {
    case Datei::GGXAN:
        return xan;
    case Datei::GGYAN:
        return yan;
    case Datei::GGXMAX:
        return xmax;
    case Datei::GGYMAX:
        return ymax;
    default:
        // Any Datei other than the four galaxy value files throws, so callers must pass only
        // those.
        throw std::invalid_argument("keine Galaxiewertdatei");
    }
}

const GrosfeldBeschreibung& GrosfeldDatei() {
    static const GrosfeldBeschreibung d;
    return d;
}

const TransmitterzahlBeschreibung& TransmitterzahlDatei(Datei d) {
    // As above, the first call builds all three transmitter-count descriptions.
    static const TransmitterzahlBeschreibung t1(Datei::TRANS1, "Sonne");
    static const TransmitterzahlBeschreibung t2(Datei::TRANS2, "Zielgalaxie");
    static const TransmitterzahlBeschreibung t3(Datei::TRANS3, "TZ - Planet");
    switch (d) {
    case Datei::TRANS1:
        return t1;
    case Datei::TRANS2:
        return t2;
    case Datei::TRANS3:
        return t3;
    default:
        throw std::invalid_argument("keine Transmitterzahldatei");
    }
}

const TransmittersperreBeschreibung& TransmittersperreDatei(Datei d) {
    static const TransmittersperreBeschreibung t4(Datei::TRANS4, "Empfangssperre");
    static const TransmittersperreBeschreibung t5(Datei::TRANS5, "Sendesperre");
    if (d == Datei::TRANS4) return t4;
    if (d == Datei::TRANS5) return t5;
    // Reached for any Datei other than TRANS4 and TRANS5.
    throw std::invalid_argument("keine Transmittersperrdatei");
}

} // namespace quasaron
