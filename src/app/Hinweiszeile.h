#pragma once
// A strip inside a window for what the user should know without a message box: what
// a save stored differently from what was typed, why nothing was saved, a record cut by
// the end of its file. One line high when it is empty or its text fits; a longer text
// wraps at word boundaries onto up to three lines (the window grows when it must) and
// beyond that is shortened with "…"; the tooltip and screen readers get it whole.

#include <QLabel>

namespace quasaron::ui {

class Hinweiszeile : public QLabel {
    Q_OBJECT

public:
    explicit Hinweiszeile(QWidget* eltern);
    void setzen(const QString& text);
    const QString& ganzerText() const { return m_text; }

protected:
    void resizeEvent(QResizeEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    void showEvent(QShowEvent* ereignis) override;

private:
    void umbrechen();
    QString m_text;
};

} // namespace quasaron::ui
