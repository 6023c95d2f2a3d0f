/*
 * Fills the main window's form registry, binding each name from Formnamen.h to a factory that
 * builds that form class from the window context. A form name can then be turned into a new window
 * without knowing its class. The bindings are made once, through one template helper per form
 * class.
 */
#include "app/Formulare.h"

#include "app/Formnamen.h"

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

// One instantiation per form class. The lambda captures nothing, so each registered factory is
// just a constructor call on a Formkontext.
template <typename Form> void Registrieren(TsysMainForm& haupt, const char* name) {
    // Each call of the factory makes a new Form on the heap and hands back the raw pointer. This
    // file keeps no reference to it, so ownership lies with whoever calls the factory.
    haupt.formRegistrieren(QString::fromLatin1(name),
                           [](Formkontext& k) -> QWidget* { return new Form(k); });
}

} // namespace

// Binds all 28 names of Formnamen.h, each once. A name left out here has no factory, so no window
// can be built for it.
void FormulareRegistrieren(TsysMainForm& haupt) {
    // The template argument and the name are passed separately, so a wrong pairing still compiles.
    // Only the matching in each line ties a name to its class.
    Registrieren<TdatSpieldatenForm>(haupt, formname::kSpieldaten);
    Registrieren<TaktZugDateiPruefenForm>(haupt, formname::kZugdateiPruefen);
    Registrieren<TdatKontakteForm>(haupt, formname::kKontakte);
    Registrieren<TdatSonstigeDatenAeForm>(haupt, formname::kSonstigeDaten);
    Registrieren<TdatRohLagerAeForm>(haupt, formname::kRohstofflager);
    Registrieren<TdatKonstDatAeForm>(haupt, formname::kKonstruktionen);
    Registrieren<TdatSonstigeObjekteAeForm>(haupt, formname::kSonstigeObjekte);
    Registrieren<TdatTerrorZellenAeForm>(haupt, formname::kTerrorzellen);
    Registrieren<TdatWRMinenAeForm>(haupt, formname::kWeltraumminen);
    Registrieren<TdatSonnenDatenAeForm>(haupt, formname::kSonnendaten);
    Registrieren<TdatEWSTAeForm>(haupt, formname::kSprungtore);
    Registrieren<TdatHWDatenAeForm>(haupt, formname::kHeimatwelten);
    Registrieren<TdatPLDatAeForm>(haupt, formname::kPlanetendaten);
    Registrieren<TdatPunkteAeForm>(haupt, formname::kPunkte);
    Registrieren<TdatSpioStatusAeForm>(haupt, formname::kSpionageabwehr);
    Registrieren<TdatWeltRaumSchrottAeForm>(haupt, formname::kWeltraumschrott);
    Registrieren<TdatEnergieFelderAeForm>(haupt, formname::kEnergiefelder);
    Registrieren<TdatTransmitterAeForm>(haupt, formname::kTransmitter);
    Registrieren<TdatStatiwerteAeForm>(haupt, formname::kStatiwerte);
    Registrieren<TdatHSTAeForm>(haupt, formname::kHandelsstationen);
    Registrieren<TdatTrupenBezAeForm>(haupt, formname::kTruppentypen);
    Registrieren<TdatArtefakteAeForm>(haupt, formname::kArtefakte);
    Registrieren<TdatGalaxieDatenForm>(haupt, formname::kGalaxiedaten);
    Registrieren<TaktVersionErstellenForm>(haupt, formname::kVersionErstellen);
    Registrieren<TaktVersionAuswaehlenForm>(haupt, formname::kVersionAuswaehlen);
    Registrieren<TaktVersionLoeschenForm>(haupt, formname::kVersionLoeschen);
    Registrieren<TaktAuswertungenAnsehenForm>(haupt, formname::kAuswertungAnsehen);
    Registrieren<TaktAuswertungEinlesenForm>(haupt, formname::kAuswertungEinlesen);
}

} // namespace quasaron::ui
