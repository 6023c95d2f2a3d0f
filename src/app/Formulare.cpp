#include "app/Formulare.h"

#include "app/TsysMainForm.h"
#include "checker/TaktZugDateiPruefenForm.h"
#include "store/TdatSpieldatenForm.h"

namespace quasaron::ui {

namespace {

template <typename Form>
void Registrieren(TsysMainForm& haupt, const char* name) {
    haupt.formRegistrieren(QString::fromLatin1(name), [](TsysMainForm& h) -> QWidget* { return new Form(h); });
}

} // namespace

void FormulareRegistrieren(TsysMainForm& haupt) {
    Registrieren<TdatSpieldatenForm>(haupt, "TdatSpieldatenForm");
    Registrieren<TaktZugDateiPruefenForm>(haupt, "TaktZugDateiPruefenForm");
}

} // namespace quasaron::ui
