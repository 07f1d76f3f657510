#pragma once

#include "Vtl15CegrGraphFixedYRange.h"
#include "Vtl15CegrPointDraw.h"

#include "Vtl15CmgTimedValueType.h"
#include "Vtl15CmstEventId.h"

#include <QtCore/QList>
#include <QtCore/QMultiHash>
#include <QtCore/QSet>
#include <QtCore/QSharedPointer>
#include <QtCore/QVector>

#include <memory>
#include <vector>

namespace Vtl15 {

class Vtl15CmstPeriodValuePlotModel;
class Vtl15CpaPlot;
class Vtl15CpaPlotEvent;
class Vtl15CpcWaveformInfo;

// Base of the graphs of single events as points of duration against value: holds the events'
// series and the identifiers of the events behind each dot, and announces the events of the dot
// that a double click in the plot hits. The concrete graphs build the point waveforms with
// addPointWaveforms. Keeps the series, waveforms and infos alive as long as it lives. GUI thread.
class Vtl15CegrGraphPeriodValue : public Vtl15CegrGraphFixedYRange
{
    Q_OBJECT

public:
    using Series = QList<QSharedPointer<Vtl15CmstPeriodValuePlotModel>>;
    // The identifiers of the events behind the dots, by their begin (a dot's tag) and the value
    // type of their series.
    using EventIds = QMultiHash<Vtl15CmgTimedValueType, Vtl15CmstEventId>;
    static constexpr qint64 kVerticalLimit = 1000000;
    // A double click picks the dots at most this far from the pointer.
    static constexpr double kPickDistancePx = 10.0;

    Vtl15CegrGraphPeriodValue(const Series& series, int horizontalQuantity,
                              QPair<int, int> scalePainterPair, const QColor& background,
                              const QColor& foreground, PenWidth penWidth,
                              QObject* parent = nullptr);
    ~Vtl15CegrGraphPeriodValue() override;

    const Series& series() const { return m_series; }
    void setEventIds(const EventIds& eventIds) { m_eventIds = eventIds; }
    const QList<QSharedPointer<Vtl15CpcWaveformInfo>>& waveformInfos() const { return m_infos; }
    // Gives every point waveform the configured colour of its event value type in place of the
    // fixed series colour it is built with.
    void setConfiguredColours(const Vtl15CpaPlot& plotSettings);
    // Gives every series of voltage events (dips, swells, interruptions, of one phase, per phase
    // or polyphase) the colour of its kind's event style, as the events band draws them: the
    // measure's plot settings hold one colour for all three, which told the series apart by
    // nothing. Other series keep their colour.
    void setEventColours(const Vtl15CpaPlotEvent& eventStyles);

    // A double click inside the plot: the events of the dot nearest to the pointer, when it is
    // near enough, are announced.
    void pressAt(const QPointF& devicePoint, const Vtl15CegeCoordinateMatrix& view) override;

signals:
    void signalEventsSelected(QSet<Vtl15::Vtl15CmstEventId> eventIds);

protected:
    // One point waveform per series, in order, drawn by the shared point drawer.
    void addPointWaveforms();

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
