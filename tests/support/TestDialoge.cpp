#include "support/TestDialoge.h"

namespace quasaron::test {

TestDialoge::Antwort TestDialoge::meldung(QWidget*, const QString& titel, const QString& text, Knoepfe knoepfe) {
    meldungen.push_back({titel, text, knoepfe});
    if (antworten.empty()) return Antwort::Ok;
    const Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

std::optional<QString> TestDialoge::dateiOeffnen(QWidget*) {
    ++dateiDialoge;
    if (dateien.empty()) return std::nullopt;
    auto d = dateien.front();
    dateien.pop_front();
    return d;
}

} // namespace quasaron::test
