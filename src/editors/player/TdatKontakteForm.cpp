#include "editors/player/TdatKontakteForm.h"

#include "app/TsysMainForm.h"
#include "store/TKontakteSatz.h"

namespace quasaron::ui {

namespace {

enum { kAdresse, kKommunikation };

std::vector<Feldbindung> Tabelle() {
    using S = TKontakteSatz;
    return {
        Feld("Vorname", 0, QUASARON_FELD(S, Vorname), {.gruppe = kAdresse}),
        Feld("Nachname", 0, QUASARON_FELD(S, Nachname), {.gruppe = kAdresse, .spalte = 1}),
        Feld("Strasse", 0, QUASARON_FELD(S, Strasse), {.gruppe = kAdresse, .spalte = 2}),
        Feld("Nr.", 0, QUASARON_FELD(S, Nr), {.gruppe = kAdresse, .spalte = 3}),
        Feld("PLZ", 0, QUASARON_FELD(S, PLZ), {.gruppe = kAdresse}),
        Feld("Ort", 0, QUASARON_FELD(S, Ort), {.gruppe = kAdresse, .spalte = 1}),
        Feld("Telefon", 0, QUASARON_FELD(S, Telefon), {.gruppe = kKommunikation}),
        Feld("Handy", 0, QUASARON_FELD(S, Handy), {.gruppe = kKommunikation}),
        Feld("eMail (1)", 0, QUASARON_FELD(S, EMail1), {.gruppe = kKommunikation}),
        Feld("eMail (2)", 0, QUASARON_FELD(S, EMail2), {.gruppe = kKommunikation}),
        Feld("Homepage", 0, QUASARON_FELD(S, Homepage), {.gruppe = kKommunikation}),
    };
}

} // namespace

TdatKontakteForm::TdatKontakteForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Kontakte"),
                 {Satzdatei::von<Datei::KONTAKTE>(Vorlesen::Nichts)}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}, {nullptr, ""}}, Tabelle());
    knoepfeAufbauen(nullptr, "&Speichern", "&Abbruch");
}

} // namespace quasaron::ui
