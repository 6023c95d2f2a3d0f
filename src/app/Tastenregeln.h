#pragma once
// The keys in every child window of the frame, for the whole application: Escape
// closes the active child as its close box does, unless a control used it (an open
// drop-down list closes first); Enter presses the push button that has the focus; Alt
// with a letter that is no mnemonic types nothing into a text field.

#include <QObject>

class QMdiArea;

namespace quasaron::ui {

class Tastenregeln : public QObject {
    Q_OBJECT

public:
    // The rules hold for the children of bereich; installed as the application's event filter.
    Tastenregeln(QMdiArea* bereich, QObject* eltern);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    QMdiArea* m_bereich;
};

} // namespace quasaron::ui
