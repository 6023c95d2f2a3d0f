#include "editors/space/TdatPLDatAeForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"
#include "editors/space/Planetkopplung.h"
#include "store/Planetformat.h"
#include "store/Rohstoffnamen.h"
#include "store/TPlanetSatz.h"
#include "store/Zahlen.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <cstring>

namespace quasaron::ui {

namespace {

enum { kPlanet1, kPlanet2 };
enum {
    kName,
    kBasis,
    kAbwehr,
    kEinrichtungen,
    kAnlagen,
    kPOS,
    kSprungtore,
    kIndustrie,
    kWerft,
    kProduktionGruppe,
    kRohstoffe
};

using P1 = TPlanet1Satz;
using P2 = TPlanet2Satz;

constexpr std::array<const char*, 16> AtmosphaerenEintraege() {
    std::array<const char*, 16> a{};
    a[0] = kKeineAtmosphaere;
    for (std::size_t i = 0; i < Atmosphaerennamen.size(); ++i)
        a[i + 1] = Atmosphaerennamen[i];
    return a;
}
constexpr std::array<const char*, 16> kAtmosphaeren = AtmosphaerenEintraege();

constexpr std::array<const char*, 8> ProduktionEintraege() {
    std::array<const char*, 8> a{};
    a[0] = kNormaleProduktion;
    for (std::size_t i = 1; i < a.size(); ++i)
        a[i] = Rohstoffnamen[static_cast<std::size_t>(VolksproduktionCodes[i])];
    return a;
}
constexpr std::array<const char*, 8> kProduktion = ProduktionEintraege();
constexpr Zusatzcode kProduktionAlt[1] = {{kVolksproduktionAlt, 0}};

constexpr std::array<const char*, 15> KlassenEintraege() {
    std::array<const char*, 15> a{};
    for (std::size_t i = 0; i < a.size(); ++i)
        a[i] = Rohstoffwertklassen[i].name;
    return a;
}
constexpr std::array<const char*, 15> kKlassen = KlassenEintraege();

constexpr std::int32_t kTruppenart2Codes[2] = {0, 1 << (kTerminatorenBit - 1)};
constexpr std::int32_t kPACodes[3] = {1 << (PAStatusBits[0] - 1), 1 << (PAStatusBits[1] - 1),
                                      1 << (PAStatusBits[2] - 1)};
constexpr std::uint32_t kPAMaske = static_cast<std::uint32_t>(kPACodes[0] | kPACodes[1] | kPACodes[2]);

// Facility check boxes of page "Einrichtungen": record, flag byte (or boolean byte), bit.
struct Anlage {
    const char* label;
    int satz;
    Feldort ort;
    int bit; // 0: boolean byte
};

// Rows the window needs to reach after building.
struct Zeilen {
    int spieler = -1, tarnschirm = -1, truppenart1 = -1, truppen1 = -1, truppenart2 = -1, truppen2 = -1;
    int menge[15] = {}, klasse[15] = {};
};

std::vector<Feldbindung> Tabelle(Zeilen& z) {
    std::vector<Feldbindung> t;
    auto neu = [&t](Feldbindung b) {
        t.push_back(b);
        return static_cast<int>(t.size()) - 1;
    };
    neu(Feld("Name", kPlanet1, QUASARON_FELD(P1, Name), {kName}).maximal(20));

    // Basisdaten
    neu(Feld("x-Koordinate", kPlanet1, QUASARON_ELEMENT(P1, xKoordinate, 0), {kBasis, 0}).maximal(3));
    neu(Feld("y-Koordinate", kPlanet1, QUASARON_ELEMENT(P1, yKoordinate, 0), {kBasis, 0}).maximal(3));
    neu(Feld("Volksmenge", kPlanet1, QUASARON_FELD(P1, Volksmenge), {kBasis, 0}));
    neu(Feld("Volksmoral", kPlanet1, QUASARON_FELD(P1, Volksmoral), {kBasis, 0}));
    neu(Feld("Durchmesser", kPlanet1, QUASARON_FELD(P1, Durchmesser), {kBasis, 0}));
    neu(Feld("Kontinente", kPlanet1, QUASARON_FELD(P1, Kontinente), {kBasis, 0}));
    neu(Feld("Monde", kPlanet1, QUASARON_FELD(P1, Monde), {kBasis, 1}));
    neu(Feld("Scanner", kPlanet1, QUASARON_FELD(P1, Scanner), {kBasis, 1}));
    z.spieler = neu(Liste("Spieler", kPlanet1, QUASARON_FELD(P1, Spieler), {}, {kBasis, 1}));
    neu(Liste("Atmosphäre", kPlanet1, QUASARON_FELD(P1, Atmosphaere), kAtmosphaeren, {kBasis, 1}));
    neu(Liste("Atmo. (neu)", kPlanet1, QUASARON_FELD(P1, AtmoNeu), kAtmosphaeren, {kBasis, 1}));
    neu(Feld("Atmo. (neu) Dauer", kPlanet1, QUASARON_FELD(P1, AtmoNeuDauer), {kBasis, 1}));

    // Abwehranlagen
    neu(Feld("Minenring", kPlanet1, QUASARON_FELD(P1, Minenring), {kAbwehr, 0}));
    neu(Feld("ABW-Schirm", kPlanet1, QUASARON_FELD(P1, ABWSchirm), {kAbwehr, 0}));
    z.tarnschirm = neu(Feld("Tarnschirm", kPlanet1, QUASARON_FELD(P1, Tarnschirm), {kAbwehr, 0}));
    neu(Feld("KWV-Schirm", kPlanet1, QUASARON_FELD(P1, KWVSchirm), {kAbwehr, 0}));
    neu(Feld("STZ-Schirm", kPlanet1, QUASARON_FELD(P1, STZSchirm), {kAbwehr, 0}));
    neu(Feld("GT's", kPlanet1, QUASARON_FELD(P1, GTs), {kAbwehr, 0}));
    neu(Feld("IT's", kPlanet1, QUASARON_FELD(P1, ITs), {kAbwehr, 0}));
    neu(Feld("Bunker", kPlanet2, QUASARON_FELD(P2, Bunker), {kAbwehr, 0}));
    z.truppenart1 = neu(Anzeigeliste("", Truppenarten1, {kAbwehr, 1}));
    z.truppen1 = neu(Feld("Anzahl", kPlanet1, QUASARON_FELD(P1, Truppen1), {kAbwehr, 1, nullptr, true, ""}));
    neu(Feld("Ausbildung", kPlanet1, QUASARON_FELD(P1, Ausbildung), {kAbwehr, 1}));
    z.truppenart2 = neu(Bitliste("", kPlanet2, QUASARON_FELD(P2, Flags0),
                                 static_cast<std::uint32_t>(kTruppenart2Codes[1]), kTruppenart2Codes,
                                 Truppenarten2, {kAbwehr, 1}));
    z.truppen2 = neu(Feld("Anzahl", kPlanet1, QUASARON_FELD(P1, Truppen2), {kAbwehr, 1, nullptr, true, ""}));
    neu(Feld("OR", kPlanet2, QUASARON_FELD(P2, OR), {kAbwehr, 1}));
    neu(Feld("PA", kPlanet2, QUASARON_FELD(P2, PA), {kAbwehr, 1}));
    neu(Bitliste("PA - Status", kPlanet2, QUASARON_FELD(P2, PAStatus), kPAMaske, kPACodes, PAStatusNamen,
                 {kAbwehr, 1})
            .leer(0));

    // Einrichtungen
    neu(Kasten("Werft", kPlanet1, QUASARON_FELD(P1, Werft), {kEinrichtungen, 0}));
    neu(Feld("Kuppelmenge", kPlanet1, QUASARON_FELD(P1, Kuppelmenge), {kEinrichtungen, 0}));
    neu(Liste("Kuppelatmo.", kPlanet1, QUASARON_FELD(P1, Kuppelatmo), kAtmosphaeren, {kEinrichtungen, 0})
            .leer(kKuppelatmoOhneWahl));
    const Feldort f0 = QUASARON_FELD(P2, Flags0), f1 = QUASARON_FELD(P2, Flags1),
                  f2 = QUASARON_FELD(P2, Flags2), f3 = QUASARON_FELD(P2, Flags3);
    const Anlage anlagen[] = {
        {"FK", kPlanet1, QUASARON_FELD(P1, FK), 0},
        {"RH", kPlanet1, QUASARON_FELD(P1, RH), 0},
        {"OS", kPlanet1, QUASARON_FELD(P1, OS), 0},
        {"MB", kPlanet1, QUASARON_FELD(P1, MB), 0},
        {"RB", kPlanet1, QUASARON_FELD(P1, RB), 0},
        {"ÜP", kPlanet2, f0, 1},
        {"CL", kPlanet2, f0, 2},
        {"APZ", kPlanet2, f0, 4},
        {"AK", kPlanet2, f0, 5},
        {"RL", kPlanet2, f0, 7},
        {"ACF", kPlanet2, f1, 1},
        {"AWF", kPlanet2, f1, 3},
        {"WS", kPlanet2, f1, 5},
        {"TIG", kPlanet2, f1, 6},
        {"WFZ", kPlanet2, f1, 7},
        {"GEN", kPlanet2, f2, 1},
        {"OdP", kPlanet2, f2, 2},
        {"MCU", kPlanet2, f2, 3},
        {"ARP", kPlanet2, f2, 4},
        {"RPZ", kPlanet2, f2, 5},
        {"OVZ", kPlanet2, f2, 7},
        {"BVK", kPlanet2, f2, 8},
        {"FKV", kPlanet2, f3, 1},
        {"TA", kPlanet2, f3, 2},
        {"TB", kPlanet2, f3, 3},
        {"VX", kPlanet2, f3, 4},
        {"HX", kPlanet2, f3, 5},
    };
    constexpr int kProSpalte = 7;
    for (int i = 0; i < static_cast<int>(std::size(anlagen)); ++i) {
        const Anlage& a = anlagen[i];
        const Lage lage{kAnlagen, i / kProSpalte};
        neu(a.bit ? Bitkasten(a.label, a.satz, a.ort, a.bit, lage) : Kasten(a.label, a.satz, a.ort, lage));
    }
    neu(Bitkasten("POS vorhanden?", kPlanet2, f1, 8, {kPOS}));
    neu(Feld("Ortungssystem", kPlanet2, QUASARON_FELD(P2, Ortungssystem), {kPOS}));
    neu(Bitkasten("Sprungtor vorhanden?", kPlanet2, f2, 6, {kSprungtore}));
    neu(Kasten("Sprungtor aktiv?", kPlanet2, QUASARON_FELD(P2, SprungtorAktiv), {kSprungtore}));
    neu(Feld("Ziel x-Pos.", kPlanet2, QUASARON_FELD(P2, ZielX), {kSprungtore}));
    neu(Feld("Ziel y-Pos.", kPlanet2, QUASARON_FELD(P2, ZielY), {kSprungtore}));
    neu(Feld("Industrie", kPlanet1, QUASARON_FELD(P1, Industrie), {kIndustrie}));

    // Werftrohstoffe: raw materials 1 to 25 in columns of 10, 10 and 5.
    for (int m = 1; m <= kWerftrohstoffeGezeigt; ++m)
        neu(Feld(Rohstoffnamen[static_cast<std::size_t>(m)], kPlanet1,
                 QUASARON_ELEMENT(P1, Werftrohstoffe, m - 1), {kWerft, (m - 1) / 10}));

    // Rohstoffe: production, then amount and value class of raw materials 1 to 15, in two
    // column pairs (1 to 8, 9 to 15) so that the page fits a laptop screen.
    neu(Liste("Volksproduktion", kPlanet1, QUASARON_FELD(P1, Volksproduktion), kProduktion,
              {kProduktionGruppe})
            .codetabelle(VolksproduktionCodes, kProduktionAlt));
    neu(Bitkasten("EF1", kPlanet2, f0, 3, {kProduktionGruppe, 0, nullptr, true}));
    constexpr int kProPaar = 8;
    const auto paar = [](int m) { return m <= kProPaar ? 0 : 2; };
    const auto oben = [](int m) { return m == 1 || m == kProPaar + 1; };
    for (int m = 1; m <= kRohstoffeInternGezeigt; ++m) {
        const char* kopf = oben(m) ? "Rohstoffe (intern)" : nullptr;
        z.menge[m - 1] = neu(Feld(Rohstoffnamen[static_cast<std::size_t>(m)], kPlanet1,
                                  QUASARON_ELEMENT(P1, RohstoffeIntern, m - 1), {kRohstoffe, paar(m), kopf}));
    }
    for (int m = 1; m <= kRohstoffeInternGezeigt; ++m) {
        const char* kopf = oben(m) ? "Rohstoffwert" : nullptr;
        z.klasse[m - 1] = neu(Anzeigeliste("", kKlassen, {kRohstoffe, paar(m) + 1, kopf}));
    }
    return t;
}

} // namespace

TdatPLDatAeForm::TdatPLDatAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Planetendaten ändern"),
                 {Satzdatei::von<Datei::PLANET1>(), Satzdatei::von<Datei::PLANET2>()}) {
    schluesselHinzufuegen("Galaxie", [](const TSpieldaten& s) { return s.Galaxieanzahl.get(); });
    schluesselHinzufuegen("Sonne", [](const TSpieldaten& s) { return s.Sonnenanzahl.get(); });
    schluesselHinzufuegen("Planet", [](const TSpieldaten& s) { return s.Planetenanzahl.get(); });
    Zeilen z;
    felderAufbauen({{nullptr, nullptr},
                    {"Basisdaten", nullptr},
                    {"Abwehranlagen", nullptr},
                    {"Einrichtungen", nullptr},
                    {"Einrichtungen", nullptr},
                    {"Einrichtungen", "POS"},
                    {"Einrichtungen", "einfache Sprungtore"},
                    {"Einrichtungen", ""},
                    {"Werftrohstoffe", nullptr},
                    {"Rohstoffe", nullptr},
                    {"Rohstoffe", nullptr}},
                   Tabelle(z));

    m_spieler = static_cast<QComboBox*>(steuerelement(z.spieler));
    listeFuellen(m_spieler, besitzerliste(Namensersatz::LeerFragezeichen));
    m_truppenart1 = static_cast<QComboBox*>(steuerelement(z.truppenart1));
    m_truppenart2 = static_cast<QComboBox*>(steuerelement(z.truppenart2));
    m_truppen1 = static_cast<QLineEdit*>(steuerelement(z.truppen1));
    m_truppen2 = static_cast<QLineEdit*>(steuerelement(z.truppen2));
    m_tarnschirm = static_cast<QLineEdit*>(steuerelement(z.tarnschirm));
    m_tarnschirmLabel = beschriftung(z.tarnschirm);

    // Amount and value class, both directions.
    for (std::size_t i = 0; i < m_menge.size(); ++i) {
        QLineEdit* menge = m_menge[i] = static_cast<QLineEdit*>(steuerelement(z.menge[i]));
        QComboBox* klasse = m_klasse[i] = static_cast<QComboBox*>(steuerelement(z.klasse[i]));
        klasse->setAccessibleName(QString::fromUtf8(Rohstoffnamen[i + 1]));
        koppeln(menge, klasse, [menge, klasse] {
            klasse->setCurrentIndex(RohstoffwertKlasse(FeldZahl(Bytes(menge->text()))));
        });
        koppeln(klasse, menge, [menge, klasse] {
            if (klasse->currentIndex() >= 0)
                menge->setText(QString::fromStdString(ZahlText(RohstoffwertMenge(klasse->currentIndex()))));
        });
    }
    // First troop kind and "Ausbildung".
    QLineEdit* ausbildung = textfeld(QStringLiteral("Ausbildung"));
    QComboBox* art = m_truppenart1;
    koppeln(ausbildung, art, [ausbildung, art] {
        art->setCurrentIndex(TruppenartFuerAusbildung(FeldZahl(Bytes(ausbildung->text()))));
    });
    koppeln(art, ausbildung, [ausbildung, art] {
        if (const auto neu =
                AusbildungFuerTruppenart(art->currentIndex(), FeldZahl(Bytes(ausbildung->text()))))
            ausbildung->setText(QString::fromStdString(ZahlText(*neu)));
    });
    // Caption of "Tarnschirm".
    connect(m_tarnschirm, &QLineEdit::textChanged, this, [this] {
        m_tarnschirmLabel->setText(
            QString::fromUtf8(TarnschirmBeschriftung(FeldZahl(Bytes(m_tarnschirm->text())))));
    });

    seitenOrdnen();
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    speicherMeldung("Planetendaten ...", "Daten wurden erfolgreich geändert.");
    nachLeeren();
}

