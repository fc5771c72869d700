// Card giving: written in the next commit.
#include "computerspieler.h"

namespace tarnolo {

int Computerspieler::KarteAbgeben(int) {
    return 0;
}
int Computerspieler::TrumpfKarte(int) {
    return 0;
}
int Computerspieler::Aufdecken(int) {
    return 0;
}

} // namespace tarnolo
