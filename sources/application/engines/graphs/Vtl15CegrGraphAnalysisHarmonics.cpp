/*
 * Builds its bar series once, in the constructor: the first model sets the horizontal step count,
 * then the non-null models each get an info and a waveform, which go to the graph base together.
 * The waveforms hold pointers to members of this object, so the destructor detaches them before
 * those members go.
 */
#include "Vtl15CegrGraphAnalysisHarmonics.h"

#include "BoundedWaveforms.h"
#include "ConfiguredColour.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

// Waveform-info values: solid line, the graphs' unread width value.
constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 2;
// One step per order and one more.
constexpr int kExtraSteps = 2;

} // namespace

Vtl15CegrGraphAnalysisHarmonics::Vtl15CegrGraphAnalysisHarmonics(
    const Models& models, bool harmonics, const QColor& background, const QColor& foreground,
    PenWidth penWidth, const Vtl15CpaPlot& plotSettings)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kVerticalLimit, kVerticalLimit),
                                harmonics ? kHarmonicOrderQuantity : kInterharmonicOrderQuantity,
                                {0, 0}, background, foreground, true, std::move(penWidth))
    , m_models(models)
    , m_harmonics(harmonics)
{
    // The step count comes from the first model alone, so a null first entry ends the build even
    // if later ones are set.
    if (m_models.isEmpty() || !m_models.first()) {
        qWarning() << "Invalid data for the graph";
        return;
    }
    const QPair<qint64, qint64> orders = m_models.first()->horizontalRange();
    horizontalScalePainter().setUseStepSize(false);
    // Orders 1 to 50, for instance, give 50 - 1 + 2 = 51 steps.
    horizontalScalePainter().setStepCount(int(orders.second) - int(orders.first) + kExtraSteps);
    for (const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model : qAsConst(m_models)) {
        // Skipped entries leave m_infos and m_waveforms shorter than m_models, so indices of the
        // lists need not match.
        if (!model)
            continue;
        const auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
            model->valueType(), true, configuredColour(plotSettings, model->valueType()),
            kSolidLineStyle, kLineWidth, QString());
        auto waveform = boundedWaveform(model.data(), &m_draw, info);
        m_infos.append(info);
        m_waveforms.append(waveform);
    }
    addBoundedWaveforms(*this, m_waveforms);
}

Vtl15CegrGraphAnalysisHarmonics::~Vtl15CegrGraphAnalysisHarmonics()
{
    // The graph base outlives the drawer and the models: its list must not keep the waveforms.
    releaseBoundedWaveforms(*this, m_waveforms);
}

} // namespace Vtl15
