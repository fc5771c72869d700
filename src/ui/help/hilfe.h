#pragma once
// The help commands of the main window: "&Inhalt" (and F1), "&Suchen..." and
// "&Hilfe benutzen" open the one help window on the contents, the search or
// the page on using the help. When the help cannot be opened, a German
// message says what is missing.

#include "ui/help/hilfefenster.h"
#include "ui/help/hilfesammlung.h"

#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;

namespace tarnolo {

class Hilfe : public QObject {
public:
    /// Shows a message text.
    using Meldung = std::function<void(const QString& text)>;

    /// `fenster` owns the help window; `sammlung` finds the help.
    explicit Hilfe(QWidget& fenster, HilfeSammlung sammlung = HilfeSammlung());

    /// Replaces the message box that reports a help that cannot be opened.
    void meldungSetzen(Meldung meldung) { meldung_ = std::move(meldung); }

    /// What Esc in the help window does: the game's boss key.
    void bossTasteSetzen(std::function<void()> boss) { boss_ = std::move(boss); }

    /// The boss key came: an open help window hides with the game ...
    void verstecken();
    /// ... and comes back when the game is opened again.
    void zurueckholen();

    void Inhalt();
    void Suchen();
    void HilfeBenutzen();

    /// The help window; nullptr until it was opened once.
    HilfeFenster* fenster() const { return hilfeFenster_; }

    /// The page on using the help.
    static const QString kHilfeBenutzen;

private:
    HilfeFenster* holen();

    QWidget& fenster_;
    HilfeSammlung sammlung_;
    Meldung meldung_;
    std::function<void()> boss_;
    QPointer<HilfeFenster> hilfeFenster_;
    bool versteckt_ = false;
};

} // namespace tarnolo
