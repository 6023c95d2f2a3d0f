#include "app/Menuebaum.h"

#include <string_view>

namespace quasaron::ui {

namespace {

Menueeintrag Form(const char* text, const char* form) { return {text, form, false, {}}; }
Menueeintrag Aus(const char* text) { return {text, nullptr, true, {}}; }
Menueeintrag Sep() { return {"-", nullptr, false, {}}; }
Menueeintrag Unter(const char* text, std::vector<Menueeintrag> unter) { return {text, nullptr, false, std::move(unter)}; }

std::vector<Menueeintrag> Datenbaum() {
    return {
        Form("Spieldaten", "TdatSpieldatenForm"),
        Unter("Spielerdaten", {Form("Kontakte", "TdatKontakteForm"), Sep(), Form("Punkte", "TdatPunkteAeForm"),
                               Form("Sonstige Daten", "TdatSonstigeDatenAeForm"),
                               Form("Rohstofflager", "TdatRohLagerAeForm"),
                               Form("Statiwerte", "TdatStatiwerteAeForm"),
                               Form("Handelsstationen", "TdatHSTAeForm"),
                               Form("Heimatwelten", "TdatHWDatenAeForm"),
                               Form("Truppentypen", "TdatTrupenBezAeForm"),
                               Form("Status Spionageabwehr", "TdatSpioStatusAeForm")}),
        Unter("Großraumsektoren", {Form("Galaxiedaten", "TdatGalaxieDatenForm"),
                                   Form("Energiefelder", "TdatEnergieFelderAeForm")}),
        Unter("Sonnen", {Form("Sonnendaten", "TdatSonnenDatenAeForm"),
                         Form("Transmitterdaten", "TdatTransmitterAeForm"),
                         Form("erweiterte Sprungtore", "TdatEWSTAeForm")}),
        Unter("Planeten", {Form("Planetendaten", "TdatPLDatAeForm")}),
        Unter("Sonstige Objekte", {Form("Objektdaten", "TdatSonstigeObjekteAeForm"),
                                   Form("Artefakte", "TdatArtefakteAeForm"),
                                   Form("Terrorzellen", "TdatTerrorZellenAeForm"),
                                   Form("Weltraumschrott", "TdatWeltRaumSchrottAeForm"),
                                   Form("Weltraumminen", "TdatWRMinenAeForm")}),
        Unter("Konstruktionen", {Form("Konstruktionsdaten", "TdatKonstDatAeForm")}),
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
    for (auto& e : baum) {
        e.form = nullptr;
        if (e.unter.empty()) {
            if (std::string_view(e.text) != "-") e.deaktiviert = true;
        } else {
            e.unter = OhneAktion(std::move(e.unter));
        }
    }
    return baum;
}

std::vector<Hauptmenue> Aufbauen() {
    Menueeintrag ende = Form("Programmende", nullptr);
    ende.endeEintrag = true;

    auto berichte = OhneAktion(Datenbaum());
    berichte.push_back(Unter("Statistik", {Aus("Spielerbewertung"), Aus("Bündnisbewertung"), Aus("Punktevergleich")}));

    return {
        {"Aktionen", false,
         {Form("Version erstellen", "TaktVersionErstellenForm"), Form("Version auswählen", "TaktVersionAuswaehlenForm"),
          Form("Version löschen", "TaktVersionLoeschenForm"), Sep(),
          Form("Auswertung anzeigen", "TaktAuswertungenAnsehenForm"),
          Form("Auswertung einlesen", "TaktAuswertungEinlesenForm"), Sep(), Aus("Daten importieren"),
          Aus("Daten exportieren"), Aus("Worddokument erstellen"), Sep(),
          Form("Zugdatei prüfen", "TaktZugDateiPruefenForm"), Sep(), ende}},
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

const std::vector<Hauptmenue>& Menuebaum() {
    static const std::vector<Hauptmenue> baum = Aufbauen();
    return baum;
}

} // namespace quasaron::ui
