/*
 * Rebuilds all bars on each setData, skipping the hidden order, and brackets the change with two
 * signals, the first of which carries the old range.
 */
#include "Vtl15CmstLiveModeHarmonicsPlotModel.h"

namespace Vtl15 {

Vtl15CmstLiveModeHarmonicsPlotModel::Vtl15CmstLiveModeHarmonicsPlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, int firstOrder, QObject* parent)
    : Vtl15ImstLimitBoundedDataPlotModel(valueType, parent)
    , m_firstOrder(firstOrder)
{
}

void Vtl15CmstLiveModeHarmonicsPlotModel::setData(const QVector<double>& values)
{
    emit signalDataModelAboutToChange(horizontalRange());
    QVector<Vtl15SmgrBoundedDot> bars;
    bars.reserve(values.size());
    for (int k = 0; k < values.size(); ++k) {
        const qint64 order = qint64(m_firstOrder) + k;
        if (order == m_hiddenOrder)
            continue;
        // With firstOrder 0 and hidden order 1, four values give bars at x 0, 1 and 2: order 0
        // stays, order 2 moves to 1 and order 3 to 2.
        const qint64 x = order > m_hiddenOrder ? order - 1 : order;
        bars.append(valueBar(x, values.at(k)));
    }
    setBars(bars);
    emit signalDataModelChanged();
}

void Vtl15CmstLiveModeHarmonicsPlotModel::clear()
{
    emit signalDataModelAboutToChange(horizontalRange());
    setBars(QVector<Vtl15SmgrBoundedDot>());
    emit signalDataModelChanged();
}

} // namespace Vtl15
