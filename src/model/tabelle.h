#pragma once
// Checked tables indexed like the game's own tables (slots 1..32, suit groups
// 1..5, players 1..2). Element 0 stands for "no card" / "no group": it always
// reads as the empty value and writes to it are dropped, because the computer
// player's queries answer 0 for "none" and the tactics then look up that
// card's points or strength on purpose. Any other index outside the table is
// a programming fault and raises Fehler with code 9.

#include <array>
#include <stdexcept>
#include <string>

namespace tarnolo {

/// A failure inside the game code, carrying the numeric code the user is shown.
class Fehler : public std::runtime_error {
public:
    explicit Fehler(int nummer, const std::string& was = "Index außerhalb des gültigen Bereichs")
        : std::runtime_error(was), nummer_(nummer) {}
    int nummer() const { return nummer_; }

private:
    int nummer_;
};

inline constexpr int kIndexFehler = 9;
/// A procedure called where it cannot work: the card choice for a player
/// without an open card.
inline constexpr int kKeineKarteFehler = 5;

template <class T, int N> class Tabelle {
public:
    Tabelle() { werte_.fill(T{}); }

    T& operator[](int i) {
        if (i == 0) {
            leer_ = T{};
            return leer_;
        }
        pruefen(i);
        return werte_[static_cast<std::size_t>(i)];
    }

    const T& operator[](int i) const {
        if (i == 0) {
            return leerKonstant();
        }
        pruefen(i);
        return werte_[static_cast<std::size_t>(i)];
    }

    void fuellen(const T& wert) {
        werte_.fill(wert);
        werte_[0] = T{};
    }

    static constexpr int groesse() { return N; }

    /// Every element, element 0 (the empty value) included: lets a reader
    /// compare or copy a whole table at once.
    const std::array<T, N + 1>& alle() const { return werte_; }

private:
    static void pruefen(int i) {
        if (i < 0 || i > N) {
            throw Fehler(kIndexFehler);
        }
    }
    static const T& leerKonstant() {
        static const T leer{};
        return leer;
    }

    std::array<T, N + 1> werte_;
    T leer_{};
};

} // namespace tarnolo
