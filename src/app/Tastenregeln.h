#pragma once
// The keys in every child window of the frame, for the whole application: Escape
// closes the active child as its close box does, unless a control used it (an open
// drop-down list closes first) or the user keeps input not saved yet; Enter presses the
// push button that has the focus; Alt with a letter that is no mnemonic types nothing
// into a text field.

#include <QObject>

class QMdiArea;

namespace quasaron::ui {

class DialogDienst;

class Tastenregeln : public QObject {
    Q_OBJECT

public:
    // The rules hold for the children of bereich; installed as the application's event filter.
    Tastenregeln(QMdiArea* bereich, DialogDienst& dialoge, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QMdiArea* m_bereich;
    DialogDienst& m_dialoge;
};

} // namespace quasaron::ui
