#include "flow/vorlesen.h"

#include "model/spielstand.h"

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
        return FarbName(rang, kartensatz) + (deutsch ? " Unter" : " Bube");
    }
    static const std::array<const char*, 7> franzoesisch = {"7", "8", "9", "Dame", "König", "Zehn", "Ass"};
    static const std::array<const char*, 7> deutsche = {"7", "8", "9", "Ober", "König", "Zehn", "Ass"};
    const auto& raenge = deutsch ? deutsche : franzoesisch;
    return FarbName(gruppe, kartensatz) + " " + raenge[static_cast<std::size_t>(rang - 1)];
}

std::string BildName(const Bild& bild, int kartensatz) {
    switch (bild.art) {
    case Bild::Art::Karte:
        return KartenName(bild.wert, kartensatz);
    case Bild::Art::Rueckseite:
        return kVerdeckteKarte;
    case Bild::Art::Leer:
        break;
    }
    return kLeererPlatz;
}

std::string StapelText(int stapel, const std::string& computerName) {
    const std::string nummer = std::to_string((stapel - 1) % 8 + 1);
    if (BesitzerVonSlot(stapel) == kMensch) {
        return "Dein Stapel " + nummer;
    }
    return "Stapel " + nummer + " von " + computerName;
}

std::string SlotBeschreibung(int slot, bool offen, const std::string& computerName) {
    const bool oben = slot > kKarten / 2;
    const int stapel = oben ? slot - kKarten / 2 : slot;
    return std::string(offen ? "offen" : "verdeckt") + (oben ? ", obere Karte, " : ", untere Karte, ") +
           StapelText(stapel, computerName);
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
    return spieler == kMensch ? "Platz für Deine ausgespielte Karte"
                              : "Platz für " + computerName + "'s ausgespielte Karte";
}

std::string KarteVon(int spieler, const std::string& computerName) {
    return spieler == kMensch ? "Deine Karte" : computerName + "'s Karte";
}

std::string AnsageKarte(int spieler, int wert, int kartensatz, const std::string& computerName) {
    return KarteVon(spieler, computerName) + ": " + KartenName(wert, kartensatz);
}

std::string StichGingAn(int gewinner, const std::string& computerName) {
    return "Stich ging an " + (gewinner == kMensch ? std::string("Dich.") : computerName + ".");
}

} // namespace tarnolo
