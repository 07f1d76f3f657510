/*
 * Maps each dot to a bar with the base class's valueBar and hands them over in one setBars call;
 * hiding the first bar is left to the base as well.
 */
#include "Vtl15CmstAnalysisHarmonicsPlotModel.h"

namespace Vtl15 {

Vtl15CmstAnalysisHarmonicsPlotModel::Vtl15CmstAnalysisHarmonicsPlotModel(
    const Vtl15CmgValueTypeWithUnit& valueType, const QVector<Vtl15SmgrDot>& values,
    QObject* parent)
    : Vtl15ImstLimitBoundedDataPlotModel(valueType, parent)
{
    QVector<Vtl15SmgrBoundedDot> bars;
    bars.reserve(values.size());
    for (const Vtl15SmgrDot& value : values)
        bars.append(valueBar(value.x, value.y));
    setBars(bars);
}

void Vtl15CmstAnalysisHarmonicsPlotModel::setHideFirstHarmonic(bool hide)
{
    setFirstHidden(hide);
    // Sent after the switch, so a slot that reads the range back gets the new one.
    emit signalDataModelChanged();
}

} // namespace Vtl15
