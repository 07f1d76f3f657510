#pragma once

#include "Vtl15CpaPlotMeasurement.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QModelIndex>
#include <QtCore/QVariant>

class QObject;

namespace Vtl15 {

// The colour of every plottable quantity as a one-column table: row = quantity key, the row
// header is the quantity's name, the cell (background and user role) its colour; editing the
// background of a cell stores a new colour. The options dialog copies the user's colours in and
// out through measurements(). GUI thread.
class Vtl15CmaLineMeasurementsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit Vtl15CmaLineMeasurementsModel(QObject* parent = nullptr);
    ~Vtl15CmaLineMeasurementsModel() override = default;

    // The colours the model shows and edits. Changing them from outside does not signal; a view
    // is reset by its owner.
    Vtl15CpaPlotMeasurement& measurements() { return m_measurements; }
    const Vtl15CpaPlotMeasurement& measurements() const { return m_measurements; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    Vtl15CpaPlotMeasurement m_measurements;
};

} // namespace Vtl15
