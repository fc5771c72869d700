#include "ui/table/boss.h"

#include "media/frmcontainer.h"
#include "model/spielstand.h"
#include "model/woerter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QWidget>

namespace tarnolo {

namespace {

const QString kTarnTitel = QStringLiteral("Unbenannt - Editor");
const QString kTarnAnfang = QStringLiteral("Unbenannt");

} // namespace

BossTaste::BossTaste(QWidget& fenster, const Spielstand& st) : QObject(&fenster), fenster_(fenster), st_(st) {
    fenster_.installEventFilter(this);
}

void BossTaste::BossKommt() {
    gemerkterTitel_ = fenster_.windowTitle();
    if (fenster_.isMinimized()) {
        return;
    }
    fenster_.setWindowIcon(QIcon(frmContainer::instanz().imgNotepad()));
    fenster_.setWindowTitle(kTarnTitel);
    // Window managers that label a minimised window by its icon text show
    // the disguise there too.
    fenster_.setWindowIconText(kTarnTitel);
    // Other windows hide first: hiding the active one hands the activation
    // back to this window, which would undo its minimising.
    emit verkleidet();
    QCoreApplication::processEvents();
    fenster_.showMinimized();
    QCoreApplication::processEvents();
}

void BossTaste::Wiederherstellen() {
    if (gemerkterTitel_.isEmpty() || fenster_.isMinimized()) {
        return;
    }
    fenster_.setWindowIcon(QIcon(frmContainer::instanz().Tarn_Icon()));
    fenster_.setWindowTitle(gemerkterTitel_);
    fenster_.setWindowIconText({});
    gemerkterTitel_.clear();
    emit enttarnt();
}

void BossTaste::titelSetzen(const QString& titel) {
    if (!gemerkterTitel_.isEmpty() && fenster_.isMinimized()) {
        gemerkterTitel_ = titel;
        return;
    }
    fenster_.setWindowTitle(titel);
}

void BossTaste::TitelReparieren() {
    if (fenster_.isMinimized() || !fenster_.windowTitle().startsWith(kTarnAnfang)) {
        return;
    }
    fenster_.setWindowTitle(QString::fromStdString(TitelText) + QLatin1Char('[') + QString::number(st_.SpielNr) +
                            QStringLiteral(". Spiel]"));
}

// Restoring a minimised window need not change its size, so the end of the
// minimised state counts as a resize as well.
bool BossTaste::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (objekt == &fenster_ && (ereignis->type() == QEvent::Resize || ereignis->type() == QEvent::WindowStateChange)) {
        Wiederherstellen();
    }
    return QObject::eventFilter(objekt, ereignis);
}

} // namespace tarnolo
