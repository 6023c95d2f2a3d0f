/*
 * Connects record buffers to their storage and implements the plan's key checks, load and save.
 * Each Satzquelle reads, writes, checks and names one record for a set of key values: Schicht goes
 * through the access layer, Minen through the mine search and Direkt opens a file for each access,
 * and QuelleFuer picks one from the description's access kind. A Satzplan keeps keys, buffers and
 * rows, each row a field tied to the first buffer with its file and record. bewerten judges the
 * keys, laden fills the chosen active buffers and werte decodes the active rows. speichern reads
 * before writing, puts all fields of one record into a single buffer, and checks writability
 * before the first write.
 */
#include "editors/Satzplan.h"

#include "store/Datei.h"
#include "store/TMinenSatz.h"
#include "store/Zahlen.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace quasaron {

namespace {

// A key value that was not supplied counts as 0, which no key accepts.
std::int32_t Wert(const Schluesselwerte& k, std::size_t i) {
    return i < k.size() ? k[i] : 0;
}

// Through the access layer.
class Schicht final : public Satzquelle {
public:
    Schicht(Zugriffsschicht& daten, const Dateibeschreibung& d, int satz) : m_daten(daten), m_d(d), m_satz(satz) {}
    Ergebnis<Satzlesung> lesen(const Schluesselwerte& k, std::span<std::uint8_t> puffer) override {
        return m_daten.zugriff(m_d.datei(), Modus::EinzelLesen, m_d.index(m_satz, k), puffer);
    }
    Ergebnis<void> schreiben(const Schluesselwerte& k, std::span<const std::uint8_t> puffer) override {
        std::vector<std::uint8_t> kopie(puffer.begin(), puffer.end());
        const auto e = m_daten.zugriff(m_d.datei(), Modus::EinzelSchreiben, m_d.index(m_satz, k), kopie);
        // Only success or the error is passed on; the access result itself is dropped.
        if (!e) return e.fehler();
        return {};
    }
    Ergebnis<void> schreibbar(const Schluesselwerte& k) override {
        return m_daten.schreibbar(m_d.datei(), m_d.index(m_satz, k));
    }
    std::string adresse(const Schluesselwerte& k) const override {
        const Index i = m_d.index(m_satz, k);
        // The address is "file#record". speichern compares addresses to find buffers that hold the
        // same record.
        return Zugriffsschicht::dateiName(m_d.datei(), i.a) + "#" +
               ZahlText(Zugriffsschicht::satzNummer(m_d.datei(), m_daten.zaehler(), i));
    }

private:
    Zugriffsschicht& m_daten;
    const Dateibeschreibung& m_d;
    int m_satz;
};

// The mine search: keys galaxy (the file), x, y, player.
class Minen final : public Satzquelle {
public:
    explicit Minen(Zugriffsschicht& daten) : m_daten(daten) {}
    Ergebnis<Satzlesung> lesen(const Schluesselwerte& k, std::span<std::uint8_t> puffer) override {
        // The size check guards the memcpy into and out of the fixed mine record.
        if (puffer.size() != sizeof(TMinenSatz)) return EaFehler{"WR_MINE", "Falsche Satzgröße"};
        TMinenSatz satz{};
        if (Ergebnis<void> e = m_daten.mine(Modus::EinzelLesen, Wert(k, 0), Wert(k, 1), Wert(k, 2), Wert(k, 3), 0,
                                            satz);
            !e)
            return e.fehler();
        std::memcpy(puffer.data(), &satz, sizeof satz);
        // A found mine always fills the whole record, so the read is never reported as cut.
        return Satzlesung{false, sizeof satz};
    }
    Ergebnis<void> schreiben(const Schluesselwerte& k, std::span<const std::uint8_t> puffer) override {
        if (puffer.size() != sizeof(TMinenSatz)) return EaFehler{"WR_MINE", "Falsche Satzgröße"};
        TMinenSatz satz;
        std::memcpy(&satz, puffer.data(), sizeof satz);
        // The record's own amount is passed as the separate amount argument of the write.
        return m_daten.mine(Modus::EinzelSchreiben, Wert(k, 0), Wert(k, 1), Wert(k, 2), Wert(k, 3), satz.menge.get(),
                            satz);
    }
    Ergebnis<void> schreibbar(const Schluesselwerte& k) override { return m_daten.mineSchreibbar(Wert(k, 0)); }
    std::string adresse(const Schluesselwerte& k) const override {
        // The address is "galaxy file#x,y,player", built from keys 0 to 3.
        return Zugriffsschicht::minenDateiName(Wert(k, 0)) + "#" + ZahlText(Wert(k, 1)) + "," + ZahlText(Wert(k, 2)) +
               "," + ZahlText(Wert(k, 3));
    }

private:
    Zugriffsschicht& m_daten;
};

// A file opened directly, never created: every failure is one, a read behind the end too.
class Direkt final : public Satzquelle {
public:
    Direkt(Zugriffsschicht& daten, const Dateibeschreibung& d, int satz) : m_daten(daten), m_d(d), m_satz(satz) {}
    Ergebnis<Satzlesung> lesen(const Schluesselwerte& k, std::span<std::uint8_t> puffer) override {
        Ergebnis<void> e = zugriff(k, [&](BinaerDatei& d, std::int64_t o) { return d.lesen(o, puffer.data(), puffer.size()); },
                                   puffer.size());
        if (!e) return e.fehler();
        return Satzlesung{false, puffer.size()};
    }
    Ergebnis<void> schreiben(const Schluesselwerte& k, std::span<const std::uint8_t> puffer) override {
        return zugriff(k, [&](BinaerDatei& d, std::int64_t o) { return d.schreiben(o, puffer.data(), puffer.size()); },
                       puffer.size());
    }
    Ergebnis<void> schreibbar(const Schluesselwerte&) override {
        BinaerDatei d;
        // Opening the existing file and closing it again is the whole writability check.
        if (!d.oeffnen(pfad(), BinaerDatei::Art::Bestehend)) return d.fehler();
        if (!d.schliessen()) return d.fehler();
        return {};
    }
    std::string adresse(const Schluesselwerte& k) const override {
        return m_d.name() + "#" + ZahlText(m_d.satznummer(m_satz, k, m_daten.zaehler()));
    }

private:
    std::string pfad() const { return m_daten.pfad(m_d.name()); }
    template <typename F> Ergebnis<void> zugriff(const Schluesselwerte& k, F f, std::size_t n) {
        BinaerDatei d;
        if (!d.oeffnen(pfad(), BinaerDatei::Art::Bestehend)) return d.fehler();
        // The record number times the record size: record 4 of a 120-byte record starts at byte
        // 480.
        const std::int64_t offset = m_d.satznummer(m_satz, k, m_daten.zaehler()) * static_cast<std::int64_t>(n);
        if (!f(d, offset)) {
            // The error is taken before closing, so a second failure at close cannot replace it.
            const EaFehler fehler = d.fehler();
            d.schliessen();
            return fehler;
        }
        if (!d.schliessen()) return d.fehler();
        return {};
    }
    Zugriffsschicht& m_daten;
    const Dateibeschreibung& m_d;
    int m_satz;
};

} // namespace

