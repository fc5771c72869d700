// Trick play: the human's click, the follow-suit rule, playing a card into
// the trick, the trick winner, collecting the trick and the computer's turn.

#include "flow/spiel.h"
#include "flow/vorlesen.h"
#include "flow/zeiten.h"
#include "layout/anordnung.h"
#include "layout/flug.h"
#include "model/regeln.h"
#include "model/uebersetzen.h"

namespace tarnolo {

// A click counts only on a slot in 1..kKarten that holds an open card of the human's, on the
// human's turn, and while the trick does not already hold two cards; covered cards and the
// computer's cards fail here.
bool Spiel::KlickAngenommen(int slot) const {
    return slot >= 1 && slot <= kKarten && st.KartenBesitzer[slot] == kMensch && st.SpielerAmZug == kMensch &&
           st.KartenImStich != 2 && st.KartenStatus[slot] == kOffen;
}

// The table is told of every click, even one refused below. An accepted click beeps in an
// automatic game and is dropped while a card is flying. ComputerZug then loops until the human is
// to move again, so after the human leads the computer follows, and if the computer takes the
// trick it also leads the next one.
void Spiel::KlickAufKarte(int slot) {
    ports_.tisch.tischKarteAngeklickt();
    if (!KlickAngenommen(slot)) {
        return;
    }
    TipRahmenVerstecken();
    if (ablauf.AutomatikSpiel) {
        ports_.klang.piepsen();
        return;
    }
    if (ablauf.AnimationLaeuft) {
        return;
    }
    MenschSpieltKarte(slot);
    ComputerZug();
}

bool Spiel::MussBedienen(int slot) const {
    return MussBedienenMit(st, slot);
}

namespace {

/// What the human must play, %1 the suit led (or trump).
const char* const kBedienSaetze[3] = {TARNOLO_TEXT("Spiel", "Du musst %1 bedienen"),
                                      TARNOLO_TEXT("Spiel", "Du musst jetzt %1 bedienen"),
                                      TARNOLO_TEXT("Spiel", "Du musst %1 zugeben")};

} // namespace

// The card is played only when MussBedienen finds no follow-suit breach and the card is still
// open. Otherwise the card stays put and a box names the suit that has to be followed.
void Spiel::MenschSpieltKarte(int slot) {
    if (!MussBedienen(slot)) {
        if (st.KartenStatus[slot] == kOffen) {
            KarteAusspielen(slot);
        }
        return;
    }
    const std::string farbe = st.AngespielteFarbe == st.Trumpf ? Uebersetzen("Spiel", "Trumpf")
                                                               : FarbName(st.AngespielteFarbe, opt.OptKartensatz);
    // One of the three sentences is drawn at random; the suit led is named as "Trumpf" when it is
    // the trump.
    std::string satz = Einsetzen(Uebersetzen("Spiel", kBedienSaetze[zufall_.zahl(3) - 1]), {farbe});
    // With a suit trump the jacks are trump too, so the sentence adds them; in a Grand it is left
    // out.
    if (st.AngespielteFarbe == st.Trumpf && st.Trumpf != kGrand) {
        satz += std::string("!") + NL +
                Einsetzen(Uebersetzen("Spiel", "Auch %1 sind Trumpf"), {BubenName(opt.OptKartensatz)});
    }
    // TrumpfBoxZeigen(text) takes its picture and picture name from st.Trumpf, so trump is set to
    // the suit led just while the box shows, and restored after it. TrumpfBoxHinweis makes the box
    // play the "Fehlbedient" sound instead of speaking the trump.
    const int trumpf = st.Trumpf;
    st.Trumpf = st.AngespielteFarbe;
    ablauf.TrumpfBoxHinweis = true;
    TrumpfBoxZeigen(satz + "!");
    ablauf.TrumpfBoxHinweis = false;
    st.Trumpf = trumpf;
    if (opt.OptTastatur) {
        TipRahmenZeigen(tastaturStapel_);
    }
}

void Spiel::mitSpielerAmZugMenues() {
    if (st.SpielerAmZug == kMensch && !ablauf.AutomatikSpiel) {
        menueAktiv(Menue::m_neues_spiel, true);
        menueAktiv(Menue::m_aufgabe, true);
        SchenkenAktuallisieren();
        if (opt.OptTastatur) {
            TipRahmenZeigen(tastaturStapel_);
        }
    }
}

// The move goes into protokoll_ before anything is shown. New game, resign, tip and take-back stay
// disabled while the card flies, and AnimationLaeuft keeps clicks out.
void Spiel::KarteAusspielen(int s) {
    if (beobachter_ != nullptr) {
        beobachter_->karteGespielt(s);
    }
    protokoll_.zuege.push_back({s, ZugHerkunft(s)});
    // Only play by hand trims the kept records that can be restored; while a record is being
    // replayed (nachspiel_ set) they are left alone.
    if (nachspiel_ == nullptr) {
        WiederherstellbareKuerzen();
    }
    tipSlot_ = 0;
    ProtokollAblegen();
    ablauf.AnimationLaeuft = true;
    menueAktiv(Menue::m_neues_spiel, false);
    menueAktiv(Menue::m_aufgabe, false);
    SchenkenAktuallisieren();
    menueAktiv(Menue::m_tip, false);
    TipKnopfAktuallisieren();
    ZuruecknehmenAktualisieren();

    const Bild karte = Bild::karte(st.KartenWert[s]);
    if (opt.OptAnimation) {
        // The flight path is computed from the slot's position before the slot is hidden; without
        // animation the card just vanishes from its slot and shows up in the tray.
        const auto punkte = FlugAusspielen(ports_.tisch.slotPosition(s), ports_.tisch.ablagePosition(st.SpielerAmZug),
                                           opt.OptAnimationstempo);
        ports_.tisch.karteSichtbar(s, false);
        ports_.tisch.fliegen(karte, punkte);
        ports_.tisch.wanderkarteVerstecken();
    } else {
        ports_.tisch.karteSichtbar(s, false);
    }
    wennBeendetAbbrechen();
    ports_.tisch.ablageBild(st.SpielerAmZug, karte);
    ports_.tisch.ablageSichtbar(st.SpielerAmZug, true);
    const std::string ansage =
        AnsageKarte(st.SpielerAmZug, st.KartenWert[s], ablauf.BildKartensatz, opt.SpielerName[2]);

    ablauf.AnimationLaeuft = false;
    KarteInStichLegen(st, s);

    // After the first card of a trick the player to move is framed and, if that is the human, his
    // menus come back. After the second card the trick is closed at once.
    if (st.KartenImStich == 1) {
        ports_.tisch.RahmePanel(st.SpielerAmZug);
        mitSpielerAmZugMenues();
        // Said after the frame has come back: a screen reader reads the framed
        // card first, and the card just led is not cut off by it.
        ports_.tisch.ansagen(ansage);
    } else if (st.KartenImStich == 2) {
        ports_.tisch.ansagen(ansage);
        stichAbschliessen();
    }

    // A pending switch is cleared before ComputerZug runs, so that call happens only once.
    SpielEnde();
    if (ablauf.WechselAnstehend) {
        ablauf.WechselAnstehend = false;
        ComputerZug();
    }
}

// Order matters: the winner is found, the trick is collected on screen, its points go to the
// winner and both totals are shown, and then StichAbraeumen clears the trick and reveals each
// freed lower card through the callback. The tip is offered again only while fewer than 16 tricks
// are counted.
void Spiel::stichAbschliessen() {
    const int w = StichGewinner();
    StichEinsammeln(w);
    AugenZaehlen(w);
    AugenAnzeigen();
    StichAbraeumen(st, w, [this](int unten) { KarteZeigen(unten, 2); });
    menueAktiv(Menue::m_letzter_stich, true);
    LetzterStichKnopfAktualisieren();
    if (st.StichZahl < 16) {
        menueAktiv(Menue::m_tip, true);
    }
    TipKnopfAktuallisieren();
    mitSpielerAmZugMenues();
    if (beobachter_ != nullptr) {
        beobachter_->stichBeendet();
    }
}

// The check only reports the breach; the winner always comes from StichSieger. One offending card
// in the follower's hand is enough, hence the break.
int Spiel::StichGewinner() {
    const int folger = st.SpielerAmZug;
    // A follower who gave no trump to a trump lead while holding one broke
    // the rules: the game reports it.
    if (st.AngespielteFarbe == st.Trumpf && st.KartenFarbe[st.Stich[2]] != st.Trumpf) {
        for (int s = 1; s <= kKarten; ++s) {
            if (st.KartenBesitzer[s] == folger && st.KartenStatus[s] == kOffen && st.KartenFarbe[s] == st.Trumpf) {
                Piepsen();
                ports_.dialog.meldung(TitelText, Uebersetzen("Meldung", texte::Konsistenzfehler), MeldungsArt::Fehler);
                menueSichtbar(Menue::m_karten_zeigen, true);
                break;
            }
        }
    }
    return StichSieger(st);
}

// The trick stays in view for a moment, then the winner is framed and announced. With animation
// only the loser's card flies, into the winner's tray. Afterwards the trick count, both trays and
// the last winner and leader are brought up to date.
void Spiel::StichEinsammeln(int w) {
    ports_.tisch.cursor(Cursor::PfeilSanduhr);
    Warten(zeiten::kStichZeigen);
    ports_.tisch.RahmePanel(w);
    ports_.tisch.ansagen(StichGingAn(w, opt.SpielerName[2]));
    const int verlierer = anderer(w);
    if (opt.OptAnimation) {
        ablauf.AnimationLaeuft = true;
        // The loser's card is Stich[1] when that card is set and belongs to the loser; otherwise
        // it is Stich[2].
        const int verliererKarte =
            st.Stich[1] != 0 && st.KartenBesitzer[st.Stich[1]] == verlierer ? st.Stich[1] : st.Stich[2];
        const auto punkte = FlugEinsammeln(ports_.tisch.ablagePosition(verlierer), ports_.tisch.ablagePosition(w),
                                           opt.OptAnimationstempo);
        ports_.tisch.ablageBild(verlierer, Bild::leer());
        ports_.tisch.fliegen(Bild::karte(st.KartenWert[verliererKarte]), punkte);
        ablauf.AnimationLaeuft = false;
    }
    ++st.Stiche[w];
    AblageLeeren(1);
    AblageLeeren(2);
    ports_.tisch.wanderkarteVerstecken();
    ports_.tisch.ereignisseVerarbeiten();
    Warten(zeiten::kNachStich);
    st.LetzterGewinner = w;
    st.LetzterAusspieler = st.Ausspieler;
    ports_.tisch.cursor(Cursor::Normal);
}

void Spiel::AugenZaehlen(int w) {
    // Both cards of the trick add their points to the winner; for example, cards worth 11 and 10
    // add 21.
    st.Augen[w] += st.KartenAugen[st.Stich[1]] + st.KartenAugen[st.Stich[2]];
}

void Spiel::AugenAnzeigen() {
    for (int p = 1; p <= 2; ++p) {
        ports_.tisch.augenAnzeigen(p, Einsetzen(Uebersetzen("Spiel", "%1 Augen"), {std::to_string(st.Augen[p])}),
                                   opt.OptAugen);
    }
}

// Each pass of the loop does one of three things. It returns when the human is to move in a normal
// game, or when all tricks are done. In tip mode it picks a card and frames it instead of playing
// it. Otherwise it plays the computer's card, which changes who is to move.
void Spiel::ComputerZug() {
    for (;;) {
        if (!ablauf.AutomatikSpiel && !ablauf.TipModus && st.SpielerAmZug == kMensch) {
            // The human's turn, also right after the computer has led: the
            // tip is offered on every turn of his while the game runs, and
            // the pointer no longer says that the computer thinks.
            if (st.StichZahl < 16) {
                menueAktiv(Menue::m_tip, true);
                TipKnopfAktuallisieren();
            }
            ZuruecknehmenAktualisieren();
            ports_.tisch.cursor(Cursor::Normal);
            return;
        }
        menueAktiv(Menue::m_tip, false);
        TipKnopfAktuallisieren();
        if (st.StichZahl > 15) {
            return;
        }
        ports_.tisch.cursor(Cursor::Sanduhr);
        // An observer may prescribe the card, though not in tip mode; 0 falls back to the
        // computer's own choice.
        int k = beobachter_ != nullptr && !ablauf.TipModus ? beobachter_->karteVorgeben() : 0;
        if (k == 0) {
            // The seed rests on the deal number and the move's position alone. In the third trick
            // (StichZahl 2) with one card already down, that is 2*2+1+1 = 6, so the same position
            // always yields the same choice. Naming trump uses position 0, which never collides
            // with a move.
            ZugZufall(2 * st.StichZahl + st.KartenImStich + 1);
            k = computer_.KarteWaehlen();
        }
        if (ablauf.TipModus) {
            tipSlot_ = k;
            // An upper-card slot is framed by its pile, which lies 16 below; 25 becomes 9.
            if (k > 16) {
                k -= 16;
            }
            TipRahmenZeigen(k);
            break;
        }
        KurzWarten(zeiten::kComputerPause);
        KarteAusspielen(k);
    }
    menueAktiv(Menue::m_tip, true);
    TipKnopfAktuallisieren();
    ports_.tisch.cursor(Cursor::Normal);
}

void Spiel::ZugZufall(int zug) {
    zufall_.saeen(ZugSaat(st.Blattnummer, zug));
}

// The computer picks the human's card at strength 2 with TipModus set, and ComputerZug only frames
// that card. Both settings are restored afterwards.
void Spiel::TipKlick() {
    if (ablauf.AnimationLaeuft) {
        return;
    }
    menueAktiv(Menue::m_tip, false);
    TipKnopfAktuallisieren();
    const int staerke = opt.OptStaerke;
    opt.OptStaerke = 2;
    ablauf.TipModus = true;
    ports_.tisch.cursor(Cursor::Sanduhr);
    ComputerZug();
    opt.OptStaerke = staerke;
    ablauf.TipModus = false;
}

// Pile 0 (no frame placed yet) falls back to pile 9. The frame covers the lower slot and, while
// that card is still covered, the upper slot p+16 above it as well. The pile becomes the keyboard
// pile and gets the reader's focus.
void Spiel::TipRahmenZeigen(int p) {
    if (p == 0) {
        p = 9;
    }
    letzterTastaturStapel_ = tastaturStapel_;
    ports_.tisch.tipRahmen({}, false);
    const Punkt unten = ports_.tisch.slotPosition(p);
    const Punkt oben = ports_.tisch.slotPosition(p + 16);
    const bool verdeckt = st.KartenStatus[p] == kVerdeckt;
    ports_.tisch.tipRahmen(TipRahmenRechteck(unten, verdeckt ? &oben : nullptr), true);
    tipRahmenSichtbar_ = true;
    tastaturStapel_ = p;
    ports_.tisch.vorleseFokus(p, ObersteKarte(st, p));
}

void Spiel::TipRahmenVerstecken() {
    ports_.tisch.tipRahmen({}, false);
    tipRahmenSichtbar_ = false;
}

} // namespace tarnolo
