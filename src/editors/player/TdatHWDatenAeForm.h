#pragma once
// "Heimatweltdaten": the home world of a player (HEIMATG.REC, HEIMATS.REC,
// HEIMATP.REC), chosen from lists of galaxies, suns and planets, which "Nur eigene
// Welten" narrows to the worlds the player owns (PLANET1.REC).

#include "editors/Satzeditor.h"

class QCheckBox;
class QComboBox;

namespace quasaron::ui {

class TdatHWDatenAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatHWDatenAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

    QComboBox* galaxieliste() const { return m_listen[0]; }
    QComboBox* sonnenliste() const { return m_listen[1]; }
    QComboBox* planetenliste() const { return m_listen[2]; }
    QCheckBox* nurEigene() const { return m_nurEigene; }

protected:
    void nachLeeren() override;
    void vorLaden(const Schluesselstand& s) override;
    void nachLaden(const Schluesselstand& s) override;
    QString speichernHindernis(const Schluesselstand& s) const override;
    void nachUebernehmen(int satz, std::uint8_t* bytes) override;

private:
    void galaxienFuellen();
    void sonnenAufbauen();
    void planetenAufbauen();
    // Galaxy, sun or planet number from the beginning of list i's text.
    std::int32_t nummer(int i) const;

    QComboBox* m_listen[3] = {};
    QCheckBox* m_nurEigene = nullptr;
    std::int32_t m_heimat[3] = {}; // galaxy, sun, planet as last loaded or saved
    bool m_laedt = false;
};

} // namespace quasaron::ui
