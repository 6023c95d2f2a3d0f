#include "editors/space/TdatKonstDatAeForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"
#include "editors/space/Konstruktionsarten.h"
#include "editors/space/Konstruktionssuche.h"
#include "store/Rohstoffnamen.h"
#include "store/TKonstSatz.h"
#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

namespace quasaron::ui {

namespace {

enum { kKonst, kKonst2 };
enum { kDaten, kBesonderheiten, kTarnbezeichnung, kRohstoffe };

constexpr const char* kBesonderheiten1[8] = {"Kompensator", "Wartung", "Sonnenrückwandler", "KW-KA", "ZGZ",
                                             "TSG",         "D-GEN",   "Tarncodesender"};
constexpr const char* kBesonderheiten2[8] = {
    "Virtuellbildner", "PTG", "FKS", "DTT", "KVR", "SZA", "TSE", "POX"};
constexpr const char* kStatus[3] = {"Ist diese Konstruktion gekapert?", "Ist der KUP-Befehl möglich?",
                                    "Ist die Übergabe verboten?"};

std::vector<Feldbindung> Tabelle() {
    using K = TKonstSatz;
    using K2 = TKonst2Satz;
    const std::span<const char* const> arten(Konstruktionsarten.data() + 1, Konstruktionsarten.size() - 1);
    const Lage daten0{.gruppe = kDaten}, daten1{.gruppe = kDaten, .spalte = 1};
    const Lage daten2{.gruppe = kDaten, .spalte = 2}, daten3{.gruppe = kDaten, .spalte = 3};
    std::vector<Feldbindung> t = {
        Feld("Name", kKonst, QUASARON_FELD(K, Name), daten0).maximal(5),
        Feld("Kampfwert", kKonst, QUASARON_FELD(K, Kampfwert), daten0),
        Feld("Ortungsreichweite", kKonst, QUASARON_FELD(K, Ortungsreichweite), daten0),
        Feld("Ortungssystem", kKonst, QUASARON_FELD(K, Ortungssystem), daten0),
        Feld("Tarnsystem", kKonst, QUASARON_FELD(K, Tarnsystem), daten0),
        Feld("Minenräumsystem", kKonst, QUASARON_FELD(K, Minenraeumsystem), daten0),
        Liste("Konstruktionsart", kKonst, QUASARON_FELD(K, Konstruktionsart), arten, daten1).ab(1).leer(0),
        Feld("Soldatenmax.", kKonst, QUASARON_FELD(K, Soldatenmax), daten1),
        Feld("Kampfmechmax.", kKonst, QUASARON_FELD(K, Kampfmechmax), daten1),
        Feld("Volksmax.", kKonst, QUASARON_FELD(K, Volksmax), daten1),
        Feld("Werftmax.", kKonst, QUASARON_FELD(K, Werftmax), daten1),
        Feld("HYS", kKonst, QUASARON_FELD(K, HYS), daten2),
        Feld("HYF", kKonst, QUASARON_FELD(K, HYF), daten2),
        Feld("LFG", kKonst, QUASARON_FELD(K, LFG), daten2),
        Feld("Besatzung", kKonst, QUASARON_FELD(K, Besatzung), daten2),
    };
    for (int b = 1; b <= 3; ++b)
        t.push_back(Bitkasten(kStatus[b - 1], kKonst, QUASARON_FELD(K, Status), b, daten3));
    t.push_back(Feld("KUP-Volkswert", kKonst, QUASARON_FELD(K, KUPVolkswert), daten3));
    t.push_back(Feld("KUP-Armeewert", kKonst, QUASARON_FELD(K, KUPArmeewert), daten3));
    t.push_back(Feld("%-Erhöhung bei FL-Kampf", kKonst, QUASARON_FELD(K, ErhoehungFLKampf), daten3));
    t.push_back(Feld("Extraschaden bei FL-Kampf", kKonst, QUASARON_FELD(K, ExtraschadenFLKampf), daten3));

    for (int b = 1; b <= 8; ++b)
        t.push_back(Bitkasten(kBesonderheiten1[b - 1], kKonst, QUASARON_FELD(K, Besonderheiten1), b,
                              {.gruppe = kBesonderheiten}));
    for (int b = 1; b <= 8; ++b)
        t.push_back(Bitkasten(kBesonderheiten2[b - 1], kKonst, QUASARON_FELD(K, Besonderheiten2), b,
                              {.gruppe = kBesonderheiten, .spalte = 1}));

    const Lage tarn{.gruppe = kTarnbezeichnung};
    t.push_back(Feld("Bezeichnung", kKonst2, QUASARON_FELD(K2, Bezeichnung), tarn));
    t.push_back(Feld("Kampfwert", kKonst2, QUASARON_FELD(K2, Kampfwert), tarn));
    t.push_back(Textliste("Volksbezeichnung", kKonst2, QUASARON_FELD(K2, Volksbezeichnung), tarn));

    // Raw materials 1 to 25 in columns of 10, 10 and 5.
    for (int m = 1; m <= 25; ++m)
        t.push_back(Feld(Rohstoffnamen[static_cast<std::size_t>(m)], kKonst,
                         QUASARON_ELEMENT(K, Rohstoffe, m - 1),
                         {.gruppe = kRohstoffe, .spalte = (m - 1) / 10}));
    return t;
}

// Blanks stripped at both ends, then upper case as the checker writes it.
QString Suchform(const QString& text) {
    return Text(Grossschreiben(Getrimmt(Bytes(text))));
}

} // namespace

TdatKonstDatAeForm::TdatKonstDatAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Konstruktionen ändern/anlegen"),
                 {Satzdatei::von<Datei::KONST>(), Satzdatei::von<Datei::KONST2>()}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    schluesselHinzufuegen("Konstruktionsnr.",
                          [](const TSpieldaten& s) { return s.Konstruktionsanzahl.get(); });
    m_suche = schluesselgruppeFeld("Name");
    connect(m_suche, &QLineEdit::textChanged, this, [this] { suchen(); });
    felderAufbauen({{"Daten", nullptr},
                    {"Besonderheiten", nullptr},
                    {"Tarnbezeichnung", nullptr},
                    {"Rohstoffe", nullptr}},
                   Tabelle());
    listeFuellen(liste(QStringLiteral("Volksbezeichnung")), spielerliste());
    knoepfeAufbauen("Spielerdaten", "Speichern", "Abbruch");
    speicherMeldung("Konstruktion ändern/anlegen...", "Daten wurden erfolgreich geändert/angelegt.");
    aktuellenSpielerEintragen();
}

void TdatKonstDatAeForm::suchen() {
    const std::int32_t spieler = FeldZahl(Bytes(schluesselfeld(0)->text()));
    schluesselfeld(1)->clear();
    if (spieler < 1 || spieler > haupt().zustand().AktSpieldaten.Spieleranzahl.get()) return;
    const QString such = Suchform(m_suche->text());
    const std::int32_t k =
        KonstruktionSuchen(haupt().zustand().daten(), haupt().zustand().AktSpieldaten, spieler, Bytes(such));
    if (k == 0) return;
    schluesselfeld(1)->setText(QString::fromStdString(ZahlText(k)));
    const QSignalBlocker sperre(m_suche);
    m_suche->setText(such);
}

void TdatKonstDatAeForm::vorUebernehmen() {
    QLineEdit* name = textfeld(QStringLiteral("Name"));
    name->setText(Suchform(name->text()));
}

} // namespace quasaron::ui
