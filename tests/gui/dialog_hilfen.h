#pragma once
// Helpers of the dialog tests: stand-in pictures, mouse events sent straight
// to a widget, and a way to act on a modal window once it is open.

#include "game/ui/dialoge.h"
#include "game/ui/endabrechnung.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>

namespace testhilfe {

/// A picture that can be told apart from every other one of these.
inline QPixmap bildMit(QSize groesse, QColor farbe, const QString& text) {
    QPixmap bild(groesse);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setBrush(farbe);
    maler.setPen(farbe.darker());
    maler.drawEllipse(QRectF(bild.rect()).adjusted(1, 1, -1, -1));
    maler.setPen(Qt::white);
    maler.drawText(bild.rect(), Qt::AlignCenter, text);
    return bild;
}

/// Pictures drawn on the spot, each one different.
class TestBilder : public tarnolo::DialogBilder {
public:
    QPixmap trumpffarbe(int i) const override {
        return bildMit({32, 32}, QColor::fromHsv(i * 36 % 360, 200, 180), QString::number(i));
    }
    QPixmap imgGrandAus() const override { return bildMit({32, 32}, Qt::gray, QStringLiteral("G")); }
    QPixmap imgTrumpfHilfe(int k) const override {
        return bildMit({32, 32}, Qt::darkYellow, QStringLiteral("?%1").arg(k));
    }
    QPixmap imgTarnIcon() const override { return bildMit({32, 32}, Qt::darkGreen, QStringLiteral("T")); }
    QPixmap figur(int n) const override {
        return bildMit({40, 48}, n == 1 ? Qt::darkRed : Qt::darkBlue, QStringLiteral("F%1").arg(n));
    }
    QPixmap Jumper(int n) const override { return bildMit({40, 40}, Qt::blue, QStringLiteral("J%1").arg(n)); }
    QPixmap bild(int n) const override { return bildMit({35, 31}, Qt::magenta, QStringLiteral("B%1").arg(n)); }
    QPixmap karte(const tarnolo::Bild& b) const override {
        QPixmap k(92, 136);
        k.fill(b.art == tarnolo::Bild::Art::Karte ? Qt::white : Qt::darkBlue);
        QPainter maler(&k);
        maler.drawRect(k.rect().adjusted(0, 0, -1, -1));
        maler.drawText(k.rect(), Qt::AlignCenter, QString::number(b.wert));
        return k;
    }
};

/// Sends one mouse event straight to the widget; `gehalten` are the buttons
/// held while (and after) it happens.
inline void maus(QWidget* ziel, QEvent::Type art, QPoint pos, Qt::MouseButton knopf, Qt::MouseButtons gehalten) {
    QMouseEvent ereignis(art, QPointF(pos), QPointF(ziel->mapToGlobal(pos)), knopf, gehalten, Qt::NoModifier);
    QApplication::sendEvent(ziel, &ereignis);
}
inline void druecken(QWidget* ziel, QPoint pos) {
    maus(ziel, QEvent::MouseButtonPress, pos, Qt::LeftButton, Qt::LeftButton);
}
inline void ziehen(QWidget* ziel, QPoint pos) {
    maus(ziel, QEvent::MouseMove, pos, Qt::NoButton, Qt::LeftButton);
}
inline void loslassen(QWidget* ziel, QPoint pos) {
    maus(ziel, QEvent::MouseButtonRelease, pos, Qt::LeftButton, Qt::NoButton);
}
inline void klicken(QWidget* ziel, QPoint pos = {10, 10}) {
    druecken(ziel, pos);
    loslassen(ziel, pos);
}

/// The match result window's pictures taken from the test pictures.
inline tarnolo::EndabrechnungBilder endBilder(const TestBilder& b = TestBilder()) {
    tarnolo::EndabrechnungBilder bilder;
    for (int i = 0; i < 6; ++i) {
        bilder.Jumper.at(static_cast<std::size_t>(i)) = b.Jumper(i);
    }
    for (int i : {1, 2, 5, 6}) {
        bilder.bild.at(static_cast<std::size_t>(i)) = b.bild(i);
    }
    return bilder;
}

/// Runs `aktion` with the modal window of type T as soon as it is open; a
/// window of another type on top is left alone and the search goes on. A
/// check that fails inside `aktion` leaves it before it closes the window;
/// the window is then closed here, so that the test reports the failure at
/// once instead of waiting in the window until the watchdog ends it.
template <typename T> void beiModal(std::function<void(T*)> aktion) {
    QTimer::singleShot(0, [aktion] {
        if (auto* fenster = qobject_cast<T*>(QApplication::activeModalWidget())) {
            const QPointer<QWidget> offen(fenster);
            aktion(fenster);
            if (QTest::currentTestFailed() && offen != nullptr && offen->isVisible()) {
                if (auto* dialog = qobject_cast<QDialog*>(offen.data())) {
                    dialog->QDialog::done(QDialog::Rejected);
                } else {
                    offen->hide();
                }
            }
        } else {
            beiModal<T>(aktion);
        }
    });
}

/// Saves a picture of the window into the screenshot folder of the build.
inline bool bildschirmfoto(QWidget* fenster, const QString& name) {
    const QByteArray wurzel = qgetenv("TARNOLO_DATEN_DIR");
    const QString ordner =
        (wurzel.isEmpty() ? QStringLiteral(".") : QString::fromLocal8Bit(wurzel)) + QStringLiteral("/screenshots");
    QDir().mkpath(ordner);
    return fenster->grab().save(ordner + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace testhilfe
