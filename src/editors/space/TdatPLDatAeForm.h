#pragma once
// "Planetendaten ändern": everything the player knows of one planet, PLANET1.REC and
// PLANET2.REC at the same record number (galaxy, sun, planet), on five pages. Coupled
// controls that store nothing: the value class beside each internal raw-material
// amount, the first troop kind beside "Ausbildung", the caption of "Tarnschirm".

#include "editors/Satzeditor.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

namespace quasaron::ui {

class TdatPLDatAeForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatPLDatAeForm(Formkontext& kontext, QWidget* eltern = nullptr);

    // Internal amount and value class of raw material m (1 to 15).
    QLineEdit* menge(int m) const { return m_menge.at(static_cast<std::size_t>(m - 1)); }
    QComboBox* rohstoffwert(int m) const { return m_klasse.at(static_cast<std::size_t>(m - 1)); }
    // Troop kind lists (1: "Soldaten"/"Cyborgs", 2: "Kampfmechs"/"Terminatoren") and their counts.
    QComboBox* truppenart(int art) const { return art == 1 ? m_truppenart1 : m_truppenart2; }
    QLineEdit* truppen(int art) const { return art == 1 ? m_truppen1 : m_truppen2; }
    QLineEdit* tarnschirm() const { return m_tarnschirm; }
    QLabel* tarnschirmBeschriftung() const { return m_tarnschirmLabel; }

protected:
    void nachLeeren() override;
    void nachLaden(const Schluesselstand& s) override;
    void nachUebernehmen(int satz, std::uint8_t* bytes) override;

private:
    void seitenOrdnen();

    std::array<QLineEdit*, 15> m_menge{};
    std::array<QComboBox*, 15> m_klasse{};
    QComboBox* m_truppenart1 = nullptr;
    QComboBox* m_truppenart2 = nullptr;
    QLineEdit* m_truppen1 = nullptr;
    QLineEdit* m_truppen2 = nullptr;
    QLineEdit* m_tarnschirm = nullptr;  // its caption follows its value
    QLabel* m_tarnschirmLabel = nullptr;
    QComboBox* m_spieler = nullptr;
};

} // namespace quasaron::ui
