/*
 * Runs the help search tab's search in two asynchronous steps on the shared help search engine: a
 * search first makes sure the full-text index exists, then queries it. The engine's
 * indexingFinished and searchingFinished signals call back into indexFertig and ergebnisseZeigen.
 * The flags indexBereit_ and indexLaeuft_ and the pending words in wartend_ link these steps. Each
 * hit's page address is stored on its list item and emitted through seiteGewaehlt when chosen.
 */
#include "ui/help/hilfesuche.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHelpSearchEngine>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextDocumentFragment>
#include <QVBoxLayout>

namespace tarnolo {

// The shown texts name their translation context themselves rather than
// through tr(): tr() of a class in the namespace looks them up under
// "tarnolo::<class>", a name the catalogue only has when its extraction
// could resolve the class's header.
namespace {

// Item data role under which each hit's page URL is stored by ergebnisseZeigen and read back by
// gewaehlt.
constexpr int kAdresse = Qt::UserRole;

} // namespace

HilfeSuche::HilfeSuche(QHelpSearchEngine& suche, QWidget* eltern) : QWidget(eltern), suche_(suche) {
    auto* beschriftung = new QLabel(QCoreApplication::translate("HilfeSuche", "&Suchbegriffe:"), this);
    eingabe_ = new QLineEdit(this);
    eingabe_->setObjectName(QStringLiteral("suchbegriffe"));
    eingabe_->setClearButtonEnabled(true);
    beschriftung->setBuddy(eingabe_);
    auto* knopf = new QPushButton(QCoreApplication::translate("HilfeSuche", "Such&en"), this);
    hinweis_ = new QLabel(this);
    hinweis_->setWordWrap(true);
    treffer_ = new QListWidget(this);
    treffer_->setObjectName(QStringLiteral("treffer"));

    auto* zeile = new QHBoxLayout;
    zeile->addWidget(eingabe_, 1);
    zeile->addWidget(knopf);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(beschriftung);
    spalte->addLayout(zeile);
    spalte->addWidget(hinweis_);
    spalte->addWidget(treffer_, 1);

    // Enter in the entry and the button both run the same search; a hit is chosen by activation or
    // by a single click.
    connect(eingabe_, &QLineEdit::returnPressed, this, &HilfeSuche::suchen);
    connect(knopf, &QPushButton::clicked, this, &HilfeSuche::suchen);
    connect(treffer_, &QListWidget::itemActivated, this, &HilfeSuche::gewaehlt);
    connect(treffer_, &QListWidget::itemClicked, this, &HilfeSuche::gewaehlt);
    connect(&suche_, &QHelpSearchEngine::indexingFinished, this, &HilfeSuche::indexFertig);
    connect(&suche_, &QHelpSearchEngine::searchingFinished, this, &HilfeSuche::ergebnisseZeigen);
}

void HilfeSuche::suchen() {
    // simplified() trims and collapses whitespace, so "  spiel   regeln " becomes "spiel regeln"
    // and input of blanks alone counts as empty.
    const QString woerter = eingabe_->text().simplified();
    if (woerter.isEmpty()) {
        hinweis_->setText(QCoreApplication::translate(
            "HilfeSuche", "Gib ein oder mehrere Wörter ein, nach denen gesucht werden soll."));
        return;
    }
    // Old hits go before any waiting, so results of an earlier search never stand under new words.
    treffer_->clear();
    if (!indexBereit_) {
        // The index is built (or found up to date) once per window; the
        // search waits for it.
        wartend_ = woerter;
        hinweis_->setText(QCoreApplication::translate("HilfeSuche", "Das Suchverzeichnis wird vorbereitet …"));
        // indexLaeuft_ keeps repeated searches during indexing from scheduling it again; wartend_
        // is simply overwritten, so only the latest words run once it ends.
        if (!indexLaeuft_) {
            indexLaeuft_ = true;
            suche_.scheduleIndexDocumentation();
        }
        return;
    }
    hinweis_->setText(QCoreApplication::translate("HilfeSuche", "Suche läuft …"));
    suche_.search(woerter);
}

void HilfeSuche::indexFertig() {
    indexBereit_ = true;
    indexLaeuft_ = false;
    // With no search waiting, the index is only marked ready and nothing is shown.
    if (!wartend_.isEmpty()) {
        const QString woerter = wartend_;
        wartend_.clear();
        hinweis_->setText(QCoreApplication::translate("HilfeSuche", "Suche läuft …"));
        suche_.search(woerter);
    }
}

void HilfeSuche::ergebnisseZeigen(int anzahl) {
    treffer_->clear();
    // The engine reports only the count, so the hits are fetched here from 0 up to it; each
    // snippet is HTML and is turned into plain text for the tool tip.
    for (const QHelpSearchResult& ergebnis : suche_.searchResults(0, anzahl)) {
        auto* eintrag = new QListWidgetItem(ergebnis.title(), treffer_);
        eintrag->setData(kAdresse, ergebnis.url());
        eintrag->setToolTip(QTextDocumentFragment::fromHtml(ergebnis.snippet()).toPlainText());
    }
    // Example: anzahl 3 takes the last branch and shows "3 Seiten gefunden:".
    if (anzahl == 0) {
        hinweis_->setText(QCoreApplication::translate("HilfeSuche", "Keine Seite enthält diese Wörter."));
    } else if (anzahl == 1) {
        hinweis_->setText(QCoreApplication::translate("HilfeSuche", "1 Seite gefunden:"));
    } else {
        hinweis_->setText(QCoreApplication::translate("HilfeSuche", "%1 Seiten gefunden:").arg(anzahl));
    }
}

// A null item is ignored, so seiteGewaehlt only ever carries a stored address.
void HilfeSuche::gewaehlt(QListWidgetItem* eintrag) {
    if (eintrag != nullptr) {
        emit seiteGewaehlt(eintrag->data(kAdresse).toUrl());
    }
}

} // namespace tarnolo
