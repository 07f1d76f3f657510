/*
 * Keeps one curve for each value type a selection model offers and places the ones to show in a
 * single graph. setModel fixes the time range and span, then the curves are created under keys
 * from curveKey, and showCurves fills the graph from them; later model signals run these steps
 * again. Samples reach a curve through the same key, so they must be set after the curves exist,
 * and again after each rebuild, which discards them. Colours, curve names and phase naming are
 * read while curves are created and leave existing ones as they are.
 */
#include "ZulCwpLivePlot.h"

#include "Vtl15CagPresenterAnalysisConfiguration.h"
#include "Vtl15CegValueTypeNamer.h"
#include "Vtl15CmgrBoundedWaveform.h"
#include "Vtl15CmstLiveModeTimePlotModel.h"
#include "Vtl15CmtDateTime.h"
#include "Vtl15CpcWaveformInfo.h"
#include "ZulCegValueTypeNamer.h"
#include "ZulImvValueType.h"
#include "ZulLogging.h"

#include <limits>

namespace Zul {

namespace {

using Vtl15::Vtl15CmgValueTypeWithUnit;

constexpr qint32 kCurveUnit = 0;
constexpr int kCurveLineWidth = 1;
// The waveform info's style is the pen style the graph draws with: a plain line.
constexpr int kCurveLineStyle = Qt::SolidLine;

// The graph's line width: the analysis configuration's plot line, or 1 when asked with true.
int curveLineWidth(bool option)
{
    // Without a presenter there is no configuration to read, so the width falls back to 1.
    const auto* presenter = Vtl15::Vtl15CagPresenterAnalysisConfiguration::instance();
    if (option || !presenter)
        return 1;
    return presenter->configuration()->plotLine().thickness();
}

qint64 spanStepNs(qint64 windowSpanMs)
{
    // Tested before the cast, which would turn a negative span into a huge unsigned one. A span of
    // 2000 ms gives 2000000000 ns; a result too large for qint64 is cut to its maximum, because
    // createCurves passes the span on as a signed number.
    if (windowSpanMs <= 0)
        return 0;
    const quint64 ns =
        Vtl15::Vtl15CmtDateTimeSpan::fromMilliseconds(quint64(windowSpanMs)).nanoseconds();
    return ns > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                            : qint64(ns);
}

} // namespace

ZulCwpLivePlot::ZulCwpLivePlot(QWidget* parent)
    : ZulCwpPlot(parent)
    , m_graph(curveLineWidth)
    , m_origin(QDateTime::currentDateTime())
{
    attachGraph(&m_graph, kZoomStep, kZoomMaxFactor);
}

ZulCwpLivePlot::~ZulCwpLivePlot()
{
    // The viewport must not paint a graph whose waveforms are going.
    attachGraph(nullptr, kZoomStep, kZoomMaxFactor);
    // Members are destroyed in reverse order, the curve maps and the line drawer before the graph.
    // The graph is emptied here while everything its waveforms point to still exists.
    removeAllCurvesFromGraph();
}

Vtl15CmgValueTypeWithUnit ZulCwpLivePlot::curveKey(const ValueTypeButtonData& record)
{
    return Vtl15CmgValueTypeWithUnit(record.valueType, Vtl15::Averaging(record.averaging),
                                     kCurveUnit);
}

void ZulCwpLivePlot::setModel(ZulImvValueType* model, qint64 durationMs, qint64 windowSpanMs)
{
    // Only the connections made by this method are cut, so that the old model can no longer
    // rebuild or reselect curves.
    for (const QMetaObject::Connection& connection : qAsConst(m_modelConnections))
        disconnect(connection);
    m_modelConnections.clear();

    const Vtl15::Vtl15CmtDateTime end =
        Vtl15::Vtl15CmtDateTime::fromQDateTime(m_origin.addMSecs(durationMs));
    Vtl15::Vtl15CmtDateTime start = Vtl15::Vtl15CmtDateTime::fromQDateTime(m_origin);
    // A negative duration puts the end before the origin. The range then shrinks to that end:
    // -5000 gives a start and an end both five seconds before construction.
    if (end < start) {
        qWarning() << " rFrom:" << start << ">"
                   << " rTo:" << end;
        start = end;
    }
    m_range = Vtl15::Vtl15CmtDateTimeRange(start, end);
    m_span = Vtl15::Vtl15CmtDateTimeSpan(quint64(spanStepNs(windowSpanMs)));
    m_model = model;
    rebuildCurves();
    // Must follow rebuildCurves, which leaves every available curve in the graph; this call
    // narrows them to the checked ones.
    showSelectedCurves();
    if (!model)
        return;
    m_modelConnections << connect(model, &ZulImvValueType::signalAvailableValueTypesChagned, this,
                                  &ZulCwpLivePlot::rebuildCurves)
                       << connect(model, &ZulImvValueType::signalSelectedValueTypesChanged, this,
                                  &ZulCwpLivePlot::showSelectedCurves);
}

void ZulCwpLivePlot::setSamples(const Vtl15CmgValueTypeWithUnit& key,
                                const QVector<Vtl15::Vtl15SmgrDot>& samples)
{
    const auto found = m_models.constFind(key);
    if (found != m_models.constEnd())
        found.value()->setData(samples);
}

void ZulCwpLivePlot::setCurveColors(const QVector<QColor>& colors)
{
    m_curveColors = colors;
}

void ZulCwpLivePlot::setShowCurveNames(bool show)
{
    m_showCurveNames = show;
}

void ZulCwpLivePlot::setPhaseNaming(quint8 naming)
{
    m_phaseNaming = naming;
}

Vtl15::Vtl15CmgrVerticalRangeCommander* ZulCwpLivePlot::verticalRangeCommander() const
{
    return m_graph.verticalRangeCommander();
}

void ZulCwpLivePlot::setGraphOption(bool option)
{
    m_graph.setPenWidthFlag(option);
}

void ZulCwpLivePlot::rebuildCurves()
{
    QList<Vtl15CmgValueTypeWithUnit> keys;
    // The first entry's mains system is used for all curve names; without entries it stays 0.
    quint8 mains = 0;
    if (m_model) {
        const int count = m_model->count();
        for (int i = 0; i < count; ++i)
            keys << curveKey(m_model->buttonData(i));
        if (count > 0)
            mains = m_model->buttonData(0).mainsSystem;
    }
    createCurves(keys, mains);
    showCurves(keys);
}

// Changes only what the graph holds. An unchecked curve stays in the maps with its samples and
// returns with them when it is checked again.
void ZulCwpLivePlot::showSelectedCurves()
{
    QList<Vtl15CmgValueTypeWithUnit> keys;
    if (m_model) {
        const int count = m_model->count();
        for (int i = 0; i < count; ++i) {
            const ValueTypeButtonData record = m_model->buttonData(i);
            if (record.checkState == ValueTypeButtonData::kChecked)
                keys << curveKey(record);
        }
    }
    showCurves(keys);
}

void ZulCwpLivePlot::removeAllCurvesFromGraph()
{
    // Goes from the last waveform to the first, so a removal does not shift those still to come:
    // 2, 1, 0 for three. The counter stays one above the index because an unsigned value cannot
    // drop below 0 to end the loop.
    for (unsigned i = m_graph.waveformCount(); i > 0; --i)
        m_graph.removeWaveform(m_graph.waveform(i - 1).get());
}

void ZulCwpLivePlot::createCurves(const QList<Vtl15CmgValueTypeWithUnit>& keys, quint8 mains)
{
    // The graph lets go of its waveforms before the models are released, since each waveform was
    // given only a plain pointer to its model.
    removeAllCurvesFromGraph();
    m_models.clear();
    m_waveforms.clear();
    for (int n = 0; n < keys.size(); ++n) {
        const Vtl15CmgValueTypeWithUnit& key = keys.at(n);
        // n is the position among all available keys, not the selected ones, so a curve keeps its
        // colour when the selection changes.
        const QColor color = n < m_curveColors.size() ? m_curveColors.at(n) : QColor(Qt::black);
        auto model = QSharedPointer<Vtl15::Vtl15CmstLiveModeTimePlotModel>::create(
            key, m_range, qint64(m_span.nanoseconds()));
        auto waveform = std::make_shared<Vtl15::Vtl15CmgrBoundedWaveform>();
        // This pointer does not keep the model alive; the entry in m_models does, so both maps
        // must be filled and cleared together.
        waveform->setDataModel(model.data());
        waveform->setDraw(&m_lineDraw);
        const QString name = m_showCurveNames ? curveName(key.valueType(), mains) : QString();
        waveform->setWaveformInfo(QSharedPointer<Vtl15::Vtl15CpcWaveformInfo>::create(
            key, true, color, kCurveLineStyle, kCurveLineWidth, name));
        // With equal keys the later curve replaces the earlier one in both maps.
        m_models.insert(key, model);
        m_waveforms.insert(key, waveform);
    }
}

void ZulCwpLivePlot::showCurves(const QList<Vtl15CmgValueTypeWithUnit>& keys)
{
    // Holds back painting until the graph is filled and attached again, so that no half-built
    // state shows.
    setUpdatesEnabled(false);
    removeAllCurvesFromGraph();
    attachGraph(nullptr, kZoomStep, kZoomMaxFactor);
    for (const Vtl15CmgValueTypeWithUnit& key : keys) {
        const auto found = m_waveforms.constFind(key);
        if (found == m_waveforms.constEnd()) {
            qCDebug(lcZul) << "waveform for channel" << quint8(key.valueType().channel())
                           << "not found";
            // A key without a curve is skipped rather than ending the method, as the graph must
            // still be attached and updates enabled below.
            continue;
        }
        m_graph.addWaveform(found.value());
    }
    attachGraph(&m_graph, kZoomStep, kZoomMaxFactor);
    setUpdatesEnabled(true);
}

QString ZulCwpLivePlot::curveName(const Vtl15::Vtl15CmgValueType& valueType, quint8 mains) const
{
    const quint8 type = valueType.measureType();
    QString subscript;
    // Order 5 gives "<sub>5</sub>" and order 0 is shown too; a negative order adds nothing.
    if (valueType.showsHarmonicOrder() && valueType.harmonicOrder() >= 0)
        subscript = QStringLiteral("<sub>%1</sub>").arg(int(valueType.harmonicOrder()));
    const ZulCegValueTypeNamer namer(&m_phaseNaming);
    return Vtl15::Vtl15CegValueTypeNamer::htmlName(type) + subscript
        + namer.phaseName(valueType, mains)
        + Vtl15::Vtl15CegValueTypeNamer::aggregateSuffix(type, valueType.value());
}

} // namespace Zul
