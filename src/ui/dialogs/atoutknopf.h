#pragma once
// The drawn picture buttons of the trump choice dialog: the strip that keeps
// the drawn button frames, and the 32 x 32 picture fields that report their
// mouse, key and focus events to the dialog.

#include <QPixmap>
#include <QWidget>

namespace tarnolo {

/// `picKnoepfe`: a borderless strip that keeps what is drawn on it, like a
/// picture box with a persistent drawing.
class Knopfleiste : public QWidget {
    Q_OBJECT
public:
    explicit Knopfleiste(QWidget* eltern);

    /// A line from `von` towards `bis`, without the end point (as the
    /// platform's line drawing does). Horizontal and vertical lines only.
    void linie(QPoint von, QPoint bis, const QColor& farbe);
    /// The outline of the rectangle with the corners `a` and `b` (both on it).
    void rahmen(QPoint a, QPoint b, const QColor& farbe);
    /// Fills the whole drawing with `grund`.
    void leeren(const QColor& grund);
    /// The colour of one pixel of the drawing (for tests).
    QColor pixel(QPoint p) const;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void resizeEvent(QResizeEvent* ereignis) override;

private:
    /// The drawing, grown to the strip's size (which it has before it is shown).
    QImage& leinwand();

    QImage zeichnung_;
};

/// `imgKnopf(i)`: a focusable 32 x 32 picture field. It draws only its picture;
/// the dialog draws its frame on the strip behind it. A click is a left press
/// and release inside; a double click stands in for the second press, so its
/// release is a click again.
class AtoutKnopf : public QWidget {
    Q_OBJECT
public:
    AtoutKnopf(int nummer, QWidget* eltern);

    int nummer() const { return nummer_; }
    void setBild(const QPixmap& bild);
    const QPixmap& bild() const { return bild_; }

signals:
    void mausRunter(int nummer);
    void mausBewegt(int nummer, QPoint pos);
    void mausHoch(int nummer, QPoint pos);
    void klick(int nummer);
    void doppelklick(int nummer);
    void leertasteRunter(int nummer);
    void leertasteHoch(int nummer);
    void fokus(int nummer, bool erhalten);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;
    void mouseReleaseEvent(QMouseEvent* ereignis) override;
    void mouseDoubleClickEvent(QMouseEvent* ereignis) override;
    void keyPressEvent(QKeyEvent* ereignis) override;
    void keyReleaseEvent(QKeyEvent* ereignis) override;
    void focusInEvent(QFocusEvent* ereignis) override;
    void focusOutEvent(QFocusEvent* ereignis) override;

private:
    int nummer_;
    QPixmap bild_;
    bool gehalten_ = false; ///< the left button went down on this field
};

} // namespace tarnolo