std::shared_ptr<Satzquelle> QuelleFuer(Zugriffsschicht& daten, const Dateibeschreibung& d, int satz) {
    switch (d.zugang()) {
    // The mine search ignores the description and record; its keys choose the record.
    case Zugang::Suche:
        return std::make_shared<Minen>(daten);
    case Zugang::Direkt:
        return std::make_shared<Direkt>(daten, d, satz);
    case Zugang::Schicht:
        break;
    }
    // Schicht is also the result for any access kind the switch does not return from.
    return std::make_shared<Schicht>(daten, d, satz);
}

bool Schluesselstand::hat(Schluesselmenge m) const {
    for (int i = 0; i < Schluesselmenge::kGroesse; ++i)
        if (m.enthaelt(i) && !inBereich(i)) return false;
    return true;
}

int Satzplan::schluesselHinzufuegen(const Schluessel& s, bool pflicht) {
    m_schluessel.push_back({s, pflicht});
    return static_cast<int>(m_schluessel.size()) - 1;
}

int Satzplan::pufferHinzufuegen(const Dateibeschreibung& d, int satz, Vorlesen v, std::shared_ptr<Satzquelle> quelle) {
    Satzpuffer p;
    p.datei = &d;
    p.satz = satz;
    p.vorlesen = v;
    // Without a given source, QuelleFuer picks one. The buffer starts as zeros of the record size.
    p.quelle = quelle ? std::move(quelle) : QuelleFuer(m_daten, d, satz);
    p.bytes.assign(d.satzgroesse(), 0);
    m_puffer.push_back(std::move(p));
    return static_cast<int>(m_puffer.size()) - 1;
}