// Page "Einrichtungen": "Werft", "Kuppelmenge" and "Kuppelatmo." above the facility check
// boxes, the groups "POS", "einfache Sprungtore" and "Industrie" in a column beside them;
// amounts and classes at their natural width.
void TdatPLDatAeForm::seitenOrdnen() {
    QWidget* anlagen = gruppenLayout(kAnlagen)->parentWidget();
    QWidget* seite = anlagen->parentWidget();
    auto* seitenLayout = static_cast<QVBoxLayout*>(seite->layout());
    auto* reihe = new QWidget(seite);
    auto* nebeneinander = new QHBoxLayout(reihe);
    nebeneinander->setContentsMargins(0, 0, 0, 0);
    delete seitenLayout->replaceWidget(anlagen, reihe);
    auto* links = new QVBoxLayout;
    nebeneinander->addLayout(links);
    QWidget* einrichtungen = gruppenLayout(kEinrichtungen)->parentWidget();
    seitenLayout->removeWidget(einrichtungen);
    einrichtungen->setParent(reihe);
    links->addWidget(einrichtungen);
    links->addWidget(anlagen);
    links->addStretch();
    auto* rechts = new QVBoxLayout;
    nebeneinander->addLayout(rechts, 1);
    for (int g : {kPOS, kSprungtore, kIndustrie}) {
        QWidget* rahmen = gruppenLayout(g)->parentWidget();
        seitenLayout->removeWidget(rahmen);
        rahmen->setParent(reihe);
        rechts->addWidget(rahmen);
    }
    rechts->addStretch();
    for (int g : {kProduktionGruppe, kRohstoffe})
        gruppenLayout(g)->setColumnStretch(gruppenLayout(g)->columnCount(), 1);
}

