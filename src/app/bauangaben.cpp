#include "app/bauangaben.h"

// The build passes these in; a build without them, such as a tool's, shows
// no address.
#ifndef TARNOLO_VERSION
#define TARNOLO_VERSION ""
#endif
#ifndef TARNOLO_APP_ID
#define TARNOLO_APP_ID "invalid.tarnolo.tarnolo"
#endif
#ifndef TARNOLO_WEBADRESSE
#define TARNOLO_WEBADRESSE ""
#endif
#ifndef TARNOLO_KONTAKT
#define TARNOLO_KONTAKT ""
#endif

namespace tarnolo {

const Bauangaben& BauangabenDesProgramms() {
    static const Bauangaben angaben{QStringLiteral(TARNOLO_VERSION), QStringLiteral(TARNOLO_APP_ID),
                                    QStringLiteral(TARNOLO_WEBADRESSE), QStringLiteral(TARNOLO_KONTAKT)};
    return angaben;
}

} // namespace tarnolo
