#pragma once

#include "Vtl15CegrGraph.h"
#include "Vtl15CegrPointDraw.h"

#include <QtCore/QList>
#include <QtCore/QSharedPointer>

namespace Vtl15 {

class Vtl15CmstPeriodValuePlotModel;
class Vtl15CpcWaveformInfo;

// The value/duration graph of the listed events: one dot cloud per value type, the event's
// duration on a logarithmic horizontal axis and its value vertically. Built completely by its
// constructor; keeps the series, waveforms and infos alive as long as it lives. GUI thread.
class Vtl15CegrGraphAnalysisPeriodValue : public Vtl15CegrGraph
{
    Q_OBJECT

public:
    using Series = QList<QSharedPointer<Vtl15CmstPeriodValuePlotModel>>;
    static constexpr int kHorizontalQuantity = 2;
    static constexpr int kLogarithmicScaleType = 1;

    Vtl15CegrGraphAnalysisPeriodValue(const Series& series, QPair<int, int> scalePainterPair,
                                      const QColor& background, const QColor& foreground,
                                      PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrGraphAnalysisPeriodValue() override;

    const Series& series() const { return m_series; }

private:
    Series m_series;
    Vtl15CegrPointDraw m_draw;
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    std::vector<std::shared_ptr<Vtl15ImgrWaveform>> m_kept;
};

} // namespace Vtl15
