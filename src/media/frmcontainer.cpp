#include "media/frmcontainer.h"

#include "media/bildmaler.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <algorithm>

namespace tarnolo {

namespace {

using namespace bilder;

const QString kTrumpfDateien[] = {
    QStringLiteral("karo.svg"),    QStringLiteral("herz.svg"),    QStringLiteral("pik.svg"),
    QStringLiteral("kreuz.svg"),   QStringLiteral("grand_f.svg"), QStringLiteral("schellen.svg"),
    QStringLiteral("rot.svg"),     QStringLiteral("gruen.svg"),   QStringLiteral("eicheln.svg"),
    QStringLiteral("grand_d.svg"),
};

// The symbol bar's drawings; the inactive picture is the greyed drawing,
// except for the speaker, whose inactive picture shows the sound switched off.
const std::pair<const char*, const char*> kSymbolDateien[] = {
    {"imgOptionen", "optionen.svg"},          {"imgStop", "stop.svg"}, {"imgAuto", "auto.svg"},
    {"imgLetzterStich", "letzter_stich.svg"}, {"imgTip", "tip.svg"},   {"imgSchenke", "schenken.svg"},
};

const QString kBanner = QStringLiteral("TarnVerlauf");

} // namespace

QString frmContainer::Bildnachweis() {
    return QCoreApplication::translate(
        "frmContainer", "Kartenbilder: die Kartendecks „XSkat German“ und „Paris“ des "
                        "KDE-Pakets kdegames-card-data-kf5 (GPL-2+). Rückseiten, Symbole und Figuren wurden "
                        "für Tarnolo gezeichnet (GPL-3+).");
}

const std::vector<frmContainer::Eintrag>& frmContainer::verzeichnis() {
    static const std::vector<Eintrag> eintraege = [] {
        std::vector<Eintrag> e = {
            {QStringLiteral("ImgDeckblatt"), {1, 2, 3, 4, 5, 6, 7, 8}, {92, 136}},
            {QStringLiteral("trumpffarbe"), {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {32, 32}},
            {QStringLiteral("imgGrandAus"), {0}, {32, 32}},
            {QStringLiteral("imgTrumpfHilfe"), {1, 2}, {32, 32}},
            {QStringLiteral("imgSpeaker"), {0, 1}, {32, 32}},
            {QStringLiteral("Tarn_Icon"), {0}, {16, 16}},
            {QStringLiteral("imgTarnIcon"), {0}, {32, 32}},
            {QStringLiteral("imgNotepad"), {0}, {16, 16}},
            {QStringLiteral("imgTarnLogo"), {0, 1}, {126, 27}},
            {kBanner, {0}, {330, 78}},
            {QStringLiteral("imgPack1"), {1, 2, 3, 4, 5, 6, 7, 8}, {96, 140}},
            {QStringLiteral("imgPack2"), {1, 2, 3, 4, 5, 6, 7, 8}, {93, 137}},
            {QStringLiteral("imgDummy"), {0}, {92, 136}},
            {QStringLiteral("figur"), {1, 2}, {32, 32}},
            {QStringLiteral("Jumper"), {0, 1, 2, 3, 4, 5}, {35, 31}},
            {QStringLiteral("bild"), {1, 2, 5, 6}, {35, 31}},
        };
        for (const auto& [name, datei] : kSymbolDateien) {
            e.push_back({QLatin1String(name), {0, 1}, {32, 32}});
        }
        return e;
    }();
    return eintraege;
}

namespace {

frmContainer::MalMessung& malMessung() {
    static frmContainer::MalMessung messung;
    return messung;
}

} // namespace

void frmContainer::malMessungSetzen(MalMessung messung) {
    malMessung() = std::move(messung);
}

const frmContainer& frmContainer::instanz() {
    static const frmContainer store;
    return store;
}

frmContainer::frmContainer(qreal verhaeltnis) : verhaeltnis_(verhaeltnis) {
    if (verhaeltnis_ <= 0) {
        verhaeltnis_ = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? qApp->devicePixelRatio() : 1.0;
    }
}

QPixmap frmContainer::nachName(const QString& name, int index) const {
    const auto& alle = verzeichnis();
    const auto eintrag = std::find_if(alle.begin(), alle.end(), [&name](const Eintrag& e) { return e.name == name; });
    if (eintrag == alle.end() ||
        std::find(eintrag->indizes.begin(), eintrag->indizes.end(), index) == eintrag->indizes.end()) {
        return {};
    }
    const QString schluessel = name + QLatin1Char('/') + QString::number(index);
    auto vorhanden = vorrat_.constFind(schluessel);
    if (vorhanden != vorrat_.constEnd()) {
        return *vorhanden;
    }
    const std::shared_ptr<void> messung = malMessung() ? malMessung()() : nullptr;
    QPixmap bild = QPixmap::fromImage(malen(name, index));
    bild.setDevicePixelRatio(verhaeltnis_);
    vorrat_.insert(schluessel, bild);
    return bild;
}

QImage frmContainer::malen(const QString& name, int index) const {
    const qreal v = verhaeltnis_;
    if (name == QLatin1String("ImgDeckblatt")) {
        return RueckseiteMalen(index, v);
    }
    if (name == QLatin1String("trumpffarbe")) {
        return SvgMalen(kTrumpfDateien[index - 1], {32, 32}, v);
    }
    if (name == QLatin1String("imgGrandAus")) {
        return Ausgegraut(SvgMalen(QStringLiteral("grand_f.svg"), {32, 32}, v));
    }
    if (name == QLatin1String("imgTrumpfHilfe")) {
        return TrumpfHilfeMalen(index, v);
    }
    if (name == QLatin1String("imgSpeaker")) {
        return SvgMalen(index == 1 ? QStringLiteral("lautsprecher_an.svg") : QStringLiteral("lautsprecher_aus.svg"),
                        {32, 32}, v);
    }
    for (const auto& [symbol, datei] : kSymbolDateien) {
        if (name == QLatin1String(symbol)) {
            const QImage aktiv = SvgMalen(QLatin1String(datei), {32, 32}, v);
            return index == 1 ? aktiv : Ausgegraut(aktiv);
        }
    }
    if (name == QLatin1String("Tarn_Icon")) {
        return SvgMalen(QStringLiteral("programm16.svg"), {16, 16}, v);
    }
    if (name == QLatin1String("imgTarnIcon")) {
        return SvgMalen(QStringLiteral("programm.svg"), {32, 32}, v);
    }
    if (name == QLatin1String("imgNotepad")) {
        return SvgMalen(QStringLiteral("notizblock.svg"), {16, 16}, v);
    }
    if (name == QLatin1String("imgTarnLogo")) {
        return LogoMalen(v, index == 1);
    }
    if (name == kBanner) {
        return BannerMalen({330, 78}, v);
    }
    if (name == QLatin1String("imgPack1")) {
        return PackMalen(4, index, v);
    }
    if (name == QLatin1String("imgPack2")) {
        return PackMalen(1, index, v);
    }
    if (name == QLatin1String("imgDummy")) {
        return AblageMalen(v);
    }
    if (name == QLatin1String("figur")) {
        return FigurMalen(index, v);
    }
    if (name == QLatin1String("Jumper")) {
        return JumperMalen(index, v);
    }
    return KleinbildMalen(index, v);
}

} // namespace tarnolo
