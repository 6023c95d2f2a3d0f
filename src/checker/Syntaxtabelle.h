#pragma once
// SYNTAX.DEF: the command codes a game defines, as 81-byte records without header
// (byte 0 the length of the entry text, 0 to 80, bytes 1 to 80 the text). Its first
// three characters are a command code; the rest is not interpreted. The table holds
// 500 entries; further records and a trailing partial record are ignored.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quasaron {

class Syntaxtabelle {
public:
    static constexpr int kEintraege = 500;
    static constexpr std::size_t kSatzgroesse = 81;

    // The empty table: all 500 entries are empty.
    Syntaxtabelle();
    // The table filled from the bytes of SYNTAX.DEF.
    explicit Syntaxtabelle(std::string_view syntaxDef);

    // True when the first three characters of the line equal the first three of an
    // entry (an unused entry counts as the empty text).
    bool bekannt(std::string_view zeile) const;
    int belegt() const { return m_belegt; }

private:
    std::vector<std::string> m_codes; // first three characters of every entry, sorted, unique
    int m_belegt = 0;
};

} // namespace quasaron
