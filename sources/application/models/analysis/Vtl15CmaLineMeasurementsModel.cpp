#include "Vtl15CmaLineMeasurementsModel.h"

#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtGui/QColor>

namespace Vtl15 {

Vtl15CmaLineMeasurementsModel::Vtl15CmaLineMeasurementsModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int Vtl15CmaLineMeasurementsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_measurements.count();
}

int Vtl15CmaLineMeasurementsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : 1;
}

QVariant Vtl15CmaLineMeasurementsModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::BackgroundRole && role != Qt::UserRole)
        return QVariant();
    // The row is the quantity key; an absent key gives an invalid colour, not an empty value.
    return QVariant::fromValue(m_measurements.color(index.row()));
}

bool Vtl15CmaLineMeasurementsModel::setData(const QModelIndex& index, const QVariant& value,
                                            int role)
{
    if (role != Qt::BackgroundRole || !index.isValid() || !m_measurements.contains(index.row()))
        return false;
    // A colour name text or another convertible value goes through QVariant's conversion; what
    // does not convert is stored as an invalid colour.
    const QColor color = value.canConvert<QColor>() ? value.value<QColor>() : QColor();
    m_measurements.setColor(index.row(), color);
    emit dataChanged(index, index, {});
    return true;
}

QVariant Vtl15CmaLineMeasurementsModel::headerData(int section, Qt::Orientation orientation,
                                                   int role) const
{
    if (role != Qt::DisplayRole)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section == 0 ? QVariant(tr("Color")) : QVariant();
    return Vtl15CpaPlotMeasurement::name(section);
}

} // namespace Vtl15
