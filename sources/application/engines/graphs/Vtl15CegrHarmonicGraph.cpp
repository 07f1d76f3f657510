/*
 * Rebuilds the waveforms and plot models of an order graph from a list of series keys while
 * carrying the vertical intervals over. The old intervals are copied out, the waveforms are
 * cleared, the subclass adds its series, and the intervals go back in before the change is
 * signalled. Scale selection comes last, so it acts on the rebuilt ranges.
 */
#include "Vtl15CegrHarmonicGraph.h"

#include "Vtl15MeasureUnitKey.h"

namespace Vtl15 {

Vtl15CegrHarmonicGraph::Vtl15CegrHarmonicGraph(PenWidth penWidth, QObject* parent)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kProportionLimit, kProportionLimit),
                                kHarmonicOrderQuantity, {0, 0}, QColor(Qt::transparent),
                                QColor(Qt::black), true, std::move(penWidth), parent)
{
}

Vtl15CegrHarmonicGraph::~Vtl15CegrHarmonicGraph()
{
    // The waveforms must not outlive the models they read, nor keep the subclasses' drawers.
    clearWaveforms();
}

void Vtl15CegrHarmonicGraph::setValueTypes(const QList<Vtl15CmgValueTypeWithUnit>& valueTypes)
{
    Vtl15CmgrVerticalRangeCommander* commander = verticalRangeCommander();
    QVector<Vtl15CmgrDoubleRange> kept;
    if (commander) {
        for (const Vtl15CmgrVerticalRange* range : commander->ranges())
            kept.append(range->range());
    }
    clearWaveforms();
    for (const Vtl15CmgValueTypeWithUnit& valueType : valueTypes)
        addValueType(valueType);
    if (commander) {
        const QList<Vtl15CmgrVerticalRange*>& ranges = commander->ranges();
        // With two kept intervals and three new ranges, the third range stays as it was when its
        // series was added.
        for (int i = 0; i < ranges.size() && i < kept.size(); ++i)
            ranges.at(i)->setRange(kept.at(i));
    }
    emit signalQuantityTypeChanged();
    if (!commander)
        return;
    const QList<Vtl15CmgrVerticalRange*>& ranges = commander->ranges();
    // Two scales need two ranges; a list without series leaves none.
    if (ranges.size() < 2)
        return;
    for (const Vtl15CmgrVerticalRange* range : ranges) {
        // One range in another unit is enough to leave the commander's selection alone.
        if (range->unitKey().code() != MeasureUnitKey::Unit_Percent)
            return;
    }
    commander->setSelectedRange(Bank_Left, ranges.at(0));
    commander->setSelectedRange(Bank_Right, ranges.at(1));
}

void Vtl15CegrHarmonicGraph::clearWaveforms()
{
    removeAllWaveforms();
    m_plotModels.clear();
}

Vtl15CegrHarmonicGraph::PlotModel*
Vtl15CegrHarmonicGraph::appendPlotModel(const Vtl15CmgValueTypeWithUnit& valueType)
{
    m_plotModels.append(QSharedPointer<PlotModel>::create(valueType, 0));
    // The shared pointer in the list owns the model, so callers must not delete the result.
    return m_plotModels.last().data();
}

} // namespace Vtl15
