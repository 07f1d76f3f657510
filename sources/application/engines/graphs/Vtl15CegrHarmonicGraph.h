#pragma once

#include "Vtl15CegrGraphFixedYRange.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstLiveModeHarmonicsPlotModel.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

namespace Vtl15 {

// The base of the live harmonics and interharmonics bar graphs: a fixed-range graph over
// harmonic orders that keeps one live plot model per waveform (in the order of addition) and
// rebuilds its waveforms from a list of series keys, keeping the vertical ranges the user had.
// The subclasses add one series each (addValueType). Owns the plot models. GUI thread.
class Vtl15CegrHarmonicGraph : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    using PlotModel = Vtl15CmstLiveModeHarmonicsPlotModel;
    using PlotModels = QVector<QSharedPointer<PlotModel>>;

    // The extent of the proportion axis.
    static constexpr qint64 kProportionLimit = 10000;
    static constexpr int kHarmonicOrderQuantity = 3;

    explicit Vtl15CegrHarmonicGraph(PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrHarmonicGraph() override;

    // Replaces every waveform by one per key, in list order. The ranges of the commander keep
    // their intervals by position. When every range is in percent, the left scale shows the
    // first range and the right one the second; with fewer than two ranges (an empty list) the
    // commander keeps its own choice.
    virtual void setValueTypes(const QList<Vtl15CmgValueTypeWithUnit>& valueTypes);
    virtual void addValueType(const Vtl15CmgValueTypeWithUnit& valueType) = 0;

    // removeAllWaveforms, then the plot models are released.
    void clearWaveforms();
    const PlotModels& plotModels() const { return m_plotModels; }

protected:
    // Appends a new model of the key (first order 0) and gives it.
    PlotModel* appendPlotModel(const Vtl15CmgValueTypeWithUnit& valueType);

private:
    PlotModels m_plotModels;
};

} // namespace Vtl15
