/*
 * Tests the automatic-play switch. Switched on at the human's turn, the computer plays the game to
 * its end, with menus and symbols changed while it runs. Switched off during a flight, play halts
 * at the human's next turn; clicked while the computer is to move, the switch waits for the
 * computer's card. It is skipped while another switch is pending or while cards are dealt, and
 * card clicks during automatic play only beep. menschBeginnt sets up a fresh game in which the
 * human leads the first trick.
 */
#include "fixtures/fake_ports.h"

#include <gtest/gtest.h>

namespace tarnolo {
namespace {

using test::SpielAufbau;

void menschBeginnt(SpielAufbau& a) {
    // OptAnfang 1 makes the human lead; the asserts check that, and that no trick has been played
    // yet.
    a.opt.OptAnfang = 1;
    a.spiel->NeuePartieKlick();
    ASSERT_EQ(a.st.SpielerAmZug, kMensch);
    ASSERT_EQ(a.st.StichZahl, 0);
}

TEST(Automatik, EingeschaltetSpieltDerComputerDasSpielZuEnde) {
    SpielAufbau a;
    menschBeginnt(a);
    // The call returns only after the game is played out, since a single result window and SpielNr
    // 2 are checked right after it.
    a.spiel->AutomatikKlick();
    ASSERT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_EQ(a.st.SpielNr, 2);
    EXPECT_FALSE(a.spiel->ablauf.AutomatikSpiel) << "never carried into the next game";
    EXPECT_FALSE(a.spiel->ablauf.WechselAnstehend);
    EXPECT_EQ(a.spiel->menueEintrag(Menue::m_allein_weiterspielen),
              (MenueEintrag{true, true, "&Automatisch weiterspielen "}));
}

TEST(Automatik, EingeschaltetSindMenuesUndSymboleUmgestellt) {
    SpielAufbau a;
    menschBeginnt(a);
    MenueEintrag neu, abkuerzen, allein;
    SymbolEintrag automatisch, stop, schenken;
    // The hook runs during the first card flight after the switch, when automatic play is already
    // on, so the captured entries show its running state.
    a.tisch.waehrendFlug = {1, [&] {
                                neu = a.tisch.menues[Menue::m_neues_spiel];
                                abkuerzen = a.tisch.menues[Menue::m_aufgabe];
                                allein = a.tisch.menues[Menue::m_allein_weiterspielen];
                                automatisch = a.tisch.symbole[SymbolAuto];
                                stop = a.tisch.symbole[SymbolStop];
                                schenken = a.tisch.symbole[SymbolSchenken];
                            }};
    a.tisch.rahmenSichtbar = true;
    a.spiel->AutomatikKlick();
    EXPECT_FALSE(neu.aktiv);
    EXPECT_FALSE(abkuerzen.aktiv);
    EXPECT_EQ(allein.text, "S&elbst weiterspielen");
    // While automatic play runs, the auto symbol shows picture 0 and takes no clicks, and the stop
    // symbol shows picture 1 and takes them; the giving-up symbol is off as well.
    EXPECT_EQ(automatisch.bild, 0);
    EXPECT_FALSE(automatisch.aktiv);
    EXPECT_EQ(stop.bild, 1);
    EXPECT_TRUE(stop.aktiv);
    EXPECT_EQ(schenken.bild, 0);
    EXPECT_FALSE(schenken.aktiv);
}

TEST(Automatik, AusgeschaltetHaeltDasSpielBeimMenschenAn) {
    SpielAufbau a;
    menschBeginnt(a);
    // Switched off during the flight of the tenth card.
    const auto basis = a.tisch.fluege.size();
    bool geklickt = false;
    a.tisch.beimVerarbeiten = [&] {
        // Fires once ten flights have been recorded since setup, and clicks the switch from inside
        // that flight.
        if (!geklickt && a.tisch.fluege.size() == basis + 10) {
            geklickt = true;
            a.spiel->AutomatikKlick();
        }
    };
    a.spiel->AutomatikKlick();
    ASSERT_TRUE(geklickt);
    EXPECT_TRUE(a.dialog.ergebnisse.empty());
    // The game halts with the human to move before the 16th trick, and no result window appears.
    EXPECT_EQ(a.st.SpielerAmZug, kMensch);
    EXPECT_LT(a.st.StichZahl, 16);
    EXPECT_FALSE(a.spiel->ablauf.AutomatikSpiel);
    EXPECT_FALSE(a.spiel->ablauf.WechselAnstehend) << "cleared by the next card";
    EXPECT_EQ(a.spiel->menueEintrag(Menue::m_allein_weiterspielen).text, "&Automatisch weiterspielen ");
    // Back in manual play, the auto symbol is offered again and the stop symbol is withdrawn.
    EXPECT_EQ(a.spiel->symbolEintrag(SymbolAuto).bild, 1);
    EXPECT_TRUE(a.spiel->symbolEintrag(SymbolAuto).aktiv);
    EXPECT_EQ(a.spiel->symbolEintrag(SymbolStop).bild, 0);
    EXPECT_FALSE(a.spiel->symbolEintrag(SymbolStop).aktiv);
}

TEST(Automatik, WaehrendDerComputerAmZugIstWirktEsNachSeinerKarte) {
    SpielAufbau a;
    menschBeginnt(a);
    bool angestanden = false;
    int stichZahlBeimKlick = -1;
    bool geklickt = false;
    a.tisch.beimVerarbeiten = [&] {
        // Waits until the computer is to move with one card (the human's lead) in the trick.
        if (!geklickt && a.st.SpielerAmZug == kComputer && a.st.KartenImStich == 1) {
            geklickt = true;
            a.spiel->AutomatikKlick();
            // Records whether the click was only marked as pending at that moment.
            angestanden = a.spiel->ablauf.WechselAnstehend;
            stichZahlBeimKlick = a.st.StichZahl;
        }
    };
    // Plays the first card the human may click, counting down from slot 32, to start the trick.
    for (int slot = 32; slot >= 1; --slot) {
        if (a.spiel->KlickAngenommen(slot)) {
            a.spiel->KlickAufKarte(slot);
            break;
        }
    }
    ASSERT_TRUE(geklickt);
    EXPECT_TRUE(angestanden) << "waits for the computer's card";
    // StichZahl 0 shows the first trick was not yet complete when the switch was clicked.
    EXPECT_EQ(stichZahlBeimKlick, 0);
    // After the computer's card the game was played on to its end.
    EXPECT_EQ(a.dialog.ergebnisse.size(), 1u);
    EXPECT_FALSE(a.spiel->ablauf.WechselAnstehend);
}

TEST(Automatik, EinZweiterWechselWirdUebergangen) {
    SpielAufbau a;
    menschBeginnt(a);
    // With a switch already pending, a second click is skipped: automatic play stays off, and
    // nothing is played.
    a.spiel->ablauf.WechselAnstehend = true;
    a.spiel->AutomatikKlick();
    EXPECT_FALSE(a.spiel->ablauf.AutomatikSpiel);
    EXPECT_EQ(a.st.StichZahl, 0);
}

TEST(Automatik, WaehrendDesGebensWirkungslos) {
    SpielAufbau a;
    a.opt.OptAnfang = 1;
    bool versucht = false;
    // Hooks the first card flight of the deal that NeuePartieKlick starts below, so the click
    // comes during the deal.
    a.tisch.waehrendFlug = {1, [&] {
                                versucht = true;
                                a.spiel->AutomatikKlick();
                            }};
    a.spiel->NeuePartieKlick();
    ASSERT_TRUE(versucht);
    EXPECT_FALSE(a.spiel->ablauf.AutomatikSpiel);
    EXPECT_FALSE(a.spiel->ablauf.WechselAnstehend);
    // The deal ends with the human to lead and no card in the trick, so the click left nothing
    // behind.
    EXPECT_EQ(a.st.KartenImStich, 0) << "no card was played for the human";
    EXPECT_EQ(a.st.SpielerAmZug, kMensch);
}

TEST(Automatik, EinKlickAufEineKartePiepstNur) {
    SpielAufbau a;
    menschBeginnt(a);
    // The flag is set directly, without any card being played.
    a.spiel->ablauf.AutomatikSpiel = true;
    const int vorher = a.klang.piepser;
    // Tries slots 25 to 32 until one click is accepted; that click adds exactly one beep and puts
    // no card into the trick.
    for (int slot = 25; slot <= 32; ++slot) {
        if (a.spiel->KlickAngenommen(slot)) {
            a.spiel->KlickAufKarte(slot);
            break;
        }
    }
    EXPECT_EQ(a.klang.piepser, vorher + 1);
    EXPECT_EQ(a.st.KartenImStich, 0);
}

} // namespace
} // namespace tarnolo
