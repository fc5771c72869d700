/*
 * Builds the about box. It shows a banner, a word-wrapped plain text of title, version, licence
 * and picture credits, and an "OK" button. Positions come from a design in twips. The text label
 * grows to the height its wrapped text needs, "OK" moves down below it, and the window is fixed at
 * the size Umfang computes from the designed size and kRand.
 */
#include "ui/dialogs/frminfo.h"

#include "media/frmcontainer.h"
#include "ui/dialogs/systemmenue.h"
#include "ui/dialogs/twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

#include <algorithm>

namespace tarnolo {

namespace {

// The window's inner size and its parts in twips, as designed.
constexpr int kBreite = 4935;
constexpr int kHoehe = 3885;
constexpr int kRand = 4; ///< pixels kept free around what grew

} // namespace

QString frmInfo::InfoText(const QString& version) {
    // The version is put into the translated text. The text ends with a blank line, so the picture
    // credits from frmContainer follow as a paragraph of their own.
    return QCoreApplication::translate(
               "frmInfo", "Version %1\n"
                          "Skat zu zweit gegen den Computer\n\n"
                          "Tarnolo ist freie Software: Du darfst es unter den Bedingungen der GNU General "
                          "Public License, Version 3 oder jeder späteren Version, weitergeben und verändern. "
                          "Es wird ohne jede Gewährleistung weitergegeben.\n\n")
               .arg(version) +
           frmContainer::Bildnachweis();
}

frmInfo::frmInfo(const QString& titelText, const QString& version, QWidget* eltern) : QDialog(eltern) {
    setObjectName(QStringLiteral("frmInfo"));
    SystemmenueKuerzen(this, false);
    if (eltern != nullptr) {
        setWindowIcon(eltern->window()->windowIcon());
    }
    setWindowTitle(QCoreApplication::translate("frmInfo", "Info zu %1").arg(titelText));

    verlauf_ = new QLabel(this);
    verlauf_->setObjectName(QStringLiteral("imgverlauf"));
    verlauf_->setPixmap(frmContainer::instanz().TarnVerlauf());
    verlauf_->setScaledContents(true);
    verlauf_->setAccessibleName(QStringLiteral("Tarnolo"));

    // The program title stands on its own line above the information text.
    const QString text = titelText + QLatin1Char('\n') + InfoText(version);
    info_ = new QLabel(text, this);
    info_->setObjectName(QStringLiteral("labInfo"));
    // Plain text, so the title and version show exactly as given.
    info_->setTextFormat(Qt::PlainText);
    info_->setWordWrap(true);
    info_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    info_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // simplified() turns the line feeds into single spaces for the screen reader.
    info_->setAccessibleName(text.simplified());

    ok_ = new QPushButton(QCoreApplication::translate("frmInfo", "OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setAccessibleName(QCoreApplication::translate("frmInfo", "OK"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    // The text is never cut: the label grows downwards and the button with it.
    verlauf_->setGeometry(0, 0, Px(kBreite), Px(1170));
    TwipsSetzen(info_, 135, 1245, 4680, 2070);
    // heightForWidth gives the wrapped height at the label's fixed width. The label only grows and
    // never becomes shorter than its designed height.
    info_->resize(info_->width(), std::max(info_->height(), info_->heightForWidth(info_->width())));
    TwipsSetzen(ok_, 3645, 3465, 1155, 345);
    // "OK" keeps its design position unless the text ends lower. In that case it moves to 135
    // twips below the text's last pixel row.
    ok_->move(ok_->x(), std::max(ok_->y(), info_->geometry().bottom() + 1 + Px(135)));
    const QSize groesse = Umfang(this, TwipsRechteck(0, 0, kBreite, kHoehe).size(), kRand);
    // The banner spans the window's final width, including any growth.
    verlauf_->resize(groesse.width(), verlauf_->height());
    setFixedSize(groesse);
    ok_->setFocus(Qt::OtherFocusReason);
    FormZentrieren(this, 0);
}

} // namespace tarnolo
