/*
 * Opens the contact window and its web page. WebseiteOeffnen hands only a valid http or https
 * address to the opener, and otherwise, or on failure, shows the address in a message. KontaktText
 * makes the window's text from the configured mail address and web page, or explains that neither
 * is set. The constructor places logo, text and buttons in box layouts. It hides the web button
 * when there is no address and fixes the window at the layout's size.
 */
#include "ui/dialogs/frmkontakt.h"

#include "media/frmcontainer.h"
#include "ui/dialogs/meldungen.h"
#include "ui/dialogs/systemmenue.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace tarnolo {

WebseitenOeffner DesktopBrowser() {
    // Returns what QDesktopServices::openUrl reports: true when the desktop accepted the address.
    return [](const QUrl& adresse) { return QDesktopServices::openUrl(adresse); };
}

void WebseiteOeffnen(QWidget* eltern, const QString& titel, const QString& adresse, const WebseitenOeffner& oeffner) {
    // StrictMode makes a malformed address invalid instead of repairing it.
    const QUrl url(adresse, QUrl::StrictMode);
    // The address comes from the build; still, nothing but a web page is
    // handed to the desktop to open.
    const bool webseite =
        url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    // The opener is called only for a web address. Any other address, or a false result, leads to
    // the message below.
    if (webseite && oeffner(url)) {
        return;
    }
    // The message shows the address as it was given, so the user can type it in.
    Meldung(eltern, titel,
            QCoreApplication::translate("frmKontakt", "Die Webseite konnte nicht geöffnet werden. Gib die Adresse "
                                                      "bitte selbst in Deinem Browser ein:\n%1")
                .arg(adresse),
            QMessageBox::Information);
}

QString frmKontakt::KontaktText(const QString& webadresse, const QString& kontakt) {
    QStringList absaetze;
    // The mail paragraph comes before the web paragraph. With both set, the text is these two
    // paragraphs separated by a blank line.
    if (!kontakt.isEmpty()) {
        absaetze << QCoreApplication::translate("frmKontakt", "Die Macher von Tarnolo erreichst Du per E-Mail:\n%1")
                        .arg(kontakt);
    }
    if (!webadresse.isEmpty()) {
        absaetze << QCoreApplication::translate("frmKontakt", "Tarnolo im Internet:\n%1").arg(webadresse);
    }
    // With neither set, two fixed paragraphs stand in their place.
    if (absaetze.isEmpty()) {
        absaetze << QCoreApplication::translate("frmKontakt",
                                                "Für diese Ausgabe von Tarnolo ist keine Webseite und keine "
                                                "Kontaktadresse hinterlegt.")
                 << QCoreApplication::translate("frmKontakt",
                                                "Fragen zum Spiel beantwortet die Hilfe (F1). Fehler meldest Du am "
                                                "besten dort, woher Du Tarnolo bekommen hast, zum Beispiel bei Deiner "
                                                "Linux-Distribution.");
    }
    return absaetze.join(QStringLiteral("\n\n"));
}

frmKontakt::frmKontakt(const QString& titelText, const QString& webadresse, const QString& kontakt,
                       WebseitenOeffner oeffner, QWidget* eltern)
    : QDialog(eltern) {
    setObjectName(QStringLiteral("frmKontakt"));
    SystemmenueKuerzen(this, false);
    if (eltern != nullptr) {
        setWindowIcon(eltern->window()->windowIcon());
    }
    setWindowTitle(QCoreApplication::translate("frmKontakt", "Autorenkontakt"));

    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("imgLogo"));
    logo_->setPixmap(frmContainer::instanz().imgTarnIcon());
    logo_->setAccessibleName(QCoreApplication::translate("frmKontakt", "Tarnolo-Logo"));
    logo_->setAlignment(Qt::AlignTop);

    const QString text = KontaktText(webadresse, kontakt);
    text_ = new QLabel(text, this);
    text_->setObjectName(QStringLiteral("labKontakt"));
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    // The addresses can be copied.
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setAccessibleName(text.simplified());
    // A fixed width of 42 average characters. The height then follows from the word wrap.
    text_->setFixedWidth(text_->fontMetrics().averageCharWidth() * 42);

    web_ = new QPushButton(QCoreApplication::translate("frmKontakt", "&Webseite öffnen"), this);
    web_->setObjectName(QStringLiteral("cmdWebseite"));
    web_->setAccessibleName(QCoreApplication::translate("frmKontakt", "Webseite öffnen"));
    // The address shows as the tooltip and as the screen reader description.
    web_->setToolTip(webadresse);
    web_->setAccessibleDescription(webadresse);
    // Enter keeps going to "OK" even while this button has the focus.
    web_->setAutoDefault(false);
    // With an empty address the button is hidden. A hidden widget takes no room in the layout.
    web_->setVisible(!webadresse.isEmpty());
    // The lambda holds its own copies of title, address and opener.
    connect(web_, &QPushButton::clicked, this,
            [this, titelText, webadresse, oeffner] { WebseiteOeffnen(this, titelText, webadresse, oeffner); });

    ok_ = new QPushButton(QCoreApplication::translate("frmKontakt", "&OK"), this);
    ok_->setObjectName(QStringLiteral("cmdOK"));
    ok_->setAccessibleName(QCoreApplication::translate("frmKontakt", "OK"));
    // Enter closes through "OK". Escape ends the dialog through QDialog's reject.
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &QDialog::accept);

    auto* oben = new QHBoxLayout;
    oben->addWidget(logo_, 0, Qt::AlignTop);
    oben->addSpacing(8);
    // The text takes any spare width. The logo stays at the top, beside the text's first line.
    oben->addWidget(text_, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(web_);
    // The stretch pushes "OK" to the right and keeps the web button at the left.
    knoepfe->addStretch(1);
    knoepfe->addWidget(ok_);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addSpacing(8);
    spalte->addLayout(knoepfe);
    // The window is held at the layout's size and cannot be resized by the user.
    spalte->setSizeConstraint(QLayout::SetFixedSize);

    ok_->setFocus(Qt::OtherFocusReason);
    // The dialog gets its final size before FormZentrieren is called.
    adjustSize();
    FormZentrieren(this, 0);
}

} // namespace tarnolo
