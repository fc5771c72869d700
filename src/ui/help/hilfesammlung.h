#pragma once
// The compiled help: the collection tarnolo.qhc and its documentation
// tarnolo.qch (in English tarnolo_en.qhc and tarnolo_en.qch) are looked for
// in the program's data folders; the help opened is the one of the language
// the program speaks. Both languages name their pages and anchors alike, so
// a topic has one address apart from the namespace. The help engine
// writes into its collection and keeps its full-text index beside it, so the
// program works on a copy in the user's cache folder; the copy is made anew
// whenever the installed help changes.

#include "media/kartenbilder.h"
#include "options/sprache.h"

#include <QString>
#include <QStringList>

#include <memory>

class QHelpEngine;

namespace tarnolo {

/// Frees a help engine once the threads it reads the contents and the
/// keyword list with have stopped: the engine frees the collection data
/// those threads still read, and a thread started just before would read
/// freed memory.
struct HilfeKernFreigeben {
    void operator()(QHelpEngine* hilfe) const;
};

/// A help engine owned by the program, freed safely.
using HilfeKern = std::unique_ptr<QHelpEngine, HilfeKernFreigeben>;

/// The files of the help in one language.
struct HilfeAusgabe {
    QString sammlung;      ///< the collection, e.g. "tarnolo.qhc"
    QString dokumentation; ///< its documentation, e.g. "tarnolo.qch"
    QString namensraum;    ///< the documentation's namespace
};

class HilfeSammlung {
public:
    static const QString kSammlung;      ///< "tarnolo.qhc", the German help
    static const QString kDokumentation; ///< "tarnolo.qch"
    static const QString kNamensraum;    ///< the German documentation's namespace

    /// The help's files in `sprache`.
    static HilfeAusgabe ausgabe(Sprache sprache);

    /// `ordner`: the folders searched in order; `cacheOrdner`: where the
    /// copy and its search index live (the user's cache folder unless given);
    /// `sprache`: the language of the help opened.
    explicit HilfeSammlung(QStringList ordner = Systemordner(), QString cacheOrdner = {},
                           Sprache sprache = SpracheInGebrauch());

    /// The help engine on the user's copy, set up and checked; nullptr when
    /// the help is missing or cannot be read, and then `fehler()` says why.
    HilfeKern oeffnen();

    /// The message for the last failed `oeffnen()`.
    const QString& fehler() const { return fehler_; }

    /// The files of the help this opens.
    const HilfeAusgabe& dateien() const { return dateien_; }

    /// The address of a page of the help in `namensraum`, e.g. "index.html".
    static QUrl seite(const QString& datei, const QString& namensraum = kNamensraum);

    /// The installed collection the help is opened from: the first of the
    /// folders that holds one; empty when none does.
    QString installierteSammlung() const;

private:
    bool kopieAnlegen(const QString& quelle, const QString& kopie, const QString& stempel);

    QStringList ordner_;
    QString cacheOrdner_;
    HilfeAusgabe dateien_;
    QString fehler_;
};

} // namespace tarnolo
