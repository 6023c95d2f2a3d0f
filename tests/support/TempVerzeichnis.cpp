/*
 * Makes one uniquely named directory under the system temporary path per object and removes it
 * with its contents on destruction. It also provides helpers that read and write whole files.
 * Names join a random number with a process-wide counter, and creation is tried up to 100 times.
 */
#include "support/TempVerzeichnis.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>

namespace quasaron::test {

TempVerzeichnis::TempVerzeichnis() {
    static std::atomic<int> zaehler{0};
    std::random_device zufall;
    const auto basis = std::filesystem::temp_directory_path();
    // create_directory returns false when the name already exists, so the next try takes new
    // numbers; after 100 failures the constructor throws.
    for (int versuch = 0; versuch < 100; ++versuch) {
        auto p = basis / ("quasaron-test-" + std::to_string(zufall()) + "-" + std::to_string(zaehler++));
        if (std::filesystem::create_directory(p)) {
            m_pfad = p;
            return;
        }
    }
    throw std::runtime_error("kein temporäres Verzeichnis");
}

TempVerzeichnis::~TempVerzeichnis() {
    std::error_code ec;
    // Adds the owner's permissions first, so that removal can still enter a directory whose
    // permissions a test changed. Errors go to ec, so the destructor never throws.
    std::filesystem::permissions(m_pfad, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_pfad, ec);
}

std::string TempVerzeichnis::mitTrenner() const {
    // Appending an empty component yields the path with a trailing separator.
    return (m_pfad / "").string();
}

std::vector<std::uint8_t> DateiBytes(const std::string& pfad) {
    std::ifstream in(pfad, std::ios::binary);
    // A missing or unreadable file gives an empty vector, not an error.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string DateiText(const std::string& pfad) {
    const auto b = DateiBytes(pfad);
    return std::string(b.begin(), b.end());
}

std::vector<std::string> Dateinamen(const std::filesystem::path& verzeichnis) {
    std::vector<std::string> namen;
    for (const auto& e : std::filesystem::directory_iterator(verzeichnis))
        namen.push_back(e.path().filename().string());
    // Sorted, because directory_iterator yields entries in no fixed order.
    std::sort(namen.begin(), namen.end());
    return namen;
}

void DateiSchreiben(const std::string& pfad, const std::vector<std::uint8_t>& bytes) {
    // The file is created, or cut to zero length, before the bytes are written.
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void DateiSchreiben(const std::string& pfad, const std::string& text) {
    std::ofstream out(pfad, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace quasaron::test
