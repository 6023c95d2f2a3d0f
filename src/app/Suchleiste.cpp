/*
 * A find bar that sits hidden inside a form and searches a view through the Suche function it is
 * given. Shortcuts on the form open it and step through matches. An event filter on its own
 * controls turns Escape and Enter into closing and searching. Every search runs through
 * weitersuchen, which also sets the "Nicht gefunden" hint.
 */
#include "app/Suchleiste.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolButton>

namespace quasaron::ui {

namespace {

bool IstEnter(const QKeyEvent* e) {
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

} // namespace

Suchleiste::Suchleiste(QWidget* form, QWidget* ansicht, Suche suche)
    : QWidget(form), m_ansicht(ansicht), m_suche(std::move(suche)) {
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    // The "&" makes Alt+S a mnemonic, and the buddy sends it to the field.
    auto* label = new QLabel(QStringLiteral("&Suchen:"), this);
    m_feld = new QLineEdit(this);
    m_feld->setClearButtonEnabled(true);
    label->setBuddy(m_feld);
    m_weiter = new QToolButton(this);
    m_weiter->setText(QStringLiteral("&Weiter"));
    m_weiter->setToolTip(QStringLiteral("Nächste Fundstelle (Enter, F3)"));
    m_zurueck = new QToolButton(this);
    m_zurueck->setText(QStringLiteral("&Zurück"));
    m_zurueck->setToolTip(QStringLiteral("Vorige Fundstelle (Umschalt+F3)"));
    m_schliessen = new QToolButton(this);
    m_schliessen->setText(QStringLiteral("Schließen"));
    m_schliessen->setToolTip(QStringLiteral("Suche schließen (Esc)"));
    m_hinweis = new QLabel(this);
    zeile->addWidget(label);
    zeile->addWidget(m_feld, 1);
    zeile->addWidget(m_weiter);
    zeile->addWidget(m_zurueck);
    zeile->addWidget(m_hinweis);
    zeile->addWidget(m_schliessen);
    // The bar starts hidden; only oeffnen shows it.
    hide();

    // The filter runs on every control of the bar, so Escape closes the bar wherever its focus is.
    for (QWidget* w : {static_cast<QWidget*>(m_feld), static_cast<QWidget*>(m_weiter),
                       static_cast<QWidget*>(m_zurueck), static_cast<QWidget*>(m_schliessen)})
        w->installEventFilter(this);
    connect(m_weiter, &QToolButton::clicked, this, [this] { weitersuchen(false); });
    connect(m_zurueck, &QToolButton::clicked, this, [this] { weitersuchen(true); });
    connect(m_schliessen, &QToolButton::clicked, this, &Suchleiste::schliessen);
    // Any edit of the search text clears a stale "Nicht gefunden".
    connect(m_feld, &QLineEdit::textChanged, m_hinweis, &QLabel::clear);

    // The shortcuts belong to form, not to the bar, so they also work while the bar is hidden and
    // the focus is in the view.
    const auto kuerzel = [form](QKeySequence folge) {
        auto* k = new QShortcut(folge, form);
        k->setContext(Qt::WidgetWithChildrenShortcut);
        return k;
    };
    connect(kuerzel(QKeySequence::Find), &QShortcut::activated, this, &Suchleiste::oeffnen);
    // F3 without a search text opens the bar.
    const auto weiter = [this](bool rueckwaerts) {
        // A hidden bar, or one with an empty field, opens first; the search runs only when the
        // field already holds text.
        if (isHidden() || m_feld->text().isEmpty()) oeffnen();
        if (!m_feld->text().isEmpty()) weitersuchen(rueckwaerts);
    };
    connect(kuerzel(QKeySequence(Qt::Key_F3)), &QShortcut::activated, this, [weiter] { weiter(false); });
    connect(kuerzel(QKeySequence(Qt::SHIFT | Qt::Key_F3)), &QShortcut::activated, this,
            [weiter] { weiter(true); });
}

Suchleiste::Suche Suchleiste::textfeldSuche(QPlainTextEdit* text) {
    return [text](const QString& muster, bool rueckwaerts) {
        // An empty pattern never moves the caret.
        if (muster.isEmpty()) return false;
        const QTextDocument::FindFlags art =
            rueckwaerts ? QTextDocument::FindBackward : QTextDocument::FindFlags();
        if (text->find(muster, art)) return true;
        // Round from the other end; where nothing matches, the caret stays.
        const QTextCursor vorher = text->textCursor();
        QTextCursor c = vorher;
        c.movePosition(rueckwaerts ? QTextCursor::End : QTextCursor::Start);
        text->setTextCursor(c);
        if (text->find(muster, art)) return true;
        // Puts the caret back where it was before the search jumped to the other end.
        text->setTextCursor(vorher);
        return false;
    };
}

void Suchleiste::oeffnen() {
    show();
    m_feld->setFocus(Qt::ShortcutFocusReason);
    m_feld->selectAll();
}

void Suchleiste::schliessen() {
    hide();
    m_hinweis->clear();
    m_ansicht->setFocus(Qt::OtherFocusReason);
}

bool Suchleiste::weitersuchen(bool rueckwaerts) {
    const QString muster = m_feld->text();
    // With an empty field nothing is searched and the hint is left as it is.
    if (muster.isEmpty()) return false;
    const bool gefunden = m_suche(muster, rueckwaerts);
    // A match clears the hint.
    m_hinweis->setText(gefunden ? QString() : QStringLiteral("Nicht gefunden"));
    return gefunden;
}

bool Suchleiste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() != QEvent::ShortcutOverride && ereignis->type() != QEvent::KeyPress)
        return QWidget::eventFilter(objekt, ereignis);
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    // Escape counts only without modifiers, so Shift+Escape and similar keys pass on.
    const bool escape = taste->key() == Qt::Key_Escape && taste->modifiers() == Qt::NoModifier;
    // Enter is taken only in the field; on a button it keeps pressing that button.
    const bool enter = objekt == m_feld && IstEnter(taste);
    if (!escape && !enter) return QWidget::eventFilter(objekt, ereignis);
    // The bar takes these keys before any shortcut of the window does.
    if (ereignis->type() == QEvent::ShortcutOverride) {
        taste->accept();
        return true;
    }
    if (escape)
        schliessen();
    else
        weitersuchen(taste->modifiers() & Qt::ShiftModifier);
    return true;
}

} // namespace quasaron::ui
