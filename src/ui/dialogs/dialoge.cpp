/*
 * Implements the dialog port with Qt windows: each method builds its window on the stack, runs it
 * modally with exec and returns what the window reports after it closes. Pictures come from
 * DialogBilder, names and the card set from the referenced options, and nothing is kept between
 * calls. Windows opened from another open window (last trick, score sheet, review) get the active
 * modal widget as parent, so they stack above it. In the game result window, a "play on from here"
 * step chosen in a review reaches the flow's callback before that window closes.
 */
#include "ui/dialogs/dialoge.h"

#include "computer/computerspieler.h"
#include "model/woerter.h"
#include "ui/dialogs/abrech.h"
#include "ui/dialogs/beendenfrage.h"
#include "ui/dialogs/endabrechnung.h"
#include "ui/dialogs/frmatout.h"
#include "ui/dialogs/frmoptionen.h"
#include "ui/dialogs/frmtrumpf.h"
#include "ui/dialogs/frmverlauf.h"
#include "ui/dialogs/meldungen.h"
#include "ui/dialogs/spiellistefenster.h"
#include "ui/dialogs/stichanz.h"

#include <QApplication>
#include <QCoreApplication>
#include <QInputDialog>
#include <QLineEdit>

namespace tarnolo {

namespace {

QString q(const std::string& text) {
    return QString::fromStdString(text);
}

// Information breaks out to the shared return, which also catches any value outside the listed
// ones.
QMessageBox::Icon symbolFuer(MeldungsArt art) {
    switch (art) {
    case MeldungsArt::Warnung:
        return QMessageBox::Warning;
    case MeldungsArt::Fehler:
        return QMessageBox::Critical;
    case MeldungsArt::Information:
        break;
    }
    return QMessageBox::Information;
}

} // namespace

Dialoge::Dialoge(QWidget* eltern, const Spielstand& st, const Optionen& opt, Zufall& zufall, const DialogBilder& bilder,
                 KlangPort* klang)
    : eltern_(eltern), st_(st), opt_(opt), zufall_(zufall), bilder_(bilder), klang_(klang) {}

void Dialoge::meldung(const std::string& titel, const std::string& text, MeldungsArt art) {
    Meldung(eltern_, q(titel), q(text), symbolFuer(art));
}

bool Dialoge::frage(const std::string& titel, const std::string& text) {
    return JaNeinFrage(eltern_, q(titel), q(text));
}

int Dialoge::trumpfWahl() {
    // Any card set other than 2 uses set 1's pictures; set 2's trump symbols lie five places
    // further on. Example: set 2, t = 1 gives trumpffarbe(6).
    const int satz = opt_.OptKartensatz == 2 ? 2 : 1;
    const int versatz = satz == 2 ? 5 : 0;
    AtoutInhalt inhalt;
    // Slot 0 holds the suggestion button's picture, slots 1..5 the trumps.
    inhalt.bilder[0] = bilder_.imgTrumpfHilfe(satz);
    for (int t = 1; t <= 5; ++t) {
        inhalt.bilder.at(static_cast<std::size_t>(t)) = bilder_.trumpffarbe(t + versatz);
        // The names take the raw option value, unlike the picture choice above.
        inhalt.namen.at(static_cast<std::size_t>(t)) = q(TrumpfName(opt_.OptKartensatz, t));
    }
    inhalt.grandAus = bilder_.imgGrandAus();
    inhalt.grandErlaubt = opt_.OptGrand;
    // Evaluated on each call, so both the dialog's suggestion button and the fallback below
    // compute it from the current state.
    const auto vorschlag = [this] { return TrumpfWaehlen(st_, opt_, zufall_, 29, 32); };

    frmAtout fenster(inhalt, vorschlag, eltern_);
    fenster.exec();
    // Only the ending program closes the dialog without a choice; the flow
    // unwinds then, but still gets a trump it could play.
    return fenster.Trumpf() > 0 ? fenster.Trumpf() : vorschlag();
}

void Dialoge::trumpfBox(const TrumpfBox& box) {
    frmTrumpf fenster(box, bilder_.trumpffarbe(box.bildIndex), eltern_);
    fenster.exec();
}

ErgebnisKnopf Dialoge::spielErgebnis(const ErgebnisFenster& fenster) {
    const AbrechBilder bilder{bilder_.imgTarnIcon(), bilder_.figur(1), bilder_.figur(2)};
    // An empty title falls back to the program title.
    const QString titel = fenster.titel.empty() ? q(TitelText) : q(fenster.titel);
    // A review's "&Ab hier weiterspielen" closes this window too; the flow
    // deals the game once it has closed.
    const bool weiterspielen = static_cast<bool>(fenster.weiterspielenAb);
    // offen is set only once the dialog exists; until then the null check in wunsch makes any
    // callback do nothing.
    abrech* offen = nullptr;
    // Acts only when a step was chosen, the flow supplied weiterspielenAb and the window is open.
    // It hands the game and step to the flow first, then closes the result window with AbHier.
    const auto wunsch = [&fenster, &offen](const Spielprotokoll& spiel, std::optional<std::size_t> schritt) {
        if (schritt && fenster.weiterspielenAb && offen != nullptr) {
            fenster.weiterspielenAb(spiel, *schritt);
            offen->schliessenMit(ErgebnisKnopf::AbHier);
        }
    };
    std::function<void()> verlauf;
    // Without a protocol verlauf stays empty, and the window offers no review.
    if (fenster.protokoll != nullptr) {
        verlauf = [this, &fenster, wunsch, weiterspielen] {
            wunsch(*fenster.protokoll, verlaufZeigen(*fenster.protokoll, weiterspielen));
        };
    }
    abrech dialog(
        fenster, titel, bilder, [this, &fenster] { letzterStich(fenster.stich); }, eltern_, std::move(verlauf),
        [this, &fenster, wunsch, weiterspielen] {
            // A missing sheet is shown as an empty one rather than dereferenced.
            const auto w =
                spiellisteZeigen(fenster.spielliste != nullptr ? *fenster.spielliste : Spielliste{}, weiterspielen);
            if (w) {
                wunsch(w->first, w->second);
            }
        });
    offen = &dialog;
    dialog.exec();
    return dialog.DialogErgebnis();
}

ErgebnisKnopf Dialoge::endabrechnung(const EndabrechnungFenster& fenster) {
    EndabrechnungBilder bilder;
    // All six jump frames are copied, but only the small frames 1, 2, 5 and 6; the other slots
    // stay null pixmaps.
    for (int i = 0; i < 6; ++i) {
        bilder.Jumper.at(static_cast<std::size_t>(i)) = bilder_.Jumper(i);
    }
    for (int i : {1, 2, 5, 6}) {
        bilder.bild.at(static_cast<std::size_t>(i)) = bilder_.bild(i);
    }
    const QString titel = fenster.titel.empty()
                              ? QCoreApplication::translate("Dialoge", "%1 - Partie beendet").arg(q(TitelText))
                              : q(fenster.titel);
    Endabrechnung* offen = nullptr;
    // The quit question takes the result window itself as parent through offen, which is set
    // before exec and so before its button can be clicked. Reviews opened from this window's sheet
    // never offer playing on.
    Endabrechnung dialog(
        fenster, titel, bilder, [this, &fenster] { letzterStich(fenster.stich); },
        [this, &offen] { return BeendenAbfrage(offen, q(TitelText)); }, eltern_,
        [this, &fenster] {
            spiellisteZeigen(fenster.spielliste != nullptr ? *fenster.spielliste : Spielliste{}, false);
        });
    offen = &dialog;
    dialog.exec();
    return dialog.DialogErgebnis();
}

void Dialoge::letzterStich(const LetzterStichFenster& fenster) {
    // Opened from a result window, the last trick is parented to that window and appears above it.
    QWidget* ueber = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : eltern_;
    stichanz dialog(fenster, bilder_.karte(fenster.links), bilder_.karte(fenster.rechts), ueber);
    dialog.exec();
}

std::optional<std::string> Dialoge::blattnummerFragen(const std::string& titel, const std::string& frage,
                                                      const std::string& vorgabe) {
    QInputDialog fenster(eltern_);
    fenster.setObjectName(QStringLiteral("frmSpielNr"));
    fenster.setWindowTitle(q(titel));
    fenster.setLabelText(q(frage));
    fenster.setInputMode(QInputDialog::TextInput);
    fenster.setTextValue(q(vorgabe));
    fenster.setOkButtonText(QCoreApplication::translate("Dialoge", "OK"));
    fenster.setCancelButtonText(QCoreApplication::translate("Dialoge", "Abbrechen"));
    // The flow judges the text and says what is wrong with it; the field only
    // keeps a pasted novel out.
    if (auto* feld = fenster.findChild<QLineEdit*>()) {
        // At most 40 characters can be typed or pasted.
        feld->setMaxLength(40);
        feld->setObjectName(QStringLiteral("txtSpielNr"));
    }
    // Cancel or closing gives nullopt; OK returns the text as typed, even when it is empty.
    if (fenster.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return fenster.textValue().toStdString();
}

std::optional<Dialoge::Weiterspielen> Dialoge::spiellisteZeigen(const Spielliste& liste, bool weiterspielen) {
    QWidget* ueber = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : eltern_;
    // Shows the names of players 1 and 2 and the current card set.
    SpiellisteFenster fenster(liste, {opt_.SpielerName[1], opt_.SpielerName[2], opt_.OptKartensatz}, ueber);
    fenster.verlaufAnbieten(
        [this, weiterspielen](const Spielprotokoll& spiel) { return verlaufZeigen(spiel, weiterspielen); });
    fenster.exec();
    // Holds a value only when a review opened from the sheet chose to play on.
    return fenster.weiterspielenWunsch();
}

bool Dialoge::optionen(Optionen& opt) {
    const auto rueckseite = [this](int nummer) { return bilder_.karte(Bild::rueckseite(nummer)); };
    // Uses the sound port when one is given, otherwise the platform beep.
    const auto piepsen = [this] {
        if (klang_ != nullptr) {
            klang_->piepsen();
        } else {
            QApplication::beep();
        }
    };
    frmOptionen fenster(opt, rueckseite, piepsen, eltern_);
    // OK without any change also returns false, so the caller reacts only to real changes.
    return fenster.exec() == QDialog::Accepted && fenster.Geaendert();
}

std::optional<std::size_t> Dialoge::spielverlauf(const Spielprotokoll& protokoll) {
    // A review opened on its own always offers playing on.
    return verlaufZeigen(protokoll, true);
}

std::optional<std::size_t> Dialoge::verlaufZeigen(const Spielprotokoll& protokoll, bool weiterspielen) {
    QWidget* ueber = QApplication::activeModalWidget() != nullptr ? QApplication::activeModalWidget() : eltern_;
    const auto karte = [this](const Bild& bild) { return bilder_.karte(bild); };
    frmVerlauf fenster(protokoll, opt_.OptKartensatz, opt_.SpielerName[2], karte, opt_.OptRueckseite, ueber);
    if (weiterspielen) {
        fenster.weiterspielenAnbieten();
    }
    fenster.exec();
    return fenster.weiterspielenAb();
}

} // namespace tarnolo
