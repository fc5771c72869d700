#pragma once
// frmContainer: the picture store of the program. It is never shown; the
// windows take from it the card backs, the trump symbols, the symbol bar's
// pictures, the icons, the logo and banner, the pack pictures and the frames
// of the result windows. Pictures are drawn on first use for the screen's
// device pixel ratio and kept.

#include <QHash>
#include <QPixmap>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace tarnolo {

class frmContainer {
public:
    /// The store, loaded on first use.
    static const frmContainer& instanz();

    /// Lets the start-up time the drawing of the pictures: called before a
    /// picture is drawn, and what it returns is let go once it is drawn.
    using MalMessung = std::function<std::shared_ptr<void>()>;
    static void malMessungSetzen(MalMessung messung);

    /// A store drawing for the given device pixel ratio; 0 means the
    /// application's.
    explicit frmContainer(qreal verhaeltnis = 0);

    /// One picture of the store by its name in the game, e.g. ("ImgDeckblatt", 3)
    /// or ("imgTip", 1); an empty picture for an unknown name or index.
    QPixmap nachName(const QString& name, int index = 0) const;

    /// Where the pictures come from, for the about box.
    static QString Bildnachweis();

    /// Every name with its indices and logical size.
    struct Eintrag {
        QString name;
        std::vector<int> indizes;
        QSize groesse;
    };
    static const std::vector<Eintrag>& verzeichnis();

    /// The eight card backs 1..8, 92 x 136.
    QPixmap ImgDeckblatt(int nummer) const { return nachName(QStringLiteral("ImgDeckblatt"), nummer); }
    /// Trump symbols, 32 x 32: 1..4 Karo, Herz, Pik, Kreuz, 5 Grand (French);
    /// 6..9 Schellen, Rot, Grün, Eicheln, 10 Grand (German).
    QPixmap trumpffarbe(int index) const { return nachName(QStringLiteral("trumpffarbe"), index); }
    QPixmap imgGrandAus() const { return nachName(QStringLiteral("imgGrandAus")); }
    /// The trump suggestion button for card set 1 or 2.
    QPixmap imgTrumpfHilfe(int kartensatz) const { return nachName(QStringLiteral("imgTrumpfHilfe"), kartensatz); }

    // The symbol bar, 32 x 32: index 0 the inactive picture, 1 the active.
    QPixmap imgSpeaker(int i) const { return nachName(QStringLiteral("imgSpeaker"), i); }
    QPixmap imgOptionen(int i) const { return nachName(QStringLiteral("imgOptionen"), i); }
    QPixmap imgStop(int i) const { return nachName(QStringLiteral("imgStop"), i); }
    QPixmap imgAuto(int i) const { return nachName(QStringLiteral("imgAuto"), i); }
    QPixmap imgLetzterStich(int i) const { return nachName(QStringLiteral("imgLetzterStich"), i); }
    QPixmap imgTip(int i) const { return nachName(QStringLiteral("imgTip"), i); }
    QPixmap imgSchenke(int i) const { return nachName(QStringLiteral("imgSchenke"), i); }

    /// The program icon: 16 x 16 for the window, 32 x 32 in the game result window.
    QPixmap Tarn_Icon() const { return nachName(QStringLiteral("Tarn_Icon")); }
    QPixmap imgTarnIcon() const { return nachName(QStringLiteral("imgTarnIcon")); }
    /// The plain text editor's look-alike icon for the boss key, 16 x 16.
    QPixmap imgNotepad() const { return nachName(QStringLiteral("imgNotepad")); }
    /// The logo of the status bar, 126 x 27; `aufDunkel`: for a dark bar.
    QPixmap imgTarnLogo(bool aufDunkel = false) const {
        return nachName(QStringLiteral("imgTarnLogo"), aufDunkel ? 1 : 0);
    }
    /// The banner of the start screen and the about box; windows stretch it.
    QPixmap TarnVerlauf() const { return nachName(QStringLiteral("TarnVerlauf")); }

    /// The full pack (96 x 140) and the remaining pack (93 x 137) while
    /// dealing, showing the card back `rueckseite` (1 to 8) on top.
    QPixmap imgPack1(int rueckseite = 1) const { return nachName(QStringLiteral("imgPack1"), rueckseite); }
    QPixmap imgPack2(int rueckseite = 1) const { return nachName(QStringLiteral("imgPack2"), rueckseite); }
    /// The empty played-card place, 92 x 136.
    QPixmap imgDummy() const { return nachName(QStringLiteral("imgDummy")); }

    /// The game result window's figures: 1 grieving, 2 cheering; 32 x 32.
    QPixmap figur(int nummer) const { return nachName(QStringLiteral("figur"), nummer); }
    /// The winner's jump, frames 0..5; 35 x 31.
    QPixmap Jumper(int nummer) const { return nachName(QStringLiteral("Jumper"), nummer); }
    /// The match result frames 1, 2 (a draw) and 5, 6 (a loss); 35 x 31.
    QPixmap bild(int nummer) const { return nachName(QStringLiteral("bild"), nummer); }

private:
    QImage malen(const QString& name, int index) const;

    qreal verhaeltnis_;
    mutable QHash<QString, QPixmap> vorrat_;
};

} // namespace tarnolo
