#pragma once
// Outcome of a file operation: a value, or the input/output error that stopped it.

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quasaron {

// An input/output error: the file concerned and the operating system's text.
struct EaFehler {
    std::string datei; // path as the file system's bytes
    std::string text;  // the system's error text
    std::string meldung() const { return datei.empty() ? text : text + "\n" + datei; }
};

// Error of the last failed call of the C library for the given file.
EaFehler SystemFehler(std::string datei);
EaFehler SystemFehler(std::string datei, int fehlerNummer);
// A read or position behind the end of a file, which the system does not report.
EaFehler DateiendeFehler(std::string datei);

template <typename T>
class Ergebnis {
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

template <>
class Ergebnis<void> {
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
