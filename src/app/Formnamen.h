/*
 * Gives each window's form one fixed name string, shared by the menu tree, the registry and
 * windows that open one another. All three look a form up by this string, so a name must be the
 * same in every place that uses it. Every name here is registered once in Formulare.cpp.
 */
#pragma once
// The name of every window's form: the menu tree names the form an entry opens, the
// registry wires the name to the window, and windows open one another by it.

namespace quasaron::ui::formname {

// The names are plain ASCII, which the registry turns into QString with fromLatin1. The names from
// here down to kKonstruktionen all open from the Daten menu tree.
inline constexpr const char* kSpieldaten = "TdatSpieldatenForm";
// This is the one name whose window is registered from the checker directory. Its menu entry is in
// Aktionen, not in the data tree.
inline constexpr const char* kZugdateiPruefen = "TaktZugDateiPruefenForm";
inline constexpr const char* kKontakte = "TdatKontakteForm";
inline constexpr const char* kPunkte = "TdatPunkteAeForm";
inline constexpr const char* kSonstigeDaten = "TdatSonstigeDatenAeForm";
inline constexpr const char* kRohstofflager = "TdatRohLagerAeForm";
inline constexpr const char* kStatiwerte = "TdatStatiwerteAeForm";
inline constexpr const char* kHandelsstationen = "TdatHSTAeForm";
inline constexpr const char* kHeimatwelten = "TdatHWDatenAeForm";
inline constexpr const char* kTruppentypen = "TdatTrupenBezAeForm";
inline constexpr const char* kSpionageabwehr = "TdatSpioStatusAeForm";
inline constexpr const char* kGalaxiedaten = "TdatGalaxieDatenForm";
inline constexpr const char* kEnergiefelder = "TdatEnergieFelderAeForm";
inline constexpr const char* kSonnendaten = "TdatSonnenDatenAeForm";
inline constexpr const char* kTransmitter = "TdatTransmitterAeForm";
inline constexpr const char* kSprungtore = "TdatEWSTAeForm";
inline constexpr const char* kPlanetendaten = "TdatPLDatAeForm";
inline constexpr const char* kSonstigeObjekte = "TdatSonstigeObjekteAeForm";
inline constexpr const char* kArtefakte = "TdatArtefakteAeForm";
inline constexpr const char* kTerrorzellen = "TdatTerrorZellenAeForm";
inline constexpr const char* kWeltraumschrott = "TdatWeltRaumSchrottAeForm";
inline constexpr const char* kWeltraumminen = "TdatWRMinenAeForm";
inline constexpr const char* kKonstruktionen = "TdatKonstDatAeForm";
// The version and evaluation forms from here on open from the Aktionen menu.
inline constexpr const char* kVersionErstellen = "TaktVersionErstellenForm";
inline constexpr const char* kVersionAuswaehlen = "TaktVersionAuswaehlenForm";
inline constexpr const char* kVersionLoeschen = "TaktVersionLoeschenForm";
inline constexpr const char* kAuswertungAnsehen = "TaktAuswertungenAnsehenForm";
inline constexpr const char* kAuswertungEinlesen = "TaktAuswertungEinlesenForm";

} // namespace quasaron::ui::formname
