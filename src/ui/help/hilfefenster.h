#pragma once
// The help window: contents, keyword index and full-text search on the left,
// the page on the right, with back, forward and the start page. It does not
// block the game; the program keeps one of it and brings it to the front.

#include "ui/help/hilfesammlung.h"

#include <QMainWindow>
#include <QUrl>

#include <memory>

class QAction;
class QHelpContentWidget;
class QHelpEngine;
class QHelpIndexWidget;
class QLineEdit;
class QTabWidget;

namespace tarnolo {

class HilfeBrowser;
class HilfeSuche;

class HilfeFenster : public QMainWindow {
    Q_OBJECT

public:
    /// The window over a help engine that has been set up.
    explicit HilfeFenster(HilfeKern hilfe, QWidget* eltern = nullptr);
    ~HilfeFenster() override;

    /// The contents, on the start page unless a page is shown already.
    void Inhalt();
    /// The search, with the cursor in the search field.
    void Suchen();
    /// The page `datei` of the help (e.g. "hilfe_benutzen.html"), in the
    /// language of the help the window shows.
    void SeiteZeigen(const QString& datei);

    /// The page the contents start with.
    static const QString kStartseite;

    // Parts, for tests and screenshots.
    QTabWidget* reiter() const { return reiter_; }
    HilfeBrowser* browser() const { return browser_; }
    HilfeSuche* suche() const { return suche_; }
    QHelpContentWidget* inhalt() const;
    QHelpIndexWidget* stichwoerter() const;
    QLineEdit* stichwort() const { return stichwort_; }
    QAction* zurueck() const { return zurueck_; }
    QAction* vor() const { return vor_; }
    QHelpEngine& hilfe() const { return *hilfe_; }

private:
    /// The address of a page of the help shown here.
    QUrl seite(const QString& datei) const;
    void zeigen(const QUrl& adresse);
    void seiteGewechselt(const QUrl& adresse);
    void nachVorn();
    QWidget* stichwortReiter();
    void werkzeugleisteAnlegen();

    HilfeKern hilfe_;
    QString namensraum_; ///< the namespace of the help shown
    QTabWidget* reiter_ = nullptr;
    HilfeBrowser* browser_ = nullptr;
    HilfeSuche* suche_ = nullptr;
    QLineEdit* stichwort_ = nullptr;
    QAction* zurueck_ = nullptr;
    QAction* vor_ = nullptr;
};

} // namespace tarnolo
