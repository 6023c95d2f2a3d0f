#pragma once
// Outcome of a file operation: a value, or the input/output error that stopped it.

#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <variant>

namespace quasaron {

// An input/output error: the file concerned, the operating system's text and, where
// known, what was being done with the file.
struct EaFehler {
    enum class Vorgang {
        Unbekannt,
        Oeffnen,
        Anlegen, // a file created anew
        Lesen,
        Schreiben,
        Schliessen,
        Ersetzen,
        VerzeichnisAnlegen,
    };

    std::string datei; // path as the file system's bytes
    std::string text;  // the system's error text
    Vorgang vorgang = Vorgang::Unbekannt;

    // The German sentence naming the action and the file (UTF-8), with "%1" where the
    // path goes, e.g. "Die Datei „%1“ konnte nicht geschrieben werden."; without a
    // file the sentence names only the action.
    const char* satzVorlage() const;
    // The sentence with the path put in as it is.
    std::string satz() const;
    // The sentence, a line break and the system's text.
    std::string meldung() const { return satz() + "\n" + text; }
};

inline const char* EaFehler::satzVorlage() const {
    const bool mitDatei = !datei.empty();
    switch (vorgang) {
    case Vorgang::Oeffnen:
        return mitDatei ? "Die Datei „%1“ konnte nicht geöffnet werden."
                        : "Eine Datei konnte nicht geöffnet werden.";
    case Vorgang::Anlegen:
        return mitDatei ? "Die Datei „%1“ konnte nicht angelegt werden."
                        : "Eine Datei konnte nicht angelegt werden.";
    case Vorgang::Lesen:
        return mitDatei ? "Die Datei „%1“ konnte nicht gelesen werden."
                        : "Eine Datei konnte nicht gelesen werden.";
    case Vorgang::Schreiben:
        return mitDatei ? "Die Datei „%1“ konnte nicht geschrieben werden."
                        : "Eine Datei konnte nicht geschrieben werden.";
    case Vorgang::Schliessen:
        return mitDatei ? "Die Datei „%1“ konnte nicht geschlossen werden."
                        : "Eine Datei konnte nicht geschlossen werden.";
    case Vorgang::Ersetzen:
        return mitDatei ? "Die Datei „%1“ konnte nicht ersetzt werden."
                        : "Eine Datei konnte nicht ersetzt werden.";
    case Vorgang::VerzeichnisAnlegen:
        return mitDatei ? "Das Verzeichnis „%1“ konnte nicht angelegt werden."
                        : "Ein Verzeichnis konnte nicht angelegt werden.";
    case Vorgang::Unbekannt:
        break;
    }
    return mitDatei ? "Beim Zugriff auf die Datei „%1“ ist ein Fehler aufgetreten."
                    : "Beim Zugriff auf eine Datei ist ein Fehler aufgetreten.";
}

inline std::string EaFehler::satz() const {
    std::string s = satzVorlage();
    const auto stelle = s.find("%1");
    if (stelle != std::string::npos) s.replace(stelle, 2, datei);
    return s;
}

// Error of the last failed call of the C library for the given file.
EaFehler SystemFehler(std::string datei);
EaFehler SystemFehler(std::string datei, int fehlerNummer);
// The text of a system error: German for the common causes (missing file or folder,
// no permission, disk full, read-only file system, is a folder, not a folder, too many
// open files, input/output error), the system's own text for the rest.
std::string SystemFehlerText(int fehlerNummer);
std::string SystemFehlerText(const std::error_code& fehler);
// A read or position behind the end of a file, which the system does not report.
EaFehler DateiendeFehler(std::string datei);

template <typename T> class Ergebnis {
public:
    Ergebnis(T wert) : m_inhalt(std::move(wert)) {}
    Ergebnis(EaFehler fehler) : m_inhalt(std::move(fehler)) {}
    bool ok() const { return m_inhalt.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& wert() const { return std::get<0>(m_inhalt); }
    T& wert() { return std::get<0>(m_inhalt); }
    const EaFehler& fehler() const { return std::get<1>(m_inhalt); }

private:
    std::variant<T, EaFehler> m_inhalt;
};

template <> class Ergebnis<void> {
public:
    Ergebnis() = default;
    Ergebnis(EaFehler fehler) : m_fehler(std::move(fehler)) {}
    bool ok() const { return !m_fehler; }
    explicit operator bool() const { return ok(); }
    const EaFehler& fehler() const { return *m_fehler; }

private:
    std::optional<EaFehler> m_fehler;
};

} // namespace quasaron
