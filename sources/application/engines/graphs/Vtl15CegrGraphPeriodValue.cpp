/*
 * Shows events as dots and turns a click on a dot into the identifiers of the events behind it. A
 * derived class calls addPointWaveforms to build one waveform per series; the two colour setters
 * then work on the infos made there and do nothing before that. A press runs from the nearest dot
 * to its waveform, from there to the series, and on through the event tags to the identifiers, so
 * those must have been set for anything to be announced.
 */
#include "Vtl15CegrGraphPeriodValue.h"

#include "ConfiguredColour.h"
#include "Vtl15CmgMap.h"
#include "Vtl15CmgrPointWaveform.h"
#include "Vtl15CmstPeriodValuePlotModel.h"
#include "Vtl15CpaPlotEvent.h"
#include "Vtl15CpcWaveformInfo.h"
#include "Vtl15VoltageEventCodes.h"

#include <QtCore/QtDebug>

namespace Vtl15 {

namespace {

constexpr int kSolidLineStyle = 1;
constexpr int kLineWidth = 2;
constexpr quint8 kVoltageMeasure = 0;

// The event style of each voltage event kind, as the events band colours its lines.
const Vtl15CmgMap<int, int>& eventStyleOfKind()
{
    static const Vtl15CmgMap<int, int> table = Vtl15CmgMap<int, int>()
        << qMakePair(int(kEventKindSwell), 1) << qMakePair(int(kEventKindDip), 2)
        << qMakePair(int(kEventKindInterruption), 3);
    return table;
}

} // namespace

// No waveform exists yet after construction; only the series are stored.
Vtl15CegrGraphPeriodValue::Vtl15CegrGraphPeriodValue(const Series& series, int horizontalQuantity,
                                                     QPair<int, int> scalePainterPair,
                                                     const QColor& background,
                                                     const QColor& foreground, PenWidth penWidth,
                                                     QObject* parent)
    : Vtl15CegrGraphFixedYRange(Vtl15CmgrInt64Range(-kVerticalLimit, kVerticalLimit),
                                horizontalQuantity, scalePainterPair, background, foreground, false,
                                std::move(penWidth), parent)
    , m_series(series)
{
}

Vtl15CegrGraphPeriodValue::~Vtl15CegrGraphPeriodValue()
{
    // The graph base outlives the drawer and the series: its list must not keep the waveforms.
    for (const std::shared_ptr<Vtl15ImgrWaveform>& waveform : m_kept) {
        removeWaveform(waveform.get());
        // The cast holds because addPointWaveforms puts nothing but point waveforms into m_kept.
        // Clearing the model matters because the waveform has only a raw pointer to it.
        static_cast<Vtl15CmgrPointWaveform*>(waveform.get())->setDataModel(nullptr);
    }
}

void Vtl15CegrGraphPeriodValue::addPointWaveforms()
{
    // Empty series are skipped, so m_keptSeries records the source index: for series A, null, C
    // the two waveforms carry 0 and 2. Nothing is cleared first, so a second call would add the
    // waveforms again.
    for (int i = 0; i < m_series.size(); ++i) {
        const QSharedPointer<Vtl15CmstPeriodValuePlotModel>& model = m_series.at(i);
        if (!model)
            continue;
        auto info = QSharedPointer<Vtl15CpcWaveformInfo>::create(
            model->valueType(), true, QColor(Qt::black), kSolidLineStyle, kLineWidth, QString());
        auto waveform = std::make_shared<Vtl15CmgrPointWaveform>();
        waveform->setDataModel(model.data());
        waveform->setDraw(&m_draw);
        waveform->setWaveformInfo(info);
        m_infos.append(info);
        m_kept.push_back(waveform);
        m_keptSeries.append(i);
        addWaveform(waveform);
    }
}

void Vtl15CegrGraphPeriodValue::setConfiguredColours(const Vtl15CpaPlot& plotSettings)
{
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : qAsConst(m_infos))
        info->setColor(configuredEventColour(plotSettings, info->valueTypeWithUnit()));
}

void Vtl15CegrGraphPeriodValue::setEventColours(const Vtl15CpaPlotEvent& eventStyles)
{
    for (const QSharedPointer<Vtl15CpcWaveformInfo>& info : qAsConst(m_infos)) {
        const Vtl15CmgValueType& type = info->valueTypeWithUnit().valueType();
        const quint8 measure = quint8(type.measureType());
        const qint32 value = type.value();
        // Besides the per-phase and polyphase codes, a plain kind code is accepted, tested as an
        // inclusive range.
        const bool event = measure == kVoltageMeasure
            && (isPerPhaseVoltageEvent(measure, value) || isPolyphaseVoltageEvent(measure, value)
                || (value >= kEventKindDip && value <= kEventKindInterruption));
        // Style 0 stands for no match, either a series of another kind or a kind missing from the
        // table, and leaves the colour as it is. A dip gives style 2. As both setters write the
        // same infos, the one called last decides the colour.
        const int style = event ? eventStyleOfKind().value(int(eventKind(value)), 0) : 0;
        if (style > 0)
            info->setColor(eventStyles.eventStyle(style).color());
    }
}

void Vtl15CegrGraphPeriodValue::pressAt(const QPointF& devicePoint,
                                        const Vtl15CegeCoordinateMatrix& view)
{
    if (!plotRect(view.deviceRect()).contains(devicePoint))
        return;
    if (!verticalRangeCommander()) {
        qWarning() << "no verticalRangeCommander";
        return;
    }
    Vtl15SmgrDot dot;
    QPointF nearest;
    Vtl15ImgrWaveform* found = nullptr;
    double distance = 0.0;
    // The limit is inclusive: a dot 10.0 pixels away is picked, one at 10.5 is not.
    if (!findNearestPoint(dot, nearest, found, distance, devicePoint, view) || !found
        || distance > kPickDistancePx)
        return;
    int index = -1;
    for (size_t i = 0; i < m_kept.size(); ++i) {
        if (m_kept.at(i).get() == found)
            index = m_keptSeries.at(int(i));
    }
    if (index < 0 || index >= m_series.size())
        return;
    // Every event drawn on the picked dot.
    Vtl15CmstPeriodValuePlotModel& model = *m_series.at(index);
    const Vtl15CmgValueType& type = model.valueType().valueType();
    // The range begins and ends at the dot's duration, so it returns the events with exactly that
    // duration. Dots and tags are matched by position, and the loop ends with the shorter list.
    const QVector<Vtl15SmgrDot> dots = model.data(dot.x, dot.x, 1);
    const QVector<qint64> tags = model.tagsInRange(dot.x, dot.x);
    QSet<Vtl15CmstEventId> picked;
    for (int i = 0; i < dots.size() && i < tags.size(); ++i) {
        // Events of equal duration can differ in value. For a picked y of 80 and dots at 80, 85
        // and 80, only the first and third tags are used.
        if (dots.at(i).y != dot.y)
            continue;
        const Vtl15CmgTimedValueType key(Vtl15CmtDateTime(quint64(tags.at(i))), type);
        // Several events can share one begin and type, so all identifiers under the key are taken;
        // the set removes repeats.
        for (const Vtl15CmstEventId& id : m_eventIds.values(key))
            picked.insert(id);
    }
    if (!picked.isEmpty())
        emit signalEventsSelected(picked);
}

} // namespace Vtl15
