/*
 * Builds one bounded waveform for each non-null model and registers them all with the fixed-range
 * graph. They share a single drawer, the bar or the line member, picked by the drawing mode.
 * Drawer and models are handed over as raw pointers to what this object holds, so the destructor
 * withdraws the waveforms before the members go.
 */
#include "Vtl15CegrSeriesGraph.h"

#include "BoundedWaveforms.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

namespace Vtl15 {

namespace {

constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 1;

} // namespace

Vtl15CegrSeriesGraph::Vtl15CegrSeriesGraph(const Models& models, const ColourSource& colour,
                                           PenWidth penWidth, int horizontalQuantity,
                                           Drawing drawing, QObject* parent)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kProportionLimit, kProportionLimit),
                                horizontalQuantity, {0, 0}, QColor(Qt::transparent),
                                QColor(Qt::black), false, std::move(penWidth), parent)
    , m_models(models)
    , m_drawing(drawing)
{
    Vtl15IegrDraw* draw = m_drawing == Drawing::Bars ? static_cast<Vtl15IegrDraw*>(&m_bars)
                                                     : static_cast<Vtl15IegrDraw*>(&m_lines);
    for (int i = 0; i < m_models.size(); ++i) {
        const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model = m_models.at(i);
        // A skipped model still uses up its index: if the second of three is null, the others get
        // colour(0) and colour(2), and the info and waveform lists are shorter than the model
        // list.
        if (!model)
            continue;
        // Calling an empty std::function throws, hence the test; without a source every series is
        // blue.
        auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
            model->valueType(), true, colour ? colour(i) : QColor(Qt::blue), kSolidLineStyle,
            kLineWidth, QString());
        auto waveform = boundedWaveform(model.data(), draw, info);
        m_infos.append(info);
        m_waveforms.append(waveform);
    }
    addBoundedWaveforms(*this, m_waveforms);
}

Vtl15CegrSeriesGraph::~Vtl15CegrSeriesGraph()
{
    // The graph base outlives the drawers and the models: its list must not keep the waveforms.
    releaseBoundedWaveforms(*this, m_waveforms);
}

} // namespace Vtl15
