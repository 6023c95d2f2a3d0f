/*
 * Builds the contacts editor on a single KONTAKTE.REC buffer keyed by player. The names, street,
 * house number, postcode and town are spread across columns of the address group, and the phone,
 * mobile, two mail and homepage fields go into the second group.
 */
#include "editors/player/TdatKontakteForm.h"

#include "records/Spielerbeschreibungen.h"

namespace quasaron::ui {

namespace {
enum { kAdresse, kKommunikation };
} // namespace

TdatKontakteForm::TdatKontakteForm(Formkontext& kontext, QWidget* eltern)
    : Satzeditor(kontext, eltern, QStringLiteral("Kontakte")) {
    const KontakteBeschreibung& d = KontakteDatei();
    puffer(d, 0, Vorlesen::Nichts);
    schluessel(d.schluessel()[0]);
    // Two groups, addressed through kAdresse and kKommunikation, so those enum values must stay 0
    // and 1.
    gruppen({{nullptr, ""}, {nullptr, ""}});
    feld(d.vorname, {.gruppe = kAdresse});
    feld(d.nachname, {.gruppe = kAdresse, .spalte = 1});
    feld(d.strasse, {.gruppe = kAdresse, .spalte = 2});
    feld(d.nr, {.gruppe = kAdresse, .spalte = 3});
    feld(d.plz, {.gruppe = kAdresse});
    feld(d.ort, {.gruppe = kAdresse, .spalte = 1});
    feld(d.telefon, {.gruppe = kKommunikation});
    feld(d.handy, {.gruppe = kKommunikation});
    feld(d.email1, {.gruppe = kKommunikation});
    feld(d.email2, {.gruppe = kKommunikation});
    feld(d.homepage, {.gruppe = kKommunikation});
    aufbauEnde();
    // Unlike the other player editors here, it passes nullptr for the first button and never calls
    // aktuellenSpielerEintragen.
    knoepfeAufbauen(nullptr, "&Speichern", "&Abbruch");
}

} // namespace quasaron::ui
