#include "flow/vorlesen.h"

#include "model/spielstand.h"
#include "model/uebersetzen.h"

#include <array>

namespace tarnolo {

std::string KartenName(int wert, int kartensatz) {
    if (wert < 1 || wert > kKarten) {
        return {};
    }
    const bool deutsch = kartensatz == 2;
    const int gruppe = KartenGruppe(wert);
    const int rang = KartenRangIndex(wert);
    if (gruppe == kGrand) {
        // The four jacks: the rank index names their suit.
        return Einsetzen(deutsch ? Uebersetzen("Vorlesen", "%1 Unter") : Uebersetzen("Vorlesen", "%1 Bube"),
                         {FarbName(rang, kartensatz)});
    }
    // %1 is the suit: each language puts it where it names a card.
    static const std::array<const char*, 7> franzoesisch = {
        TARNOLO_TEXT("Vorlesen", "%1 7"),    TARNOLO_TEXT("Vorlesen", "%1 8"),     TARNOLO_TEXT("Vorlesen", "%1 9"),
        TARNOLO_TEXT("Vorlesen", "%1 Dame"), TARNOLO_TEXT("Vorlesen", "%1 König"), TARNOLO_TEXT("Vorlesen", "%1 Zehn"),
        TARNOLO_TEXT("Vorlesen", "%1 Ass")};
    static const std::array<const char*, 7> deutsche = {
        TARNOLO_TEXT("Vorlesen", "%1 7"),    TARNOLO_TEXT("Vorlesen", "%1 8"),     TARNOLO_TEXT("Vorlesen", "%1 9"),
        TARNOLO_TEXT("Vorlesen", "%1 Ober"), TARNOLO_TEXT("Vorlesen", "%1 König"), TARNOLO_TEXT("Vorlesen", "%1 Zehn"),
        TARNOLO_TEXT("Vorlesen", "%1 Ass")};
    const auto& raenge = deutsch ? deutsche : franzoesisch;
    return Einsetzen(Uebersetzen("Vorlesen", raenge[static_cast<std::size_t>(rang - 1)]),
                     {FarbName(gruppe, kartensatz)});
}

std::string BildName(const Bild& bild, int kartensatz) {
    switch (bild.art) {
    case Bild::Art::Karte:
        return KartenName(bild.wert, kartensatz);
    case Bild::Art::Rueckseite:
        return Uebersetzen("Vorlesen", kVerdeckteKarte);
    case Bild::Art::Leer:
        break;
    }
    return Uebersetzen("Vorlesen", kLeererPlatz);
}

std::string StapelText(int stapel, const std::string& computerName) {
    const std::string nummer = std::to_string((stapel - 1) % 8 + 1);
    if (BesitzerVonSlot(stapel) == kMensch) {
        return Einsetzen(Uebersetzen("Vorlesen", "Dein Stapel %1"), {nummer});
    }
    return Einsetzen(Uebersetzen("Vorlesen", "Stapel %1 von %2"), {nummer, computerName});
}

std::string SlotBeschreibung(int slot, bool offen, const std::string& computerName) {
    const bool oben = slot > kKarten / 2;
    const int stapel = oben ? slot - kKarten / 2 : slot;
    static const std::array<const char*, 4> lagen = {
        TARNOLO_TEXT("Vorlesen", "verdeckt, untere Karte, %1"), TARNOLO_TEXT("Vorlesen", "verdeckt, obere Karte, %1"),
        TARNOLO_TEXT("Vorlesen", "offen, untere Karte, %1"), TARNOLO_TEXT("Vorlesen", "offen, obere Karte, %1")};
    const std::size_t lage = (offen ? 2U : 0U) + (oben ? 1U : 0U);
    return Einsetzen(Uebersetzen("Vorlesen", lagen[lage]), {StapelText(stapel, computerName)});
}

int ObersteKarte(const Spielstand& st, int stapel) {
    const auto liegt = [&st](int slot) {
        return st.KartenStatus[slot] == kVerdeckt || st.KartenStatus[slot] == kOffen;
    };
    const int oben = stapel + kKarten / 2;
    if (liegt(oben)) {
        return oben;
    }
    return liegt(stapel) ? stapel : 0;
}

std::string AblageBeschreibung(int spieler, const std::string& computerName) {
    return spieler == kMensch ? Uebersetzen("Vorlesen", "Platz für Deine ausgespielte Karte")
                              : Einsetzen(Uebersetzen("Vorlesen", "Platz für %1's ausgespielte Karte"), {computerName});
}

std::string KarteVon(int spieler, const std::string& computerName) {
    return spieler == kMensch ? Uebersetzen("Vorlesen", "Deine Karte")
                              : Einsetzen(Uebersetzen("Vorlesen", "%1's Karte"), {computerName});
}

std::string AnsageKarte(int spieler, int wert, int kartensatz, const std::string& computerName) {
    return KarteVon(spieler, computerName) + ": " + KartenName(wert, kartensatz);
}

std::string StichGingAn(int gewinner, const std::string& computerName) {
    return gewinner == kMensch ? Uebersetzen("Vorlesen", "Stich ging an Dich.")
                               : Einsetzen(Uebersetzen("Vorlesen", "Stich ging an %1."), {computerName});
}

} // namespace tarnolo
