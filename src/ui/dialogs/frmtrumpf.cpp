/*
 * Shows a small modal box with a suit symbol, a line of text and an OK button. Title, text and
 * picture name come from the TrumpfBox; when the box asks for it, a single-shot timer accepts the
 * window on its own and records that it did, so the caller can tell a timeout from the user's OK.
 */
#include "ui/dialogs/frmtrumpf.h"

#include "flow/zeiten.h"
#include "ui/dialogs/systemmenue.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tarnolo {

frmTrumpf::frmTrumpf(const TrumpfBox& box, const QPixmap& symbol, QWidget* eltern) : QDialog(eltern) {
    setWindowTitle(QString::fromStdString(box.titel));
    SystemmenueKuerzen(this, false);

    symbol_ = new QLabel(this);
    symbol_->setPixmap(symbol);
    // The picture is scaled into a fixed 32 by 32 pixel square, whatever size it arrives in.
    symbol_->setFixedSize(32, 32);
    symbol_->setScaledContents(true);
    symbol_->setAccessibleName(QString::fromStdString(box.bildName));

    text_ = new QLabel(QString::fromStdString(box.text), this);
    text_->setTextFormat(Qt::PlainText);

    ok_ = new QPushButton(QCoreApplication::translate("frmTrumpf", "OK"), this);
    ok_->setDefault(true);
    ok_->setMinimumWidth(80);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* zeile = new QHBoxLayout;
    zeile->setSpacing(14);
    zeile->addWidget(symbol_, 0, Qt::AlignVCenter);
    zeile->addWidget(text_, 1, Qt::AlignVCenter);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(16, 14, 16, 12);
    spalte->setSpacing(12);
    spalte->addLayout(zeile);
    spalte->addWidget(ok_, 0, Qt::AlignHCenter);
    // The window takes the layout's size and cannot be resized by the user.
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    timer_ = new QTimer(this);
    timer_->setSingleShot(true);
    timer_->setInterval(zeiten::kTrumpfBoxMs);
    connect(timer_, &QTimer::timeout, this, [this] {
        vomTimer_ = true;
        accept();
    });
    if (box.schliesstSelbst) {
        timer_->start();
    }

    adjustSize();
    FormZentrieren(this, 0);
}

} // namespace tarnolo
