#pragma once

#include "Vtl15CegrGraph.h"
#include "Vtl15CegrPointDraw.h"

#include "Vtl15CmstEventId.h"

#include <QtCore/QList>
#include <QtCore/QMultiHash>
#include <QtCore/QSet>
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
    // For each series, the identifiers of its events by their begin (nanoseconds).
    using EventIds = QList<QMultiHash<quint64, Vtl15CmstEventId>>;
    // A double click picks the dots at most this far from the pointer.
    static constexpr double kPickDistancePx = 6.0;
    static constexpr int kHorizontalQuantity = 2;
    static constexpr int kLogarithmicScaleType = 1;

    Vtl15CegrGraphAnalysisPeriodValue(const Series& series, QPair<int, int> scalePainterPair,
                                      const QColor& background, const QColor& foreground,
                                      PenWidth penWidth, QObject* parent = nullptr);
    ~Vtl15CegrGraphAnalysisPeriodValue() override;

    const Series& series() const { return m_series; }
    void setEventIds(const EventIds& eventIds) { m_eventIds = eventIds; }

    // A double click: the events of the dots at the dot nearest to the pointer, when it is near
    // enough, are announced.
    void pressAt(const QPointF& devicePoint, const Vtl15CegeCoordinateMatrix& view) override;

signals:
    void signalEventsSelected(QSet<Vtl15::Vtl15CmstEventId> eventIds);

private:
    Series m_series;
    EventIds m_eventIds;
    Vtl15CegrPointDraw m_draw;
    QList<QSharedPointer<Vtl15CpcWaveformInfo>> m_infos;
    std::vector<std::shared_ptr<Vtl15ImgrWaveform>> m_kept;
    // The series of each kept waveform.
    QVector<int> m_keptSeries;
};

} // namespace Vtl15
