#pragma once
// The card faces: the face files of both card sets are searched in the
// working folder and in the program's data folders, the chosen set falls
// back to the other when it is missing, and the one picture of a file is cut
// into the 32 faces of the face store. Only the file the screen needs is
// decoded: the plain faces when a card covers exactly its 92 x 136 pixels,
// the large ones reduced to twice that size when a card covers at most twice
// its pixels (grown cards, a doubled pixel ratio), the large ones when the
// card scale or the device pixel ratio asks for more; each face is made when
// it is first asked for.

#include <QImage>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

namespace tarnolo {

/// The folders that stand for the system folder, searched in this order: the
/// folder named by the environment variable TARNOLO_DATEN_DIR (if set), the
/// program's own folder, share/tarnolo beside the program's folder, the
/// installed data folder.
QStringList Systemordner();

/// The first of the system folders, ending in "/".
QString SystemVerzeichnis();

/// The path of the file or folder `name` in the first of `ordner` that holds
/// it; empty when none does. Every data file of the program is found this way.
QString DatenSuchen(const QString& name, const QStringList& ordner = Systemordner());

/// The face store of one card set and the search for its file.
class Kartenbildspeicher {
public:
    /// Shows a message box: title and text.
    using Meldung = std::function<void(const QString& titel, const QString& text)>;

    /// Card set 1 French, 2 German.
    static constexpr int kFranzoesisch = 1;
    static constexpr int kDeutsch = 2;

    explicit Kartenbildspeicher(QStringList systemordner = Systemordner());

    /// Replaces the message box that reports a missing installation.
    void meldungSetzen(Meldung meldung) { meldung_ = std::move(meldung); }

    /// The device pixel ratio the faces are prepared for; larger faces are
    /// scaled down to it. The application's ratio unless set.
    void zielVerhaeltnisSetzen(qreal verhaeltnis);

    /// The size of a card on the table as a multiple of 92 x 136 (1 unless
    /// cards grow with the window). Faces are prepared for this scale times
    /// the pixel ratio; a scale that needs the large faces loads them with
    /// the first face asked for.
    /// Returns true when the faces changed.
    bool massstabSetzen(qreal massstab);
    qreal massstab() const { return massstab_; }

    /// KartenbilderLaden: searches the face files anew and loads the faces
    /// of `kartensatz`, or of the other set when only that one is installed.
    /// Returns the card set to use from now on. When no face file exists at
    /// all, the message is shown and nothing is loaded (`geladen()` is false);
    /// the program then ends.
    int laden(int kartensatz);

    /// True once a face file has been loaded.
    bool geladen() const { return !bogenPfad_.isEmpty(); }

    /// True while the decoded picture of the face file is held. It is let go
    /// once all 32 faces of the current resolution are made, and decoded
    /// again when a new resolution needs faces.
    bool bogenGehalten() const { return !bogen_.isNull(); }

    /// The face of card value 1..32 (cell v - 1); empty outside or before
    /// loading. It covers 92 x 136 logical pixels times the scale, and
    /// carries the pixel ratio of its own resolution.
    QPixmap gesicht(int wert) const;

    /// The file whose picture the faces come from at present; empty before
    /// loading.
    QString geladeneDatei() const;

    /// The file found for a card set at the last search: a bare name when it
    /// lies in the working folder, the full path when in a system folder,
    /// empty when none was found.
    QString KartenDatei(int kartensatz) const;

    /// The message text for a missing installation.
    static QString fehlendText();

private:
    QString suchen(const QString& name) const;
    QString quelle() const;
    static QString doppelteDatei(const QString& gross, const QString& name);
    bool bildLaden(const QString& pfad);
    void neuVorbereiten();
    void quelleNachladen() const;
    qreal aufloesung() const;

    QStringList systemordner_;
    Meldung meldung_;
    qreal zielVerhaeltnis_ = 0;
    qreal massstab_ = 1;
    int kartensatz_ = 0; ///< the set whose faces are loaded
    std::array<QString, 2> kartenDatei_;
    QString bogenPfad_;
    mutable QImage bogen_;               ///< the decoded sheet, while faces are still to be made
    mutable bool quellePruefen_ = false; ///< the resolution changed since the sheet was decoded
    mutable std::array<QPixmap, 32> gesichter_;
};

} // namespace tarnolo
