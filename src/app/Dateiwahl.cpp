/*
 * Remembers, for each window kind, the folder of the last file picked in the open dialog. waehlen
 * asks the dialog service to start in letzterOrdner. It then stores the chosen file's folder in an
 * INI file in the settings directory, under "Ordner/" plus the kind.
 */
#include "app/Dateiwahl.h"

#include "app/Codec.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace quasaron::ui {

Dateiwahl::Dateiwahl(Formkontext& kontext, const char* art)
    : m_kontext(kontext), m_art(QString::fromLatin1(art)) {}

QString Dateiwahl::pfad() const {
    // The file name is appended without a separator of its own, so EinstellungsVerzeichnis must
    // already end in one.
    return PfadText(m_kontext.zustand().EinstellungsVerzeichnis) + QString::fromLatin1(kDateiname);
}

QString Dateiwahl::letzterOrdner() const {
    const QSettings einstellungen(pfad(), QSettings::IniFormat);
    const QString ordner = einstellungen.value(QStringLiteral("Ordner/") + m_art).toString();
    // A folder removed since then: the dialog chooses its own.
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : QString();
}

std::optional<QString> Dateiwahl::waehlen(QWidget* eltern) {
    const auto datei = m_kontext.dialoge().dateiOeffnen(eltern, letzterOrdner());
    // On cancel nothing is stored, and the empty optional is passed on.
    if (!datei) return datei;
    const QString ordner = QDir::toNativeSeparators(QFileInfo(*datei).absolutePath());
    if (!ordner.isEmpty()) {
        QSettings einstellungen(pfad(), QSettings::IniFormat);
        einstellungen.setValue(QStringLiteral("Ordner/") + m_art, ordner);
    }
    return datei;
}

} // namespace quasaron::ui
