#include "evaluations/Auswertungsreiniger.h"

#include <algorithm>
#include <cstring>

namespace quasaron {

namespace {

constexpr char kEscE[] = {'\x1b', 'E'};
constexpr char kEscF[] = {'\x1b', 'F'};

void AlleEntfernen(std::string& zeile, std::string_view folge) {
    // Each removal searches again from the start: a removal may join a new pair.
    for (auto p = zeile.find(folge); p != std::string::npos; p = zeile.find(folge))
        zeile.erase(p, folge.size());
}

} // namespace

bool Auswertungsreiniger::zeileReinigen(std::string& zeile) {
    if (zeile.find("~~") != std::string::npos) return false;
    if (zeile.find('\x1b') != std::string::npos) {
        AlleEntfernen(zeile, std::string_view(kEscE, 2));
        AlleEntfernen(zeile, std::string_view(kEscF, 2));
    }
    if (const auto p = zeile.find("##"); p != std::string::npos) zeile.erase(p, 5);
    return true;
}

std::string Auswertungsreiniger::reinigen(std::string_view inhalt) {
    std::string text;
    text.reserve(inhalt.size() + 1);
    std::string offen; // the pending line
    std::string zeile;
    std::size_t pos = 0;
    bool erste = true;
    // At least one line, also for an empty file; a line break at the very end starts no new line.
    while (erste || pos < inhalt.size()) {
        erste = false;
        std::size_t ende = pos;
        while (ende < inhalt.size() && inhalt[ende] != '\r' && inhalt[ende] != '\n')
            ++ende;
        zeile.assign(inhalt.substr(pos, std::min(ende - pos, kZeileMax)));
        pos = ende;
        if (pos < inhalt.size()) {
            if (inhalt[pos] == '\r' && pos + 1 < inhalt.size() && inhalt[pos + 1] == '\n') ++pos;
            ++pos;
        }
        if (!zeileReinigen(zeile)) continue;
        if (!zeile.empty() && zeile.front() == '*') {
            offen.append(zeile, 1, std::string::npos);
            if (offen.size() > kZeileMax) offen.resize(kZeileMax);
        } else {
            text += offen;
            text += '\n';
            offen.swap(zeile);
        }
    }
    text += offen;
    return text;
}

} // namespace quasaron
