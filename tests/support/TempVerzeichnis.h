#pragma once
// A fresh directory for one test, removed with everything in it afterwards.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quasaron::test {

class TempVerzeichnis {
public:
    TempVerzeichnis();
    ~TempVerzeichnis();
    TempVerzeichnis(const TempVerzeichnis&) = delete;
    TempVerzeichnis& operator=(const TempVerzeichnis&) = delete;

    const std::filesystem::path& pfad() const { return m_pfad; }
    // The directory as the program stores it: ending with the separator.
    std::string mitTrenner() const;
    std::string datei(const std::string& name) const { return (m_pfad / name).string(); }

private:
    std::filesystem::path m_pfad;
};

std::vector<std::uint8_t> DateiBytes(const std::string& pfad);
// The file's bytes as a string.
std::string DateiText(const std::string& pfad);
// The names of the entries of a directory, sorted.
std::vector<std::string> Dateinamen(const std::filesystem::path& verzeichnis);
void DateiSchreiben(const std::string& pfad, const std::vector<std::uint8_t>& bytes);
void DateiSchreiben(const std::string& pfad, const std::string& text);

} // namespace quasaron::test
