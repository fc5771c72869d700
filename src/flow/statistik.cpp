// What a finished game or match changes in the statistics and the score sheet.

#include "flow/statistik.h"

#include <algorithm>

namespace tarnolo {

namespace {

// Counts one game from the human's side: gewinner equal to kMensch is a win, 0 is a draw, and any
// other value is a loss.
void ausgangZaehlen(Ausgaenge& a, int gewinner) {
    if (gewinner == kMensch) {
        ++a.gewonnen;
    } else if (gewinner == 0) {
        ++a.remis;
    } else {
        ++a.verloren;
    }
}

// Only a win lengthens the running streak, and a draw resets it just as a loss does. The longest
// streak never shrinks: with streak 3 and longest 5, a win gives 4 and 5.
void serieFortsetzen(int& serie, int& laengste, bool gewonnen) {
    serie = gewonnen ? serie + 1 : 0;
    laengste = std::max(laengste, serie);
}

/// The game's value for the human: the points it brought him, negative
/// when they went to the computer; a draw gives both the same.
int wertFuerMensch(const Spielereignis& e) {
    if (e.gewinner == 0) {
        return 0;
    }
    return e.gewinner == kMensch ? e.punkte : -e.punkte;
}

// The game's value decides which game is better, and card points break a tie. For example, between
// two draws (both worth 0), the one with 70 card points beats the one with 50. A slot with no deal
// number takes any game, so the first game counted becomes both best and worst.
void merkspieleFortschreiben(Statistikzaehler& z, const Spielereignis& e) {
    const Merkspiel spiel{wertFuerMensch(e), e.augen1, e.trumpf, e.blatt};
    const auto besser = [](const Merkspiel& a, const Merkspiel& b) {
        return a.wert != b.wert ? a.wert > b.wert : a.augen > b.augen;
    };
    // When value and card points are both equal, neither game is better, so the earlier game keeps
    // its place.
    if (!z.bestes.vorhanden() || besser(spiel, z.bestes)) {
        z.bestes = spiel;
    }
    if (!z.schlechtestes.vorhanden() || besser(z.schlechtestes, spiel)) {
        z.schlechtestes = spiel;
    }
}

void spielInZaehler(Statistikzaehler& z, const Spielereignis& e) {
    ausgangZaehlen(z.spiele, e.gewinner);
    ausgangZaehlen(e.vorhand == kMensch ? z.alsVorhand : z.alsHinterhand, e.gewinner);
    // A trump outside 1..5 is left out of the per-trump counters, which hold Karo to Grand at
    // indexes 0..4.
    if (e.trumpf >= 1 && e.trumpf <= 5) {
        ausgangZaehlen(z.nachTrumpf.at(static_cast<std::size_t>(e.trumpf - 1)), e.gewinner);
    }
    const bool mensch = e.gewinner == kMensch;
    // Schneider (stufe 2) and Schwarz (stufe 3) are counted only in a decided game, on the
    // winner's side.
    if (e.gewinner != 0 && e.stufe == 2) {
        ++(mensch ? z.schneiderGegeben : z.schneiderBekommen);
    }
    if (e.gewinner != 0 && e.stufe == 3) {
        ++(mensch ? z.schwarzGegeben : z.schwarzBekommen);
    }
    // Card points are summed for every game, draws included, so augenSchnitt divides by all games.
    z.augenSumme += e.augen1;
    serieFortsetzen(z.spielSerie, z.laengsteSpielSerie, mensch);
    merkspieleFortschreiben(z, e);
}

// Only a won match continues the match streak; a lost or tied match resets it.
void partieInZaehler(Statistikzaehler& z, PartieAusgang ausgang) {
    switch (ausgang) {
    case PartieAusgang::Gewonnen:
        ++z.partien.gewonnen;
        break;
    case PartieAusgang::Verloren:
        ++z.partien.verloren;
        break;
    case PartieAusgang::Unentschieden:
        ++z.partien.remis;
        break;
    }
    serieFortsetzen(z.partieSerie, z.laengstePartieSerie, ausgang == PartieAusgang::Gewonnen);
}

/// The group of the game's own strength and scheme, and the total of its kind.
std::array<Fach, 2> faecherDes(const Spielereignis& e) {
    // For example, a Normal game at strength 3 under Skat rules is counted in {Normal,3,2} and
    // again in {Normal,0,0}.
    return {Fach{e.art, e.staerke, e.skatregeln ? 2 : 1}, Fach{e.art, 0, 0}};
}

// SpielZaehlen compares these four numbers with s.zuletzt to tell a new game from one already
// counted.
std::array<std::int64_t, 4> kennung(const Spielereignis& e) {
    return {e.blatt, e.spielNr, e.vorher1, e.vorher2};
}

// The winner's points go to his side, and in a draw both sides get e.punkte. Starting from 10:6
// with 4 points, a draw gives 14:10 and a computer win gives 10:10.
Matchstand nachher(const Spielereignis& e) {
    const int p1 = e.gewinner != kComputer ? e.punkte : 0;
    const int p2 = e.gewinner != kMensch ? e.punkte : 0;
    return {e.spielNr, e.vorher1 + p1, e.vorher2 + p2};
}

void zeileSchreiben(Statistik& s, const Spielereignis& e) {
    // Rows of this game and any later game are dropped first, so writing the same game again
    // replaces its row instead of adding a second one.
    SpiellisteKuerzen(s, e.spielNr - 1);
    SpiellistenZeile z;
    z.spielNr = e.spielNr;
    z.blatt = e.blatt;
    z.vorhand = e.vorhand;
    z.trumpf = e.trumpf;
    z.augen1 = e.augen1;
    z.augen2 = e.augen2;
    z.gewinner = e.gewinner;
    // A draw shows no level.
    z.stufe = e.gewinner != 0 ? e.stufe : 0;
    z.punkte1 = e.gewinner != kComputer ? e.punkte : 0;
    z.punkte2 = e.gewinner != kMensch ? e.punkte : 0;
    // A replayed deal shows what it brought, but the totals go on as the
    // match counts them.
    const Matchstand stand = e.art == Zaehlart::Wiederholung ? Matchstand{e.spielNr, e.vorher1, e.vorher2} : nachher(e);
    z.stand1 = stand.punkte1;
    z.stand2 = stand.punkte2;
    z.art = e.art;
    z.protokoll = e.protokoll;
    s.spielliste.push_back(z);
}

} // namespace

double Statistikzaehler::augenSchnitt() const {
    const int n = spiele.anzahl();
    return n == 0 ? 0.0 : static_cast<double>(augenSumme) / n;
}

// The lookup does not insert into the map: a group that was never counted comes back as a copy of
// empty counters.
Statistikzaehler Statistik::zaehler(const Fach& fach) const {
    const auto it = faecher.find(fach);
    return it != faecher.end() ? it->second : Statistikzaehler{};
}

bool SpielZaehlen(Statistik& s, const Spielereignis& e) {
    // This is the same identity as the last counted game. The row is rewritten, but no counter
    // changes.
    if (s.zuletzt == kennung(e)) {
        // Its row may have gone with a sheet cut back to the game before it
        // when the game was continued.
        zeileSchreiben(s, e);
        return false;
    }
    s.zuletzt = kennung(e);
    // A new game forgets the previously ended match, so PartieGezaehlt no longer matches it.
    s.beendetePartie.reset();
    zeileSchreiben(s, e);
    // A replay gets its sheet row but changes no counter, no match and no chart. It still returns
    // true, because it is now the last game counted.
    if (e.art == Zaehlart::Wiederholung) {
        return true;
    }
    for (const Fach& fach : faecherDes(e)) {
        Statistikzaehler& z = s.faecher[fach];
        spielInZaehler(z, e);
        if (e.partie) {
            partieInZaehler(z, *e.partie);
        }
    }
    if (e.partie) {
        // Both the store's state before the match's last game and after it are kept, so
        // PartieGezaehlt recognises whichever of the two the store still held.
        s.beendetePartie = {{Matchstand{e.spielNr - 1, e.vorher1, e.vorher2}, nachher(e)}};
    }
    // Only Normal games feed the chart. It keeps the newest kAugenVerlauf pairs and drops the
    // oldest from the front.
    if (e.art == Zaehlart::Normal) {
        s.augenVerlauf.push_back({e.augen1, e.augen2});
        while (s.augenVerlauf.size() > kAugenVerlauf) {
            s.augenVerlauf.pop_front();
        }
    }
    return true;
}

bool PartieUnentschiedenZaehlen(Statistik& s, const Spielereignis& letztesSpiel) {
    const Matchstand ende = nachher(letztesSpiel);
    // The tie was already counted when the remembered ended match closed at this same score.
    if (s.beendetePartie && (*s.beendetePartie)[1] == ende) {
        return false;
    }
    s.beendetePartie = {{Matchstand{letztesSpiel.spielNr - 1, letztesSpiel.vorher1, letztesSpiel.vorher2}, ende}};
    if (letztesSpiel.art == Zaehlart::Wiederholung) {
        return true;
    }
    for (const Fach& fach : faecherDes(letztesSpiel)) {
        partieInZaehler(s.faecher[fach], PartieAusgang::Unentschieden);
    }
    return true;
}

bool PartieGezaehlt(const Statistik& s, const Matchstand& gespeichert) {
    return s.beendetePartie && ((*s.beendetePartie)[0] == gespeichert || (*s.beendetePartie)[1] == gespeichert);
}

// The sheet, s.zuletzt and the remembered match all stay, so a game counted before the reset is
// still not counted a second time.
void StatistikZuruecksetzen(Statistik& s) {
    s.faecher.clear();
    s.augenVerlauf.clear();
}

void SpiellisteKuerzen(Statistik& s, int spielNr) {
    // The rows are in the order of their games: the ones to go are at the end.
    while (!s.spielliste.empty() && s.spielliste.back().spielNr > spielNr) {
        s.spielliste.pop_back();
    }
}

} // namespace tarnolo
