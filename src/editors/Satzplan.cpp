#include "editors/Satzplan.h"

#include "store/Datei.h"
#include "store/TMinenSatz.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace quasaron {

namespace {

class Schicht : public Satzquelle {
public:
    Schicht(Zugriffsschicht& daten, Datei d, Indexfunktion index)
        : m_daten(daten), m_datei(d), m_index(std::move(index)) {}
    Lesen lesen(const Schluesselwerte& k, std::uint8_t* puffer, std::size_t n) override {
        if (m_daten.zugriff(m_datei, kEinzelLesen, m_index(k), puffer, n)) return Lesen::Ok;
        return m_daten.letzterFehlerDateiende() ? Lesen::Dateiende : Lesen::Fehler;
    }
    bool schreiben(const Schluesselwerte& k, const std::uint8_t* puffer, std::size_t n) override {
        return m_daten.zugriff(m_datei, kEinzelSchreiben, m_index(k), const_cast<std::uint8_t*>(puffer), n);
    }
    EaFehler fehler() const override { return m_daten.letzterFehler(); }

private:
    Zugriffsschicht& m_daten;
    Datei m_datei;
    Indexfunktion m_index;
};

class Minen : public Satzquelle {
public:
    Minen(Zugriffsschicht& daten, int g, int x, int y, int spieler)
        : m_daten(daten), m_g(g), m_x(x), m_y(y), m_spieler(spieler) {}
    Lesen lesen(const Schluesselwerte& k, std::uint8_t* puffer, std::size_t n) override {
        if (n != sizeof(TMinenSatz)) return falsch();
        TMinenSatz satz{};
        if (!m_daten.mine(kEinzelLesen, wert(k, m_g), wert(k, m_x), wert(k, m_y), wert(k, m_spieler), 0,
                          satz))
            return Lesen::Fehler;
        std::memcpy(puffer, &satz, n);
        return Lesen::Ok;
    }
    bool schreiben(const Schluesselwerte& k, const std::uint8_t* puffer, std::size_t n) override {
        if (n != sizeof(TMinenSatz)) return falsch() == Lesen::Ok;
        TMinenSatz satz;
        std::memcpy(&satz, puffer, n);
        return m_daten.mine(kEinzelSchreiben, wert(k, m_g), wert(k, m_x), wert(k, m_y), wert(k, m_spieler),
                            satz.menge.get(), satz);
    }
    EaFehler fehler() const override { return m_eigener ? *m_eigener : m_daten.letzterFehler(); }

private:
    static std::int32_t wert(const Schluesselwerte& k, int i) {
        return i >= 0 && static_cast<std::size_t>(i) < k.size() ? k[static_cast<std::size_t>(i)] : 0;
    }
    Lesen falsch() {
        m_eigener = EaFehler{"WR_MINE", "Falsche Satzgröße"};
        return Lesen::Fehler;
    }
    Zugriffsschicht& m_daten;
    int m_g, m_x, m_y, m_spieler;
    std::optional<EaFehler> m_eigener;
};

class Direkt : public Satzquelle {
public:
    Direkt(std::function<std::string()> pfad, std::function<std::int64_t(const Schluesselwerte&)> nummer)
        : m_pfad(std::move(pfad)), m_nummer(std::move(nummer)) {}
    Lesen lesen(const Schluesselwerte& k, std::uint8_t* puffer, std::size_t n) override {
        return zugriff(k, n, [&](BinaerDatei& d, std::int64_t o) { return d.lesen(o, puffer, n); })
                   ? Lesen::Ok
                   : Lesen::Fehler;
    }
    bool schreiben(const Schluesselwerte& k, const std::uint8_t* puffer, std::size_t n) override {
        return zugriff(k, n, [&](BinaerDatei& d, std::int64_t o) { return d.schreiben(o, puffer, n); });
    }
    EaFehler fehler() const override { return m_fehler; }
    bool ladefehlerMelden() const override { return true; }

private:
    template <typename F> bool zugriff(const Schluesselwerte& k, std::size_t n, F f) {
        const std::string pfad = m_pfad();
        // Open an existing file only: the access layer's open would create it.
        if (!DateiExistiert(pfad)) {
            m_fehler = SystemFehler(pfad, ENOENT);
            return false;
        }
        BinaerDatei d;
        if (!d.oeffnen(pfad, BinaerDatei::Art::LesenSchreiben)) {
            m_fehler = d.fehler();
            return false;
        }
        const std::int64_t offset = m_nummer(k) * static_cast<std::int64_t>(n);
        if (!f(d, offset)) {
            m_fehler = d.fehler();
            d.schliessen();
            return false;
        }
        if (!d.schliessen()) {
            m_fehler = d.fehler();
            return false;
        }
        return true;
    }
    std::function<std::string()> m_pfad;
    std::function<std::int64_t(const Schluesselwerte&)> m_nummer;
    EaFehler m_fehler;
};

} // namespace

