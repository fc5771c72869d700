#include "ui/help/hilfebrowser.h"

#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QMenu>
#include <QScrollBar>

namespace tarnolo {

HilfeBrowser::HilfeBrowser(const QHelpEngineCore& hilfe, QWidget* eltern) : QTextBrowser(eltern), hilfe_(hilfe) {}

void HilfeBrowser::doSetSource(const QUrl& adresse, QTextDocument::ResourceType typ) {
    // Pages of the help stay here; addresses on the web go to the user's browser.
    const QString art = adresse.scheme();
    if (art == QLatin1String("http") || art == QLatin1String("https") || art == QLatin1String("mailto")) {
        QDesktopServices::openUrl(adresse);
        return;
    }
    gezeigtePalette_ = palette();
    QTextBrowser::doSetSource(adresse, typ);
}

namespace {

const QString kStil = QStringLiteral("hilfe.css");
const QString kDunklerStil = QStringLiteral("hilfe_dunkel.css");

} // namespace

QVariant HilfeBrowser::loadResource(int typ, const QUrl& adresse) {
    if (adresse.scheme() != QLatin1String("qthelp")) {
        return QTextBrowser::loadResource(typ, adresse);
    }
    QByteArray daten = hilfe_.fileData(adresse);
    // The style sheet sets the help's colours for a light page; on a dark
    // one the dark rules follow it and win.
    if (typ == QTextDocument::StyleSheetResource && adresse.fileName() == kStil && dunkel()) {
        daten += '\n' + hilfe_.fileData(adresse.resolved(QUrl(kDunklerStil)));
    }
    return daten;
}

bool HilfeBrowser::dunkel() const {
    const QPalette& farben = palette();
    return farben.color(QPalette::Base).lightness() < farben.color(QPalette::Text).lightness();
}

void HilfeBrowser::changeEvent(QEvent* ereignis) {
    QTextBrowser::changeEvent(ereignis);
    // A new palette of the desktop reaches every widget as a palette change.
    if (ereignis->type() == QEvent::PaletteChange) {
        farbenErneuern();
    }
}

void HilfeBrowser::farbenErneuern() {
    // Links take their colour from the palette when the page is read, and
    // the style sheet is chosen then: the page is read again, at its place.
    if (source().isEmpty() || palette() == gezeigtePalette_) {
        return;
    }
    const int hoehe = verticalScrollBar()->value();
    reload();
    verticalScrollBar()->setValue(hoehe);
}

void HilfeBrowser::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu menue(this);
    QAction* zurueck =
        menue.addAction(QCoreApplication::translate("HilfeBrowser", "&Zurück"), this, &QTextBrowser::backward);
    zurueck->setEnabled(isBackwardAvailable());
    QAction* vor =
        menue.addAction(QCoreApplication::translate("HilfeBrowser", "&Vorwärts"), this, &QTextBrowser::forward);
    vor->setEnabled(isForwardAvailable());
    menue.addSeparator();
    QAction* kopieren =
        menue.addAction(QCoreApplication::translate("HilfeBrowser", "&Kopieren"), this, &QTextBrowser::copy);
    kopieren->setEnabled(textCursor().hasSelection());
    menue.addAction(QCoreApplication::translate("HilfeBrowser", "Alles &markieren"), this, &QTextBrowser::selectAll);
    menue.exec(ereignis->globalPos());
}

} // namespace tarnolo