std::int32_t TdatPLDatAeForm::spielerdatenNummer() const {
    return m_spieler ? m_spieler->currentIndex() : 0;
}

// Emptying the amounts and "Ausbildung" selects classes and a troop kind through the
// couplings; empty controls show no selection.
void TdatPLDatAeForm::nachLeeren() {
    for (QComboBox* liste : m_klasse) {
        if (!liste) continue;
        const QSignalBlocker sperre(liste);
        liste->setCurrentIndex(-1);
    }
    if (m_truppenart1) {
        const QSignalBlocker sperre(m_truppenart1);
        m_truppenart1->setCurrentIndex(-1);
    }
}

// The second troop kind shows only with troops of that kind.
void TdatPLDatAeForm::nachLaden(const std::vector<std::int32_t>&) {
    TPlanet1Satz p1;
    std::memcpy(&p1, puffer(kPlanet1), sizeof p1);
    if (p1.Truppen2.get() <= 0) {
        const QSignalBlocker sperre(m_truppenart2);
        m_truppenart2->setCurrentIndex(-1);
    }
}

// "Cyborgs" stores 126 as "Ausbildung", whatever its text says.
void TdatPLDatAeForm::nachUebernehmen(int satz, std::uint8_t* p, const Schluesselstand&) {
    if (satz != kPlanet1 || m_truppenart1->currentIndex() != 1) return;
    p[offsetof(TPlanet1Satz, Ausbildung)] = static_cast<std::uint8_t>(kCyborgAusbildung);
}

} // namespace quasaron::ui
