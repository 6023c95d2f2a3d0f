/*
 * Builds the tree of the main window's menus once and hands it out by reference. Each entry opens
 * a named form, is disabled, is a separator, or holds a submenu. Berichte reuses the data tree
 * with every action stripped. Each top-level flag is set on exactly the menus that
 * Formkontext::datenMenuesAktivieren names.
 */
#include "app/Menuebaum.h"

#include "app/Formnamen.h"

#include <string_view>

namespace quasaron::ui {

namespace {

// An entry that opens the given form. A null form gives an enabled entry that opens nothing, which
// Aufbauen uses for Programmende.
Menueeintrag Form(const char* text, const char* form) { return {text, form, false, {}}; }
// A disabled leaf without a form, for entries that have no window.
Menueeintrag Aus(const char* text) { return {text, nullptr, true, {}}; }
// A separator is only an entry whose text is "-". OhneAktion relies on that text to leave
// separators untouched.
Menueeintrag Sep() { return {"-", nullptr, false, {}}; }
// A submenu has no form of its own; its children carry the actions.
Menueeintrag Unter(const char* text, std::vector<Menueeintrag> unter) { return {text, nullptr, false, std::move(unter)}; }

// Called twice, for Daten and for Berichte, so each menu gets its own copy of the tree. A doubled
// ampersand, as in "Rohstofflager && Preise", is how a Qt menu text shows one literal ampersand
// instead of marking a mnemonic.
std::vector<Menueeintrag> Datenbaum() {
    return {
        Form("Spieldaten", formname::kSpieldaten),
        Unter("Spielerdaten", {Form("Kontakte", formname::kKontakte), Sep(), Form("Punkte", formname::kPunkte),
                               Form("Sonstige Daten", formname::kSonstigeDaten),
                               Form("Rohstofflager", formname::kRohstofflager),
                               Form("Statiwerte", formname::kStatiwerte),
                               Form("Handelsstationen", formname::kHandelsstationen),
                               Form("Heimatwelten", formname::kHeimatwelten),
                               Form("Truppentypen", formname::kTruppentypen),
                               Form("Status Spionageabwehr", formname::kSpionageabwehr)}),
        Unter("Großraumsektoren", {Form("Galaxiedaten", formname::kGalaxiedaten),
                                   Form("Energiefelder", formname::kEnergiefelder)}),
        Unter("Sonnen", {Form("Sonnendaten", formname::kSonnendaten),
                         Form("Transmitterdaten", formname::kTransmitter),
                         Form("erweiterte Sprungtore", formname::kSprungtore)}),
        Unter("Planeten", {Form("Planetendaten", formname::kPlanetendaten)}),
        Unter("Sonstige Objekte", {Form("Objektdaten", formname::kSonstigeObjekte),
                                   Form("Artefakte", formname::kArtefakte),
                                   Form("Terrorzellen", formname::kTerrorzellen),
                                   Form("Weltraumschrott", formname::kWeltraumschrott),
                                   Form("Weltraumminen", formname::kWeltraumminen)}),
        Unter("Konstruktionen", {Form("Konstruktionsdaten", formname::kKonstruktionen)}),
        Unter("Flotten", {Aus("Flottendaten")}),
        Unter("Satelliten", {Aus("Satellitendaten")}),
        Unter("Forschung", {Aus("Projekttexte"), Aus("Forschungsdaten"), Aus("eigene Forschungspunkte")}),
        Unter("Aktien", {Aus("Aktien"), Aus("Aktienbesitz")}),
        Unter("Bündnis", {Aus("Bündnisdaten")}),
        Unter("I.G.B.", {Aus("Rohstofflager && Preise"), Aus("Kreditdaten"), Aus("I.G.B. Transporter")}),
        Unter("Freies Handelssystem", {Aus("Rohstofflager && Preise")}),
    };
}

// The reports repeat the data tree with every leaf disabled and without action.
std::vector<Menueeintrag> OhneAktion(std::vector<Menueeintrag> baum) {
    // Every entry loses its form. A leaf is then disabled unless it is a separator, and a submenu
    // stays enabled while its children are stripped recursively. Example: Spielerdaten stays
    // enabled, while Kontakte, Punkte and the rest below it become disabled, and the separator
    // between them stays as it was.
    for (auto& e : baum) {
        e.form = nullptr;
        if (e.unter.empty()) {
            // text is a const char*, so the comparison goes through string_view to compare
            // contents rather than pointers.
            if (std::string_view(e.text) != "-") e.deaktiviert = true;
        } else {
            e.unter = OhneAktion(std::move(e.unter));
        }
    }
    return baum;
}

std::vector<Hauptmenue> Aufbauen() {
    // It opens no form and is told apart from other entries only by endeEintrag.
    Menueeintrag ende = Form("Programmende", nullptr);
    ende.endeEintrag = true;

    // The Berichte menu is the stripped data tree plus a Statistik submenu of three disabled
    // entries that has no counterpart under Daten.
    auto berichte = OhneAktion(Datenbaum());
    berichte.push_back(Unter("Statistik", {Aus("Spielerbewertung"), Aus("Bündnisbewertung"), Aus("Punktevergleich")}));

    // Kalkulation is a top-level menu with no entries at all.
    return {
        {"Aktionen", false,
         {Form("Version erstellen", formname::kVersionErstellen), Form("Version auswählen", formname::kVersionAuswaehlen),
          Form("Version löschen", formname::kVersionLoeschen), Sep(),
          Form("Auswertung anzeigen", formname::kAuswertungAnsehen),
          Form("Auswertung einlesen", formname::kAuswertungEinlesen), Sep(), Aus("Daten importieren"),
          Aus("Daten exportieren"), Aus("Worddokument erstellen"), Sep(),
          Form("Zugdatei prüfen", formname::kZugdateiPruefen), Sep(), ende}},
        {"Daten", true, Datenbaum()},
        {"Berichte", true, std::move(berichte)},
        {"Karte", true, {Aus("Grossraumsektoren"), Sep(), Aus("Galaxie auswählen"), Aus("Galaxie anzeigen")}},
        {"Kalkulation", true, {}},
        {"Berechnungen", true,
         {Aus("Berechnungsgrundlage"), Aus("Konstruktionsberechnung"), Sep(), Aus("Berechnungsgrundlage"),
          Aus("Kampf: Flotte gegen Flotte"), Aus("Kampf: Flotte gegen Satellit"), Aus("Kampf: Flotte gegen Planet"),
          Aus("Kampf: Flotte gegen Kontor"), Aus("Kampf: Flotte gegen Galaxieschirm"), Sep(),
          Aus("Berechnungsgrundlage"), Aus("Torpedo: Abwurf auf Sonnen"), Aus("Torpedo: Abwurf auf Planeten"),
          Aus("Torpedo: Abwurf auf Flotten"), Aus("Torpedo: Abwurf auf Satelliten"), Aus("Torpedo: Abwurf auf Kontor"),
          Sep(), Aus("Entfernung: Leerraum"), Aus("Entfernung: Galaxie")}},
        {"Einstellungen", false, {Aus("Optionen"), Sep(), Aus("Spielleitung"), Sep(), Aus("Info")}},
    };
}

} // namespace

// The local static is built by Aufbauen on the first call only, with initialisation that C++11
// makes thread-safe. It lives until the program ends, so callers may keep the reference.
const std::vector<Hauptmenue>& Menuebaum() {
    static const std::vector<Hauptmenue> baum = Aufbauen();
    return baum;
}

} // namespace quasaron::ui
