// Dealing one game: reset, clear the table, forehand, card back, the sixteen
// covered lower cards, shuffle, the forehand's four open cards, trump, the
// other twelve open cards and the first move.

#include "flow/spiel.h"
#include "flow/zeiten.h"
#include "layout/flug.h"
#include "model/mischen.h"
#include "model/uebersetzen.h"

#include <array>

namespace tarnolo {

// With nachspiel_ set, a game is dealt again from its record instead of starting fresh; several
// steps below check it. The order matters: reset, clear the table, pick the deal number, then
// forehand, deal covered cards, shuffle, deal open cards and only then name trump.
void Spiel::NeuesSpielGeben() {
    ports_.tisch.cursor(Cursor::Sanduhr);
    // While the cards are dealt no game command can act, and every symbol
    // shows it.
    menueAktiv(Menue::m_allein_weiterspielen, false);
    AutomatikKnoepfeAktualisieren();
    menueAktiv(Menue::m_letzter_stich, false);
    LetzterStichKnopfAktualisieren();
    menueAktiv(Menue::m_tip, false);
    TipKnopfAktuallisieren();
    menueAktiv(Menue::m_aufgabe, false);
    SchenkenAktuallisieren();
    menueAktiv(Menue::m_zuruecknehmen, false);
    menueAktiv(Menue::m_wiederherstellen, false);
    ports_.tisch.trumpfSymbol(0, 0, {});
    // What was taken back belongs to the game a fresh deal leaves; a game
    // replayed from its record forgets it where it is replayed for another
    // reason than taking back (PartieWiederAufnehmen, continuing).
    if (nachspiel_ == nullptr) {
        wiederherstellbar_.clear();
    }

    SpielZuruecksetzen();
    // The card images are reloaded only when the chosen set differs from the loaded one. What
    // kartenbilderLaden returns is written back into the option, so opt ends up holding the set
    // actually shown.
    if (opt.OptKartensatz != ablauf.GeladenerKartensatz) {
        ablauf.GeladenerKartensatz = opt.OptKartensatz;
        opt.OptKartensatz = ports_.tisch.kartenbilderLaden(opt.OptKartensatz);
        ablauf.BildKartensatz = opt.OptKartensatz;
    }
    // On the first game of a match the table is not cleared.
    if (st.PartieStatus != PartieZustand::ErstesSpiel) {
        TischAbraeumen();
    }
    BlattnummerWaehlen();
    // When a stored match is continued, the forehand and match status already come from the store
    // and stay as they are.
    if (!ablauf.PartieFortsetzen) {
        VorhandBestimmen();
        st.PartieStatus = PartieZustand::Laeuft;
    }
    st.SpielerAmZug = st.Vorhand;
    // Players are 1 and 2, so the dealer is the other one: forehand 1 gives dealer 2, and forehand
    // 2 gives dealer 1.
    st.Geber = 3 - st.Vorhand;
    // A random card back is drawn only for a fresh deal, so a replay keeps the back it had. A draw
    // of 6 is turned into 8.
    if (opt.OptRuecksZufall && nachspiel_ == nullptr) {
        opt.OptRueckseite = zufall_.zahl(8);
        if (opt.OptRueckseite == 6) {
            opt.OptRueckseite = 8;
        }
    }
    information_anzeigen();

    ports_.tisch.packZeigen(1, st.Geber, true);
    ports_.tisch.ablageBild(st.Geber, Bild::rueckseite(opt.OptRueckseite));
    VerdeckteKartenGeben();
    ports_.tisch.packZeigen(2, st.Geber, true);
    ports_.tisch.packZeigen(1, st.Geber, false);

    // The card values come from the deal number alone. Owners and values are set from them before
    // the record begins.
    KartenMischen();
    BesitzerSetzen(st);
    KartenwerteSetzen(st);
    ProtokollBeginnen();
    TischKartenFreigeben();
    TitelAktualisieren();

    VorhandKartenAufdecken();
    TrumpfBestimmen();
    protokoll_.trumpf = st.Trumpf;
    // The record is stored again once the trump is in it.
    ProtokollAblegen();
    ports_.tisch.cursor(Cursor::Sanduhr);
    BubenZuTrumpf(st);
    // A continued game announced its trump when it was named.
    if (st.Geber == kMensch && (nachspiel_ == nullptr || nachspiel_->trumpf == 0)) {
        TrumpfAnsage();
    }
    TrumpfSymbolSetzen();
    RestlicheKartenAufdecken();

    ports_.tisch.packZeigen(2, st.Geber, false);
    ports_.tisch.ereignisseVerarbeiten();
    AblageLeeren(st.Geber);

    ZuegeNachspielen();
    ComputerZug();
    if (st.SpielerAmZug == kMensch && opt.OptTastatur) {
        TipRahmenZeigen(9);
    }

    menueAktiv(Menue::m_tip, true);
    menueSichtbar(Menue::m_tip, true);
    TipKnopfAktuallisieren();
    ports_.tisch.cursor(Cursor::Normal);
    menueText(Menue::m_allein_weiterspielen, Uebersetzen("Menue", "&Automatisch weiterspielen "));
    menueAktiv(Menue::m_allein_weiterspielen, true);
    AutomatikKnoepfeAktualisieren();
    TonKnopfAktuallisieren();
}

void Spiel::SpielZuruecksetzen() {
    // The game number rises with every deal, so the first deal of a match turns 0 into 1.
    // TitelAktualisieren names no game while it is 0.
    ++st.SpielNr;
    st.StichZahl = 0;
    st.KartenImStich = 0;
    st.AngespielteFarbe = 0;
    for (int p = 1; p <= 2; ++p) {
        st.Stiche[p] = 0;
        st.Stich[p] = 0;
        st.Augen[p] = 0;
    }
    st.SpielerAmZug = 0;
    ablauf.AutomatikSpiel = false;
    AugenAnzeigen();
    PunkteAnzeigen();
    // Every slot starts covered; KarteZeigen marks each one again as it is dealt.
    st.KartenStatus.fuellen(kVerdeckt);
}

void Spiel::TischAbraeumen() {
    AblageLeeren(1);
    AblageLeeren(2);
    for (int slot = kKarten; slot >= 1; --slot) {
        ports_.tisch.karteSichtbar(slot, false);
        ports_.tisch.karteFreigeben(slot, false);
        ports_.tisch.karteBild(slot, Bild::rueckseite(opt.OptRueckseite));
        st.KartenStatus[slot] = kVerdeckt;
    }
    Warten(zeiten::kTischAbraeumen);
}

void Spiel::BlattnummerWaehlen() {
    // A deal number set in advance is used for exactly one deal and then cleared, so the next deal
    // draws from blattQuelle_ again.
    st.Blattnummer = ablauf.VorgegebeneBlattnummer != 0
                         ? ablauf.VorgegebeneBlattnummer
                         : static_cast<std::uint32_t>(blattQuelle_.zahl(kHoechsteBlattnummer));
    ablauf.VorgegebeneBlattnummer = 0;
}

void Spiel::AblageLeeren(int spieler) {
    ports_.tisch.ablageBild(spieler, Bild::leer());
}

void Spiel::VorhandBestimmen() {
    // In a running match the forehand alternates between the two players. Otherwise zufall_ is
    // seeded from the deal number, so the same deal gets the same forehand. An OptAnfang of 3
    // draws the forehand at random; any other value is taken as it is.
    if (st.PartieStatus == PartieZustand::Laeuft) {
        st.Vorhand = 3 - st.Vorhand;
    } else {
        zufall_.saeen(ZugSaat(st.Blattnummer, kVorhandZug));
        st.Vorhand = opt.OptAnfang == 3 ? zufall_.zahl(2) : opt.OptAnfang;
    }
    ports_.tisch.RahmePanel(st.Vorhand);
}

void Spiel::KartenMischen() {
    st.KartenWert = GemischteKarten(st.Blattnummer);
}

namespace {

// Groups of four slots in the order they are dealt, by forehand.
constexpr std::array<int, 4> kVerdecktMensch = {13, 1, 9, 5};
// Slots 1 to 16 are the covered lower cards, in groups of four dealt in this order. With the human
// as forehand the order runs 13–16, 1–4, 9–12, 5–8.
constexpr std::array<int, 4> kVerdecktComputer = {1, 13, 5, 9};
// Open cards are 17 to 32. The forehand's first four (29–32 for the human, 17–20 for the computer)
// are dealt separately, and these twelve cover the rest in flight order.
constexpr std::array<int, 12> kRestMensch = {17, 18, 19, 20, 28, 27, 26, 25, 21, 22, 23, 24};
constexpr std::array<int, 12> kRestComputer = {32, 31, 30, 29, 21, 22, 23, 24, 28, 27, 26, 25};

} // namespace

void Spiel::VerdeckteKartenGeben() {
    ablauf.AnimationLaeuft = true;
    if (opt.OptAnimation) {
        const auto& gruppen = st.Vorhand == kMensch ? kVerdecktMensch : kVerdecktComputer;
        for (const int erste : gruppen) {
            for (int slot = erste; slot < erste + 4; ++slot) {
                KarteWandernLassen(st.Geber, slot, false);
                // KarteWandernLassen clears the flag when it ends, so it is set again before each
                // card is shown.
                ablauf.AnimationLaeuft = true;
                KarteZeigen(slot, 1);
            }
        }
    } else {
        for (int slot = 1; slot <= 16; ++slot) {
            KarteZeigen(slot, 1);
        }
    }
    ablauf.AnimationLaeuft = false;
}

void Spiel::VorhandKartenAufdecken() {
    const int erste = st.Vorhand == kMensch ? 29 : 17;
    for (int slot = erste; slot < erste + 4; ++slot) {
        KarteWandernLassen(st.Geber, slot, true);
        KarteZeigen(slot, 2);
    }
}

void Spiel::RestlicheKartenAufdecken() {
    if (opt.OptAnimation) {
        const auto& folge = st.Vorhand == kMensch ? kRestMensch : kRestComputer;
        for (const int slot : folge) {
            KarteWandernLassen(st.Geber, slot, true);
            KarteZeigen(slot, 2);
        }
    } else if (st.Vorhand == kMensch) {
        // Without animation the same twelve slots are shown, simply as a range.
        for (int slot = 28; slot >= 17; --slot) {
            KarteZeigen(slot, 2);
        }
    } else {
        for (int slot = 21; slot <= 32; ++slot) {
            KarteZeigen(slot, 2);
        }
    }
}

void Spiel::TischKartenFreigeben() {
    for (int slot = 1; slot <= kKarten; ++slot) {
        ports_.tisch.karteFreigeben(slot, true);
    }
}

void Spiel::TitelAktualisieren() {
    if (st.SpielNr > 0) {
        ports_.tisch.titel(Einsetzen(Uebersetzen("Spiel", "%1 [%2. Spiel]"), {TitelText, std::to_string(st.SpielNr)}));
    }
}

void Spiel::KarteZeigen(int slot, int art) {
    // art 1 shows the card back and marks the slot covered; any other value shows the card's face
    // and marks it open.
    if (art == 1) {
        ports_.tisch.karteBild(slot, Bild::rueckseite(opt.OptRueckseite));
        st.KartenStatus[slot] = kVerdeckt;
    } else {
        ports_.tisch.karteBild(slot, Bild::karte(st.KartenWert[slot]));
        st.KartenStatus[slot] = kOffen;
    }
    ports_.tisch.karteSichtbar(slot, true);
    ports_.tisch.ereignisseVerarbeiten();
}

void Spiel::KarteWandernLassen(int startVonSpieler, int zurKarte, bool offen) {
    ablauf.AnimationLaeuft = true;
    // Without animation nothing flies; only the flag is set and cleared.
    if (opt.OptAnimation) {
        const auto punkte = FlugGeben(ports_.tisch.ablagePosition(startVonSpieler), ports_.tisch.slotPosition(zurKarte),
                                      offen, opt.OptAnimationstempo);
        ports_.tisch.fliegen(Bild::rueckseite(opt.OptRueckseite), punkte);
        ports_.tisch.wanderkarteVerstecken();
        ports_.tisch.ereignisseVerarbeiten();
    }
    ablauf.AnimationLaeuft = false;
}

} // namespace tarnolo
