/*
 * Writes output either to stdout or to a named file; a file is written under its temporary name
 * and only put in place by abschliessen, so a failed or abandoned output leaves the target as it
 * was. The expected order is oeffnen, any number of schreiben calls, then one abschliessen. Once
 * finished, or after a failure, schreiben refuses. The destructor discards an unfinished file
 * output and only flushes stdout.
 */
#include "daten/Ausgabe.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quasaron {

// Without abschliessen, a file's temporary is deleted so the target stays unchanged.
Ausgabe::~Ausgabe() {
    if (!m_fertig) {
        if (m_ziel)
            verwerfen();
        else
            std::fflush(stdout);
    }
}

Datenergebnis<std::unique_ptr<Ausgabe>> Ausgabe::oeffnen(const std::optional<std::string>& pfad) {
    auto ausgabe = std::make_unique<Ausgabe>();
    // No path means stdout; m_ziel stays empty.
    if (!pfad) return Datenergebnis<std::unique_ptr<Ausgabe>>(std::move(ausgabe));
    std::error_code ec;
    // An error while checking counts as not being a directory, and opening then reports it.
    if (std::filesystem::is_directory(std::filesystem::path(*pfad), ec))
        return Abbruch{"„" + *pfad + "“ ist ein Verzeichnis; die Ausgabe braucht einen Dateinamen."};
    const std::string temp = TempName(*pfad);
    // A leftover of a killed run goes unopened; the new one is created exclusively.
    const bool frei = RestEntfernen(temp);
    // Whichever step failed, the error names the user's path and the Anlegen step, not the
    // temporary.
    if (!frei || !ausgabe->m_datei.oeffnen(temp, BinaerDatei::Art::Exklusiv)) {
        EaFehler f = frei ? ausgabe->m_datei.fehler() : SystemFehler(temp);
        f.datei = *pfad; // the user knows the file by the name given
        f.vorgang = EaFehler::Vorgang::Anlegen;
        return AbbruchWegen(f);
    }
    ausgabe->m_ziel = *pfad;
    return Datenergebnis<std::unique_ptr<Ausgabe>>(std::move(ausgabe));
}

// Failure is sticky: after one failed write every later call returns false without writing.
bool Ausgabe::schreiben(std::string_view text) {
    if (m_fehlgeschlagen || m_fertig) return false;
    if (text.empty()) return true;
    if (!m_ziel) {
        if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size()) {
            m_fehlerNummer = errno;
            m_fehlgeschlagen = true;
        }
    } else if (m_datei.schreiben(m_position, text.data(), text.size())) {
        m_position += static_cast<std::int64_t>(text.size());
    } else {
        m_fehlgeschlagen = true;
    }
    return !m_fehlgeschlagen;
}

Datenergebnis<void> Ausgabe::abschliessen() {
    // A repeated call gives the outcome of the first one.
    if (m_fertig)
        return m_fehlgeschlagen ? Datenergebnis<void>(Abbruch{"Die Ausgabe ist unvollständig."})
                                : Datenergebnis<void>();
    if (!m_ziel) {
        m_fertig = true;
        // stdout is flushed only when nothing failed before; errno is kept for the message.
        if (!m_fehlgeschlagen && std::fflush(stdout) != 0) {
            m_fehlerNummer = errno;
            m_fehlgeschlagen = true;
        }
        if (m_fehlgeschlagen)
            return Abbruch{"Die Ausgabe konnte nicht geschrieben werden.\n" +
                           SystemFehler({}, m_fehlerNummer).text};
        return {};
    }
    // Synced and closed before the rename, so the file put in place is complete on disk; any
    // failure deletes the temporary.
    if (m_fehlgeschlagen || !m_datei.synchronisieren() || !m_datei.schliessen()) {
        EaFehler f = m_datei.fehler();
        f.datei = *m_ziel;
        m_fehlgeschlagen = true;
        verwerfen();
        return AbbruchWegen(f);
    }
    // Renames the temporary over the target; until then the target is unchanged.
    const Ergebnis<void> ersetzt = DateiErsetzen(TempName(*m_ziel), *m_ziel);
    if (!ersetzt) {
        m_fehlgeschlagen = true;
        verwerfen();
        return AbbruchWegen(ersetzt.fehler());
    }
    m_fertig = true;
    return {};
}

// Only for file output: dereferences m_ziel. The close result is ignored, since the temporary is
// deleted anyway.
void Ausgabe::verwerfen() {
    m_datei.schliessen();
    DateiLoeschen(TempName(*m_ziel));
    m_fertig = true;
}

} // namespace quasaron
