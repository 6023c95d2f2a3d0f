#include "versions/TaktVersionLoeschenForm.h"

#include "app/Codec.h"
#include "app/TsysMainForm.h"

#include <QListWidget>
#include <QPushButton>

namespace quasaron::ui {

TaktVersionLoeschenForm::TaktVersionLoeschenForm(TsysMainForm& haupt, QWidget* eltern)
    : Versionslistenform(haupt, eltern, QString::fromUtf8("Version löschen"), QString::fromUtf8("&Löschen")) {
    connect(aktionsKnopf(), &QPushButton::clicked, this, &TaktVersionLoeschenForm::LoeschenClick);
}

void TaktVersionLoeschenForm::LoeschenClick() {
    // Without a selected line nothing is skipped: the registry is rewritten unchanged.
    auto r = haupt().zustand().versionsregister().entfernen(gewaehlteZeile());
    if (!r) haupt().dialoge().eaFehler(this, r.fehler());
    FormCreate();
}

} // namespace quasaron::ui
