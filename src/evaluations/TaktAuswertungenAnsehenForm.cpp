/*
 * Builds the viewer: a file row, an Auswertungsanzeige for the text, a Suchleiste and a Textzoom
 * bound to that display, and a cancel button. Choosing a file stores its path in the field and
 * calls laden. laden reads the whole file with AuswertungLesen, cleans the bytes in place with
 * Auswertungsreiniger, and hands the text, its line starts and its tab flag to the display.
 */
#include "evaluations/TaktAuswertungenAnsehenForm.h"

#include "app/Codec.h"
#include "app/Dateiwahl.h"
#include "app/Formnamen.h"
#include "app/FormSchliessen.h"
#include "app/Formzeilen.h"
#include "app/Suchleiste.h"
#include "app/Textzoom.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "evaluations/Auswertungsanzeige.h"
#include "evaluations/Auswertungsdatei.h"
#include "evaluations/Auswertungsreiniger.h"

#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

namespace quasaron::ui {

TaktAuswertungenAnsehenForm::TaktAuswertungenAnsehenForm(Formkontext& kontext, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext) {
    setWindowTitle(QStringLiteral("Auswertungen ansehen"));
    auto* aussen = new QVBoxLayout(this);

    const Dateizeile oben = DateizeileAufbauen(this, QStringLiteral("Auswertungsdatei"));
    m_dateiFeld = oben.feld;
    m_dateiKnopf = oben.knopf;
    aussen->addLayout(oben.layout);

    // Evaluations are laid out for a printer: fixed pitch, no wrapping.
    m_memo = new Auswertungsanzeige(this);
    m_memo->setAccessibleName(QStringLiteral("Auswertung"));
    aussen->addWidget(m_memo, 1);
    // The search bar is given a callback instead of the display itself; the callback returns what
    // m_memo->suchen returns and searches backwards when rueckwaerts is set.
    m_suche = new Suchleiste(this, m_memo, [this](const QString& muster, bool rueckwaerts) {
        return m_memo->suchen(muster, rueckwaerts);
    });
    aussen->addWidget(m_suche);
    m_zoom = new Textzoom(this, m_memo);

    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);
    aussen->addLayout(KnopfzeileAufbauen({m_abbruch}));

    connect(m_dateiKnopf, &QPushButton::clicked, this, &TaktAuswertungenAnsehenForm::Button1Click);
    connect(m_abbruch, &QPushButton::clicked, this, [this] { FormSchliessen(this); });
}

void TaktAuswertungenAnsehenForm::Button1Click() {
    const auto datei = Dateiwahl(m_kontext, formname::kAuswertungAnsehen).waehlen(this);
    if (!datei) return;
    m_dateiFeld->setText(*datei);
    // A path made only of blanks is still shown in the field but is not loaded.
    if (!m_dateiFeld->text().trimmed().isEmpty()) laden();
}

void TaktAuswertungenAnsehenForm::laden() {
    // The display is cleared first, so a failed read leaves an empty view instead of the previous
    // file.
    m_memo->clear();
    auto gelesen = AuswertungLesen(PfadBytes(m_dateiFeld->text().trimmed()));
    if (!gelesen) return; // cannot be opened: nothing is shown
    // An Ergebnis that tests false carries the input/output error, which also covers a file over
    // the size limit; the dialog service shows that error.
    if (!*gelesen) {
        m_kontext.dialoge().eaFehler(this, gelesen->fehler());
        return;
    }
    std::string text = std::move(gelesen->wert());
    std::vector<std::size_t> zeilenAnfaenge;
    // The bytes are moved in, cleaned in the same buffer and then moved on to the display, so the
    // file's contents are held only once.
    bool mitTabulator = true;
    Auswertungsreiniger::reinigenAnOrt(text, &zeilenAnfaenge, &mitTabulator);
    m_memo->setWindows1252(std::move(text), std::move(zeilenAnfaenge), mitTabulator);
}

} // namespace quasaron::ui
