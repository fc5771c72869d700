/*
 * Picks the interface language from the stored option and the desktop's languages. It installs the
 * matching translators: the program's own English catalogue, or Qt's German catalogues. It also
 * sets the translation hook, the language in use and the default locale. The installed translators
 * are kept in one static list, so `OberflaecheZuruecksetzen` can remove them before a new choice
 * and return to German.
 */
#include "app/sprachwahl.h"

#include "app/qtuebersetzungen.h"
#include "model/uebersetzen.h"
#include "options/optionen.h"
#include "options/speicherport.h"

#include <QCoreApplication>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

#include <string>
#include <vector>

namespace tarnolo {

namespace {

/// The translators this module installed, to be removed again.
std::vector<QPointer<QTranslator>>& installiert() {
    static std::vector<QPointer<QTranslator>> liste;
    return liste;
}

std::string qtUebersetzen(const char* kontext, const char* text) {
    return QCoreApplication::translate(kontext, text).toStdString();
}

// Reads only the language option into a scratch Optionen, so the choice is known before the full
// settings are loaded.
int gespeicherteWahl(const SpeicherPort& speicher) {
    const Option& option = *OptionZuSchluessel("Oberflaechensprache");
    Optionen opt;
    OptionLesen(opt, option, speicher.lesen(std::string(option.schluessel), std::string(option.vorgabe)));
    return opt.OptOberflaechensprache;
}

/// Numbers and dates in the windows (the charts' axes, the file dialog)
/// follow the language in use where the desktop speaks another one.
void gebietsschemaAnpassen(Sprache sprache) {
    // German chosen on a French desktop gives a German (Germany) default locale. English on a
    // German desktop gives English (United States). English on a French desktop keeps the system
    // locale.
    const bool systemDeutsch = QLocale::system().language() == QLocale::German;
    if (sprache == Sprache::Deutsch && !systemDeutsch) {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    } else if (sprache == Sprache::Englisch && systemDeutsch) {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    } else {
        QLocale::setDefault(QLocale::system());
    }
}

} // namespace

QString EnglischerKatalog() {
    return QStringLiteral(":/i18n/tarnolo_en.qm");
}

Sprache OberflaecheEinrichten(const SpeicherPort& speicher) {
    return OberflaecheEinrichten(gespeicherteWahl(speicher), QLocale::system().uiLanguages());
}

Sprache OberflaecheEinrichten(int wahl, const QStringList& desktopSprachen) {
    // Resetting first keeps a second call from stacking translators on top of the previous ones.
    OberflaecheZuruecksetzen();
    std::vector<std::string> sprachen;
    for (const QString& name : desktopSprachen) {
        sprachen.push_back(name.toStdString());
    }
    const Sprache sprache = SpracheWaehlen(wahl, sprachen);
    if (sprache == Sprache::Englisch) {
        auto* katalog = new QTranslator(QCoreApplication::instance());
        // A catalogue that fails to load or install is deleted and left out of the list.
        if (katalog->load(EnglischerKatalog()) && QCoreApplication::installTranslator(katalog)) {
            installiert().emplace_back(katalog);
        } else {
            delete katalog;
        }
    } else {
        QList<QTranslator*> kataloge;
        QtUebersetzungenLaden({}, &kataloge);
        for (QTranslator* katalog : kataloge) {
            installiert().emplace_back(katalog);
        }
    }
    // Only English routes the model's texts through Qt's translation; German clears the hook.
    UebersetzerSetzen(sprache == Sprache::Englisch ? &qtUebersetzen : nullptr);
    SpracheInGebrauchSetzen(sprache);
    gebietsschemaAnpassen(sprache);
    return sprache;
}

void OberflaecheZuruecksetzen() {
    // QPointer reads null for a translator already destroyed elsewhere, which is then skipped
    // rather than deleted twice.
    for (const QPointer<QTranslator>& katalog : installiert()) {
        if (katalog != nullptr) {
            QCoreApplication::removeTranslator(katalog);
            delete katalog.data();
        }
    }
    installiert().clear();
    UebersetzerSetzen(nullptr);
    SpracheInGebrauchSetzen(Sprache::Deutsch);
}

} // namespace tarnolo
