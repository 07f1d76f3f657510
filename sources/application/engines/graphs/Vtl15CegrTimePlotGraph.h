#pragma once

#include "Vtl15CegrDateTimeGraph.h"
#include "Vtl15CegrLineDraw.h"

#include <QtCore/QSharedPointer>
#include <QtCore/QVector>
#include <QtGui/QColor>

#include <functional>
#include <memory>

namespace Vtl15 {

class Vtl15CmgrBoundedWaveform;
class Vtl15CpcWaveformInfo;
class Vtl15ImstBoundedDataPlotModel;

// The time plot of recorded aggregated series: one line per bounded model over date-time, each
// in the colour the colour source gives its position. Keeps the models, waveforms and infos alive
// as long as it lives. GUI thread.
class Vtl15CegrTimePlotGraph : public Vtl15CegrDateTimeGraph
{
    Q_OBJECT

public:
    using Models = QVector<QSharedPointer<Vtl15ImstBoundedDataPlotModel>>;
    using ColourSource = std::function<QColor(int index)>;

    Vtl15CegrTimePlotGraph(const Models& models, const ColourSource& colour, PenWidth penWidth,
                           QObject* parent = nullptr);
    ~Vtl15CegrTimePlotGraph() override;

    const Models& dataModels() const { return m_models; }

private:
    Models m_models;
    QVector<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    QVector<std::shared_ptr<Vtl15CmgrBoundedWaveform>> m_waveforms;
    Vtl15CegrLineDraw m_draw;
};

} // namespace Vtl15
