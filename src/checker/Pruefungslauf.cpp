/*
 * Runs the passes of one check in a fixed order: title, syntax table, the text passes, the unknown
 * codes, the logical check, and last the single write-back of the rewritten lines. Every finding
 * goes through one forwarding function that counts the fault findings and then hands the finding
 * on or keeps it. A stop in the repetition pass or a failed write-back ends the run early with
 * fehler set and no end finding.
 */
#include "checker/Pruefungslauf.h"

#include "checker/Befehlszeile.h"
#include "checker/Logikpruefung.h"
#include "store/Zahlen.h"

namespace quasaron {

namespace {

class Lauf {
public:
    // The forwarding lambda captures this, so the object must stay where it was built while it
    // runs. The members are references to the caller's arguments and are valid only during the
    // call.
    Lauf(const Laufeingaben& e, const Zurueckschreiben& z, const Befundziel& ziel)
        : m_e(e), m_zurueck(z), m_ziel(ziel) {
        // Every finding passes here: counted, then shown or collected.
        m_weiter = [this](const Befund& b) {
            if (b.istFehler()) ++m_r.fehlerbefunde;
            if (m_ziel)
                m_ziel(b);
            else
                m_r.befunde.push_back(b);
        };
    }

    Laufergebnis ausfuehren() {
        melden(Befund::Art::Titel);
        melden(Befund::Art::Leerzeile);
        // Without SYNTAX.DEF the default table is used, holding only the empty code, and the run
        // goes on.
        Syntaxtabelle tabelle;
        if (m_e.syntaxDef)
            tabelle = Syntaxtabelle(*m_e.syntaxDef);
        else
            melden(Befund::Art::SyntaxFehlt);

        std::vector<std::string> zeilen;
        if (m_e.zugdatei) {
            zeilen = ZeilenTeilen(*m_e.zugdatei);
            // A repetition result too large for the limits stops the run here, before anything is
            // written.
            if (!textpruefungen(zeilen)) return std::move(m_r);
            melden(Befund::Art::UnbekanntKopf);
            // The views point into zeilen; melden copies each one into its finding before zeilen
            // is changed again.
            for (std::string_view z : UnbekannteBefehle(zeilen, tabelle))
                melden(Befund::Art::UnbekanntZeile, z);
        }
        melden(Befund::Art::Leerzeile);

        // Runs also when there is no turn file, given nullptr instead of the lines.
        LogischePruefung(m_e.zugdatei ? &zeilen : nullptr, m_e.kontext, m_weiter);
        if (m_e.zugdatei && !ersetzen(zeilen)) return std::move(m_r);
        melden(Befund::Art::Ende);
        return std::move(m_r);
    }

private:
    void melden(Befund::Art art, std::string_view zeile = {}, std::int64_t anzahl = 0) {
        Befund b;
        b.art = art;
        b.zeile = std::string(zeile);
        b.anzahl = anzahl;
        m_weiter(b);
    }

    // What the next pass reads: the working copy as written, where no lines are one empty line.
    static void alsGeschrieben(std::vector<std::string>& zeilen) {
        if (zeilen.empty()) zeilen.emplace_back();
    }

    // The one replacement of the turn file, after every pass.
    bool ersetzen(std::vector<std::string>& zeilen) {
        std::string inhalt = ZeilenVerbinden(zeilen);
        // Swapping with an empty vector frees the memory, which clear alone would keep.
        std::vector<std::string>().swap(zeilen); // the lines are not needed beside the file
        if (m_zurueck) {
            Ergebnis<void> e = m_zurueck(inhalt);
            if (!e) {
                m_r.fehler = e.fehler();
                return false;
            }
        }
        // Without a write-back function the new content is still returned here.
        m_r.zugdatei = std::move(inhalt);
        return true;
    }

    bool textpruefungen(std::vector<std::string>& zeilen) {
        melden(Befund::Art::KleinKopf);
        melden(Befund::Art::KleinAnzahl, {}, Grossschreibung(zeilen));
        melden(Befund::Art::Leerzeile);
        alsGeschrieben(zeilen);

        // Repeats until a repetition removes nothing. For example "A   B" with three spaces
        // becomes "A  B", then "A B", then stays, so three headers are reported with the counts 1,
        // 1 and 0.
        for (std::int64_t wiederholung = 1;; ++wiederholung) {
            melden(Befund::Art::LeerzeichenKopf, {}, wiederholung);
            const std::int64_t anzahl = LeerzeichenEntfernen(zeilen);
            melden(Befund::Art::LeerzeichenAnzahl, {}, anzahl);
            melden(Befund::Art::Leerzeile);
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
        alsGeschrieben(zeilen);
        melden(Befund::Art::Leerzeile);
        return true;
    }

    const Laufeingaben& m_e;
    const Zurueckschreiben& m_zurueck;
    const Befundziel& m_ziel;
    Befundziel m_weiter;
    Laufergebnis m_r;
};

} // namespace

Laufergebnis Pruefungslauf(const Laufeingaben& eingaben, const Zurueckschreiben& zurueckschreiben,
                           const Befundziel& ziel) {
    return Lauf(eingaben, zurueckschreiben, ziel).ausfuehren();
}

} // namespace quasaron
