/*
 * Collects a directory and ten further values, then registers a new version and writes its files.
 * The "..." button fills the directory field from a folder dialog. Start requires every field and
 * valid counts, refuses a directory that is too long, and settles a directory that is already
 * registered or already holds data through vorhandeneVersionKlaeren. After the Versionserstellung
 * checks it writes the files, showing progress in the bar. While writing, m_laeuft locks the
 * inputs, refuses closing and makes another Start return at once. fertig puts the focus back on
 * the directory field after a creation or a takeover.
 */
#include "versions/TaktVersionErstellenForm.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "store/Datei.h"
#include "store/Versionsregister.h"
#include "store/Zahlen.h"
#include "versions/Versionserstellung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

namespace {

// Same index order as m_felder: 0 is the directory; from index 4 on come the counts, which
// StartClick copies into angaben.anzahlen in this order.
constexpr const char* kLabels[TaktVersionErstellenForm::kFelder] = {
    "Verzeichnis",   "Spielnummer",      "Spielernummer",      "Volksname",
    "Spieleranzahl", "Galaxieanzahl",    "Sonnenanzahl",       "Planetenanzahl",
    "Flottenanzahl", "Satellitenanzahl", "Konstruktionsanzahl"};

constexpr const char* kTitel = "Version erstellen";

} // namespace

TaktVersionErstellenForm::TaktVersionErstellenForm(Formkontext& kontext, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext) {
    setWindowTitle(QString::fromUtf8(kTitel));
    auto* aussen = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int i = 0; i < kFelder; ++i) {
        m_felder[i] = new QLineEdit(this);
        auto* label = new QLabel(QString::fromUtf8(kLabels[i]), this);
        label->setBuddy(m_felder[i]);
        // Only the directory row gets the "..." button beside it, sized to its text plus 24
        // pixels.
        if (i == 0) {
            m_felder[i]->setMinimumWidth(320);
            m_datei = new QPushButton(QStringLiteral("..."), this);
            m_datei->setFixedWidth(m_datei->fontMetrics().horizontalAdvance(QStringLiteral("...")) + 24);
            auto* zeile = new QHBoxLayout;
            zeile->addWidget(m_felder[i]);
            zeile->addWidget(m_datei);
            form->addRow(label, zeile);
        } else {
            form->addRow(label, m_felder[i]);
        }
    }
    aussen->addLayout(form);

    m_fortschritt = new QProgressBar(this);
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setValue(0);
    aussen->addWidget(m_fortschritt);

    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    m_start = new QPushButton(QStringLiteral("&Start"), this);
    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    knoepfe->addWidget(m_start);
    knoepfe->addWidget(m_abbruch);
    aussen->addLayout(knoepfe);

    connect(m_datei, &QPushButton::clicked, this, &TaktVersionErstellenForm::Button1Click);
    connect(m_start, &QPushButton::clicked, this, &TaktVersionErstellenForm::StartClick);
    // While files are written this button is disabled, and closeEvent refuses to close the window
    // as well.
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
}

void TaktVersionErstellenForm::closeEvent(QCloseEvent* ereignis) {
    // The files are being written: the window stays until that is done.
    if (m_laeuft)
        ereignis->ignore();
    else
        QWidget::closeEvent(ereignis);
}

void TaktVersionErstellenForm::Button1Click() {
    // Starts in the folder the field names, or the nearest one above it that exists.
    QString start = m_felder[0]->text().trimmed();
    // Walks upward: for "D:/a/b/c" where only "D:/a" exists, it tries "D:/a/b" and then "D:/a".
    // The walk stops with an empty start at a root, whose path() is itself, or at a bare relative
    // name, whose path() is ".".
    while (!start.isEmpty() && !QFileInfo(start).isDir()) {
        const QString oben = QFileInfo(start).path();
        start = oben == start || oben == QStringLiteral(".") ? QString() : oben;
    }
    const auto verzeichnis = m_kontext.dialoge().verzeichnisWaehlen(this, start);
    // A cancelled dialog leaves the field unchanged.
    if (!verzeichnis) return;
    const QChar trenner = QLatin1Char(kTrenner);
    // The chosen folder always ends with the separator kTrenner.
    m_felder[0]->setText(verzeichnis->endsWith(trenner) ? *verzeichnis : *verzeichnis + trenner);
}

