#include "editors/player/TdatKontakteForm.h"

#include "app/TsysMainForm.h"
#include "editors/player/TKontakteSatz.h"

namespace quasaron::ui {

namespace {

enum { kAdresse, kKommunikation };

std::vector<Feldbindung> Tabelle() {
    using S = TKontakteSatz;
    return {
        Textfeld("Vorname", 0, offsetof(S, Vorname), 100, kAdresse, 0),
        Textfeld("Nachname", 0, offsetof(S, Nachname), 100, kAdresse, 1),
        Textfeld("Strasse", 0, offsetof(S, Strasse), 100, kAdresse, 2),
        Textfeld("Nr.", 0, offsetof(S, Nr), 100, kAdresse, 3),
        Textfeld("PLZ", 0, offsetof(S, PLZ), 100, kAdresse, 0),
        Textfeld("Ort", 0, offsetof(S, Ort), 100, kAdresse, 1),
        Textfeld("Telefon", 0, offsetof(S, Telefon), 100, kKommunikation, 0),
        Textfeld("Handy", 0, offsetof(S, Handy), 100, kKommunikation, 0),
        Textfeld("eMail (1)", 0, offsetof(S, EMail1), 100, kKommunikation, 0),
        Textfeld("eMail (2)", 0, offsetof(S, EMail2), 100, kKommunikation, 0),
        Textfeld("Homepage", 0, offsetof(S, Homepage), 100, kKommunikation, 0),
    };
}

} // namespace

TdatKontakteForm::TdatKontakteForm(TsysMainForm& haupt, QWidget* eltern)
    : Satzeditor(haupt, eltern, QStringLiteral("Kontakte"),
                 {{Datei::KONTAKTE, sizeof(TKontakteSatz), /*ganzerSatz=*/true}}) {
    schluesselHinzufuegen("Spielernr.", [](const TSpieldaten& s) { return s.Spieleranzahl.get(); });
    felderAufbauen({{nullptr, ""}, {nullptr, ""}}, Tabelle());
    knoepfeAufbauen(nullptr, "&Speichern", "&Abbruch");
}

} // namespace quasaron::ui
