#pragma once
// The score sheet as a table model: one row per game, the columns and cells
// as the export writes them. A QTableView over it reads cell by cell with
// the column's heading to a screen reader.

#include "flow/spielliste.h"

#include <QAbstractTableModel>

namespace tarnolo {

class SpiellistenModell : public QAbstractTableModel {
    Q_OBJECT
public:
    SpiellistenModell(Spielliste liste, ListenNamen namen, QObject* eltern = nullptr);

    int rowCount(const QModelIndex& eltern = {}) const override;
    int columnCount(const QModelIndex& eltern = {}) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    QVariant headerData(int abschnitt, Qt::Orientation richtung, int rolle) const override;

private:
    Spielliste liste_;
    ListenNamen namen_;
    std::vector<std::string> koepfe_;
};

} // namespace tarnolo
