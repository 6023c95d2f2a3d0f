#include "app/DialogDienst.h"

#include "app/Codec.h"
#include "store/Ergebnis.h"

#include <QFileDialog>
#include <QMessageBox>

namespace quasaron::ui {

void DialogDienst::eaFehler(QWidget* eltern, const EaFehler& fehler) {
    QString text = QString::fromUtf8(fehler.text.data(), static_cast<qsizetype>(fehler.text.size()));
    if (!fehler.datei.empty()) text += QStringLiteral("\r") + PfadText(fehler.datei);
    meldung(eltern, QStringLiteral("Ein-/Ausgabefehler"), text, Knoepfe::Ok);
}

DialogDienst::Antwort QtDialogDienst::meldung(QWidget* eltern, const QString& titel, const QString& text,
                                              Knoepfe knoepfe) {
    QString anzeige = text;
    anzeige.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QChar('\r'), QChar('\n'));
    const auto knopfwahl =
        knoepfe == Knoepfe::Ok ? QMessageBox::Ok : (QMessageBox::Ok | QMessageBox::Cancel);
    QMessageBox box(QMessageBox::NoIcon, titel, anzeige, knopfwahl, eltern);
    return box.exec() == QMessageBox::Ok ? Antwort::Ok : Antwort::Abbrechen;
}

std::optional<QString> QtDialogDienst::dateiOeffnen(QWidget* eltern) {
    const QString datei = QFileDialog::getOpenFileName(eltern);
    if (datei.isEmpty()) return std::nullopt;
    return QDir::toNativeSeparators(datei);
}

} // namespace quasaron::ui
