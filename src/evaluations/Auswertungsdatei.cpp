#include "evaluations/Auswertungsdatei.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace quasaron {

std::optional<Ergebnis<std::string>> AuswertungLesen(const std::string& pfad) {
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (!f) return std::nullopt;
    std::string inhalt;
    std::error_code ec;
    const auto groesse = std::filesystem::file_size(std::filesystem::path(pfad), ec);
    if (!ec) inhalt.reserve(static_cast<std::size_t>(groesse));
    char puffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(puffer, 1, sizeof puffer, f)) > 0)
        inhalt.append(puffer, n);
    if (std::ferror(f)) {
        const EaFehler fehler = SystemFehler(pfad);
        std::fclose(f);
        return Ergebnis<std::string>(fehler);
    }
    std::fclose(f);
    return Ergebnis<std::string>(std::move(inhalt));
}

} // namespace quasaron
