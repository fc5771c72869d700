/*
 * The window owns the help engine and shows the engine's own contents and index widgets in tabs
 * beside a HilfeBrowser. The public commands choose a tab, show a page if needed, bring the window
 * forward and set the keyboard focus. Contents clicks, index entries, search hits and the start
 * page all reach the page through zeigen, which sets the browser's source; the browser's
 * sourceChanged then runs seiteGewechselt, which names the page view and selects the matching
 * contents entry. Page addresses are built from the namespace of the first registered
 * documentation.
 */
#include "ui/help/hilfefenster.h"

#include "ui/help/hilfebrowser.h"
#include "ui/help/hilfesammlung.h"
#include "ui/help/hilfesuche.h"

#include <QAction>
#include <QCoreApplication>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace tarnolo {

// The shown texts name their translation context themselves rather than
// through tr(): tr() of a class in the namespace looks them up under
// "tarnolo::<class>", a name the catalogue only has when its extraction
// could resolve the class's header.
const QString HilfeFenster::kStartseite = QStringLiteral("index.html");

HilfeFenster::HilfeFenster(HilfeKern hilfe, QWidget* eltern)
    : QMainWindow(eltern, Qt::Window), hilfe_(std::move(hilfe)),
      namensraum_(hilfe_->registeredDocumentations().value(0, HilfeSammlung::kNamensraum)) {
    setObjectName(QStringLiteral("hilfefenster"));
    setWindowTitle(QCoreApplication::translate("HilfeFenster", "Karmin Tarnolo - Hilfe"));
    // A window without a parent keeps the default icon.
    if (eltern != nullptr) {
        setWindowIcon(eltern->windowIcon());
    }
    browser_ = new HilfeBrowser(*hilfe_, this);
    suche_ = new HilfeSuche(*hilfe_->searchEngine(), this);
    reiter_ = new QTabWidget(this);
    // The engine's contents widget is taken into the tab widget, so it is destroyed with the
    // window's central widget.
    reiter_->addTab(hilfe_->contentWidget(), QCoreApplication::translate("HilfeFenster", "&Inhalt"));
    reiter_->addTab(stichwortReiter(), QCoreApplication::translate("HilfeFenster", "In&dex"));
    reiter_->addTab(suche_, QCoreApplication::translate("HilfeFenster", "&Suchen"));

    // Names for screen readers; the page view is named by the page it shows.
    inhalt()->setAccessibleName(QCoreApplication::translate("HilfeFenster", "Inhalt"));
    // The index and the search results get names as well, since neither shows a caption of its
    // own.
    stichwoerter()->setAccessibleName(QCoreApplication::translate("HilfeFenster", "Stichwörter"));
    suche_->treffer()->setAccessibleName(QCoreApplication::translate("HilfeFenster", "Suchergebnisse"));

    auto* teiler = new QSplitter(this);
    teiler->addWidget(reiter_);
    teiler->addWidget(browser_);
    // The page takes any extra width; 280 and 620 pixels are only the starting split.
    teiler->setStretchFactor(1, 1);
    teiler->setSizes({280, 620});
    setCentralWidget(teiler);
    werkzeugleisteAnlegen();

    connect(inhalt(), &QHelpContentWidget::linkActivated, this, &HilfeFenster::zeigen);
    // One click on an entry opens it, as in any contents list.
    connect(inhalt(), &QHelpContentWidget::clicked, this, [this](const QModelIndex& eintrag) {
        // contentItemAt returns null for an index that holds no entry; such a click is ignored.
        if (const QHelpContentItem* punkt = hilfe_->contentModel()->contentItemAt(eintrag)) {
            zeigen(punkt->url());
        }
    });
    // The contents arrive after the window is built; when they do, the top level is opened and the
    // page shown is selected again, since seiteGewechselt could find no entry before.
    connect(hilfe_->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        inhalt()->expandToDepth(0);
        seiteGewechselt(browser_->source());
    });
    connect(stichwoerter(), &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& dokument, const QString&) { zeigen(dokument.url); });
    // A keyword with several documents opens the first of them.
    connect(stichwoerter(), &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& dokumente, const QString&) {
                if (!dokumente.isEmpty()) {
                    zeigen(dokumente.first().url);
                }
            });
    // A chosen search hit goes through zeigen like every other link.
    connect(suche_, &HilfeSuche::seiteGewaehlt, this, &HilfeFenster::zeigen);
    connect(browser_, &QTextBrowser::sourceChanged, this, &HilfeFenster::seiteGewechselt);
    resize(920, 680);
}

// Members are destroyed after this body, so the engine outlives the splitter, its tabs and the
// page view.
HilfeFenster::~HilfeFenster() {
    // The views use the engine's models: they go first.
    delete takeCentralWidget();
}

QHelpContentWidget* HilfeFenster::inhalt() const {
    return hilfe_->contentWidget();
}

QHelpIndexWidget* HilfeFenster::stichwoerter() const {
    return hilfe_->indexWidget();
}

