#include "app/Formulare.h"
#include "app/TsysMainForm.h"
#include "app/Uebersetzung.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    quasaron::ui::DeutschLaden(app);
    quasaron::ui::QtDialogDienst dialoge;
    quasaron::ui::TsysMainForm haupt(QCoreApplication::applicationFilePath(), dialoge);
    quasaron::ui::FormulareRegistrieren(haupt);
    haupt.showMaximized();
    haupt.start();
    return app.exec();
}
