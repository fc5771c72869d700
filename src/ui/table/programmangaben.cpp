/*
 * Turns a configured web address into menu text: drops a leading http or https scheme in any case
 * and one trailing slash, and doubles every ampersand.
 */
#include "ui/table/programmangaben.h"

#include <QRegularExpression>

namespace tarnolo {

QString WebadresseImMenue(const QString& webadresse) {
    QString text = webadresse;
    text.remove(QRegularExpression(QStringLiteral("^https?://"), QRegularExpression::CaseInsensitiveOption));
    if (text.endsWith(QLatin1Char('/'))) {
        text.chop(1);
    }
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

} // namespace tarnolo
