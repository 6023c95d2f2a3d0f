#include "versions/TaktVersionErstellenForm.h"

#include "app/Codec.h"
#include "app/FormSchliessen.h"
#include "app/TsysMainForm.h"
#include "store/Datei.h"
#include "store/Zahlen.h"
#include "versions/Versionserstellung.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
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

constexpr const char* kLabels[TaktVersionErstellenForm::kFelder] = {
    "Verzeichnis",   "Spielnummer",      "Spielernummer",      "Volksname",
    "Spieleranzahl", "Galaxieanzahl",    "Sonnenanzahl",       "Planetenanzahl",
    "Flottenanzahl", "Satellitenanzahl", "Konstruktionsanzahl"};

constexpr const char* kTitel = "Version erstellen";

} // namespace

TaktVersionErstellenForm::TaktVersionErstellenForm(TsysMainForm& haupt, QWidget* eltern)
    : QWidget(eltern), m_haupt(haupt) {
    setWindowTitle(QString::fromUtf8(kTitel));
    auto* aussen = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    for (int i = 0; i < kFelder; ++i) {
        m_felder[i] = new QLineEdit(this);
        auto* label = new QLabel(QString::fromUtf8(kLabels[i]), this);
        label->setBuddy(m_felder[i]);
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
    const auto datei = m_haupt.dialoge().dateiOeffnen(this);
    if (!datei) return;
    m_felder[0]->setText(PfadText(VerzeichnisVon(PfadBytes(*datei))));
}

void TaktVersionErstellenForm::eingabeSperren(bool gesperrt) {
    for (QLineEdit* f : m_felder)
        f->setReadOnly(gesperrt);
    m_datei->setEnabled(!gesperrt);
    m_start->setEnabled(!gesperrt);
    m_abbruch->setEnabled(!gesperrt);
}

void TaktVersionErstellenForm::StartClick() {
    if (m_laeuft) return;
    DialogDienst& dialoge = m_haupt.dialoge();

    // The directory ends with the separator, visibly in the field. A blank field stays
    // blank and is reported below as missing.
    const QString verzeichnis = m_felder[0]->text().trimmed();
    if (!verzeichnis.isEmpty()) {
        const QChar trenner = QLatin1Char(kTrenner);
        m_felder[0]->setText(verzeichnis.endsWith(trenner) ? verzeichnis : verzeichnis + trenner);
    }
    for (QLineEdit* f : m_felder) {
        if (f->text().trimmed().isEmpty()) {
            dialoge.meldung(this, QStringLiteral("Fehlerhafte Eingabe"),
                            QString::fromUtf8("Bitte tragen Sie alle nötigen Daten ein."),
                            DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Warnung);
            return;
        }
    }

    m_fortschritt->setRange(0, 100);
    m_fortschritt->setValue(0);

    Versionsangaben angaben;
    angaben.verzeichnis = PfadBytes(m_felder[0]->text().trimmed());
    angaben.spielNr = Bytes(m_felder[1]->text());
    angaben.spielerNr = Bytes(m_felder[2]->text());
    angaben.volk = Bytes(m_felder[3]->text());
    for (std::size_t i = 0; i < angaben.anzahlen.size(); ++i)
        angaben.anzahlen[i] = Bytes(m_felder[4 + i]->text());

    Versionserstellung erstellung(m_haupt.zustand(), angaben);
    const QString titel = QString::fromUtf8(kTitel);
    if (const auto pruefung = erstellung.pruefen(); pruefung != Versionserstellung::Pruefung::Ok) {
        dialoge.meldung(this, titel,
                        QString::fromStdString(Versionserstellung::pruefungsText(
                            pruefung, erstellung.benoetigteBytes(), erstellung.freieBytes())),
                        DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Warnung);
        return;
    }

    m_laeuft = true;
    // The focus leaves the buttons while they are disabled; it comes back afterwards.
    const QPointer<QWidget> fokus = QApplication::focusWidget();
    eingabeSperren(true);
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const auto ergebnis = erstellung.ausfuehren([this](int position, const std::string&) {
        m_fortschritt->setValue(position);
        // Repaint while the files are written; clicks and keys wait until the end.
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    QGuiApplication::restoreOverrideCursor();
    eingabeSperren(false);
    m_laeuft = false;
    if (fokus && isAncestorOf(fokus)) fokus->setFocus(Qt::OtherFocusReason);

    if (!ergebnis) {
        dialoge.eaFehler(this, ergebnis.fehler());
        return;
    }
    m_fortschritt->setValue(100);
    dialoge.meldung(this, titel, QStringLiteral("Daten wurden erfolgreich angelegt"),
                    DialogDienst::Knoepfe::Ok, DialogDienst::Symbol::Information);
}

} // namespace quasaron::ui
