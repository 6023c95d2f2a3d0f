#pragma once
// "Galaxiedaten": the large-space sector and size of a galaxy (four one-byte files),
// whether it can be located (bit 1 of its GALAXY.REC flag word) and, for one player,
// his shield value in it (GSCHIRM.REC).

#include "editors/Satzeditor.h"

namespace quasaron::ui {

class TdatGalaxieDatenForm : public Satzeditor {
    Q_OBJECT

public:
    explicit TdatGalaxieDatenForm(TsysMainForm& haupt, QWidget* eltern = nullptr);

protected:
    void schluesselGeaendert(int k) override;
};

} // namespace quasaron::ui
