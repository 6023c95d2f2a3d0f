#include "checker/Pruefungslauf.h"

#include "checker/Befehlszeile.h"
#include "checker/Logikpruefung.h"
#include "store/Zahlen.h"

#include <algorithm>

namespace quasaron {

bool Laufergebnis::fehlerGefunden() const {
    return std::any_of(befunde.begin(), befunde.end(), [](const Befund& b) { return b.istFehler(); });
}

namespace {

class Lauf {
public:
    Lauf(const Laufeingaben& e, const Zurueckschreiben& z) : m_e(e), m_zurueck(z) {
        m_r.befunde.reserve(64); // the fixed lines of a run and a few findings
    }

    Laufergebnis ausfuehren() {
        melden(Befund::Art::Titel);
        melden(Befund::Art::Leerzeile);
        Syntaxtabelle tabelle;
        if (m_e.syntaxDef)
            tabelle = Syntaxtabelle(*m_e.syntaxDef);
        else
            melden(Befund::Art::SyntaxFehlt);

        std::vector<std::string> zeilen;
        if (m_e.zugdatei) {
            zeilen = ZeilenTeilen(*m_e.zugdatei);
            if (!textpruefungen(zeilen)) return std::move(m_r);
            melden(Befund::Art::UnbekanntKopf);
            for (std::string_view z : UnbekannteBefehle(zeilen, tabelle))
                melden(Befund::Art::UnbekanntZeile, z);
        }
        melden(Befund::Art::Leerzeile);

        Befunde logik = LogischePruefung(m_e.zugdatei ? &zeilen : nullptr, m_e.kontext);
        m_r.befunde.reserve(m_r.befunde.size() + logik.size() + 1);
        for (Befund& b : logik)
            m_r.befunde.push_back(std::move(b));
        melden(Befund::Art::Ende);
        return std::move(m_r);
    }

private:
    void melden(Befund::Art art, std::string_view zeile = {}, std::int64_t anzahl = 0) {
        Befund b;
        b.art = art;
        b.zeile = std::string(zeile);
        b.anzahl = anzahl;
        m_r.befunde.push_back(std::move(b));
    }

    // The turn file is rewritten after every pass; an empty file comes back as one empty line.
    bool zurueckkopieren(std::vector<std::string>& zeilen) {
        std::string inhalt = ZeilenVerbinden(zeilen);
        if (m_zurueck) {
            Ergebnis<void> e = m_zurueck(inhalt);
            if (!e) {
                m_r.fehler = e.fehler();
                return false;
            }
        }
        m_r.zugdatei = std::move(inhalt);
        if (zeilen.empty()) zeilen.emplace_back();
        return true;
    }

    bool textpruefungen(std::vector<std::string>& zeilen) {
        melden(Befund::Art::KleinKopf);
        melden(Befund::Art::KleinAnzahl, {}, Grossschreibung(zeilen));
        melden(Befund::Art::Leerzeile);
        if (!zurueckkopieren(zeilen)) return false;

        for (std::int64_t wiederholung = 1;; ++wiederholung) {
            melden(Befund::Art::LeerzeichenKopf, {}, wiederholung);
            const std::int64_t anzahl = LeerzeichenEntfernen(zeilen);
            melden(Befund::Art::LeerzeichenAnzahl, {}, anzahl);
            melden(Befund::Art::Leerzeile);
            if (!zurueckkopieren(zeilen)) return false;
            if (anzahl == 0) break;
        }

        melden(Befund::Art::MehrfachKopf);
        Mehrfachergebnis m = Mehrfachbefehle(zeilen, m_e.grenze);
        for (const std::string& z : m.markiert)
            melden(Befund::Art::MehrfachZeile, z);
        if (m.zuGross) {
            m_r.fehler =
                EaFehler{m_e.zugdateiPfad,
                         "Die Mehrfachbefehle ergeben eine zu große Zugdatei (mehr als " +
                             ZahlText(static_cast<std::int64_t>(m_e.grenze.zeilen)) + " Zeilen oder " +
                             ZahlText(static_cast<std::int64_t>(m_e.grenze.bytes >> 20)) +
                             " MB); sie wurden nicht ausgeschrieben.",
                         EaFehler::Vorgang::Schreiben};
            return false;
        }
        zeilen = std::move(m.zeilen);
        if (!zurueckkopieren(zeilen)) return false;
        melden(Befund::Art::Leerzeile);
        return true;
    }

    const Laufeingaben& m_e;
    const Zurueckschreiben& m_zurueck;
    Laufergebnis m_r;
};

} // namespace

Laufergebnis Pruefungslauf(const Laufeingaben& eingaben, const Zurueckschreiben& zurueckschreiben) {
    return Lauf(eingaben, zurueckschreiben).ausfuehren();
}

} // namespace quasaron
