/*
 * Builds the question of whether the unsaved input of the named windows may be discarded, shows it
 * through the dialog service and reports whether the answer was Ja.
 */
#include "app/UngesicherteEingaben.h"

#include "app/DialogDienst.h"

namespace quasaron::ui {

bool VerwerfenBestaetigt(DialogDienst& dialoge, QWidget* eltern, const QString& titel,
                         const QStringList& fenster) {
    QStringList namen;
    // Each window name is set in German quotation marks, so {A, B} becomes „A“, „B“ in the text.
    for (const QString& f : fenster)
        namen << QStringLiteral("„%1“").arg(f);
    const QString text =
        QStringLiteral("In %1 ist nicht gespeichert, was eingegeben wurde.\rÄnderungen verwerfen?")
            .arg(namen.join(QStringLiteral(", ")));
    // The enum values are the button indexes in list order, so only a result of 0 (Ja) gives true.
    enum { kJa, kNein };
    return dialoge.frage(eltern, titel, text, {QStringLiteral("&Ja"), QStringLiteral("&Nein")}, kNein,
                         kNein) == kJa;
}

} // namespace quasaron::ui
