#include "editors/space/TdatKonstDatAeForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"
#include "editors/player/Rohstoffnamen.h"
#include "editors/space/Konstruktionsarten.h"
#include "editors/space/Konstruktionssuche.h"
#include "editors/space/TKonstSatz.h"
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
    std::vector<Feldbindung> t = {
        Textfeld("Name", kKonst, offsetof(K, Name), 5, kDaten, 0, 5),
        Ganzzahlfeld<Int32LE>("Kampfwert", kKonst, offsetof(K, Kampfwert), kDaten, 0),
        Ganzzahlfeld<UInt8>("Ortungsreichweite", kKonst, offsetof(K, Ortungsreichweite), kDaten, 0),
        Ganzzahlfeld<UInt8>("Ortungssystem", kKonst, offsetof(K, Ortungssystem), kDaten, 0),
        Ganzzahlfeld<UInt8>("Tarnsystem", kKonst, offsetof(K, Tarnsystem), kDaten, 0),
        Ganzzahlfeld<UInt8>("Minenräumsystem", kKonst, offsetof(K, Minenraeumsystem), kDaten, 0),
        Auswahlfeld("Konstruktionsart", kKonst, offsetof(K, Konstruktionsart), arten, 1, 0, kDaten, 1),
        Ganzzahlfeld<Int32LE>("Soldatenmax.", kKonst, offsetof(K, Soldatenmax), kDaten, 1),
        Ganzzahlfeld<Int32LE>("Kampfmechmax.", kKonst, offsetof(K, Kampfmechmax), kDaten, 1),
        Ganzzahlfeld<Int32LE>("Volksmax.", kKonst, offsetof(K, Volksmax), kDaten, 1),
        Ganzzahlfeld<Int32LE>("Werftmax.", kKonst, offsetof(K, Werftmax), kDaten, 1),
        Ganzzahlfeld<UInt16LE>("HYS", kKonst, offsetof(K, HYS), kDaten, 2),
        Ganzzahlfeld<UInt16LE>("HYF", kKonst, offsetof(K, HYF), kDaten, 2),
        Ganzzahlfeld<UInt8>("LFG", kKonst, offsetof(K, LFG), kDaten, 2),
        Ganzzahlfeld<Int32LE>("Besatzung", kKonst, offsetof(K, Besatzung), kDaten, 2),
    };
    for (int b = 1; b <= 3; ++b)
        t.push_back(Bitfeld(kStatus[b - 1], kKonst, offsetof(K, Status), b, kDaten, 3));
    t.push_back(Ganzzahlfeld<UInt8>("KUP-Volkswert", kKonst, offsetof(K, KUPVolkswert), kDaten, 3));
    t.push_back(Ganzzahlfeld<UInt8>("KUP-Armeewert", kKonst, offsetof(K, KUPArmeewert), kDaten, 3));
    t.push_back(
        Ganzzahlfeld<UInt8>("%-Erhöhung bei FL-Kampf", kKonst, offsetof(K, ErhoehungFLKampf), kDaten, 3));
    t.push_back(Ganzzahlfeld<UInt8>("Extraschaden bei FL-Kampf", kKonst, offsetof(K, ExtraschadenFLKampf),
                                    kDaten, 3));

    for (int b = 1; b <= 8; ++b)
        t.push_back(
            Bitfeld(kBesonderheiten1[b - 1], kKonst, offsetof(K, Besonderheiten1), b, kBesonderheiten, 0));
    for (int b = 1; b <= 8; ++b)
        t.push_back(
            Bitfeld(kBesonderheiten2[b - 1], kKonst, offsetof(K, Besonderheiten2), b, kBesonderheiten, 1));

    t.push_back(Textfeld("Bezeichnung", kKonst2, offsetof(K2, Bezeichnung), 255, kTarnbezeichnung, 0));
    t.push_back(Ganzzahlfeld<Int16LE>("Kampfwert", kKonst2, offsetof(K2, Kampfwert), kTarnbezeichnung, 0));
    t.push_back(Listentextfeld("Volksbezeichnung", kKonst2, offsetof(K2, Volksbezeichnung), 255,
                               kTarnbezeichnung, 0));

    // Raw materials 1 to 25 in columns of 10, 10 and 5.
    for (int m = 1; m <= 25; ++m)
        t.push_back(Ganzzahlfeld<Int32LE>(Rohstoffnamen[static_cast<std::size_t>(m)], kKonst,
                                          offsetof(K, Rohstoffe) + 4 * static_cast<std::size_t>(m - 1),
                                          kRohstoffe, (m - 1) / 10));
    return t;
}

// Upper case, character by character, where Windows-1252 has the capital letter.
QString Grossbuchstaben(const QString& text) {
    QString ergebnis = text;
    for (QChar& c : ergebnis) {
        const QChar gross = c.toUpper();
        if (gross != c && Bytes(QString(gross)) != "?") c = gross;
    }
    return ergebnis;
}

// Blanks stripped at both ends, then upper case.
QString Suchform(const QString& text) {
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == QLatin1Char(' '))
        ++a;
    while (e > a && text[e - 1] == QLatin1Char(' '))
        --e;
    return Grossbuchstaben(text.mid(a, e - a));
}

} // namespace

TdatKonstDatAeForm::TdatKonstDatAeForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Konstruktionen ändern/anlegen"),
                 {{Datei::KONST, sizeof(TKonstSatz)}, {Datei::KONST2, sizeof(TKonst2Satz)}}) {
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
    QComboBox* volk = liste(QStringLiteral("Volksbezeichnung"));
    volk->addItems(spielerliste());
    volk->setCurrentIndex(-1);
    volk->clearEditText();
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
