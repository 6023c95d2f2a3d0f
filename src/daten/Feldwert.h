#pragma once
// A field's value as the data commands show it: integers in decimal, reals with four
// decimals and ".", texts trimmed and decoded from Windows-1252, check boxes as 1 and
// 0, list codes as their item text. roh shows list codes as stored instead; a list the
// editor fills at run time (players, owners) has no fixed items and shows its code.

#include "records/Feldart.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quasaron {

struct Feldwert {
    enum class Art { Zahl, Real, Satztext, Eintrag };
    Art art = Art::Zahl;
    std::int64_t zahl = 0;
    double real = 0;
    // Satztext: the record's bytes (Windows-1252), trimmed; Eintrag: an item's text (UTF-8).
    // Both point into the Inhalt the value came from.
    std::string_view text;
    bool genau = false; // Real: every digit it has, not four decimals
};

Feldwert FeldwertVon(const Inhalt& inhalt, bool roh);
// The value as text (UTF-8).
std::string FeldwertText(const Feldwert& w);
// A real rounded to the four decimals its text shows: the number JSON gets.
double RealGerundet(double wert);

} // namespace quasaron