int Satzplan::zeileHinzufuegen(const Feldbeschreibung& f) {
    for (int p = 0; p < pufferAnzahl(); ++p) {
        // The file is matched by pointer, so a field needs the same description object its buffer
        // was given.
        if (m_puffer[static_cast<std::size_t>(p)].datei == f.datei && m_puffer[static_cast<std::size_t>(p)].satz == f.satz) {
            m_zeilen.push_back({&f, p});
            return static_cast<int>(m_zeilen.size()) - 1;
        }
    }
    throw std::logic_error("Kein Satzpuffer für das Feld " + f.name);
}

Schluesselstand Satzplan::bewerten(const Schluesselwerte& werte, const TSpieldaten& zaehler) const {
    Schluesselstand s;
    s.werte = werte;
    // Missing key values are padded with 0, which the range check rejects.
    s.werte.resize(m_schluessel.size(), 0);
    s.pflichtImBereich = true;
    for (std::size_t k = 0; k < m_schluessel.size(); ++k) {
        const std::int32_t v = s.werte[k];
        bool im = v >= 1 && v <= m_schluessel[k].s.hoechstwert(zaehler);
        // Fields repeated per value of this key bound it by their count and their record.
        for (const Zeile& z : m_zeilen) {
            if (!im) break;
            const Feldbeschreibung& f = *z.feld;
            if (f.jeSchluessel != static_cast<int>(k)) continue;
            // Key maximum 10 and a field count of 8 make 9 out of range.
            if (v > f.anzahl) im = false;
            const std::size_t groesse = m_puffer[static_cast<std::size_t>(z.puffer)].bytes.size();
            // With offset 20, step 6, 4 bytes and a 60-byte buffer, 7 ends at 20+36+4 = 60 and
            // fits, while 8 ends at 66 and is out of range.
            if (im && f.offset + static_cast<std::size_t>(v - 1) * f.schritt + f.bytes() > groesse) im = false;
        }
        s.imBereich.push_back(im);
        // An optional key out of range only clears its own flag. The plan as a whole still counts
        // as in range.
        if (!im && m_schluessel[k].pflicht) s.pflichtImBereich = false;
    }
    return s;
}

std::int32_t Satzplan::hoechstwert(int k, const TSpieldaten& zaehler) const {
    std::int64_t n = m_schluessel.at(static_cast<std::size_t>(k)).s.hoechstwert(zaehler);
    for (const Zeile& z : m_zeilen) {
        const Feldbeschreibung& f = *z.feld;
        if (f.jeSchluessel != k) continue;
        // The result is the smallest of the key's maximum, each repeated field's count and the
        // repeats that fit in its buffer.
        n = std::min<std::int64_t>(n, f.anzahl);
        const std::size_t groesse = m_puffer[static_cast<std::size_t>(z.puffer)].bytes.size();
        const std::size_t ende = f.offset + f.bytes();
        // When even the first repeat does not fit, the key has no valid value at all.
        if (ende > groesse) return 0;
        // With the numbers above, the end is 24, and (60-24)/6+1 = 7 repeats fit. A step of 0 sets
        // no limit.
        if (f.schritt > 0) n = std::min<std::int64_t>(n, static_cast<std::int64_t>((groesse - ende) / f.schritt) + 1);
    }
    return static_cast<std::int32_t>(n);
}

