/*
 * Sets the German default locale and installs Qt's own German translation from Qt's translations
 * folder; returns false when that file cannot be loaded or installed.
 */
#include "app/Uebersetzung.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quasaron::ui {

bool DeutschLaden(QCoreApplication& app) {
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    auto* uebersetzer = new QTranslator(&app);
    if (!uebersetzer->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // The translator is parented to app, so it is deleted here to avoid keeping an unused one
        // alive until the application ends.
        delete uebersetzer;
        return false;
    }
    return QCoreApplication::installTranslator(uebersetzer);
}

} // namespace quasaron::ui
