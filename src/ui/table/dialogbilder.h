#pragma once
// The pictures of the windows over the table: symbols, figures and frames
// from the picture store, cards as the table's card set shows them at their
// plain size.

#include "ui/dialogs/dialoge.h"

namespace tarnolo {

class TischAnsicht;

class TischDialogBilder : public DialogBilder {
public:
    explicit TischDialogBilder(const TischAnsicht& ansicht) : ansicht_(ansicht) {}

    QPixmap trumpffarbe(int index) const override;
    QPixmap imgGrandAus() const override;
    QPixmap imgTrumpfHilfe(int kartensatz) const override;
    QPixmap imgTarnIcon() const override;
    QPixmap figur(int nummer) const override;
    QPixmap Jumper(int nummer) const override;
    QPixmap bild(int nummer) const override;
    QPixmap karte(const Bild& bild) const override;

private:
    const TischAnsicht& ansicht_;
};

} // namespace tarnolo
