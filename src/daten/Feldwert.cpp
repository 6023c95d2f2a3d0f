/*
 * Turns a decoded field content into a Feldwert and a Feldwert into text. FeldwertVon sets art and
 * the matching member by the alternative held. FeldwertText formats it back: numbers in full,
 * reals by RealText or exactly, record text converted from Windows-1252.
 */
#include "daten/Feldwert.h"

#include "store/Windows1252.h"
#include "store/Zahlen.h"

#include <charconv>
#include <type_traits>

namespace quasaron {

Feldwert FeldwertVon(const Inhalt& inhalt, bool roh) {
    return std::visit(
        [roh](const auto& w) {
            using T = std::decay_t<decltype(w)>;
            Feldwert f;
            // Only zahl is set; art keeps Feldwert's default.
            if constexpr (std::is_same_v<T, std::int64_t>) {
                f.zahl = w;
            } else if constexpr (std::is_same_v<T, double>) {
                f.art = Feldwert::Art::Real;
                f.real = w;
            } else if constexpr (std::is_same_v<T, Satztext>) {
                f.art = Feldwert::Art::Satztext;
                f.text = Getrimmt(w.bytes);
            } else if constexpr (std::is_same_v<T, bool>) {
                f.zahl = w ? 1 : 0;
            } else if (roh || w.eintrag == nullptr) {
                f.zahl = w.code;
            } else {
                f.art = Feldwert::Art::Eintrag;
                f.text = w.eintrag;
            }
            return f;
        },
        inhalt);
}

double RealGerundet(double wert) {
    const std::string text = RealText(wert);
    double gerundet = wert;
    // The value RealText prints is parsed back; if parsing fails, gerundet keeps the unrounded
    // value.
    std::from_chars(text.data(), text.data() + text.size(), gerundet);
    return gerundet;
}

std::string FeldwertText(const Feldwert& w) {
    switch (w.art) {
    case Feldwert::Art::Zahl:
        return ZahlText(w.zahl);
    case Feldwert::Art::Real:
        // With genau, to_chars gives the shortest text that reads back to the same double.
        if (w.genau) {
            char text[32];
            return std::string(text, std::to_chars(text, text + sizeof text, w.real).ptr);
        }
        return RealText(w.real);
    case Feldwert::Art::Satztext:
        // Only record text is converted; item text is returned as it stands.
        return Windows1252NachUtf8(w.text);
    case Feldwert::Art::Eintrag:
        break;
    }
    return std::string(w.text);
}

} // namespace quasaron
