/*
 * Builds a read-only form of eleven labelled fields from the current version record and its game
 * data, read once at construction. The fields are not updated later.
 */
#include "app/TdatSpieldatenForm.h"

#include "app/Codec.h"
#include "app/Formkontext.h"
#include "store/Zahlen.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

namespace quasaron::ui {

TdatSpieldatenForm::TdatSpieldatenForm(Formkontext& kontext, QWidget* eltern) : QWidget(eltern) {
    setWindowTitle(QStringLiteral("Spieldaten"));
    const Programmzustand& z = kontext.zustand();
    const TVersionSatz& v = z.AktVersion;
    const TSpieldaten& s = z.AktSpieldaten;
    const auto zahl = [](std::int32_t n) { return QString::fromStdString(ZahlText(n)); };

    // Each row pairs a label with its text. The order here is the order of the labels and of
    // feld(i).
    const std::pair<const char*, QString> zeilen[kFelder] = {
        {"Verzeichnis", PfadText(v.Verzeichnis.view())},
        {"Spielnummer", zahl(v.SpielNr)},
        {"Spielernummer", zahl(v.SpielerNr)},
        {"Volksname", Text(v.Volk.view())},
        {"Spieleranzahl", zahl(s.Spieleranzahl)},
        {"Galaxieanzahl", zahl(s.Galaxieanzahl)},
        {"Sonnenanzahl", zahl(s.Sonnenanzahl)},
        {"Planetenanzahl", zahl(s.Planetenanzahl)},
        {"Flottenanzahl", zahl(s.Flottenanzahl)},
        {"Satellitenanzahl", zahl(s.Satellitenanzahl)},
        {"Konstruktionsanzahl", zahl(s.Konstruktionsanzahl)},
    };

    auto* layout = new QFormLayout(this);
    for (int i = 0; i < kFelder; ++i) {
        auto* feld = new QLineEdit(zeilen[i].second, this);
        // Read-only, not disabled: the normal text colour, and the text can be selected and copied.
        feld->setReadOnly(true);
        // Field 0 holds the directory path, which needs more room than the numbers.
        feld->setMinimumWidth(i == 0 ? 320 : 120);
        auto* label = new QLabel(QString::fromUtf8(zeilen[i].first), this);
        // The buddy lets a click on the label, or its mnemonic, reach the field.
        label->setBuddy(feld);
        layout->addRow(label, feld);
        // Kept so that feld(i) can hand out the field later.
        m_felder[i] = feld;
    }
}

} // namespace quasaron::ui
