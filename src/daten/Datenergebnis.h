#pragma once
// Outcome of a step of a data command: a value, or the German reason (UTF-8) why the
// command cannot go on. The program prints the reason and ends with exit status 2.

#include "store/Ergebnis.h"

#include <optional>
#include <string>
#include <utility>
#include <variant>

namespace quasaron {

struct Abbruch {
    std::string grund;
};

// The reason of an input/output error: the sentence naming the file, then the system's text.
inline Abbruch AbbruchWegen(const EaFehler& f) {
    return Abbruch{f.meldung()};
}

template <typename T> class Datenergebnis {
public:
    Datenergebnis(T wert) : m_inhalt(std::move(wert)) {}
    Datenergebnis(Abbruch abbruch) : m_inhalt(std::move(abbruch)) {}
    bool ok() const { return m_inhalt.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T& wert() const { return std::get<0>(m_inhalt); }
    T& wert() { return std::get<0>(m_inhalt); }
    const std::string& grund() const { return std::get<1>(m_inhalt).grund; }

private:
    std::variant<T, Abbruch> m_inhalt;
};

template <> class Datenergebnis<void> {
public:
    Datenergebnis() = default;
    Datenergebnis(Abbruch abbruch) : m_abbruch(std::move(abbruch)) {}
    bool ok() const { return !m_abbruch; }
    explicit operator bool() const { return ok(); }
    const std::string& grund() const { return m_abbruch->grund; }

private:
    std::optional<Abbruch> m_abbruch;
};

} // namespace quasaron
