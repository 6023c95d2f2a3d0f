#pragma once
// "Heimatweltdaten": the home world of a player (HEIMATG.REC, HEIMATS.REC,
// HEIMATP.REC), chosen from lists of galaxies, suns and planets, which "Nur eigene
// Welten" narrows to the worlds the player owns (PLANET1.REC).

#include "editors/player/Heimatwelten.h"
#include "editors/Satzeditor.h"

class QCheckBox;
class QComboBox;

namespace quasaron::ui {

class TdatHWDatenAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatHWDatenAeForm(TsysMainForm& haupt, QWidget* eltern = nullptr);

    QComboBox* galaxieliste() const { return m_galaxie; }
    QComboBox* sonnenliste() const { return m_sonne; }
    QComboBox* planetenliste() const { return m_planet; }
    QCheckBox* nurEigene() const { return m_nurEigene; }

protected:
    void nachLeeren() override;
    void nachLaden(const std::vector<std::int32_t>& schluessel) override;
    void nachUebernehmen(const std::vector<std::int32_t>& schluessel) override;

private:
    void galaxienFuellen();
    void sonnenAufbauen();
    void planetenAufbauen();
    std::int32_t spieler() const;

    QComboBox* m_galaxie = nullptr;
    QComboBox* m_sonne = nullptr;
    QComboBox* m_planet = nullptr;
    QCheckBox* m_nurEigene = nullptr;
    Heimatwelt m_heimat; // as last loaded or saved
};

} // namespace quasaron::ui
