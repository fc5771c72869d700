#include "hilfe.h"

#include "hilfefenster.h"

#include <QHelpEngine>
#include <QMessageBox>

namespace tarnolo {

const QString Hilfe::kHilfeBenutzen = QStringLiteral("hilfe_benutzen.html");

Hilfe::Hilfe(QWidget& fenster, HilfeSammlung sammlung)
    : QObject(&fenster), fenster_(fenster), sammlung_(std::move(sammlung)), meldung_([this](const QString& text) {
          QMessageBox::warning(&fenster_, QStringLiteral("Karmin Tarnolo"), text);
      }) {}

HilfeFenster* Hilfe::holen() {
    if (hilfeFenster_ == nullptr) {
        std::unique_ptr<QHelpEngine> hilfe = sammlung_.oeffnen();
        if (hilfe == nullptr) {
            meldung_(sammlung_.fehler());
            return nullptr;
        }
        hilfeFenster_ = new HilfeFenster(std::move(hilfe), &fenster_);
    }
    return hilfeFenster_;
}

void Hilfe::Inhalt() {
    if (HilfeFenster* f = holen()) {
        f->Inhalt();
    }
}

void Hilfe::Suchen() {
    if (HilfeFenster* f = holen()) {
        f->Suchen();
    }
}

void Hilfe::HilfeBenutzen() {
    if (HilfeFenster* f = holen()) {
        f->SeiteZeigen(kHilfeBenutzen);
    }
}

} // namespace tarnolo
