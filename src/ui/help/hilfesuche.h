#pragma once
// The search tab of the help window: words typed in are looked up in the
// full-text index of the help, and the pages found are listed by title. The
// index is built on the first search and then kept in the user's cache
// folder; a search asked for meanwhile runs as soon as it is ready.

#include <QUrl>
#include <QWidget>

class QHelpSearchEngine;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;

namespace tarnolo {

class HilfeSuche : public QWidget {
    Q_OBJECT

public:
    HilfeSuche(QHelpSearchEngine& suche, QWidget* eltern);

    QLineEdit* eingabe() const { return eingabe_; }
    QListWidget* treffer() const { return treffer_; }
    QLabel* hinweis() const { return hinweis_; }

    /// Searches for the words in the entry.
    void suchen();

signals:
    /// A page of the list was chosen.
    void seiteGewaehlt(const QUrl& adresse);

private:
    void indexFertig();
    void ergebnisseZeigen(int anzahl);
    void gewaehlt(QListWidgetItem* eintrag);

    QHelpSearchEngine& suche_;
    QLineEdit* eingabe_ = nullptr;
    QListWidget* treffer_ = nullptr;
    QLabel* hinweis_ = nullptr;
    bool indexBereit_ = false;
    bool indexLaeuft_ = false;
    QString wartend_;
};

} // namespace tarnolo
