// The main window's menu bar and the commands of its symbols. Every entry
// carries its window name as object name, so it can be found by that name.

#include "media/frmcontainer.h"
#include "model/woerter.h"
#include "ui/dialogs/dialoge.h"
#include "ui/dialogs/frminfo.h"
#include "ui/dialogs/frmkontakt.h"
#include "ui/dialogs/statistikfenster.h"
#include "ui/help/hilfe.h"
#include "ui/table/boss.h"
#include "ui/table/hfo.h"
#include "ui/table/symbolleiste.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QShortcut>

namespace tarnolo {

namespace {

// A separator gets an object name too, so every item of a menu, lines included, can be found by
// name.
QAction* trenner(QMenu* menue, const char* name) {
    QAction* linie = menue->addSeparator();
    linie->setObjectName(QLatin1String(name));
    return linie;
}

// An entry the game does not drive: it is not stored in aktionen_, so only the returned pointer
// reaches it. The default empty key sequence leaves it without a shortcut.
QAction* neuerEintrag(QMenu* menue, const char* name, const QString& text, const QKeySequence& taste = {}) {
    QAction* a = menue->addAction(text);
    a->setObjectName(QLatin1String(name));
    a->setShortcut(taste);
    return a;
}

// Maps each Menue value to the object name its entry carries, spelled as the enumerator. Anzahl is
// the count of values, not an entry, and like any value outside the switch it ends in the empty
// string.
const char* menueName(Menue m) {
    switch (m) {
    case Menue::m_aufgabe:
        return "m_aufgabe";
    case Menue::m_neues_spiel:
        return "m_neues_spiel";
    case Menue::m_karten_zeigen:
        return "m_karten_zeigen";
    case Menue::m_einstellungen:
        return "m_einstellungen";
    case Menue::m_ton:
        return "m_ton";
    case Menue::m_tarnolo_beenden:
        return "m_tarnolo_beenden";
    case Menue::m_letzter_stich:
        return "m_letzter_stich";
    case Menue::m_allein_weiterspielen:
        return "m_allein_weiterspielen";
    case Menue::m_tip:
        return "m_tip";
    case Menue::m_spielverlauf:
        return "m_spielverlauf";
    case Menue::m_zuruecknehmen:
        return "m_zuruecknehmen";
    case Menue::m_wiederherstellen:
        return "m_wiederherstellen";
    case Menue::m_nochmal:
        return "m_nochmal";
    case Menue::m_spiel_nr:
        return "m_spiel_nr";
    case Menue::Anzahl:
        break;
    }
    return "";
}

} // namespace

// A null menu puts the entry straight on the menu bar as a command of its own. aktionen_[m] keeps
// it, so the symbols and the captions set at the end of MenuesAnlegen reach it by its Menue value.
QAction* hfo::eintrag(QMenu* menue, Menue m, const QString& text, const QKeySequence& taste) {
    QAction* a = menue != nullptr ? menue->addAction(text) : menuBar()->addAction(text);
    a->setObjectName(QLatin1String(menueName(m)));
    a->setShortcut(taste);
    aktionen_[m] = a;
    return a;
}

void hfo::MenuesAnlegen() {
    // The captions of the entries the game changes come from the game.
    QMenu* spielMenue = menuBar()->addMenu(QCoreApplication::translate("hfo", "&Spiel"));
    spielMenue->setObjectName(QStringLiteral("m_spiel"));
    eintrag(spielMenue, Menue::m_aufgabe, {}, Qt::Key_F3);
    eintrag(spielMenue, Menue::m_zuruecknehmen, {}, QKeySequence(Qt::CTRL | Qt::Key_Z));
    // setShortcuts replaces the one key eintrag set with the whole list; the list's first key
    // stays the primary one.
    eintrag(spielMenue, Menue::m_wiederherstellen, {}, QKeySequence(Qt::CTRL | Qt::Key_Y))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
    // Beside the game's own keys, the desktop's usual ones for a new match
    // and for quitting; the menus show the game's own.
    eintrag(spielMenue, Menue::m_neues_spiel, {}, Qt::Key_F5)
        ->setShortcuts({QKeySequence(Qt::Key_F5), QKeySequence(Qt::CTRL | Qt::Key_N)});
    // These entries get no key at all; they are reached only through the menu.
    eintrag(spielMenue, Menue::m_nochmal, {}, {});
    eintrag(spielMenue, Menue::m_spiel_nr, {}, {});
    eintrag(spielMenue, Menue::m_karten_zeigen, {}, {});
    eintrag(spielMenue, Menue::m_spielverlauf, {}, {});
    trenner(spielMenue, "m_trenn_statistik");
    // Kept as a member like spielliste_, because the window itself and not the game answers these
    // entries.
    statistik_ = neuerEintrag(spielMenue, "m_statistik", QCoreApplication::translate("hfo", "&Statistik..."),
                              QKeySequence(Qt::CTRL | Qt::Key_T));
    spielliste_ = neuerEintrag(spielMenue, "m_spielliste", QCoreApplication::translate("hfo", "S&pielliste..."),
                               QKeySequence(Qt::CTRL | Qt::Key_L));
    trenner(spielMenue, "mLine");
    eintrag(spielMenue, Menue::m_einstellungen, {}, QKeySequence(Qt::CTRL | Qt::Key_O));
    eintrag(spielMenue, Menue::m_ton, {}, {});
    // Kept so that changeEvent can tick it; being checkable, its tick follows the window's
    // full-screen state.
    vollbild_ = neuerEintrag(spielMenue, "m_vollbild", QCoreApplication::translate("hfo", "&Vollbild"));
    vollbild_->setShortcuts({QKeySequence(Qt::Key_F11), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F)});
    vollbild_->setCheckable(true);
    trenner(spielMenue, "m_trenn3");
    eintrag(spielMenue, Menue::m_tarnolo_beenden, {}, Qt::Key_F4)
        ->setShortcuts({QKeySequence(Qt::Key_F4), QKeySequence(Qt::CTRL | Qt::Key_Q)});

