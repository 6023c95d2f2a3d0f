#include "app/Dateiwahl.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace quasaron::ui {

Dateiwahl::Dateiwahl(TsysMainForm& haupt, const char* art)
    : m_haupt(haupt), m_art(QString::fromLatin1(art)) {}

QString Dateiwahl::pfad() const {
    return PfadText(m_haupt.zustand().EinstellungsVerzeichnis) + QString::fromLatin1(kDateiname);
}

QString Dateiwahl::letzterOrdner() const {
    const QSettings einstellungen(pfad(), QSettings::IniFormat);
    const QString ordner = einstellungen.value(QStringLiteral("Ordner/") + m_art).toString();
    // A folder removed since then: the dialog chooses its own.
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : QString();
}

std::optional<QString> Dateiwahl::waehlen(QWidget* eltern) {
    const auto datei = m_haupt.dialoge().dateiOeffnen(eltern, letzterOrdner());
    if (!datei) return datei;
    const QString ordner = QDir::toNativeSeparators(QFileInfo(*datei).absolutePath());
    if (!ordner.isEmpty()) {
        QSettings einstellungen(pfad(), QSettings::IniFormat);
        einstellungen.setValue(QStringLiteral("Ordner/") + m_art, ordner);
    }
    return datei;
}

} // namespace quasaron::ui
