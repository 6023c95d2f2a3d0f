/*
 * Drives the check window. A file chosen with the button, or typed and confirmed with Enter, is
 * checked only once a version is current and any half-rewritten turn file has been put back from
 * the journal. DateiPruefen runs the whole check on the named path with the current settings and
 * game data, and streams each finding into the read-only memo in blocks, so long reports appear
 * while the run goes on. An input or output failure of the run is shown in a dialog after the
 * findings made before it.
 */
#include "checker/TaktZugDateiPruefenForm.h"

#include "app/Codec.h"
#include "app/Dateiwahl.h"
#include "app/Formnamen.h"
#include "app/FormSchliessen.h"
#include "app/Formzeilen.h"
#include "app/Suchleiste.h"
#include "app/Textzoom.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "checker/Zugdateipruefung.h"
#include "checker/Zugjournal.h"
#include "store/Datei.h"

#include <QFont>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace quasaron::ui {

namespace {

// Memo lines are appended in blocks of about this many bytes.
constexpr std::size_t kMemoBlock = std::size_t{1} << 18;

} // namespace

TaktZugDateiPruefenForm::TaktZugDateiPruefenForm(Formkontext& kontext, QWidget* eltern)
    : QWidget(eltern), m_kontext(kontext) {
    setWindowTitle(QStringLiteral("Zugdatei prüfen"));

    // Top and bottom group follow the width; the memo takes every change of size.
    const Dateizeile oben = DateizeileAufbauen(this, QStringLiteral("Befehlsdatei"));
    m_datei = oben.feld;
    m_auswahl = oben.knopf;

    m_memo = new QPlainTextEdit(this);
    m_memo->setReadOnly(true);
    // A caret for the keyboard and screen readers; the text stays read-only.
    m_memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QFont schrift(QStringLiteral("Courier"));
    schrift.setStyleHint(QFont::TypeWriter);
    schrift.setFixedPitch(true);
    schrift.setPixelSize(8);
    m_memo->setFont(schrift);
    m_memo->setAccessibleName(QStringLiteral("Prüfbericht"));

    m_abbruch = new QPushButton(QStringLiteral("&Abbruch"), this);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(oben.layout);
    layout->addWidget(m_memo, 1);
    m_suche = new Suchleiste(this, m_memo, Suchleiste::textfeldSuche(m_memo));
    layout->addWidget(m_suche);
    m_zoom = new Textzoom(this, m_memo);
    layout->addLayout(KnopfzeileAufbauen({m_abbruch}));

    connect(m_auswahl, &QPushButton::clicked, this, &TaktZugDateiPruefenForm::Button1Click);
    // Enter in the field checks the typed file, as choosing it with "..." does.
    connect(m_datei, &QLineEdit::returnPressed, this, &TaktZugDateiPruefenForm::EditReturnPressed);
    connect(m_abbruch, &QPushButton::clicked, this, &TaktZugDateiPruefenForm::AbbruchClick);
}

bool TaktZugDateiPruefenForm::VersionBereit() {
    if (m_kontext.zustand().versionBereit()) return true;
    // Whichever button the user presses, the check does not run.
    m_kontext.dialoge().meldung(this, QStringLiteral("Zugdatei prüfen"),
                              QStringLiteral("Prüfung nicht möglich. Wählen sie eine Version aus."),
                              DialogDienst::Knoepfe::OkAbbrechen, DialogDienst::Symbol::Warnung);
    return false;
}

void TaktZugDateiPruefenForm::Button1Click() {
    if (!VersionBereit()) return;
    // The journal is replayed before the file is chosen, so a turn file left half rewritten is
    // whole again before it is read.
    JournalZurueckspielen(m_kontext, this);
    const std::optional<QString> datei = Dateiwahl(m_kontext, formname::kZugdateiPruefen).waehlen(this);
    // Cancelling the file dialog leaves the field and the memo as they were.
    if (!datei) return;
    m_datei->setText(*datei);
    DateiPruefen();
}

void TaktZugDateiPruefenForm::EditReturnPressed() {
    if (m_datei->text().trimmed().isEmpty() || !VersionBereit()) return;
    JournalZurueckspielen(m_kontext, this);
    // A typed name may be mistyped: a file that cannot be opened is reported, not
    // checked as an empty turn file.
    BinaerDatei datei;
    // The file is only opened to test it and closed again at once; the check itself reads it by
    // path.
    if (!datei.oeffnen(PfadBytes(m_datei->text()), BinaerDatei::Art::NurLesen)) {
        m_kontext.dialoge().eaFehler(this, datei.fehler());
        return;
    }
    datei.schliessen();
    DateiPruefen();
}

void TaktZugDateiPruefenForm::DateiPruefen() {
    Programmzustand& z = m_kontext.zustand();
    // A field of spaces only checks nothing.
    if (m_datei->text().trimmed().isEmpty()) return;

    // The lines go to the memo in blocks as they are found, also when a failure stops the run.
    std::string block;
    const auto ausgeben = [&] {
        if (block.empty()) return;
        m_memo->appendPlainText(Text(block));
        block.clear();
    };
    // erste keeps a block from starting with a line break. appendPlainText starts each block on a
    // new line itself, so joining lines with '\n' inside a block and adding nothing between blocks
    // gives one line per finding.
    bool erste = true;
    const Laufergebnis ergebnis =
        ZugdateiPruefen(PfadBytes(m_datei->text()), z.EinstellungsVerzeichnis, z.daten(), z.AktVersion,
                        z.AktSpieldaten, [&](const Befund& b) {
                            if (!erste) block += '\n';
                            erste = false;
                            block += MemoZeile(b);
                            // A block goes out once it reaches 262144 bytes; the last, shorter
                            // block is flushed after the run.
                            if (block.size() >= kMemoBlock) {
                                ausgeben();
                                erste = true;
                            }
                        });
    ausgeben();
    // The findings made before a failure are already in the memo when the dialog opens.
    if (ergebnis.fehler) m_kontext.dialoge().eaFehler(this, *ergebnis.fehler);
}

void JournalZurueckspielen(Formkontext& kontext, QWidget* eltern) {
    const auto bericht = ZugjournalWiederherstellen(kontext.zustand().EinstellungsVerzeichnis);
    // Without a report nothing is shown.
    if (!bericht) return;
    kontext.dialoge().meldung(eltern, QStringLiteral("Zugdatei prüfen"),
                            QString::fromStdString(bericht->text()), DialogDienst::Knoepfe::Ok,
                            bericht->art == Journalbericht::Art::Wiederhergestellt
                                ? DialogDienst::Symbol::Information
                                : DialogDienst::Symbol::Warnung);
}

void TaktZugDateiPruefenForm::AbbruchClick() {
    FormSchliessen(this);
}

} // namespace quasaron::ui
