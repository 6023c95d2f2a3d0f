#include "app/Formulare.h"

#include "app/TdatSpieldatenForm.h"
#include "app/TsysMainForm.h"
#include "checker/TaktZugDateiPruefenForm.h"
#include "editors/player/TdatHSTAeForm.h"
#include "editors/player/TdatHWDatenAeForm.h"
#include "editors/player/TdatKontakteForm.h"
#include "editors/player/TdatPunkteAeForm.h"
#include "editors/player/TdatRohLagerAeForm.h"
#include "editors/player/TdatSonstigeDatenAeForm.h"
#include "editors/player/TdatSpioStatusAeForm.h"
#include "editors/player/TdatStatiwerteAeForm.h"
#include "editors/player/TdatTrupenBezAeForm.h"
#include "editors/space/TdatArtefakteAeForm.h"
#include "editors/space/TdatEnergieFelderAeForm.h"
#include "editors/space/TdatEWSTAeForm.h"
#include "editors/space/TdatGalaxieDatenForm.h"
#include "editors/space/TdatKonstDatAeForm.h"
#include "editors/space/TdatSonnenDatenAeForm.h"
#include "editors/space/TdatSonstigeObjekteAeForm.h"
#include "editors/space/TdatTerrorZellenAeForm.h"
#include "editors/space/TdatPLDatAeForm.h"
#include "editors/space/TdatTransmitterAeForm.h"
#include "editors/space/TdatWeltRaumSchrottAeForm.h"
#include "editors/space/TdatWRMinenAeForm.h"
#include "evaluations/TaktAuswertungEinlesenForm.h"
#include "evaluations/TaktAuswertungenAnsehenForm.h"
#include "versions/TaktVersionAuswaehlenForm.h"
#include "versions/TaktVersionErstellenForm.h"
#include "versions/TaktVersionLoeschenForm.h"

namespace quasaron::ui {

namespace {

template <typename Form> void Registrieren(TsysMainForm& haupt, const char* name) {
    haupt.formRegistrieren(QString::fromLatin1(name),
                           [](TsysMainForm& h) -> QWidget* { return new Form(h); });
}

} // namespace

void FormulareRegistrieren(TsysMainForm& haupt) {
    Registrieren<TdatSpieldatenForm>(haupt, "TdatSpieldatenForm");
    Registrieren<TaktZugDateiPruefenForm>(haupt, "TaktZugDateiPruefenForm");
    Registrieren<TdatKontakteForm>(haupt, "TdatKontakteForm");
    Registrieren<TdatSonstigeDatenAeForm>(haupt, "TdatSonstigeDatenAeForm");
    Registrieren<TdatRohLagerAeForm>(haupt, "TdatRohLagerAeForm");
    Registrieren<TdatKonstDatAeForm>(haupt, "TdatKonstDatAeForm");
    Registrieren<TdatSonstigeObjekteAeForm>(haupt, "TdatSonstigeObjekteAeForm");
    Registrieren<TdatTerrorZellenAeForm>(haupt, "TdatTerrorZellenAeForm");
    Registrieren<TdatWRMinenAeForm>(haupt, "TdatWRMinenAeForm");
    Registrieren<TdatSonnenDatenAeForm>(haupt, "TdatSonnenDatenAeForm");
    Registrieren<TdatEWSTAeForm>(haupt, "TdatEWSTAeForm");
    Registrieren<TdatHWDatenAeForm>(haupt, "TdatHWDatenAeForm");
    Registrieren<TdatPLDatAeForm>(haupt, "TdatPLDatAeForm");
    Registrieren<TdatPunkteAeForm>(haupt, "TdatPunkteAeForm");
    Registrieren<TdatSpioStatusAeForm>(haupt, "TdatSpioStatusAeForm");
    Registrieren<TdatWeltRaumSchrottAeForm>(haupt, "TdatWeltRaumSchrottAeForm");
    Registrieren<TdatEnergieFelderAeForm>(haupt, "TdatEnergieFelderAeForm");
    Registrieren<TdatTransmitterAeForm>(haupt, "TdatTransmitterAeForm");
    Registrieren<TdatStatiwerteAeForm>(haupt, "TdatStatiwerteAeForm");
    Registrieren<TdatHSTAeForm>(haupt, "TdatHSTAeForm");
    Registrieren<TdatTrupenBezAeForm>(haupt, "TdatTrupenBezAeForm");
    Registrieren<TdatArtefakteAeForm>(haupt, "TdatArtefakteAeForm");
    Registrieren<TdatGalaxieDatenForm>(haupt, "TdatGalaxieDatenForm");
    Registrieren<TaktVersionErstellenForm>(haupt, "TaktVersionErstellenForm");
    Registrieren<TaktVersionAuswaehlenForm>(haupt, "TaktVersionAuswaehlenForm");
    Registrieren<TaktVersionLoeschenForm>(haupt, "TaktVersionLoeschenForm");
    Registrieren<TaktAuswertungenAnsehenForm>(haupt, "TaktAuswertungenAnsehenForm");
    Registrieren<TaktAuswertungEinlesenForm>(haupt, "TaktAuswertungEinlesenForm");
}

} // namespace quasaron::ui