void TaktVersionErstellenForm::eingabeSperren(bool gesperrt) {
    // Fields become read-only rather than disabled, so their text stays readable while the buttons
    // are off.
    for (QLineEdit* f : m_felder)
        f->setReadOnly(gesperrt);
    m_datei->setEnabled(!gesperrt);
    m_start->setEnabled(!gesperrt);
    m_abbruch->setEnabled(!gesperrt);
}

void TaktVersionErstellenForm::StartClick() {
    // Events are processed during writing, so Start can be reached again; it then does nothing.
    if (m_laeuft) return;
    DialogDienst& dialoge = m_kontext.dialoge();

    // The directory ends with the separator, visibly in the field. A blank field stays
    // blank and is reported below as missing.
    const QString verzeichnis = m_felder[0]->text().trimmed();
    if (!verzeichnis.isEmpty()) {
        const QChar trenner = QLatin1Char(kTrenner);
        m_felder[0]->setText(verzeichnis.endsWith(trenner) ? verzeichnis : verzeichnis + trenner);
    }
    // Every one of the eleven fields must hold more than blanks.
    for (QLineEdit* f : m_felder) {
        if (f->text().trimmed().isEmpty()) {
            dialoge.meldung(this, QStringLiteral("Fehlerhafte Eingabe"),
                            QString::fromUtf8("Bitte tragen Sie alle nötigen Daten ein."),
                            DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Warnung);
            return;
        }
    }

    Versionsangaben angaben;
    // Only the directory is trimmed; the other values are passed as typed.
    angaben.verzeichnis = PfadBytes(m_felder[0]->text().trimmed());
    angaben.spielNr = Bytes(m_felder[1]->text());
    angaben.spielerNr = Bytes(m_felder[2]->text());
    angaben.volk = Bytes(m_felder[3]->text());
    for (std::size_t i = 0; i < angaben.anzahlen.size(); ++i)
        angaben.anzahlen[i] = Bytes(m_felder[4 + i]->text());

    Versionserstellung erstellung(m_kontext.zustand(), angaben);
    const QString titel = QString::fromUtf8(kTitel);
    const auto warnen = [&](const QString& titelText, const QString& text) {
        dialoge.meldung(this, titelText, text, DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Warnung);
    };
    // Counts that no key could address are refused before anything is written.
    if (const auto fehler = Versionserstellung::anzahlenPruefen(angaben)) {
        warnen(QStringLiteral("Fehlerhafte Eingabe"),
               QString::fromStdString(Versionserstellung::anzahlfehlerText(*fehler)));
        // fehler->feld counts from the first count field, hence the offset 4; the wrong value is
        // focused and selected.
        m_felder[4 + fehler->feld]->setFocus(Qt::OtherFocusReason);
        m_felder[4 + fehler->feld]->selectAll();
        return;
    }
    // The length limit applies to the directory as Versionserstellung holds it.
    if (erstellung.verzeichnis().size() > Versionserstellung::kVerzeichnisMax) {
        warnen(titel, QString::fromStdString(Versionserstellung::pruefungsText(
                          Versionserstellung::Pruefung::VerzeichnisZuLang, 0, std::nullopt)));
        return;
    }
    // False means stop: the directory is already registered, the user cancelled, or the existing
    // version was taken over and registered.
    if (!vorhandeneVersionKlaeren(erstellung)) return;

    // The required and free byte counts go into the warning text.
    if (const auto pruefung = erstellung.pruefen(); pruefung != Versionserstellung::Pruefung::Ok) {
        warnen(titel, QString::fromStdString(Versionserstellung::pruefungsText(
                          pruefung, erstellung.benoetigteBytes(), erstellung.freieBytes())));
        return;
    }

    // Reset for each run, since an earlier run may have left the bar at 100.
    m_fortschritt->setRange(0, 100);
    m_fortschritt->setValue(0);
    m_laeuft = true;
    // The focus leaves the buttons while they are disabled; it comes back afterwards.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    eingabeSperren(true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    // Each position is shown as the bar value in 0…100; the text argument is not used.
    const auto ergebnis = erstellung.ausfuehren([this](int position, const std::string&) {
        m_fortschritt->setValue(position);
        // Repaint while the files are written; clicks and keys wait until the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QGuiApplication::restoreOverrideCursor();
    // Inputs are unlocked before any result dialog opens.
    eingabeSperren(false);
    m_laeuft = false;

    if (!ergebnis) {
        // The focus comes back only after a failure, and only to a widget that still exists inside
        // this form; after success fertig sets it.
        if (fokus && isAncestorOf(fokus)) fokus->setFocus(Qt::OtherFocusReason);
        dialoge.eaFehler(this, ergebnis.fehler());
        return;
    }
    // The bar shows 100 even if the last callback reported less.
    m_fortschritt->setValue(100);
    fertig();
    dialoge.meldung(this, titel, QStringLiteral("Daten wurden erfolgreich angelegt"),
                    DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Information);
}

bool TaktVersionErstellenForm::vorhandeneVersionKlaeren(Versionserstellung& erstellung) {
    DialogDienst& dialoge = m_kontext.dialoge();
    const QString titel = QString::fromUtf8(kTitel);
    const QString verzeichnis = PfadText(erstellung.verzeichnis());
    // A directory registered already would be listed twice.
    if (const int zeile = erstellung.eingetrageneZeile(); zeile >= 0) {
        const auto liste = m_kontext.zustand().versionsregister().liste();
        dialoge.meldung(this, titel,
                        QString::fromUtf8("Das Verzeichnis „%1“ ist schon als Version eingetragen:\r"
                                          "Zeile %2 der Liste, „%3“.")
                            .arg(verzeichnis)
                            .arg(zeile + 1)
                            .arg(Text(Versionsregister::listenZeile(liste[static_cast<std::size_t>(zeile)]))),
                        DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Warnung);
        return false;
    }
    // An empty optional means no version lies in the directory, and creation goes on. Otherwise it
    // holds either readable counts or a read error.
    const auto vorhanden = erstellung.vorhandeneSpieldaten();
    if (!vorhanden) return true;

    // Creating writes zeroed records over the first records of every file.
    const QString ueberschreiben = QString::fromUtf8(
        "„Überschreiben“ legt alle Dateien neu an: die Daten dieser Version gehen verloren.");
    QStringList knoepfe{QString::fromUtf8("Überschreiben")};
    QString text;
    // Readable data gives the buttons Überschreiben, Übernehmen and Abbrechen; unreadable data
    // gives only Überschreiben and Abbrechen.
    if (*vorhanden) {
        knoepfe << QString::fromUtf8("Übernehmen");
        text =
            QString::fromUtf8("Im Verzeichnis „%1“ liegt schon eine Version:\r%2.\r\r%3\r"
                              "„Übernehmen“ trägt die vorhandene Version unverändert ein.")
                .arg(verzeichnis, QString::fromStdString(Versionserstellung::anzahlenText(vorhanden->wert())),
                     ueberschreiben);
    } else {
        text = QString::fromUtf8("Im Verzeichnis „%1“ liegt schon eine Version, ihre Spieldaten sind aber "
                                 "nicht lesbar:\r%2\r\r%3")
                   .arg(verzeichnis, QString::fromStdString(vorhanden->fehler().text), ueberschreiben);
    }
    knoepfe << QStringLiteral("Abbrechen");
    // The last button, Abbrechen, is index 2 or 1 and is passed as both of the last two arguments.
    const int abbrechen = static_cast<int>(knoepfe.size()) - 1;
    const int antwort = dialoge.frage(this, titel, text, knoepfe, abbrechen, abbrechen);
    // Answer 0, Überschreiben, lets the creation go on and rewrite the files.
    if (antwort == 0) return true;
    // Index 1 means Übernehmen only in the three-button case; with two buttons it is Abbrechen.
    const bool uebernehmen = *vorhanden && antwort == 1;
    if (!uebernehmen) return false;

    if (auto r = erstellung.uebernehmen(vorhanden->wert()); !r) {
        dialoge.eaFehler(this, r.fehler());
        return false;
    }
    fertig();
    dialoge.meldung(this, titel, QString::fromUtf8("Die vorhandene Version wurde eingetragen."),
                    DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Information);
    // False even after a successful takeover, because the version is registered and nothing is
    // left to create.
    return false;
}

void TaktVersionErstellenForm::fertig() {
    // One more Enter must not start the same creation again.
    m_felder[0]->setFocus(Qt::OtherFocusReason);
    m_felder[0]->selectAll();
}

} // namespace quasaron::ui