    // Two commands sit on the menu bar itself.
    eintrag(nullptr, Menue::m_letzter_stich, {}, {});
    eintrag(nullptr, Menue::m_allein_weiterspielen, {}, {});

    // The help menu's caption is a fixed question mark and is not passed through translate.
    QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&?"));
    hilfe->setObjectName(QStringLiteral("m_hilfe"));
    QAction* inhalt = neuerEintrag(hilfe, "m_inhalt", QCoreApplication::translate("hfo", "&Inhalt"));
    trenner(hilfe, "m_trenn1");
    QAction* suchen = neuerEintrag(hilfe, "m_suchen", QCoreApplication::translate("hfo", "&Suchen..."));
    QAction* benutzen = neuerEintrag(hilfe, "m_hilfe_benutzen", QCoreApplication::translate("hfo", "&Hilfe benutzen"));
    trenner(hilfe, "m_trenn");
    eintrag(hilfe, Menue::m_tip, {}, QKeySequence(Qt::CTRL | Qt::Key_K));
    trenner(hilfe, "m_trenn2");
    QAction* autoren = neuerEintrag(hilfe, "m_autoren", QCoreApplication::translate("hfo", "&Autorenkontakt"),
                                    QKeySequence(Qt::CTRL | Qt::Key_A));
    // The entry names the web page the build was configured with; a build
    // without one has no page to open and shows no entry.
    QAction* internet = neuerEintrag(hilfe, "m_internet", WebadresseImMenue(angaben_.webadresse));
    internet->setVisible(!angaben_.webadresse.isEmpty());
    trenner(hilfe, "m_trenn4");
    // The "<ESC>" in the caption is text only; no shortcut is set on this entry here.
    QAction* boss = neuerEintrag(hilfe, "m_boss", QCoreApplication::translate("hfo", "&Boss kommt <ESC>"));
    QAction* info = neuerEintrag(hilfe, "m_info", QCoreApplication::translate("hfo", "&Info... "),
                                 QKeySequence(Qt::CTRL | Qt::Key_I));

