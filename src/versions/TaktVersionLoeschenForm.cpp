/*
 * Removes the selected line from the version registry and redraws the list; the version's files
 * stay. LoeschenClick keeps a copy of the registry from before the removal to learn whether the
 * removed record belonged to the current version. The version stops being current only if no
 * remaining record still belongs to it.
 */
#include "versions/TaktVersionLoeschenForm.h"

#include "app/Codec.h"
#include "app/DialogDienst.h"
#include "app/Formkontext.h"
#include "store/Versionsregister.h"

#include <QListWidget>
#include <QPushButton>

namespace quasaron::ui {

TaktVersionLoeschenForm::TaktVersionLoeschenForm(Formkontext& kontext, QWidget* eltern)
    : Versionslistenform(kontext, eltern, QString::fromUtf8("Version löschen"), QString::fromUtf8("&Löschen")) {
    connect(aktionsKnopf(), &QPushButton::clicked, this, &TaktVersionLoeschenForm::LoeschenClick);
}

void TaktVersionLoeschenForm::LoeschenClick() {
    Programmzustand& z = kontext().zustand();
    Versionsregister registerDatei = z.versionsregister();
    const int zeile = gewaehlteZeile();
    const auto vorher = registerDatei.liste();
    // Without a selected line nothing is skipped: the registry is rewritten unchanged.
    auto r = registerDatei.entfernen(zeile);
    if (!r) kontext().dialoge().eaFehler(this, r.fehler());
    // The list is rebuilt even after a failed removal, so it matches the registry file.
    FormCreate();
    // The current version, once no longer registered, is current no more.
    if (r && zeile >= 0 && static_cast<std::size_t>(zeile) < vorher.size() &&
        Versionsregister::gehoertZu(vorher[static_cast<std::size_t>(zeile)], z.AktVersion)) {
        // Another record may still belong to the same version; the current version is kept if one
        // does.
        bool bleibt = false;
        for (const TVersionSatz& satz : registerDatei.liste())
            bleibt = bleibt || Versionsregister::gehoertZu(satz, z.AktVersion);
        if (!bleibt) z.keineVersion();
    }
}

} // namespace quasaron::ui