bool Satzplan::pufferAktiv(int p, const Schluesselstand& s) const {
    const Satzpuffer& b = m_puffer.at(static_cast<std::size_t>(p));
    // A buffer is active when the required keys are in range and every key its record needs is in
    // range.
    return s.pflichtImBereich && s.hat(b.datei->saetze().at(static_cast<std::size_t>(b.satz)).braucht);
}

bool Satzplan::zeileAktiv(int z, const Schluesselstand& s) const {
    const Zeile& zeile = m_zeilen.at(static_cast<std::size_t>(z));
    const Feldbeschreibung& f = *zeile.feld;
    if (!pufferAktiv(zeile.puffer, s) || !s.hat(f.braucht)) return false;
    if (f.jeSchluessel >= 0 && !s.inBereich(f.jeSchluessel)) return false;
    // The row's offset for these key values plus its size must also lie inside the buffer.
    return f.offsetFuer(s.werte) + f.bytes() <= m_puffer[static_cast<std::size_t>(zeile.puffer)].bytes.size();
}

Ladeergebnis Satzplan::laden(const Schluesselstand& s, std::span<const int> nur) {
    Ladeergebnis e;
    auto gewaehlt = [nur](int p) { return nur.empty() || std::find(nur.begin(), nur.end(), p) != nur.end(); };
    for (int p = 0; p < pufferAnzahl(); ++p)
        if (gewaehlt(p)) m_puffer[static_cast<std::size_t>(p)].geladen = false;
    for (int p = 0; p < pufferAnzahl(); ++p) {
        if (!gewaehlt(p) || !pufferAktiv(p, s)) continue;
        Satzpuffer& b = m_puffer[static_cast<std::size_t>(p)];
        // The buffer is zeroed before the read, so a short read leaves zeros after the bytes read.
        std::fill(b.bytes.begin(), b.bytes.end(), std::uint8_t{0});
        b.abgeschnitten.reset();
        const Ergebnis<Satzlesung> r = b.quelle->lesen(s.werte, b.bytes);
        if (!r) {
            // The failed buffer is zeroed again and the load stops there. Buffers read earlier
            // stay loaded.
            std::fill(b.bytes.begin(), b.bytes.end(), std::uint8_t{0});
            e.fehler = r.fehler();
            return e;
        }
        // End of file after some bytes marks a cut record. End of file with no bytes counts as an
        // empty record, not a cut one.
        if (r.wert().dateiende && r.wert().bytes > 0) {
            b.abgeschnitten = r.wert().bytes;
            e.abgeschnitten.push_back(p);
        }
        b.geladen = true;
    }
    return e;
}

std::vector<std::optional<Steuerwert>> Satzplan::werte(const Schluesselstand& s) const {
    std::vector<std::optional<Steuerwert>> w(m_zeilen.size());
    for (int z = 0; z < zeilenAnzahl(); ++z) {
        const Zeile& zeile = m_zeilen[static_cast<std::size_t>(z)];
        const Satzpuffer& b = m_puffer[static_cast<std::size_t>(zeile.puffer)];
        // Inactive rows and rows of unloaded buffers stay without a value.
        if (!zeileAktiv(z, s) || !b.geladen) continue;
        w[static_cast<std::size_t>(z)] = FeldLesen(zeile.feld->art, b.bytes.data() + zeile.feld->offsetFuer(s.werte));
    }
    return w;
}

