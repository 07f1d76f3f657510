#include "Vtl15CegrGraphAnalysisTimeplot.h"

#include "BoundedWaveforms.h"
#include "ConfiguredColour.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmstAggregatedBoundedDataPlotModel.h"
#include "Vtl15CmstAggregatedPlotData.h"
#include "Vtl15CmtDateTimeRange.h"
#include "Vtl15CpcWaveformInfo.h"

#include <QtCore/QtDebug>

#include <map>
#include <tuple>

namespace Vtl15 {

namespace {

// Waveform-info values: solid line, the graphs' unread width value.
constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 2;
// QColor::lighter with 100 keeps the colour.
constexpr int kUnchangedLightness = 100;
// One request over the data's own range fills a model.
constexpr unsigned kFillResolution = 1;

} // namespace

Vtl15CegrGraphAnalysisTimeplot::Vtl15CegrGraphAnalysisTimeplot(
    const PlotData& plotData, const Vtl15CmtDateTimeRange& range, QPair<int, int> scalePainterPair,
    const QColor& background, const QColor& foreground, PenWidth penWidth,
    const Vtl15CpaPlot& plotSettings)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kVerticalLimit, kVerticalLimit),
                                kHorizontalQuantity, scalePainterPair, background, foreground,
                                false, std::move(penWidth))
    , m_plotData(plotData)
    , m_plotDataCount(plotData.size())
{
    if (m_plotData.isEmpty()) {
        qWarning() << "Invalid data for the graph";
        return;
    }
    // The configured colour of each quantity, channel and value looked up once: the settings'
    // lookup copies their records, and a plot of many series asks for few colours many times.
    std::map<std::tuple<int, int, qint32>, QColor> colours;
    const auto colourOf = [&](const Vtl15CmgValueTypeWithUnit& type) {
        const Vtl15CmgValueType& valueType = type.valueType();
        const std::tuple<int, int, qint32> key(int(valueType.measureType()),
                                               int(valueType.channel()), valueType.value());
        const auto found = colours.find(key);
        if (found != colours.end())
            return found->second;
        const QColor colour = configuredColour(plotSettings, type).lighter(kUnchangedLightness);
        colours.emplace(key, colour);
        return colour;
    };
    for (const std::shared_ptr<Vtl15CmstAggregatedPlotData>& data : qAsConst(m_plotData)) {
        if (!data)
            continue;
        const Vtl15CmtDateTimeRange own = data->dateTimeRange();
        for (unsigned series = 0; series < data->columnCount(); ++series) {
            QSharedPointer<Vtl15CmstAggregatedBoundedDataPlotModel> model(
                new Vtl15CmstAggregatedBoundedDataPlotModel(data, range, int(series)));
            model->data(qint64(own.begin().nanoseconds()), qint64(own.end().nanoseconds()),
                        kFillResolution);
            m_models.append(model);
            const auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
                model->valueType(), true, colourOf(model->valueType()), kSolidLineStyle, kLineWidth,
                QString());
            auto waveform = boundedWaveform(model.data(), &m_draw, info);
            m_infos.append(info);
            m_waveforms.append(waveform);
        }
    }
    addBoundedWaveforms(*this, m_waveforms);
    // Its series are lines alone, often very many.
    setStripPainting(true);
}

Vtl15CegrGraphAnalysisTimeplot::~Vtl15CegrGraphAnalysisTimeplot()
{
    // The graph base outlives the drawer and the models: its list must not keep the waveforms.
    releaseBoundedWaveforms(*this, m_waveforms);
}

} // namespace Vtl15
