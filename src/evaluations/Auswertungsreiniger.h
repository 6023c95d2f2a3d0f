#pragma once
// Cleans an evaluation file prepared for printing: lines with "~~" are dropped, the
// printer sequences ESC "E" and ESC "F" removed, the first "##" with the three
// characters after it removed, and lines starting with "*" joined to the line before.
// Lines are taken with at most 255 characters; the result starts with an empty line.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quasaron {

class Auswertungsreiniger {
public:
    static constexpr std::size_t kZeileMax = 255;

    // The cleaned lines of a whole file's bytes, joined by "\n" (no line break at the end).
    static std::string reinigen(std::string_view inhalt);
    // The same in place, without a second buffer: the cleaned text replaces the bytes.
    // Where given, zeilenAnfaenge receives where each line of the result starts, and
    // mitTabulator whether the result may hold a tab (false: it holds none).
    static void reinigenAnOrt(std::string& inhalt, std::vector<std::size_t>* zeilenAnfaenge,
                              bool* mitTabulator = nullptr);

    // One line after the removals (the line is already cut to 255 characters);
    // false when it is to be dropped.
    static bool zeileReinigen(std::string& zeile);
};

} // namespace quasaron
