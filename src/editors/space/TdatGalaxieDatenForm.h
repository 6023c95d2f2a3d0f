#pragma once
// "Galaxiedaten": the large-space sector and size of a galaxy (four one-byte files),
// whether it can be located (bit 1 of its GALAXY.REC flag word) and, for one player,
// his shield value in it (GSCHIRM.REC).

#include "editors/Satzeditor.h"

class QLineEdit;

namespace quasaron::ui {

class TdatGalaxieDatenForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatGalaxieDatenForm(Formkontext& kontext, QWidget* eltern = nullptr);

protected:
    void schluesselGeaendert(int k) override;

private:
    QLineEdit* m_zahlen[5] = {}; // sector x and y, size x and y, shield value
    int m_schirmPuffer = 0;
};

} // namespace quasaron::ui