Index SchluesselAlsIndex(const Schluesselwerte& k) {
    Index i;
    if (k.size() > 0) i.a = k[0];
    if (k.size() > 1) i.b = k[1];
    if (k.size() > 2) i.c = k[2];
    return i;
}

std::shared_ptr<Satzquelle> Schichtquelle(Zugriffsschicht& daten, Datei d, Indexfunktion index) {
    return std::make_shared<Schicht>(daten, d, std::move(index));
}

std::shared_ptr<Satzquelle> Minenquelle(Zugriffsschicht& daten, int galaxie, int x, int y, int spieler) {
    return std::make_shared<Minen>(daten, galaxie, x, y, spieler);
}

std::shared_ptr<Satzquelle> Direktquelle(std::function<std::string()> pfad,
                                         std::function<std::int64_t(const Schluesselwerte&)> satznummer) {
    return std::make_shared<Direkt>(std::move(pfad), std::move(satznummer));
}

bool Schluesselstand::hat(std::uint32_t maske) const {
    for (int i = 0; i < 32; ++i)
        if ((maske >> i) & 1u && !inBereich(i)) return false;
    return true;
}

Zeilenwert ZeileLesen(const std::uint8_t* satz, const Feldbindung& b) {
    Zeilenwert w;
    switch (b.art) {
    case Feldart::Bit:
    case Feldart::Schalter:
        w.gesetzt = FeldBit(satz, b);
        break;
    case Feldart::Auswahl:
        w.position = FeldAuswahl(satz, b, INT32_MAX);
        break;
    case Feldart::Bitgruppe:
        w.position = FeldBitgruppe(satz, b);
        break;
    case Feldart::Gegenkasten:
    case Feldart::Ohne:
        break;
    default:
        w.text = FeldText(satz, b);
        break;
    }
    return w;
}

void ZeileSchreiben(std::uint8_t* satz, const Feldbindung& b, const Zeilenwert& w) {
    switch (b.art) {
    case Feldart::Bit:
    case Feldart::Schalter:
        FeldBitSetzen(satz, b, w.gesetzt);
        break;
    case Feldart::Auswahl:
        FeldAuswahlSetzen(satz, b, w.position);
        break;
    case Feldart::Bitgruppe:
        FeldBitgruppeSetzen(satz, b, w.position);
        break;
    case Feldart::Gegenkasten:
    case Feldart::Ohne:
        break;
    default:
        FeldTextSetzen(satz, b, w.text);
        break;
    }
}

int Satzplan::schluesselHinzufuegen(Schluesseldef d) {
    m_schluessel.push_back(std::move(d));
    return static_cast<int>(m_schluessel.size()) - 1;
}

int Satzplan::satzHinzufuegen(Satzdef d) {
    m_puffer.emplace_back(d.groesse, std::uint8_t{0});
    m_geladen.push_back(false);
    m_saetze.push_back(std::move(d));
    return static_cast<int>(m_saetze.size()) - 1;
}

Schluesselstand Satzplan::bewerten(const Schluesselwerte& werte, const TSpieldaten& zaehler) const {
    Schluesselstand s;
    s.werte = werte;
    s.werte.resize(m_schluessel.size(), 0);
    s.pflichtImBereich = true;
    for (std::size_t k = 0; k < m_schluessel.size(); ++k) {
        const std::int32_t v = s.werte[k];
        bool im = v >= 1 && v <= m_schluessel[k].hoechstwert(zaehler);
        // Rows repeated per value of this key bound it by their count and their record.
        for (const Feldbindung& b : m_tabelle) {
            if (!im) break;
            if (b.versatzSchluessel != static_cast<int>(k) || !b.gespeichert()) continue;
            if (v > b.versatzAnzahl) im = false;
            const std::size_t groesse = b.satz >= 0 && static_cast<std::size_t>(b.satz) < m_saetze.size()
                                            ? m_saetze[static_cast<std::size_t>(b.satz)].groesse
                                            : 0;
            if (im && b.offset + static_cast<std::size_t>(v - 1) * b.versatzSchritt + b.bytes() > groesse)
                im = false;
        }
        s.imBereich.push_back(im);
        if (!im && m_schluessel[k].pflicht) s.pflichtImBereich = false;
    }
    return s;
}

