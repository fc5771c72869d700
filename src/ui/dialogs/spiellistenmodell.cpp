/*
 * Serves the score sheet to Qt's item views. The row count comes from the list of games and the
 * column count from the headings built once in the constructor. Each cell is made on demand: its
 * whole row is formatted with SpiellistenZellen and the column's entry is picked.
 */
#include "ui/dialogs/spiellistenmodell.h"

#include <QCoreApplication>

namespace tarnolo {

// koepfe_ is built from the member namen_, not from the moved-from parameter; this works because
// namen_ is declared before koepfe_ and so is initialised first.
SpiellistenModell::SpiellistenModell(Spielliste liste, ListenNamen namen, QObject* eltern)
    : QAbstractTableModel(eltern), liste_(std::move(liste)), namen_(std::move(namen)),
      koepfe_(SpiellistenKoepfe(namen_)) {}

int SpiellistenModell::rowCount(const QModelIndex& eltern) const {
    // A flat table has no children, so any valid parent gets zero rows.
    return eltern.isValid() ? 0 : static_cast<int>(liste_.size());
}

int SpiellistenModell::columnCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(koepfe_.size());
}

QVariant SpiellistenModell::data(const QModelIndex& index, int rolle) const {
    if (!index.isValid() || index.row() >= rowCount()) {
        return {};
    }
    // Each call formats the full row and keeps one cell; zellen.at throws if the column lies
    // beyond the row's cells.
    const auto zellen = SpiellistenZellen(liste_[static_cast<std::size_t>(index.row())], namen_);
    const QString text = QString::fromStdString(zellen.at(static_cast<std::size_t>(index.column())));
    switch (rolle) {
    case Qt::DisplayRole:
        return text;
    case Qt::AccessibleTextRole:
        // An empty cell reads as "none" rather than as silence.
        return text.isEmpty() ? QCoreApplication::translate("SpiellistenModell", "keine") : text;
    case Qt::TextAlignmentRole: {
        bool zahl = false;
        // Text that parses as a whole number, such as "12" or "-3", aligns right; "" or "12:3"
        // fail to parse and align left.
        text.toInt(&zahl);
        return QVariant::fromValue(zahl ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    default:
        return {};
    }
}

QVariant SpiellistenModell::headerData(int abschnitt, Qt::Orientation richtung, int rolle) const {
    if (richtung != Qt::Horizontal || abschnitt < 0 || abschnitt >= columnCount() ||
        (rolle != Qt::DisplayRole && rolle != Qt::AccessibleTextRole)) {
        // Vertical headers and other roles fall back to the base class.
        return QAbstractTableModel::headerData(abschnitt, richtung, rolle);
    }
    return QString::fromStdString(koepfe_.at(static_cast<std::size_t>(abschnitt)));
}

} // namespace tarnolo