    // Every game command runs through befehl. The lambda reads spiel_ only when the entry fires,
    // so it calls whatever game object spiel_ holds at that moment, not the one there was when the
    // menus were built.
    const auto verbinden = [this](Menue m, void (Spiel::*ausfuehren)()) {
        connect(aktionen_[m], &QAction::triggered, this,
                [this, ausfuehren] { befehl([this, ausfuehren] { (spiel_.get()->*ausfuehren)(); }); });
    };
    verbinden(Menue::m_aufgabe, &Spiel::AbkuerzenKlick);
    verbinden(Menue::m_neues_spiel, &Spiel::NeuePartieKlick);
    verbinden(Menue::m_ton, &Spiel::TonKlick);
    verbinden(Menue::m_einstellungen, &Spiel::OptionenKlick);
    verbinden(Menue::m_tarnolo_beenden, &Spiel::BeendenKlick);
    verbinden(Menue::m_letzter_stich, &Spiel::LetzterStichKlick);
    verbinden(Menue::m_allein_weiterspielen, &Spiel::AutomatikKlick);
    verbinden(Menue::m_tip, &Spiel::TipKlick);
    verbinden(Menue::m_spielverlauf, &Spiel::SpielverlaufKlick);
    verbinden(Menue::m_zuruecknehmen, &Spiel::ZuruecknehmenKlick);
    verbinden(Menue::m_wiederherstellen, &Spiel::WiederherstellenKlick);
    verbinden(Menue::m_nochmal, &Spiel::NochmalKlick);
    verbinden(Menue::m_spiel_nr, &Spiel::SpielNummerKlick);
    // The boss entry goes straight to the BossTaste, not through befehl.
    connect(boss, &QAction::triggered, boss_, &BossTaste::BossKommt);
    // The window's own matter, like sound: it runs at any time.
    connect(vollbild_, &QAction::triggered, this, [this] { vollbildUmschalten(); });
    connect(statistik_, &QAction::triggered, this, [this] { statistikZeigen(); });
    connect(spielliste_, &QAction::triggered, this, [this] { spiellisteZeigen(); });
    connect(inhalt, &QAction::triggered, hilfe_, &Hilfe::Inhalt);
    connect(suchen, &QAction::triggered, hilfe_, &Hilfe::Suchen);
    connect(benutzen, &QAction::triggered, hilfe_, &Hilfe::HilfeBenutzen);
    // Each click builds a new modal dialog on the stack; it is gone once exec returns.
    connect(autoren, &QAction::triggered, this, [this] {
        frmKontakt kontakt(QString::fromStdString(TitelText), angaben_.webadresse, angaben_.kontakt, webOeffner_, this);
        kontakt.exec();
    });
    connect(internet, &QAction::triggered, this,
            [this] { WebseiteOeffnen(this, QString::fromStdString(TitelText), angaben_.webadresse, webOeffner_); });
    connect(info, &QAction::triggered, this, [this] {
        frmInfo about(QString::fromStdString(TitelText), angaben_.version, this);
        about.exec();
    });
    // F1 opens the contents too; the menu entry itself shows no shortcut.
    auto* f1 = new QShortcut(QKeySequence::HelpContents, this);
    // The shortcut fires the contents entry itself, so F1 reaches the same Hilfe::Inhalt slot as
    // the menu.
    connect(f1, &QShortcut::activated, inhalt, &QAction::trigger);

    // Goes over every Menue value from 0 up to, but not including, Anzahl and hands each, with the
    // game's data for it, to fensterMenue. Every entry has been made above.
    for (int i = 0; i < static_cast<int>(Menue::Anzahl); ++i) {
        const auto m = static_cast<Menue>(i);
        fensterMenue(m, spiel_->menueEintrag(m));
    }
}

// Shows player names 1 and 2 and the card set. Clearing the statistics goes through befehl, just
// as a menu command does.
void hfo::statistikZeigen() {
    const Optionen& opt = spiel_->opt;
    StatistikFenster fenster(
        spiel_->statistik(), {opt.SpielerName[1], opt.SpielerName[2], opt.OptKartensatz},
        [this] { befehl([this] { spiel_->StatistikLoeschen(); }); }, this);
    fenster.exec();
}

// The dialog is given the sheet and whether a new game may be dealt now.
void hfo::spiellisteZeigen() {
    // A review of the sheet may play on from one of its steps, as a replay,
    // when a game may be dealt now.
    const auto wunsch = dialoge_->spiellisteZeigen(spiel_->statistik().spielliste, spiel_->NeuesSpielErlaubt());
    // Only a returned wish leads on; its first and second parts go to AbHierWeiterspielen.
    if (wunsch) {
        befehl([this, &wunsch] { spiel_->AbHierWeiterspielen(wunsch->first, wunsch->second); });
    }
}

// Each symbol from 0 to SymbolAnzahl - 1 takes the game's entry for its index.
void hfo::symbolLeisteAnzeigen() {
    for (int i = 0; i < SymbolAnzahl; ++i) {
        ansicht_->symbol(i, spiel_->symbolEintrag(i));
    }
    // The options symbol runs the options entry and waits with it.
    picStatus()->imgSymbol(SymbolOptionen)->setEnabled(aktion(Menue::m_einstellungen)->isEnabled());
}

// A click on a symbol runs the menu entry mapped to it. Stop and auto both map to
// m_allein_weiterspielen, so they run the same command. An index missing from the map does
// nothing.
void hfo::symbolBefehl(int index) {
    static const std::map<int, Menue> kBefehle = {{SymbolTon, Menue::m_ton},
                                                  {SymbolOptionen, Menue::m_einstellungen},
                                                  {SymbolStop, Menue::m_allein_weiterspielen},
                                                  {SymbolAuto, Menue::m_allein_weiterspielen},
                                                  {SymbolLetzterStich, Menue::m_letzter_stich},
                                                  {SymbolTip, Menue::m_tip},
                                                  {SymbolSchenken, Menue::m_aufgabe}};
    const auto it = kBefehle.find(index);
    // A hidden entry makes its symbol do nothing. trigger takes the same path as a menu click,
    // befehl included.
    if (it != kBefehle.end() && aktionen_[it->second]->isVisible()) {
        aktionen_[it->second]->trigger();
    }
}

} // namespace tarnolo
