#pragma once
// The compiled help: the collection tarnolo.qhc and its documentation
// tarnolo.qch are looked for in the program's data folders. The help engine
// writes into its collection and keeps its full-text index beside it, so the
// program works on a copy in the user's cache folder; the copy is made anew
// whenever the installed help changes.

#include "media/kartenbilder.h"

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

class HilfeSammlung {
public:
    static const QString kSammlung;      ///< "tarnolo.qhc"
    static const QString kDokumentation; ///< "tarnolo.qch"
    static const QString kNamensraum;    ///< the documentation's namespace

    /// `ordner`: the folders searched in order; `cacheOrdner`: where the
    /// copy and its search index live (the user's cache folder unless given).
    explicit HilfeSammlung(QStringList ordner = Systemordner(), QString cacheOrdner = {});

    /// The help engine on the user's copy, set up and checked; nullptr when
    /// the help is missing or cannot be read, and then `fehler()` says why.
    HilfeKern oeffnen();

    /// The German message for the last failed `oeffnen()`.
    const QString& fehler() const { return fehler_; }

    /// The address of a page of the help, e.g. "index.html".
    static QUrl seite(const QString& datei);

    /// The installed collection the help is opened from: the first of the
    /// folders that holds one; empty when none does.
    QString installierteSammlung() const;

private:
    bool kopieAnlegen(const QString& quelle, const QString& kopie, const QString& stempel);

    QStringList ordner_;
    QString cacheOrdner_;
    QString fehler_;
};

} // namespace tarnolo
