/*
 * Supplies the pictures of the dialogs over the table. All image accessors but one forward to the
 * shared frmContainer instance; only karte asks the table view, so cards come at plain size.
 */
#include "ui/table/dialogbilder.h"

#include "media/frmcontainer.h"
#include "ui/table/tischansicht.h"

namespace tarnolo {

QPixmap TischDialogBilder::trumpffarbe(int index) const {
    return frmContainer::instanz().trumpffarbe(index);
}

QPixmap TischDialogBilder::imgGrandAus() const {
    return frmContainer::instanz().imgGrandAus();
}

QPixmap TischDialogBilder::imgTrumpfHilfe(int kartensatz) const {
    return frmContainer::instanz().imgTrumpfHilfe(kartensatz);
}

QPixmap TischDialogBilder::imgTarnIcon() const {
    return frmContainer::instanz().imgTarnIcon();
}

QPixmap TischDialogBilder::figur(int nummer) const {
    return frmContainer::instanz().figur(nummer);
}

QPixmap TischDialogBilder::Jumper(int nummer) const {
    return frmContainer::instanz().Jumper(nummer);
}

QPixmap TischDialogBilder::bild(int nummer) const {
    return frmContainer::instanz().bild(nummer);
}

// Cards follow the set the table currently shows; only a reference to the view is held, so the
// view must outlive this object.
QPixmap TischDialogBilder::karte(const Bild& bild) const {
    return ansicht_.karteInNormalgroesse(bild);
}

} // namespace tarnolo
