/*
 * Builds a real main window over a temporary program directory, with dialogs that record what they
 * are asked. versionEinrichten creates a version directory and makes it current in the program
 * state. It fills AktVersion and AktSpieldaten and writes the same counts to GAMEDATA.REC through
 * the state's data access.
 */
#include "support/Fensterumgebung.h"

#include "app/Formulare.h"
#include "store/Datei.h"

#include <QString>

namespace quasaron::test {

Fensterumgebung::Fensterumgebung() {
    const QString programmDatei = QString::fromStdString((programm.pfad() / "quasaron").string());
    // The window gets the path of a program file inside the temporary directory, together with the
    // test dialogs.
    m_haupt = std::make_unique<ui::TsysMainForm>(programmDatei, dialoge);
    ui::FormulareRegistrieren(*m_haupt);
}

Fensterumgebung::~Fensterumgebung() = default;

std::string Fensterumgebung::versionEinrichten(const Spielmasse& m, int spielNr, int spielerNr,
                                               const std::string& volk) {
    const std::string verzeichnis = programm.mitTrenner() + "VERSION" + kTrenner;
    VerzeichnisAnlegen(verzeichnis);
    Programmzustand& z = zustand();
    // The version record is reset and passed to versionEintragen before the game number, player
    // number, people and directory are set.
    z.AktVersion = TVersionSatz{};
    z.versionEintragen(z.AktVersion);
    z.AktVersion.SpielNr = spielNr;
    z.AktVersion.SpielerNr = spielerNr;
    z.AktVersion.Volk.setzen(volk);
    z.AktVersion.Verzeichnis.setzen(verzeichnis);
    TSpieldaten s{};
    s.Spieleranzahl = m.spieler;
    s.Galaxieanzahl = m.galaxien;
    s.Sonnenanzahl = m.sonnen;
    s.Planetenanzahl = m.planeten;
    s.Flottenanzahl = m.flotten;
    s.Satellitenanzahl = m.satelliten;
    s.Konstruktionsanzahl = m.konstruktionen;
    z.AktSpieldaten = s;
    z.daten().schreiben(Datei::GAMEDATA, Index{}, s);
    return verzeichnis;
}

} // namespace quasaron::test
