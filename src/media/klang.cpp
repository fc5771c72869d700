// Wave output. Qt plays a sound effect asynchronously; waiting for its end
// runs a local event loop that stops when playback stops, and at the latest
// after the file's own length, because on a machine whose audio output
// never reports an end the effect claims to play forever.

#include "media/klang.h"

#include "media/kartenbilder.h"

#include <QApplication>
#include <QAudioDevice>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QTimer>
#include <QUrl>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <string_view>

namespace tarnolo {

namespace {

quint32 le32(const char* p) {
    return qFromLittleEndian<quint32>(p);
}
quint16 le16(const char* p) {
    return qFromLittleEndian<quint16>(p);
}

constexpr quint16 kFormatPcm = 1;
constexpr quint16 kFormatErweitert = 0xFFFE;

} // namespace

std::optional<int> WaveDauerMs(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QByteArray kopf = datei.read(12);
    if (kopf.size() < 12 || !kopf.startsWith("RIFF") || kopf.mid(8, 4) != "WAVE") {
        return std::nullopt;
    }
    std::optional<quint32> bytesProSekunde;
    // Walk the chunks: "fmt " gives the byte rate, "data" the length. Chunks
    // of odd size carry one byte of padding.
    while (true) {
        const QByteArray chunk = datei.read(8);
        if (chunk.size() < 8) {
            return std::nullopt;
        }
        const quint32 groesse = le32(chunk.constData() + 4);
        if (chunk.startsWith("fmt ")) {
            const QByteArray fmt = datei.read(groesse);
            if (groesse < 16 || fmt.size() < 16) {
                return std::nullopt;
            }
            const quint16 format = le16(fmt.constData());
            if (format != kFormatPcm && format != kFormatErweitert) {
                return std::nullopt;
            }
            bytesProSekunde = le32(fmt.constData() + 8);
            if (groesse % 2 != 0) {
                datei.skip(1);
            }
        } else if (chunk.startsWith("data")) {
            if (!bytesProSekunde || *bytesProSekunde == 0) {
                return std::nullopt;
            }
            // A header that claims more data than the file holds is cut to the file.
            const quint64 vorhanden = static_cast<quint64>(datei.size() - datei.pos());
            const quint64 daten = std::min<quint64>(groesse, vorhanden);
            return static_cast<int>(daten * 1000 / *bytesProSekunde);
        } else if (!datei.skip(groesse + groesse % 2)) {
            return std::nullopt;
        }
    }
}

QString StimmenOrdner() {
    const QString ordner = DatenSuchen(QStringLiteral("Stimmen"));
    return ordner.isEmpty() ? QCoreApplication::applicationDirPath() + QStringLiteral("/Stimmen") : ordner;
}

bool IstGeraeusch(const std::string& name) {
    static const std::array<std::string_view, 5> geraeusche = {"Ding1", "Ding2", "Troet1", "Troet2", "Fehlbedient"};
    return std::ranges::find(geraeusche, name) != geraeusche.end();
}

QString StimmDatei(const QString& ordner, const std::string& name, Sprache sprache) {
    const QString datei = QString::fromStdString(name) + QStringLiteral(".wav");
    if (sprache == Sprache::Deutsch || IstGeraeusch(name)) {
        return ordner + QLatin1Char('/') + datei;
    }
    return ordner + QLatin1Char('/') + QLatin1String(SprachKuerzel(sprache)) + QLatin1Char('/') + datei;
}

Klang::Klang(const QString& ordner, Sprache sprache, QObject* parent)
    : QObject(parent), ordner_(ordner), sprache_(sprache) {}

Klang::~Klang() = default;

QString Klang::pfad(const std::string& name) const {
    return StimmDatei(ordner_, name, sprache_);
}

bool Klang::waveAusgabeVorhanden() const {
    return !QMediaDevices::audioOutputs().isEmpty();
}

void Klang::piepsen() {
    QApplication::beep();
}

void Klang::abspielen(const std::string& name, bool abwarten) {
    const QString datei = pfad(name);
    const std::optional<int> dauer = WaveDauerMs(datei);
    if (!dauer || !waveAusgabeVorhanden()) {
        return;
    }
    if (aktuell_) {
        aktuell_->stop();
    }
    aktuell_ = std::make_unique<QSoundEffect>();
    aktuell_->setSource(QUrl::fromLocalFile(datei));
    aktuell_->play();
    if (abwarten) {
        bisZumEndeWarten(*dauer);
    }
}

void Klang::bisZumEndeWarten(int dauerMs) {
    QSoundEffect* effekt = aktuell_.get();
    QEventLoop schleife;
    QTimer grenze;
    grenze.setSingleShot(true);
    connect(&grenze, &QTimer::timeout, &schleife, &QEventLoop::quit);
    connect(effekt, &QSoundEffect::playingChanged, &schleife, [effekt, &schleife] {
        if (!effekt->isPlaying()) {
            schleife.quit();
        }
    });
    connect(effekt, &QSoundEffect::statusChanged, &schleife, [effekt, &schleife] {
        if (effekt->status() == QSoundEffect::Error) {
            schleife.quit();
        }
    });
    // A later sound started meanwhile cuts this one off and ends the wait.
    connect(effekt, &QObject::destroyed, &schleife, &QEventLoop::quit);
    grenze.start(dauerMs);
    schleife.exec(QEventLoop::ExcludeUserInputEvents);
}

} // namespace tarnolo
