#include "app/DialogDienst.h"

#include "app/Codec.h"
#include "store/Ergebnis.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace quasaron::ui {

namespace {

// A message box centred on the window of its parent (the main window), or on the
// screen without one, and wholly on the screen. Qt's own placement guesses the frame
// (40 pixels of title bar) and so sits too high beside a maximised main window.
class Meldungsfenster : public QMessageBox {
public:
    using QMessageBox::QMessageBox;

protected:
    void showEvent(QShowEvent* ereignis) override {
        QMessageBox::showEvent(ereignis); // gives the box its size
        QWidget* haupt = parentWidget() ? parentWidget()->window() : nullptr;
        QScreen* bildschirm = haupt ? haupt->screen() : screen();
        const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
        QRect um = haupt && haupt->isVisible() ? haupt->frameGeometry() : frei;
        if (um.isEmpty()) return;
        // The box gets the decorations the main window has: title bar and border.
        const int oben = haupt ? haupt->geometry().top() - haupt->frameGeometry().top() : 0;
        const int rand = haupt ? haupt->geometry().left() - haupt->frameGeometry().left() : 0;
        const QSize aussen = size() + QSize(2 * rand, oben + rand);
        QPoint ecke = um.center() - QPoint(aussen.width() / 2, aussen.height() / 2);
        if (!frei.isEmpty()) {
            const QPoint groesste(frei.right() + 1 - aussen.width(), frei.bottom() + 1 - aussen.height());
            ecke.setX(std::clamp(ecke.x(), frei.left(), std::max(frei.left(), groesste.x())));
            ecke.setY(std::clamp(ecke.y(), frei.top(), std::max(frei.top(), groesste.y())));
        }
        // move() places the frame with the margins Qt knows of the box; before the box is
        // first shown it may know none, and the window manager adds them around the content.
        const QPoint bekannt = geometry().topLeft() - frameGeometry().topLeft();
        move(ecke + QPoint(rand, oben) - bekannt);
    }
};

} // namespace

DialogDienst::Symbol DialogDienst::symbolFuer(const QString& text, Knoepfe knoepfe) {
    return knoepfe == Knoepfe::OkAbbrechen && text.contains(QChar('?')) ? Symbol::Frage : Symbol::Information;
}

DialogDienst::Antwort DialogDienst::meldung(QWidget* eltern, const QString& titel, const QString& text,
                                            Knoepfe knoepfe) {
    return meldung(eltern, titel, text, knoepfe, symbolFuer(text, knoepfe));
}

QString DialogDienst::eaFehlerText(const EaFehler& fehler) {
    QString text = QString::fromUtf8(fehler.satzVorlage());
    if (!fehler.datei.empty()) text = text.arg(PfadText(fehler.datei));
    if (!fehler.text.empty())
        text += QStringLiteral("\r") +
                QString::fromUtf8(fehler.text.data(), static_cast<qsizetype>(fehler.text.size()));
    return text;
}

void DialogDienst::eaFehler(QWidget* eltern, const EaFehler& fehler) {
    meldung(eltern, QStringLiteral("Ein-/Ausgabefehler"), eaFehlerText(fehler), Knoepfe::Ok, Symbol::Warnung);
}

DialogDienst::Antwort QtDialogDienst::meldung(QWidget* eltern, const QString& titel, const QString& text,
                                              Knoepfe knoepfe, Symbol symbol) {
    QString anzeige = text;
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    const auto knopfwahl = knoepfe == Knoepfe::Ok ? QMessageBox::Ok : (QMessageBox::Ok | QMessageBox::Cancel);
    const QMessageBox::Icon icon = symbol == Symbol::Frage     ? QMessageBox::Question
                                   : symbol == Symbol::Warnung ? QMessageBox::Warning
                                                               : QMessageBox::Information;
    Meldungsfenster box(icon, titel, anzeige, knopfwahl, eltern);
    return box.exec() == QMessageBox::Ok ? Antwort::Ok : Antwort::Abbrechen;
}

int QtDialogDienst::frage(QWidget* eltern, const QString& titel, const QString& text, const QStringList& knoepfe,
                          int standard, int abbruch) {
    QString anzeige = text;
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    Meldungsfenster box(QMessageBox::Question, titel, anzeige, QMessageBox::NoButton, eltern);
    QList<QPushButton*> liste;
    for (int i = 0; i < knoepfe.size(); ++i)
        liste.append(box.addButton(knoepfe[i], i == abbruch ? QMessageBox::RejectRole : QMessageBox::AcceptRole));
    if (standard >= 0 && standard < liste.size()) box.setDefaultButton(liste[standard]);
    if (abbruch >= 0 && abbruch < liste.size()) box.setEscapeButton(liste[abbruch]);
    box.exec();
    const int gedrueckt = static_cast<int>(liste.indexOf(static_cast<QPushButton*>(box.clickedButton())));
    return gedrueckt >= 0 ? gedrueckt : abbruch;
}

std::optional<QString> QtDialogDienst::dateiOeffnen(QWidget* eltern, const QString& start) {
    const QString datei = QFileDialog::getOpenFileName(eltern, QString(), start);
    if (datei.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(datei);
}

std::optional<QString> QtDialogDienst::verzeichnisWaehlen(QWidget* eltern, const QString& start) {
    // The chooser lists folders only; its own button makes a new one.
    const QString verzeichnis = QFileDialog::getExistingDirectory(
        eltern, QString::fromUtf8("Verzeichnis wählen"), start, QFileDialog::ShowDirsOnly);
    if (verzeichnis.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(verzeichnis);
}

} // namespace quasaron::ui