bool Satzplan::satzAktiv(int satz, const Schluesselstand& s) const {
    return s.pflichtImBereich && s.hat(m_saetze.at(static_cast<std::size_t>(satz)).schluesselMaske);
}

bool Satzplan::zeileAktiv(int zeile, const Schluesselstand& s) const {
    const Feldbindung& b = m_tabelle.at(static_cast<std::size_t>(zeile));
    if (!b.gespeichert()) return false;
    if (b.satz < 0 || b.satz >= satzAnzahl() || !satzAktiv(b.satz, s) || !s.hat(b.schluesselMaske))
        return false;
    if (b.versatzSchluessel >= 0 && !s.inBereich(b.versatzSchluessel)) return false;
    const Feldbindung w = wirksam(zeile, s);
    return w.offset + w.bytes() <= m_saetze[static_cast<std::size_t>(b.satz)].groesse;
}

Feldbindung Satzplan::wirksam(int zeile, const Schluesselstand& s) const {
    Feldbindung b = m_tabelle.at(static_cast<std::size_t>(zeile));
    if (b.versatzSchluessel >= 0 && static_cast<std::size_t>(b.versatzSchluessel) < s.werte.size()) {
        const std::int32_t v = s.werte[static_cast<std::size_t>(b.versatzSchluessel)];
        if (v >= 1) b.offset += static_cast<std::size_t>(v - 1) * b.versatzSchritt;
    }
    return b;
}

Planergebnis Satzplan::laden(const Schluesselstand& s, std::uint32_t saetze) {
    Planergebnis e;
    for (int i = 0; i < satzAnzahl(); ++i) {
        if (i < 32 && !((saetze >> i) & 1u)) continue;
        auto& p = m_puffer[static_cast<std::size_t>(i)];
        m_geladen[static_cast<std::size_t>(i)] = false;
        if (!satzAktiv(i, s)) continue;
        std::fill(p.begin(), p.end(), std::uint8_t{0});
        Satzquelle& q = *m_saetze[static_cast<std::size_t>(i)].quelle;
        if (q.lesen(s.werte, p.data(), p.size()) == Satzquelle::Lesen::Fehler && q.ladefehlerMelden()) {
            std::fill(p.begin(), p.end(), std::uint8_t{0});
            e.ok = false;
            e.fehler = q.fehler();
            return e;
        }
        m_geladen[static_cast<std::size_t>(i)] = true;
    }
    return e;
}

std::vector<std::optional<Zeilenwert>> Satzplan::werte(const Schluesselstand& s) const {
    std::vector<std::optional<Zeilenwert>> w(m_tabelle.size());
    for (int z = 0; z < static_cast<int>(m_tabelle.size()); ++z) {
        if (!zeileAktiv(z, s) || !geladen(m_tabelle[static_cast<std::size_t>(z)].satz)) continue;
        const Feldbindung b = wirksam(z, s);
        w[static_cast<std::size_t>(z)] = ZeileLesen(m_puffer[static_cast<std::size_t>(b.satz)].data(), b);
    }
    return w;
}

Planergebnis Satzplan::speichern(const Schluesselstand& s, const std::vector<Zeilenwert>& werte,
                                 const std::function<void(int, std::uint8_t*)>& nachher) {
    Planergebnis e;
    if (!s.pflichtImBereich) {
        e.ok = false;
        return e;
    }
    for (int i = 0; i < satzAnzahl(); ++i) {
        if (!satzAktiv(i, s)) continue;
        const Satzdef& d = m_saetze[static_cast<std::size_t>(i)];
        auto& p = m_puffer[static_cast<std::size_t>(i)];
        if (d.vorlesen != Vorlesen::Geladen) std::fill(p.begin(), p.end(), std::uint8_t{0});
        if (d.vorlesen == Vorlesen::Datei &&
            d.quelle->lesen(s.werte, p.data(), p.size()) == Satzquelle::Lesen::Fehler) {
            e.ok = false;
            e.fehler = d.quelle->fehler();
            return e;
        }
        for (int z = 0; z < static_cast<int>(m_tabelle.size()) && static_cast<std::size_t>(z) < werte.size();
             ++z)
            if (m_tabelle[static_cast<std::size_t>(z)].satz == i && zeileAktiv(z, s))
                ZeileSchreiben(p.data(), wirksam(z, s), werte[static_cast<std::size_t>(z)]);
        if (nachher) nachher(i, p.data());
        if (!d.quelle->schreiben(s.werte, p.data(), p.size())) {
            e.ok = false;
            e.fehler = d.quelle->fehler();
            return e;
        }
    }
    return e;
}

} // namespace quasaron