Ergebnis<void> Satzplan::speichern(const Schluesselstand& s, const std::vector<Steuerwert>& werte,
                                   const std::function<void(int, std::uint8_t*)>& nachher) {
    // Out of range this returns success without writing anything, so the caller must check the
    // keys first.
    if (!s.pflichtImBereich) return {};
    // Each active buffer, or the earlier one with the same record whose bytes it shares.
    std::vector<int> ziel(m_puffer.size(), -1);
    std::vector<std::string> adressen(m_puffer.size());
    for (int p = 0; p < pufferAnzahl(); ++p) {
        if (!pufferAktiv(p, s)) continue;
        Satzpuffer& b = m_puffer[static_cast<std::size_t>(p)];
        adressen[static_cast<std::size_t>(p)] = b.quelle->adresse(s.werte);
        // Only a buffer that is its own target is matched, so every shared buffer points straight
        // at the first one with that address.
        for (int q = 0; q < p && ziel[static_cast<std::size_t>(p)] < 0; ++q)
            if (ziel[static_cast<std::size_t>(q)] == q && adressen[static_cast<std::size_t>(q)] == adressen[static_cast<std::size_t>(p)])
                ziel[static_cast<std::size_t>(p)] = q;
        if (ziel[static_cast<std::size_t>(p)] >= 0) continue;
        ziel[static_cast<std::size_t>(p)] = p;
        // Geladen keeps the bytes as loaded. Otherwise the buffer is zeroed, and Datei reads the
        // current record so bytes outside the fields keep their file content.
        if (b.vorlesen == Vorlesen::Geladen) continue;
        std::fill(b.bytes.begin(), b.bytes.end(), std::uint8_t{0});
        if (b.vorlesen == Vorlesen::Datei) {
            const Ergebnis<Satzlesung> r = b.quelle->lesen(s.werte, b.bytes);
            // A failed read stops the save before anything is written.
            if (!r) return r.fehler();
        }
    }
    for (int z = 0; z < zeilenAnzahl() && static_cast<std::size_t>(z) < werte.size(); ++z) {
        if (!zeileAktiv(z, s)) continue;
        const Zeile& zeile = m_zeilen[static_cast<std::size_t>(z)];
        // Each value goes into its buffer's target, so all fields of a shared record end up in one
        // buffer.
        Satzpuffer& b = m_puffer[static_cast<std::size_t>(ziel[static_cast<std::size_t>(zeile.puffer)])];
        FeldSchreiben(zeile.feld->art, b.bytes.data() + zeile.feld->offsetFuer(s.werte), werte[static_cast<std::size_t>(z)]);
    }
    // Each active buffer is reported with its target's bytes, so the same bytes can be passed more
    // than once.
    if (nachher)
        for (int p = 0; p < pufferAnzahl(); ++p)
            if (ziel[static_cast<std::size_t>(p)] >= 0)
                nachher(p, m_puffer[static_cast<std::size_t>(ziel[static_cast<std::size_t>(p)])].bytes.data());
    // Every target is checked before the first write, so an unwritable record stops the save
    // before anything reaches storage.
    for (int p = 0; p < pufferAnzahl(); ++p)
        if (ziel[static_cast<std::size_t>(p)] == p)
            if (Ergebnis<void> e = m_puffer[static_cast<std::size_t>(p)].quelle->schreibbar(s.werte); !e) return e;
    for (int p = 0; p < pufferAnzahl(); ++p) {
        const int q = ziel[static_cast<std::size_t>(p)];
        if (q < 0) continue;
        Satzpuffer& b = m_puffer[static_cast<std::size_t>(p)];
        if (q != p) {
            // q is below p and was handled earlier in this loop, so the copy holds exactly the
            // bytes that were written.
            b.bytes = m_puffer[static_cast<std::size_t>(q)].bytes;
        } else if (Ergebnis<void> e = b.quelle->schreiben(s.werte, b.bytes); !e) {
            return e;
        }
        b.geladen = true;
        b.abgeschnitten.reset();
    }
    return {};
}

} // namespace quasaron
