#include "ui/table/boss.h"

#include "media/frmcontainer.h"
#include "model/spielstand.h"
#include "model/woerter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QIcon>
#include <QMouseEvent>
#include <QWidget>

#include <functional>

namespace tarnolo {

namespace {

// The disguise's title and its first word, in the language in use (so
// asked for only once the translator is installed).
QString tarnTitel() {
    return QCoreApplication::translate("BossTaste", "Unbenannt - Editor");
}
QString tarnAnfang() {
    return QCoreApplication::translate("BossTaste", "Unbenannt");
}

/// The empty page of the disguise: the ground of a text field, nothing on
/// it. A click on it is the player coming back.
class Abdeckung : public QWidget {
public:
    Abdeckung(QWidget* eltern, std::function<void()> geklickt) : QWidget(eltern), geklickt_(std::move(geklickt)) {
        setAutoFillBackground(true);
        setBackgroundRole(QPalette::Base);
        setAccessibleName(tarnAnfang());
    }

protected:
    void mousePressEvent(QMouseEvent* ereignis) override {
        ereignis->accept();
        geklickt_();
    }

private:
    std::function<void()> geklickt_;
};

} // namespace

BossTaste::BossTaste(QWidget& fenster, const Spielstand& st) : QObject(&fenster), fenster_(fenster), st_(st) {
    fenster_.installEventFilter(this);
}

bool BossTaste::MinimierenBeobachtbar() {
    return !QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

bool BossTaste::getarnt() const {
    return beobachtbar_ ? fenster_.isMinimized() : abgedeckt_;
}

void BossTaste::BossKommt() {
    if (!beobachtbar_ && abgedeckt_) {
        return;
    }
    gemerkterTitel_ = fenster_.windowTitle();
    if (getarnt()) {
        return;
    }
    fenster_.setWindowIcon(QIcon(frmContainer::instanz().imgNotepad()));
    fenster_.setWindowTitle(tarnTitel());
    // Window managers that label a minimised window by its icon text show
    // the disguise there too.
    fenster_.setWindowIconText(tarnTitel());
    if (!beobachtbar_) {
        abdecken();
    }
    // Other windows hide first: hiding the active one hands the activation
    // back to this window, which would undo its minimising.
    emit verkleidet();
    QCoreApplication::processEvents();
    // Where minimising is not reported this is a request the compositor may
    // follow or not; the cover holds the disguise either way.
    fenster_.showMinimized();
    QCoreApplication::processEvents();
}

void BossTaste::abdecken() {
    if (abdeckung_ == nullptr) {
        abdeckung_ = new Abdeckung(&fenster_, [this] { Wiederherstellen(); });
    }
    abdeckung_->setGeometry(fenster_.rect());
    abdeckung_->raise();
    abdeckung_->show();
    abgedeckt_ = true;
    verlassen_ = false;
}

void BossTaste::Wiederherstellen() {
    if (gemerkterTitel_.isEmpty() || (beobachtbar_ && fenster_.isMinimized())) {
        return;
    }
    if (abdeckung_ != nullptr) {
        abdeckung_->hide();
    }
    abgedeckt_ = false;
    fenster_.setWindowIcon(QIcon(frmContainer::instanz().Tarn_Icon()));
    fenster_.setWindowTitle(gemerkterTitel_);
    fenster_.setWindowIconText({});
    gemerkterTitel_.clear();
    emit enttarnt();
}

void BossTaste::titelSetzen(const QString& titel) {
    if (!gemerkterTitel_.isEmpty() && getarnt()) {
        gemerkterTitel_ = titel;
        return;
    }
    fenster_.setWindowTitle(titel);
}

void BossTaste::TitelReparieren() {
    if (getarnt() || !fenster_.windowTitle().startsWith(tarnAnfang())) {
        return;
    }
    fenster_.setWindowTitle(QCoreApplication::translate("BossTaste", "%1[%2. Spiel]")
                                .arg(QString::fromStdString(TitelText), QString::number(st_.SpielNr)));
}

// Restoring a minimised window need not change its size, so the end of the
// minimised state counts as a resize as well. Where minimising is not
// reported, the player's return is seen in the activation instead: the
// window lost it (minimised, or another window came over it) and has it again.
bool BossTaste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt != &fenster_) {
        return QObject::eventFilter(objekt, ereignis);
    }
    const QEvent::Type art = ereignis->type();
    if (beobachtbar_) {
        if (art == QEvent::Resize || art == QEvent::WindowStateChange) {
            Wiederherstellen();
        }
    } else if (abgedeckt_) {
        if (art == QEvent::Resize) {
            abdeckung_->setGeometry(fenster_.rect());
        } else if (art == QEvent::WindowDeactivate) {
            verlassen_ = true;
        } else if (art == QEvent::WindowActivate && verlassen_) {
            Wiederherstellen();
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace tarnolo