QWidget* HilfeFenster::stichwortReiter() {
    // The label's buddy gives Alt+S to the keyword field; typing filters the index and Enter opens
    // the entry that is current.
    auto* reiter = new QWidget(this);
    auto* beschriftung = new QLabel(QCoreApplication::translate("HilfeFenster", "&Stichwort:"), reiter);
    stichwort_ = new QLineEdit(reiter);
    stichwort_->setObjectName(QStringLiteral("stichwort"));
    stichwort_->setClearButtonEnabled(true);
    beschriftung->setBuddy(stichwort_);
    auto* spalte = new QVBoxLayout(reiter);
    spalte->addWidget(beschriftung);
    spalte->addWidget(stichwort_);
    spalte->addWidget(stichwoerter(), 1);
    // The index widget is the context object, so the connection ends when that widget is
    // destroyed.
    connect(stichwort_, &QLineEdit::textChanged, stichwoerter(),
            [this](const QString& text) { stichwoerter()->filterIndices(text); });
    connect(stichwort_, &QLineEdit::returnPressed, stichwoerter(), &QHelpIndexWidget::activateCurrentItem);
    return reiter;
}

void HilfeFenster::werkzeugleisteAnlegen() {
    QToolBar* leiste = addToolBar(QCoreApplication::translate("HilfeFenster", "Navigation"));
    leiste->setObjectName(QStringLiteral("navigation"));
    leiste->setMovable(false);
    leiste->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    zurueck_ =
        leiste->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                          QCoreApplication::translate("HilfeFenster", "&Zurück"), browser_, &QTextBrowser::backward);
    zurueck_->setShortcut(QKeySequence::Back);
    // Back and forward start disabled; the browser's availability signals switch them on and off.
    zurueck_->setEnabled(false);
    vor_ =
        leiste->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                          QCoreApplication::translate("HilfeFenster", "&Vorwärts"), browser_, &QTextBrowser::forward);
    vor_->setShortcut(QKeySequence::Forward);
    vor_->setEnabled(false);
    QAction* start = leiste->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                       QCoreApplication::translate("HilfeFenster", "S&tartseite"), this,
                                       [this] { zeigen(seite(kStartseite)); });
    // Alt+Home reaches the start page of the help's own namespace.
    start->setShortcut(QKeySequence(Qt::ALT | Qt::Key_Home));
    leiste->addSeparator();
    QAction* groesser = leiste->addAction(QCoreApplication::translate("HilfeFenster", "Schrift &größer"), browser_,
                                          [this] { browser_->zoomIn(); });
    // The zoom actions change only the page view, not the contents or the index.
    groesser->setShortcut(QKeySequence::ZoomIn);
    QAction* kleiner = leiste->addAction(QCoreApplication::translate("HilfeFenster", "Schrift &kleiner"), browser_,
                                         [this] { browser_->zoomOut(); });
    kleiner->setShortcut(QKeySequence::ZoomOut);
    connect(browser_, &QTextBrowser::backwardAvailable, zurueck_, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, vor_, &QAction::setEnabled);
}

void HilfeFenster::Inhalt() {
    reiter_->setCurrentWidget(inhalt());
    // A page that is shown already stays; only an empty view gets the start page.
    if (browser_->source().isEmpty()) {
        zeigen(seite(kStartseite));
    }
    nachVorn();
    inhalt()->setFocus();
}

void HilfeFenster::Suchen() {
    reiter_->setCurrentWidget(suche_);
    if (browser_->source().isEmpty()) {
        zeigen(seite(kStartseite));
    }
    nachVorn();
    suche_->eingabe()->setFocus();
    // The old query is selected, so typing replaces it.
    suche_->eingabe()->selectAll();
}

void HilfeFenster::SeiteZeigen(const QString& datei) {
    reiter_->setCurrentWidget(inhalt());
    // Unlike Inhalt and Suchen, this always changes the page and puts the focus on the page view.
    zeigen(seite(datei));
    nachVorn();
    browser_->setFocus();
}

QUrl HilfeFenster::seite(const QString& datei) const {
    return HilfeSammlung::seite(datei, namensraum_);
}

void HilfeFenster::zeigen(const QUrl& adresse) {
    // Invalid addresses and the page already shown are not set, so the browser's source is set
    // only for a real change.
    if (adresse.isValid() && browser_->source() != adresse) {
        browser_->setSource(adresse);
    }
}

void HilfeFenster::seiteGewechselt(const QUrl& adresse) {
    // The page view is named by the title of the document now loaded.
    browser_->setAccessibleName(browser_->documentTitle());
    // The contents follow the page shown, whichever way it was reached.
    const QModelIndex eintrag = inhalt()->indexOf(adresse);
    // A page that is not in the contents, or contents not built yet, leaves the selection where it
    // was.
    if (eintrag.isValid()) {
        inhalt()->setCurrentIndex(eintrag);
    }
}

void HilfeFenster::nachVorn() {
    // show() alone does not restore a minimized window, so showNormal() does that first.
    if (isMinimized()) {
        showNormal();
    } else {
        show();
    }
    raise();
    activateWindow();
}

} // namespace tarnolo
