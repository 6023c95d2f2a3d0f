#include "checker/Parameterart.h"

#include "checker/Befehlszeile.h"

namespace quasaron {

namespace {

bool InBereich(int wert, std::int64_t von, std::int64_t bis) { return wert >= von && wert <= bis; }

bool Zulaessig(int w, Parameterart art, const TSpieldaten& s) {
    using P = Parameterart;
    switch (art) {
    case P::Projekt: return InBereich(w, 1, kProjekte);
    case P::Galaxie: return InBereich(w, 1, s.Galaxieanzahl);
    case P::Sonne: return InBereich(w, 1, s.Sonnenanzahl);
    case P::Planet: return InBereich(w, 1, s.Planetenanzahl);
    case P::NeueAtmo: return InBereich(w, 1, 15);
    case P::Raumer: return InBereich(w, 1, s.Flottenanzahl);
    case P::Torpedo: return InBereich(w, 1, 100);
    case P::XYmax: return InBereich(w, 1, 250);
    case P::GXYmax: return InBereich(w, 1, 100);
    case P::Artefakt: return InBereich(w, 1, kArtefakte);
    case P::Spieler: return InBereich(w, 1, s.Spieleranzahl);
    case P::Haendler: return InBereich(w, 1, kHaendler);
    case P::Rohstoff: return InBereich(w, 1, 25);
    case P::Produktion: return InBereich(w, 0, 23);
    case P::KonstNr: return InBereich(w, 1, s.Konstruktionsanzahl);
    case P::Prozent: return InBereich(w, 0, 100);
    case P::Prozent150: return InBereich(w, -1, 150);
    case P::Satellit: return InBereich(w, 1, s.Satellitenanzahl);
    case P::Kontor: return InBereich(w, 1, kKontore);
    case P::Schirmsys: return InBereich(w, 1, 6);
    case P::Abteilung: return InBereich(w, 1, 3);
    case P::Abteilung4: return InBereich(w, 1, 4);
    case P::Ziel: return InBereich(w, 1, 5);
    case P::Aktion: return InBereich(w, 1, 4);
    case P::Takt: return InBereich(w, 1, 15);
    case P::VonWo: return InBereich(w, 1, 2);
    case P::Menge350: return InBereich(w, 300, 450);
    case P::Menge500: return InBereich(w, 100, 500);
    case P::SMTArt: return w == 12 || w == 18 || w == 19;
    case P::Menge: return w >= 1;
    case P::Menge0: return w >= 0;
    case P::Status: return InBereich(w, 1, 2);
    case P::Status2: return InBereich(w, 0, 1);
    case P::TrupTyp: return InBereich(w, 1, 5);
    case P::Aktie: return InBereich(w, 1, 55);
    case P::AGMenge: return InBereich(w, 1, 200000);
    case P::Name1:
    case P::Name20:
    case P::Name120:
    case P::Konstruktion:
        break;
    }
    return true;
}

} // namespace

bool FeldFehlerhaft(std::string_view feld, Parameterart art, const Pruefkontext& kontext, int& wert) {
    const Zahlwert z = NumerischerWert(feld);
    wert = z.wert;
    switch (art) {
    case Parameterart::Name1: return feld.size() > 1;
    case Parameterart::Name20: return feld.size() > 20;
    case Parameterart::Name120: return feld.size() > 120;
    case Parameterart::Konstruktion: return !(kontext.istKonstruktion && kontext.istKonstruktion(feld));
    default: return !z.gueltig || !Zulaessig(z.wert, art, kontext.spieldaten);
    }
}

bool PruefeParameter(int k, std::string_view zeile, Parameterart art, const Pruefkontext& kontext, int& wert) {
    return FeldFehlerhaft(ParameterFeld(zeile, k), art, kontext, wert);
}

} // namespace quasaron
