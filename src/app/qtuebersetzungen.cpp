#include "app/qtuebersetzungen.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarnolo {

QStringList QtKatalogNamen() {
    // qtmultimedia_de is not shipped for every Qt version; qtbase_de holds
    // the widgets' texts, qt_help_de the help engine's.
    return {QStringLiteral("qtbase_de"), QStringLiteral("qt_help_de"), QStringLiteral("qtmultimedia_de")};
}

QStringList QtUebersetzungenLaden(const QString& ordner, QList<QTranslator*>* katalogeAus) {
    const QString quelle = ordner.isEmpty() ? QLibraryInfo::path(QLibraryInfo::TranslationsPath) : ordner;
    QStringList geladen;
    for (const QString& name : QtKatalogNamen()) {
        // The application owns the translators, so they live as long as it.
        auto* katalog = new QTranslator(QCoreApplication::instance());
        if (katalog->load(name, quelle) && QCoreApplication::installTranslator(katalog)) {
            geladen.append(name);
            if (katalogeAus != nullptr) {
                katalogeAus->append(katalog);
            }
        } else {
            delete katalog;
        }
    }
    return geladen;
}

} // namespace tarnolo
