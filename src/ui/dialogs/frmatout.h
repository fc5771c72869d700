#pragma once
// The trump choice dialog: four suits and Grand as drawn picture buttons, a
// suggestion button, and "&OK" captioned with the chosen trump. It cannot be
// closed without a choice.

#include <QDialog>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>

class QPushButton;

namespace tarnolo {

class AtoutKnopf;
class Knopfleiste;

/// What the dialog shows, already chosen for the card set in use.
struct AtoutInhalt {
    std::array<QPixmap, 6> bilder; ///< 0 the suggestion button, 1..5 the trump symbols
    std::array<QString, 6> namen;  ///< 1..5 the trump names; 0 unused
    QPixmap grandAus;              ///< Grand when it is not allowed
    bool grandErlaubt = true;
};

class frmAtout : public QDialog {
    Q_OBJECT
public:
    /// `vorschlag` gives the trump the computer would name from the human's
    /// four open cards.
    frmAtout(const AtoutInhalt& inhalt, std::function<int()> vorschlag, QWidget* eltern = nullptr);
    /// Cuts the buttons off first: QDialog's destructor hides the window and
    /// moves the focus, and a button's focus report must not reach a dialog
    /// that is half gone.
    ~frmAtout() override;

    /// The chosen trump 1..5, or 0 while none is chosen.
    int Trumpf() const { return trumpf_; }

    void KnopfZeichnen(int i, bool gedrueckt);
    void FokusrahmenZeichnen(int i, bool fokus);

    // For tests and screenshots.
    bool KnopfGedrueckt(int i) const { return gedrueckt_.at(static_cast<std::size_t>(i)); }
    bool KnopfFokus(int i) const { return fokus_.at(static_cast<std::size_t>(i)); }
    AtoutKnopf* imgKnopf(int i) const { return knoepfe_.at(static_cast<std::size_t>(i)); }
    Knopfleiste* picKnoepfe() const { return leiste_; }
    QPushButton* cmdOK() const { return ok_; }
    /// Left and top of button i in the strip.
    static QPoint knopfOrt(int i);

public slots:
    /// Escape and the window's close request do nothing: there is no cancel.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    /// The strip is drawn in the palette's colours: a new palette of the
    /// desktop draws it again, with each button as it stands.
    void changeEvent(QEvent* ereignis) override;

private:
    void knopfMausRunter(int i);
    void knopfMausBewegt(int i, QPoint pos);
    void knopfMausHoch(int i, QPoint pos);
    void knopfKlick(int i);
    void knopfDoppelklick(int i);
    void knopfFokus(int i, bool erhalten);
    void trennlinieZeichnen();
    bool waehlbar(int i) const;

    std::function<int()> vorschlag_;
    std::array<QString, 6> namen_;
    bool grandErlaubt_;
    int trumpf_ = 0;
    std::array<bool, 6> gedrueckt_{};
    std::array<bool, 6> fokus_{};
    std::array<QString, 6> tag_;
    std::array<AtoutKnopf*, 6> knoepfe_{};
    Knopfleiste* leiste_ = nullptr;
    QPushButton* ok_ = nullptr;
};

} // namespace tarnolo
