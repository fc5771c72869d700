#pragma once
// Karte92136: a window element that shows one card picture at the fixed size
// of 92 x 136 pixels and reports its mouse and keyboard input to whoever holds
// it. It knows nothing about cards; the program decides what it shows and what
// a click means.

#include "cardcontrol/pikfeld_export.h"

#include <QFont>
#include <QPixmap>
#include <QRegion>
#include <QVariantMap>
#include <QWidget>

namespace pikfeld {

class PIKFELD_EXPORT Karte92136 : public QWidget {
    Q_OBJECT
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)
    Q_PROPERTY(QFont Font READ Font WRITE setFont)
    Q_PROPERTY(QPixmap Picture READ Picture WRITE setPicture)
    Q_PROPERTY(int BackStyle READ BackStyle WRITE setBackStyle)
    Q_PROPERTY(int BorderStyle READ BorderStyle WRITE setBorderStyle)
    Q_PROPERTY(bool Enabled READ isEnabled WRITE setEnabled)

public:
    static constexpr int Breite = 92;
    static constexpr int Hoehe = 136;

    explicit Karte92136(QWidget* eltern = nullptr);

    /// The card's outline: the rectangle minus five pixels in each corner.
    /// It is the same for every instance of plain size.
    static QRegion Form();
    /// The outline of a card grown by `massstab`: the same cut corners, each
    /// cut pixel grown with the card.
    static QRegion Form(double massstab);

    /// Cards that grow with their window: the card takes 92 x 136 times
    /// `massstab` (rounded) as its fixed size, its outline grows along, and
    /// its picture is drawn to fill it. At 1 (the default) the card is the
    /// plain 92 x 136 control that draws its picture in its natural size.
    void setMassstab(double massstab);
    double Massstab() const { return massstab_; }

    // Colours in the form &H00BBGGRR; kept and saved, never drawn.
    quint32 BackColor() const { return backColor_; }
    void setBackColor(quint32 farbe) { backColor_ = farbe; }
    quint32 ForeColor() const { return foreColor_; }
    void setForeColor(quint32 farbe) { foreColor_ = farbe; }

    /// Kept and saved only; the card draws no text. Unset it follows the
    /// font of the window that holds the card.
    QFont Font() const { return font(); }

    QPixmap Picture() const { return picture_; }
    /// Shows the picture at once, at (0,0) in its own logical size.
    void setPicture(const QPixmap& bild);

    /// 0: the corners are cut away (transparent, clicks pass through);
    /// 1: the whole rectangle belongs to the card. Applied when the card is
    /// created from saved properties; setting it later only stores it.
    int BackStyle() const { return backStyle_; }
    void setBackStyle(int stil) { backStyle_ = stil; }

    /// 0: no border, 1: a single line around the card; shows at once.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int stil);

    void SetFocus();
    /// Redraws the card at once.
    void Refresh();

    /// Marks the card as the element a screen reader follows, without taking
    /// the keyboard focus: it then reports itself focused, and a visible card
    /// that gets the mark tells assistive technology at once. Its name and
    /// description are the widget's accessible name and description.
    void setLesefokus(bool an);
    bool Lesefokus() const { return lesefokus_; }

    /// Saves the properties that differ from their defaults under the keys
    /// "BackColor", "ForeColor", "Font", "Picture", "BackStyle",
    /// "BorderStyle" and "Enabled".
    QVariantMap EigenschaftenSchreiben() const;
    /// Takes saved properties; a missing key means its default.
    void EigenschaftenLesen(const QVariantMap& tasche);

    QSize sizeHint() const override { return size(); }

signals:
    // Arguments go by reference, so a receiver connected directly may
    // change them. Button and Shift use the masks 1 left / 2 right /
    // 4 middle and 1 Shift / 2 Ctrl / 4 Alt; KeyCode is the Qt key.
    void KeyDown(int& KeyCode, int& Shift);
    void KeyPress(int& KeyAscii);
    void KeyUp(int& KeyCode, int& Shift);
    void MouseDown(int& Button, int& Shift, float& X, float& Y);
    void MouseMove(int& Button, int& Shift, float& X, float& Y);
    void MouseUp(int& Button, int& Shift, float& X, float& Y);
    void Click();
    void DblClick();
    void GotFocusEvent();

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;

private:
    /// Lets assistive technology ask cards for their reading focus.
    static void ZugangAnmelden();
    void FormAnwenden();
    void mausMelden(void (Karte92136::*signal)(int&, int&, float&, float&), QMouseEvent* ereignis, int knoepfe);
    bool schriftVomBehaelter() const;

    quint32 backColor_ = 0;
    quint32 foreColor_ = 0;
    QPixmap picture_;
    int backStyle_ = 0;
    int borderStyle_ = 0;
    double massstab_ = 1;
    bool gedrueckt_ = false;   ///< the left button went down on the card
    bool doppelklick_ = false; ///< the press was the second of a double-click
    bool lesefokus_ = false;
};

} // namespace pikfeld
