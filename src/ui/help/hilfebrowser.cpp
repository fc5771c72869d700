#include "ui/help/hilfebrowser.h"

#include <QContextMenuEvent>
#include <QDesktopServices>
#include <QHelpEngineCore>
#include <QMenu>

namespace tarnolo {

HilfeBrowser::HilfeBrowser(const QHelpEngineCore& hilfe, QWidget* eltern) : QTextBrowser(eltern), hilfe_(hilfe) {}

void HilfeBrowser::doSetSource(const QUrl& adresse, QTextDocument::ResourceType typ) {
    // Pages of the help stay here; addresses on the web go to the user's browser.
    const QString art = adresse.scheme();
    if (art == QLatin1String("http") || art == QLatin1String("https") || art == QLatin1String("mailto")) {
        QDesktopServices::openUrl(adresse);
        return;
    }
    QTextBrowser::doSetSource(adresse, typ);
}

QVariant HilfeBrowser::loadResource(int typ, const QUrl& adresse) {
    if (adresse.scheme() == QLatin1String("qthelp")) {
        return hilfe_.fileData(adresse);
    }
    return QTextBrowser::loadResource(typ, adresse);
}

void HilfeBrowser::contextMenuEvent(QContextMenuEvent* ereignis) {
    QMenu menue(this);
    QAction* zurueck = menue.addAction(QStringLiteral("&Zurück"), this, &QTextBrowser::backward);
    zurueck->setEnabled(isBackwardAvailable());
    QAction* vor = menue.addAction(QStringLiteral("&Vorwärts"), this, &QTextBrowser::forward);
    vor->setEnabled(isForwardAvailable());
    menue.addSeparator();
    QAction* kopieren = menue.addAction(QStringLiteral("&Kopieren"), this, &QTextBrowser::copy);
    kopieren->setEnabled(textCursor().hasSelection());
    menue.addAction(QStringLiteral("Alles &markieren"), this, &QTextBrowser::selectAll);
    menue.exec(ereignis->globalPos());
}

} // namespace tarnolo
