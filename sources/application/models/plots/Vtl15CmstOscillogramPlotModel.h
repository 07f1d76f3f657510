#pragma once

#include "Vtl15CmgValueTypeWithUnit.h"
#include "Vtl15CmstPlotData.h"
#include "Vtl15ImstBoundedDataPlotModel.h"
#include "Vtl15SmgrDot.h"

namespace Vtl15 {

// One channel of a recorded oscillogram as a bounded plot model over a fixed list of dots
// (x nanoseconds since the epoch, ascending; y the value): the graph gets at most four samples
// per pixel column (first, minimum, maximum, last), so a long waveform draws from few samples.
// Never changes after construction, so it emits no data signals. GUI thread.
class Vtl15CmstOscillogramPlotModel final : public Vtl15ImstBoundedDataPlotModel
{
    Q_OBJECT

public:
    Vtl15CmstOscillogramPlotModel(const Vtl15CmgValueTypeWithUnit& valueType,
                                  const QVector<Vtl15SmgrDot>& dots, QObject* parent = nullptr);

    Vtl15CmgValueTypeWithUnit valueType() const override;
    // (x of the first dot, x of the last dot); (0, 0) without dots.
    QPair<qint64, qint64> horizontalRange() const override;
    // x of the second dot minus x of the first; 0 with fewer than two dots.
    qint64 resolution() const override;
    // Empty without dots, for a pixel count of 0 or when to is before from.
    QVector<Vtl15SmgrBoundedDot> data(qint64 from, qint64 to, unsigned pixelCount) override;

    const QVector<Vtl15SmgrDot>& dots() const { return m_dots; }

private:
    Vtl15CmgValueTypeWithUnit m_valueType;
    QVector<Vtl15SmgrDot> m_dots;
    // Period 1: every bucket of four or more nanoseconds is reduced.
    Vtl15CmstPlotData m_plotData{1};
};

} // namespace Vtl15
