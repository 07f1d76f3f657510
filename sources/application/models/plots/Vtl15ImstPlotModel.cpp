/*
 * Gives plot models their shared defaults: a resolution as wide as the model's own
 * horizontalRange(), and a quantity flag that signals only real changes.
 */
#include "Vtl15ImstPlotModel.h"

namespace Vtl15 {

Vtl15ImstPlotModel::Vtl15ImstPlotModel(QObject* parent)
    : QObject(parent)
{
}

qint64 Vtl15ImstPlotModel::resolution() const
{
    const QPair<qint64, qint64> range = horizontalRange();
    return range.second - range.first;
}

void Vtl15ImstPlotModel::setQuantityType(bool quantityType)
{
    if (quantityType == m_quantityType)
        return;
    m_quantityType = quantityType;
    emit signalQuantityTypeChanged();
}

} // namespace Vtl15
