#pragma once
// The modal windows of a match behind the dialog port: the trump choice, the
// announcement box, both result windows, the last trick and the message
// boxes. Each window is created when it is shown and destroyed when it closes;
// the flow decides what they show, the windows report the button taken.

#include "flow/ports.h"
#include "model/spielstand.h"
#include "model/zufall.h"
#include "options/optionen.h"

#include <QPixmap>

class QWidget;

namespace tarnolo {

/// Where the windows take their pictures from (the picture store and the
/// card faces).
class DialogBilder {
public:
    virtual ~DialogBilder() = default;
    /// The trump symbols: 1..4 French suits, 5 French Grand, 6..9 German suits, 10 German Grand.
    virtual QPixmap trumpffarbe(int index) const = 0;
    virtual QPixmap imgGrandAus() const = 0;
    /// The suggestion button's picture for card set 1 or 2.
    virtual QPixmap imgTrumpfHilfe(int kartensatz) const = 0;
    virtual QPixmap imgTarnIcon() const = 0;
    /// The game result window's figures: 1 grieving, 2 cheering.
    virtual QPixmap figur(int nummer) const = 0;
    /// The frames of the winner's jump, 0..5.
    virtual QPixmap Jumper(int nummer) const = 0;
    /// The small frames of the match result animation: 1, 2, 5 and 6.
    virtual QPixmap bild(int nummer) const = 0;
    /// What a card control shows: a face or a back.
    virtual QPixmap karte(const Bild& bild) const = 0;
};

class Dialoge : public DialogPort {
public:
    /// `klang` sounds the warning beeps of the windows; without it the
    /// platform beeps.
    Dialoge(QWidget* eltern, const Spielstand& st, const Optionen& opt, Zufall& zufall, const DialogBilder& bilder,
            KlangPort* klang = nullptr);

    void meldung(const std::string& titel, const std::string& text, MeldungsArt art) override;
    bool frage(const std::string& titel, const std::string& text) override;
    int trumpfWahl() override;
    void trumpfBox(const TrumpfBox& box) override;
    ErgebnisKnopf spielErgebnis(const ErgebnisFenster& fenster) override;
    ErgebnisKnopf endabrechnung(const EndabrechnungFenster& fenster) override;
    void letzterStich(const LetzterStichFenster& fenster) override;
    bool optionen(Optionen& opt) override;
    std::optional<std::size_t> spielverlauf(const Spielprotokoll& protokoll) override;
    std::optional<std::string> blattnummerFragen(const std::string& titel, const std::string& frage,
                                                 const std::string& vorgabe) override;
    /// A game of the sheet and the step of its review from which the human
    /// chose to play on.
    using Weiterspielen = std::pair<Spielprotokoll, std::size_t>;
    /// The match's score sheet, over the window that is open; with
    /// `weiterspielen` its reviews offer "&Ab hier weiterspielen", and the
    /// choice made there comes back.
    std::optional<Weiterspielen> spiellisteZeigen(const Spielliste& liste, bool weiterspielen = true);

private:
    std::optional<std::size_t> verlaufZeigen(const Spielprotokoll& protokoll, bool weiterspielen);

    QWidget* eltern_;
    const Spielstand& st_;
    const Optionen& opt_;
    Zufall& zufall_;
    const DialogBilder& bilder_;
    KlangPort* klang_;
};

} // namespace tarnolo
