#include "Vtl15CegrGraphAnalysisPreview.h"

#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15ImstBoundedDataPlotModel.h"

namespace Vtl15 {

namespace {

// Waveform-info values of the preview series: solid line, the graphs' unread width value.
constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 2;
constexpr int kLinearScaleType = 0;

} // namespace

Vtl15CegrGraphAnalysisPreview::Vtl15CegrGraphAnalysisPreview(
    const QSharedPointer<Vtl15ImstBoundedDataPlotModel>& model, QPair<int, int> scalePainterPair,
    const QColor& background, const QColor& foreground, PenWidth penWidth)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kVerticalLimit, kVerticalLimit),
                                kHorizontalQuantity, scalePainterPair, background, foreground,
                                false, std::move(penWidth))
    , m_model(model)
{
    if (m_model) {
        m_info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
            m_model->valueType(), true, QColor(Qt::blue), kSolidLineStyle, kLineWidth, QString());
        m_waveform = std::make_shared<Vtl15CmgrBoundedWaveform>();
        m_waveform->setDataModel(m_model.data());
        m_waveform->setDraw(&m_draw);
        m_waveform->setWaveformInfo(m_info);
        addWaveform(m_waveform);
    } else {
        qWarning() << "Invalid data for the graph";
    }
    setHorizontalScaleType(kLinearScaleType);
}

Vtl15CegrGraphAnalysisPreview::~Vtl15CegrGraphAnalysisPreview()
{
    // The graph base outlives the drawer and the model: its list must not keep the waveform.
    if (m_waveform) {
        m_waveform->setDataModel(nullptr);
        removeWaveform(m_waveform.get());
    }
}

} // namespace Vtl15
