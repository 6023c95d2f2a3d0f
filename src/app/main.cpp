/*
 * Starts the Qt application: sets name, version, desktop file and icon, loads Qt's German texts,
 * creates the main window with the Qt dialog service, registers the forms, shows the window
 * maximized, starts it and runs the event loop.
 */
#include "app/Formulare.h"
#include "app/TsysMainForm.h"
#include "app/Uebersetzung.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The name decides the user's data folder, which the command-line check also finds.
    QCoreApplication::setApplicationName(QString::fromLatin1(quasaron::Programmzustand::kProgrammName));
    QCoreApplication::setApplicationVersion(
        QString::fromStdString(quasaron::Programmzustand::programmVersion()));
    QGuiApplication::setDesktopFileName(QStringLiteral("quasaron"));
    QApplication::setWindowIcon(quasaron::ui::Programmsymbol());
    // The result is ignored; without Qt's German translation the program still runs, with Qt's own
    // texts untranslated.
    quasaron::ui::DeutschLaden(app);
    quasaron::ui::QtDialogDienst dialoge;
    quasaron::ui::TsysMainForm haupt(QCoreApplication::applicationFilePath(), dialoge);
    quasaron::ui::FormulareRegistrieren(haupt);
    haupt.showMaximized();
    haupt.start();
    return app.exec();
}
