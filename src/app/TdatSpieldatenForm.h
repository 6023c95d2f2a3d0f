#pragma once
// "Spieldaten": the current version's registry data and game counts, read-only.

#include <QWidget>

class QLineEdit;

namespace quasaron::ui {

class Formkontext;

class TdatSpieldatenForm : public QWidget {
    Q_OBJECT

public:
    explicit TdatSpieldatenForm(Formkontext& kontext, QWidget* eltern = nullptr);

    // The eleven fields in the order of their labels.
    QLineEdit* feld(int i) const { return m_felder[i]; }
    static constexpr int kFelder = 11;

private:
    QLineEdit* m_felder[kFelder] = {};
};

} // namespace quasaron::ui
