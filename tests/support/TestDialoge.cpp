/*
 * Stands in for the dialog service in window tests. Each call records what it was asked, then
 * takes the next answer from its queue, with a fixed answer when the queue is empty. Tests fill
 * the queues before a dialog is triggered and inspect the records afterwards.
 */
#include "support/TestDialoge.h"

namespace quasaron::test {

TestDialoge::Antwort TestDialoge::meldung(QWidget*, const QString& titel, const QString& text,
                                          Knoepfe knoepfe, Symbol symbol) {
    meldungen.push_back({titel, text, knoepfe, symbol});
    // With no queued answer, the box is answered with OK.
    if (antworten.empty()) return Antwort::Ok;
    const Antwort a = antworten.front();
    antworten.pop_front();
    return a;
}

int TestDialoge::frage(QWidget*, const QString& titel, const QString& text, const QStringList& knoepfe,
                       int standard, int abbruch) {
    fragen.push_back({titel, text, knoepfe, standard, abbruch});
    // With no queued answer, the default button index is returned.
    if (fragenAntworten.empty()) return standard;
    const int a = fragenAntworten.front();
    fragenAntworten.pop_front();
    return a;
}

std::optional<QString> TestDialoge::verzeichnisWaehlen(QWidget*, const QString& start) {
    verzeichnisStarts.append(start);
    // An empty queue cancels the chooser, and a queued nullopt cancels it as well.
    if (verzeichnisse.empty()) return std::nullopt;
    const std::optional<QString> v = verzeichnisse.front();
    verzeichnisse.pop_front();
    return v;
}

std::optional<QString> TestDialoge::dateiOeffnen(QWidget*, const QString& start) {
    // Counted before any answer is taken, so cancelled dialogs count as well.
    ++dateiDialoge;
    dateiStarts.append(start);
    if (dateien.empty()) return std::nullopt;
    // A queued nullopt is used up like a chosen file but is returned as a cancel.
    const bool gewaehlt = dateien.front().has_value();
    const QString datei = gewaehlt ? *dateien.front() : QString();
    dateien.pop_front();
    if (!gewaehlt) return std::nullopt;
    return datei;
}

} // namespace quasaron::test
