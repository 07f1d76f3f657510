#include "Vtl15CegrGraphAnalysisPeriodValue.h"

#include "Vtl15CegrGraphAnalysisOscillograms.h"
#include "Vtl15CmgrPointWaveform.h"
#include "Vtl15CmstPeriodValuePlotModel.h"
#include "Vtl15CpcWaveformInfo.h"

namespace Vtl15 {

namespace {

constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 1;

} // namespace

Vtl15CegrGraphAnalysisPeriodValue::Vtl15CegrGraphAnalysisPeriodValue(
    const Series& series, QPair<int, int> scalePainterPair, const QColor& background,
    const QColor& foreground, PenWidth penWidth, QObject* parent)
    : Vtl15CegrGraph(kHorizontalQuantity, scalePainterPair, background, foreground, false,
                     std::move(penWidth), parent)
    , m_series(series)
{
    setHorizontalScaleType(kLogarithmicScaleType);
    for (int i = 0; i < m_series.size(); ++i) {
        const QSharedPointer<Vtl15CmstPeriodValuePlotModel>& model = m_series.at(i);
        if (!model)
            continue;
        auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
            model->valueType(), true, Vtl15CegrGraphAnalysisOscillograms::seriesColor(i),
            kSolidLineStyle, kLineWidth, QString());
        auto waveform = std::make_shared<Vtl15CmgrPointWaveform>();
        waveform->setDataModel(model.data());
        waveform->setDraw(&m_draw);
        waveform->setWaveformInfo(info);
        m_infos.append(info);
        m_kept.push_back(waveform);
        addWaveform(waveform);
    }
}

Vtl15CegrGraphAnalysisPeriodValue::~Vtl15CegrGraphAnalysisPeriodValue()
{
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_kept) {
        static_cast<Vtl15CmgrPointWaveform*>(waveform.get())->setDataModel(nullptr);
        removeWaveform(waveform.get());
    }
}

} // namespace Vtl15
