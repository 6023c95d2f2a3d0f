// The registry reader on arbitrary file bytes: listing, reading single records,
// the list lines, and a removal and an update through the temporary file.
//
// Input: one control byte, then the bytes of QuasaronDB.INI.

#include "store/Datei.h"
#include "store/Versionsregister.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <unistd.h>

using namespace quasaron;

namespace {

// One directory for the whole run, in memory where the system has one.
char g_verzeichnis[256];

void Aufraeumen() {
    const std::string v = g_verzeichnis;
    DateiLoeschen(v + Versionsregister::kDateiname);
    DateiLoeschen(v + Versionsregister::kTempname);
    if (!v.empty()) rmdir(v.c_str());
}

std::string Verzeichnis() {
    if (g_verzeichnis[0] == 0) {
        const char* basis = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
        std::snprintf(g_verzeichnis, sizeof g_verzeichnis, "%s/quasaron-registerfuzz-XXXXXX", basis);
        if (!mkdtemp(g_verzeichnis)) std::abort();
        std::strcat(g_verzeichnis, "/");
        std::atexit(Aufraeumen);
    }
    return g_verzeichnis;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    if (groesse == 0 || groesse > 16 * sizeof(TVersionSatz)) return 0;
    const std::uint8_t steuer = daten[0];
    Versionsregister reg(Verzeichnis());
    {
        std::FILE* f = std::fopen(reg.pfad().c_str(), "wb");
        if (!f) std::abort();
        std::fwrite(daten + 1, 1, groesse - 1, f);
        std::fclose(f);
    }
    const auto liste = reg.liste();
    if (liste.size() != (groesse - 1) / sizeof(TVersionSatz)) __builtin_trap();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const auto satz = reg.lesen(static_cast<int>(i));
        if (!satz || std::memcmp(&satz.wert(), &liste[i], sizeof(TVersionSatz)) != 0) __builtin_trap();
        const std::string zeile = Versionsregister::listenZeile(liste[i]);
        if (zeile.rfind("Quasaron ", 0) != 0) __builtin_trap();
        if (!Versionsregister::gehoertZu(liste[i], liste[i])) __builtin_trap();
    }
    if (reg.lesen(static_cast<int>(liste.size()))) __builtin_trap();

    if (steuer & 1) {
        // Removal of one record (or of none, for a position outside the list).
        const int n = static_cast<int>(steuer >> 1) % (static_cast<int>(liste.size()) + 2) - 1;
        if (!reg.entfernen(n)) __builtin_trap();
        const auto danach = reg.liste();
        const bool innen = n >= 0 && static_cast<std::size_t>(n) < liste.size();
        if (danach.size() != liste.size() - (innen ? 1 : 0)) __builtin_trap();
        if (DateiExistiert(Verzeichnis() + Versionsregister::kTempname)) __builtin_trap();
    } else if ((steuer & 2) && !liste.empty()) {
        TVersionSatz neu = liste[steuer % liste.size()];
        neu.VersionStand.setzen("99");
        const auto r = reg.aktualisieren(neu);
        if (!r || r.wert() < 1) __builtin_trap();
        if (reg.liste().size() != liste.size()) __builtin_trap();
    }
    return 0;
}
