#pragma once
// The installation check behind "tarnolo --pruefen": the program starts as
// always, and once its first table is dealt it prints where it found its card
// faces, its sounds and its help, names the menu entry it belongs to, and
// ends. Scripts and packagers use it to see that an
// installed program finds its data wherever it was installed.

#include <QObject>
#include <QTextStream>
#include <QTimer>

namespace tarnolo {

class hfo;

class InstallationsPruefung : public QObject {
public:
    /// Watches `fenster` from now on and writes the report to `aus`.
    InstallationsPruefung(hfo& fenster, QTextStream& aus);

    /// 0 once the table was dealt with everything found; 1 otherwise.
    int ergebnis() const { return ergebnis_; }

private:
    void nachsehen();
    bool tischAusgeteilt() const;
    void berichten(const QString& tisch);

    hfo& fenster_;
    QTextStream& aus_;
    QTimer takt_;
    int ergebnis_ = 1;
    bool fertig_ = false;
};

} // namespace tarnolo
