#include "TimePlot.h"

#include "Vtl15CmgMap.h"
#include "Vtl15CmgValueTypeWithUnit.h"
#include "ZulCmaValueTypeData.h"
#include "ZulCwmButtonsDataView.h"
#include "ZulCwpLivePlot.h"

namespace Zul {

namespace {

constexpr qint64 kNanosecondsPerMs = 1000000;
// The buttons side by side in one row.
constexpr int kRowLayout = 0;

// Current-channel count -> positions (from 0) of the colours the unused currents would take.
const Vtl15::Vtl15CmgMap<int, QVector<int>>& unusedColorPositions()
{
    static const Vtl15::Vtl15CmgMap<int, QVector<int>> table =
        Vtl15::Vtl15CmgMap<int, QVector<int>>()
        << qMakePair(1, QVector<int>{1, 2, 3}) << qMakePair(2, QVector<int>{1, 2})
        << qMakePair(3, QVector<int>{1});
    return table;
}

ValueTypeKeys keysOf(const Vtl15::PlotSeries& series)
{
    ValueTypeKeys keys;
    for (const auto& entry : series)
        keys.insert(entry.first);
    return keys;
}

} // namespace

TimePlot::TimePlot(QWidget* parent, int secondSize, int height,
                   const OqtCommunication::IOqtRecordingConfigurationData& configuration,
                   const Vtl15::PlotSeries& series, quint8 phaseNaming)
    : QWidget(parent)
    , m_height(height)
    , m_secondSize(secondSize)
    , m_configuration(configuration)
    , m_series(series)
    , m_valueTypes(keysOf(series))
    , m_phaseNaming(phaseNaming)
{
    // The available and the selected keys are one set: every curve is shown, every button checked.
    m_model = std::make_unique<ZulCmaValueTypeData>(&m_valueTypes, &m_valueTypes, &m_data);
    m_ui.setupUi(this);
    m_ui.buttonsDataView->setMinimumHeight(ZulCwmButtonsDataView::buttonHeight());
    m_ui.buttonsDataView->setModel(m_model.get(), false);
    m_ui.buttonsDataView->setColumnLayout(kRowLayout);
    setupPlot();
}

TimePlot::~TimePlot()
{
    // The views hold the model only weakly; it goes before the observed values it subscribes to.
    m_model.reset();
}

void TimePlot::setupPlot()
{
    m_ui.plot->setGraphOption(false);
    m_ui.buttonsDataView->setShowValues(false);
    m_ui.plot->hideHorizontalScrollBar();
    m_ui.plot->hideVerticalScrollBar();
    m_ui.plot->setMinimumHeight(m_height - kButtonRows * ZulCwmButtonsDataView::buttonHeight());
    m_ui.plot->setCurveColors(curveColors(m_configuration));
    m_ui.plot->setShowCurveNames(true);
    m_ui.plot->setPhaseNaming(m_phaseNaming);
    m_ui.plot->setModel(m_model.get(), durationMs(m_series), kWindowSpanMs);
    m_ui.buttonsDataView->setModel(m_model.get(), false);
    m_ui.buttonsDataView->setColors(curveColors(m_configuration));
    for (const auto& entry : m_series) {
        const Vtl15::Vtl15CmgValueTypeWithUnit key(entry.first.valueType,
                                                   Vtl15::Averaging(entry.first.averaging), 0);
        m_ui.plot->setSamples(key, entry.second);
    }
}

QVector<QColor>
TimePlot::curveColors(const OqtCommunication::IOqtRecordingConfigurationData& configuration)
{
    QVector<QColor> colors = timePlotSeriesColors();
    const QVector<int> unused =
        unusedColorPositions().value(Vtl15::currentChannels(configuration).size());
    // From the back, so that the earlier positions stay where they are.
    for (auto it = unused.crbegin(); it != unused.crend(); ++it)
        colors.removeAt(*it);
    return colors;
}

qint64 TimePlot::durationMs(const Vtl15::PlotSeries& series)
{
    qint64 durationNs = 0;
    if (!series.empty()) {
        const QVector<Vtl15::Vtl15SmgrDot>& first = series.begin()->second;
        if (!first.isEmpty() && first.last().x > first.first().x)
            durationNs = first.last().x - first.first().x;
    }
    return durationNs / kNanosecondsPerMs + 1;
}

} // namespace Zul
